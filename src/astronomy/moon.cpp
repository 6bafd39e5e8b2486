/*
 * Computes the Moon's geocentric ecliptic longitude, latitude, distance, right ascension,
 * declination and illuminated fraction for a Julian Day, and turns one of them into text for a
 * calendar date and time. moon_place works out the Sun's true longitude and the Moon's mean
 * elements, corrects those elements with additive terms, and sums the periodic series from
 * kMoonLongitudeTerms, kMoonLatitudeTerms and kMoonParallaxTerms through sumTerms. It then
 * converts to equatorial coordinates and takes the phase from the elongation. moon_position
 * validates the selector first, builds the Julian Day, calls moon_place and formats either a
 * truncated number or an angle.
 */
#include "astronomy/moon.h"

#include <cmath>
#include <numbers>

#include "astronomy/astro_terms.h"
#include "astronomy/formats.h"
#include "astronomy/julian_day.h"
#include "platform/numtext.h"

namespace astronomy {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kEarthRadiusKm = 6378.14;

// Using floor rather than fmod keeps negative input in 0..360, e.g. -30 - 360 * floor(-30 / 360) =
// -30 + 360 = 330.
double reduce360(double x) { return x - 360.0 * std::floor(x / 360.0); }

struct Arguments {
    double d, m, mp, f;  // degrees
    double e;
};

// Each term's argument is an integer combination of D, M, M' and F in degrees, turned into
// radians. Its coefficient is scaled by E to the term's ePower: 0 gives 1, 1 gives E, and any
// other value gives E squared. `cosine` selects cos for the parallax series and sin for longitude
// and latitude.
template <std::size_t N>
double sumTerms(const std::array<MoonTerm, N>& terms, const Arguments& a, bool cosine)
{
    double sum = 0;
    for (const MoonTerm& t : terms) {
        const auto& k = t.multiples;
        const double arg = (k[0] * a.d + k[1] * a.m + k[2] * a.mp + k[3] * a.f) * kRad;
        const double factor = t.ePower == 0 ? 1.0 : t.ePower == 1 ? a.e : a.e * a.e;
        sum += t.coefficientDeg * factor * (cosine ? std::cos(arg) : std::sin(arg));
    }
    return sum;
}

// The Sun's true longitude (radians) from the 1900 elements, Kepler's equation by Newton's method.
double sunTrueLongitude(double t)
{
    const double l = reduce360(279.69668 + 36000.76892 * t + 0.0003025 * t * t) * kRad;
    const double m = reduce360(358.47583 + 35999.04975 * t - 0.000150 * t * t - 0.0000033 * t * t * t) * kRad;
    const double e = 0.01675104 - 0.0000418 * t - 0.000000126 * t * t;
    double ecc = m;
    // Newton's method on E = M + e sin E, starting from E = M, stops once a step is at most 1e-9
    // rad or after 50 rounds.
    for (int i = 0; i < 50; ++i) {
        const double step = (m + e * std::sin(ecc) - ecc) / (1 - e * std::cos(ecc));
        ecc += step;
        if (std::abs(step) <= 1e-9)
            break;
    }
    const double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(ecc / 2));
    // Mean longitude plus the equation of centre (v - m) gives the true longitude, in radians and
    // not reduced.
    return l + v - m;
}

}  // namespace

std::optional<MoonPlace> moon_place(double jd)
{
    // Julian centuries from JD 2415020.0; JD 2451545.0 gives (2451545 - 2415020) / 36525 = 1.0.
    const double t = (jd - 2415020.0) / 36525.0;
    const double t2 = t * t, t3 = t2 * t;
    // Mean obliquity, in radians, used only for the equatorial conversion below.
    const double eps = (23.452294 - 0.0130125 * t - 0.00000164 * t2 + 0.000000503 * t3) * kRad;
    const double sun = sunTrueLongitude(t);

    double lp = reduce360(270.434164 + 481267.8831 * t - 0.001133 * t2 + 0.0000019 * t3);
    double m = reduce360(358.475833 + 35999.0498 * t - 0.000150 * t2 - 0.0000033 * t3);
    double mp = reduce360(296.104608 + 477198.8491 * t + 0.009192 * t2 + 0.0000144 * t3);
    double d = reduce360(350.737486 + 445267.1142 * t - 0.001436 * t2 + 0.0000019 * t3);
    double f = reduce360(11.250889 + 483202.0251 * t - 0.003211 * t2 - 0.0000003 * t3);
    const double om = reduce360(259.183275 - 1934.1420 * t + 0.002078 * t2 + 0.0000022 * t3);

    // Additive terms of the method.
    const double s = std::sin((51.2 + 20.2 * t) * kRad);
    // These corrections are added after reduce360, so an element can end up slightly outside
    // 0..360. That does not matter, because each one only enters sines and cosines.
    lp += 0.000233 * s;
    m -= 0.001778 * s;
    mp += 0.000817 * s;
    d += 0.002011 * s;
    const double w = 0.003964 * std::sin((346.560 + 132.870 * t - 0.0091731 * t2) * kRad);
    lp += w;
    mp += w;
    d += w;
    f += w;
    const double sinOm = std::sin(om * kRad);
    const double omPlus = std::sin((om + 275.05 - 2.30 * t) * kRad);
    lp += 0.001964 * sinOm;
    mp += 0.002541 * sinOm;
    d += 0.001964 * sinOm;
    f -= 0.024691 * sinOm + 0.004328 * omPlus;
    // The last field is the eccentricity factor E, which is 1 at t = 0 and shrinks slowly with
    // time.
    const Arguments a{d, m, mp, f, 1 - 0.002495 * t - 0.00000752 * t2};

    const double lambda = lp + sumTerms(kMoonLongitudeTerms, a, false);
    const double b = sumTerms(kMoonLatitudeTerms, a, false);
    // The summed latitude is scaled by a factor that depends on the node, using the same node
    // angles as the f correction above.
    const double beta = b * (1 - 0.0004664 * std::cos(om * kRad) - 0.0000754 * std::cos((om + 275.05 - 2.30 * t) * kRad));
    // Horizontal parallax in degrees. The base value alone gives 6378.14 / sin(0.950724°) ≈
    // 6378.14 / 0.016592 ≈ 384 400 km.
    const double parallax = 0.950724 + sumTerms(kMoonParallaxTerms, a, true);

    MoonPlace p;
    p.lonDeg = reduce360(lambda);
    p.latDeg = beta;
    p.distanceKm = kEarthRadiusKm / std::sin(parallax * kRad);

    const double l = lambda * kRad, bt = beta * kRad;
    double ra = std::atan2(std::sin(l) * std::cos(eps) - std::tan(bt) * std::sin(eps), std::cos(l)) * kDeg;
    if (ra < 0)
        ra += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360; such a value becomes 0, which
    // keeps 0 <= ra < 360.
    p.raDeg = ra >= 360 ? 0 : ra;
    const double sinDec = std::sin(bt) * std::cos(eps) + std::cos(bt) * std::sin(eps) * std::sin(l);
    // Cosine of the elongation from the Sun, from the difference in longitude and the Moon's
    // latitude.
    const double cosElong = std::cos(l - sun) * std::cos(bt);
    if (std::abs(sinDec) > 1 || std::abs(cosElong) > 1)
        return std::nullopt;
    p.decDeg = std::asin(sinDec) * kDeg;

    const double elong = std::acos(cosElong) * kDeg;
    // The phase angle is about 180 minus the elongation, less a small correction. At 90°
    // elongation with sin M' = sin M = 0 it is 180 - 90 - 0.1468 = 89.85°, so the illuminated
    // fraction is (1 + cos 89.85°) / 2 ≈ 0.5013.
    const double phase = 180 - elong
        - 0.1468 * std::sin(elong * kRad) * (1 - 0.0549 * std::sin(mp * kRad)) / (1 - 0.0167 * std::sin(m * kRad));
    p.illuminated = (1 + std::cos(phase * kRad)) / 2;
    // Checks the finiteness of the distance, whose divisor sin(parallax) could reach zero, and of
    // the fraction before returning.
    if (!std::isfinite(p.distanceKm) || !std::isfinite(p.illuminated))
        return std::nullopt;
    return p;
}

// Kilometres to millions of km, truncated to 100 km: 384 467 km gives floor(3844.67) / 10000 =
// 0.3844.
double moon_distance_output(double distanceKm) { return std::floor(distanceKm / 1000 * 10) / 10000; }

// A fraction of 0.50137 gives floor(5013.7) / 100 = 50.13 percent.
double moon_fraction_output(double illuminated) { return std::floor(illuminated * 10000) / 100; }

std::optional<std::string> moon_position(const platform::DateTime& when, std::string_view selector, char sep)
{
    // Selectors are compared exactly, so "A" or "ra" return empty before any computation is done.
    if (selector != "a" && selector != "d" && selector != "r" && selector != "k")
        return std::nullopt;
    const double fraction = (when.hour * 3600.0 + when.minute * 60.0 + when.second) / 86400.0;
    const auto p = moon_place(julian_day(when.date.year, when.date.month, when.date.day, fraction));
    if (!p)
        return std::nullopt;
    if (selector == "r")
        return platform::formatNumber(moon_distance_output(p->distanceKm), sep);
    if (selector == "k")
        return platform::formatNumber(moon_fraction_output(p->illuminated), sep);
    // Right ascension is formatted in hours and declination in degrees, minutes and seconds. Only
    // these two selectors reach this line.
    const auto text = selector == "a" ? format_angle(p->raDeg, "H", false, sep) : format_angle(p->decDeg, "DMS", true, sep);
    if (!text)
        return std::nullopt;
    std::string out;
    // Spaces are dropped from both texts. For right ascension the h and m unit letters become
    // colons and s is removed, which gives the colon form.
    for (char c : *text) {
        if (c == ' ' || (selector == "a" && c == 's'))
            continue;
        out += selector == "a" && (c == 'h' || c == 'm') ? ':' : c;
    }
    return out;
}

}  // namespace astronomy
