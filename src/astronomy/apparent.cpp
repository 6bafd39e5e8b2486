/*
 * Computes the apparent geocentric places of the Sun and seven planets from heliocentric series
 * positions, and formats them as table lines. instantAt gathers what one moment shares: the Earth,
 * the nutation in longitude and the true obliquity. placeOf then takes the body's geocentric
 * distance, shifts both bodies back by the light time, converts the result to ecliptic longitude
 * and latitude, and adds the FK5 correction and the nutation. apparent_place serves one named
 * body, while apparent_places serves all eight together with their heliocentric rows.
 */
#include "astronomy/apparent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "astronomy/formats.h"
#include "astronomy/nutation.h"
#include "platform/numtext.h"

namespace astronomy {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kJ2000 = 2451545.0;
// A body 2 AU away is seen as it was 2 × 0.0057755 ≈ 0.01155 days earlier.
constexpr double kLightDaysPerAu = 0.00577551830441213;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double norm(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Spherical to rectangular: l = 0, b = 0, r = 1 gives (1, 0, 0), and b = 90 gives (0, 0, r).
Vec3 rectangular(const Lbr& p)
{
    const double l = p.lDeg * kRad, b = p.bDeg * kRad;
    return {p.rAu * std::cos(b) * std::cos(l), p.rAu * std::cos(b) * std::sin(l), p.rAu * std::sin(b)};
}

// Index in kApparentBodies; -1 for another name. Case counts.
int bodyIndex(std::string_view name)
{
    for (std::size_t k = 0; k < kApparentBodies.size(); ++k)
        if (name == kApparentBodies[k])
            return static_cast<int>(k);
    return -1;
}

// kApparentBodies[k] for k >= 1 in the series.
Body seriesBody(int k)
{
    // Index 0 holds the Earth, since kApparentBodies[0] is the Sun, which has no series of its
    // own; the callers handle k = 0 apart.
    constexpr Body kBodies[] = {Body::Earth, Body::Mercury, Body::Venus, Body::Mars,
                                Body::Jupiter, Body::Saturn, Body::Uranus, Body::Neptune};
    return kBodies[k];
}

// Diameter at 1 AU in arc seconds, in the order of kApparentBodies.
constexpr double kDiameterArcsec[] = {1919.26, 6.72, 16.82, 9.36, 196.88, 165.46, 70.04, 67.00};

// What every body of one instant shares: the Earth at jd, the nutation and the obliquity.
struct Instant {
    double jd = 0;
    Lbr earth;
    Vec3 earthVec;
    double nutationDeg = 0;
    double obliquityDeg = 0;
};

std::optional<Instant> instantAt(const VsopSeries& series, double jd)
{
    const auto earth = series.heliocentric(Body::Earth, jd);
    if (!earth)
        return std::nullopt;
    // The nutation and the obliquity are computed once here, so apparent_places pays for them once
    // for all eight bodies.
    return Instant{jd, *earth, rectangular(*earth), nutation_lon(jd), true_obliquity(jd)};
}

// Geocentric vector of body k at `when`: the Sun's is minus the Earth's; for the planets
// body minus Earth.
std::optional<Vec3> geocentric(const VsopSeries& series, int k, double when, const Vec3* earthNow)
{
    Vec3 earth;
    if (earthNow) {
        earth = *earthNow;
    } else {
        const auto e = series.heliocentric(Body::Earth, when);
        if (!e)
            return std::nullopt;
        earth = rectangular(*e);
    }
    // The Sun sits at the heliocentric origin, so its geocentric vector is minus the Earth's.
    if (k == 0)
        return Vec3{-earth.x, -earth.y, -earth.z};
    const auto p = series.heliocentric(seriesBody(k), when);
    if (!p)
        return std::nullopt;
    return rectangular(*p) - earth;
}

// `helio` receives the body's heliocentric position at jd (not for the Sun).
std::optional<ApparentPlace> placeOf(const VsopSeries& series, int k, const Instant& at, std::optional<Lbr>* helio = nullptr)
{
    // First pass at jd: distance and the body's own radius vector.
    double radius = at.earth.rAu;
    Vec3 g;
    // For the Sun, radius keeps the Earth's own radius vector.
    if (k == 0) {
        g = Vec3{-at.earthVec.x, -at.earthVec.y, -at.earthVec.z};
    } else {
        const auto p = series.heliocentric(seriesBody(k), at.jd);
        // helio is written before the failure check, so the caller's row records nullopt when the
        // body's series fails.
        if (helio)
            *helio = p;
        if (!p)
            return std::nullopt;
        radius = p->rAu;
        g = rectangular(*p) - at.earthVec;
    }
    const double delta = norm(g);
    // Second pass: the Earth and the body both at jd - tau.
    const auto late = geocentric(series, k, at.jd - kLightDaysPerAu * delta, nullptr);
    if (!late)
        return std::nullopt;
    // atan2 gives -180 to 180 degrees; a negative longitude is moved into 0 to 360, so -90 becomes
    // 270.
    double lon = std::atan2(late->y, late->x) * kDeg;
    if (lon < 0)
        lon += 360;
    double lat = std::atan2(late->z, std::hypot(late->x, late->y)) * kDeg;
    const double dLon = fk5_delta_lon(at.jd, lon, lat);
    const double dLat = fk5_delta_lat(at.jd, lon);
    lon += dLon + at.nutationDeg;
    lat += dLat;
    return ApparentPlace{lon, lat, delta, radius, at.earth.rAu, at.obliquityDeg};
}

// A missing magnitude gives "- ". A positive one gets a '+', so 1.23 gives "+1.2", padded to width
// 4; -4.4 stays "-4.4".
std::string magnitudeField(std::optional<double> magnitude, char sep)
{
    if (!magnitude)
        return "- ";
    std::string text = platform::formatFixed(*magnitude, 1, sep);
    if (*magnitude > 0)
        text = "+" + text;
    return padLeft(text, 4);
}

}  // namespace

// Only the exact text "EC" selects ecliptic; any other text, empty included, gives equatorial.
CoordMode coord_mode(std::string_view text) { return text == "EC" ? CoordMode::Ecliptic : CoordMode::Equatorial; }

std::optional<ApparentPlace> apparent_place(const VsopSeries& series, std::string_view name, double jd)
{
    const int k = bodyIndex(name);
    if (k < 0)
        return std::nullopt;
    const auto at = instantAt(series, jd);
    if (!at)
        return std::nullopt;
    return placeOf(series, k, *at);
}

InstantPlaces apparent_places(const VsopSeries& series, double jd)
{
    InstantPlaces out;
    const auto at = instantAt(series, jd);
    if (!at) {
        // Without the Earth no apparent place; the planets' own positions still come.
        for (int k = 1; k < 8; ++k)
            out.heliocentric[static_cast<std::size_t>(k < 3 ? k - 1 : k)] = series.heliocentric(seriesBody(k), jd);
        // The Earth's row 2 stays empty here, and so does every apparent place.
        return out;
    }
    out.heliocentric[2] = at->earth;
    for (int k = 0; k < 8; ++k) {
        // kApparentBodies k = 1, 2 are Mercury and Venus (rows 0, 1); from Mars on the rows match.
        std::optional<Lbr>* helio = k == 0 ? nullptr : &out.heliocentric[static_cast<std::size_t>(k < 3 ? k - 1 : k)];
        out.apparent[static_cast<std::size_t>(k)] = placeOf(series, k, *at, helio);
    }
    return out;
}

std::optional<EclipticPlace> apparent_ecliptic(const VsopSeries& series, std::string_view name, double jd)
{
    const auto p = apparent_place(series, name, jd);
    if (!p)
        return std::nullopt;
    return EclipticPlace{p->lonDeg, p->latDeg, p->distanceAu};
}

EquatorialPlace equatorial_from_ecliptic(double lonDeg, double latDeg, double obliquityDeg)
{
    const double l = lonDeg * kRad, b = latDeg * kRad, e = obliquityDeg * kRad;
    double ra = std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) * kDeg;
    if (ra < 0)
        ra += 360;
    // A tiny negative angle plus 360 can round to exactly 360; it is set to 0 to keep the range 0
    // to 360.
    if (ra >= 360)
        ra = 0;
    // The clamp keeps asin defined when rounding pushes s just past ±1.
    const double s = std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l);
    return {ra, std::asin(std::clamp(s, -1.0, 1.0)) * kDeg};
}

double phase_angle(double r, double delta, double earthR)
{
    // The law of cosines in the Sun–body–Earth triangle gives the angle at the body. Example: r =
    // 1.5, delta = 1, earthR = 1 gives c = 0.75 and about 41.4°.
    const double c = (r * r + delta * delta - earthR * earthR) / (2 * r * delta);
    return std::acos(std::clamp(c, -1.0, 1.0)) * kDeg;
}

std::optional<double> apparent_diameter(std::string_view name, double distanceAu)
{
    const int k = bodyIndex(name);
    // !(distanceAu > 0) rejects zero, negative values and NaN.
    if (k < 0 || !(distanceAu > 0))
        return std::nullopt;
    // The arc seconds at 1 AU are turned into degrees and scaled by 1/distance: the Sun at 1 AU
    // gives 1919.26 / 3600 ≈ 0.533°.
    return kDiameterArcsec[k] / 3600.0 / distanceAu;
}

std::optional<double> visual_magnitude(std::string_view name, double r, double delta, double i)
{
    const auto lg = log_decimal(r * delta);
    if (!lg)
        return std::nullopt;
    const double base = 5 * *lg;
    // The cases use the index that bodyIndex returns. Each adds its own polynomial in the phase
    // angle i, in degrees, to 5·log10(r·Δ).
    switch (bodyIndex(name)) {
    case 1: return -0.42 + base + 0.0380 * i - 0.000273 * i * i + 0.000002 * i * i * i;
    case 2: return -4.40 + base + 0.0009 * i + 0.000239 * i * i - 0.00000065 * i * i * i;
    case 3: return -1.52 + base + 0.016 * i;
    case 4: return -9.40 + base + 0.005 * i;
    case 6: return -7.19 + base;
    case 7: return -6.87 + base;
    default: return std::nullopt;  // the Sun, Saturn and unknown names
    }
}

std::string apparent_line_of(std::string_view name, const ApparentPlace& p, CoordMode mode, char sep)
{
    std::string first, second;
    if (mode == CoordMode::Ecliptic) {
        // value_or("") leaves a field that cannot be formatted blank instead of failing the whole
        // line.
        first = format_angle(p.lonDeg, "DMS", false, sep).value_or("");
        second = format_angle(p.latDeg, "DMS", true, sep).value_or("");
    } else {
        const EquatorialPlace eq = equatorial_from_ecliptic(p.lonDeg, p.latDeg, p.obliquityDeg);
        first = format_angle(eq.raDeg, "HMS", false, sep).value_or("");
        second = format_angle(eq.decDeg, "DMS", true, sep).value_or("");
    }
    const std::string distance = format_distance(p.distanceAu, sep).value_or("");
    const auto diameter = apparent_diameter(name, p.distanceAu);
    // rightChars keeps the last 10 characters. The field is empty only for an unknown name or a
    // distance that is not positive.
    const std::string diameterField = diameter ? rightChars(format_angle(*diameter, "DMS", false, sep).value_or(""), 10) : "";
    const double i = phase_angle(p.radiusAu, p.distanceAu, p.earthRadiusAu);
    const std::string magnitude = magnitudeField(visual_magnitude(name, p.radiusAu, p.distanceAu, i), sep);
    return first + " |" + second + " | " + distance + " | " + diameterField + " | " + magnitude;
}

std::optional<std::string> apparent_position_line(const VsopSeries& series, std::string_view name, double jd,
                                                  CoordMode mode, char sep)
{
    const auto p = apparent_place(series, name, jd);
    if (!p)
        return std::nullopt;
    return apparent_line_of(name, *p, mode, sep);
}

std::optional<std::string> heliocentric_line(const VsopSeries& series, std::string_view name, double jd, char sep)
{
    const auto body = bodyFromName(name);
    if (!body)
        return std::nullopt;
    const auto p = series.heliocentric(*body, jd);
    if (!p)
        return std::nullopt;
    return heliocentric_line_of(*p, sep);
}

std::optional<std::string> heliocentric_line_of(const Lbr& p, char sep)
{
    const auto l = format_angle(p.lDeg, "DMS", false, sep);
    const auto b = format_angle(p.bDeg, "DMS", true, sep);
    const auto r = format_distance(p.rAu, sep);
    // Unlike apparent_line_of, any field that cannot be formatted fails the whole line.
    if (!l || !b || !r)
        return std::nullopt;
    return *l + " |" + *b + " | " + *r;
}

double fk5_delta_lon(double jd, double lonDeg, double latDeg)
{
    // t is in Julian centuries from J2000: jd = 2451545 + 36525 gives t = 1.
    const double t = (jd - kJ2000) / 36525.0;
    const double lp = (lonDeg - 1.397 * t - 0.00031 * t * t) * kRad;
    // The correction is in arc seconds and is divided by 3600 to give degrees; at latitude 0 the
    // tangent term vanishes.
    return (-0.09033 + 0.03916 * (std::cos(lp) + std::sin(lp)) * std::tan(latDeg * kRad)) / 3600.0;
}

double fk5_delta_lat(double jd, double lonDeg)
{
    const double t = (jd - kJ2000) / 36525.0;
    const double lp = (lonDeg - 1.397 * t - 0.00031 * t * t) * kRad;
    return 0.03916 * (std::cos(lp) - std::sin(lp)) / 3600.0;
}

std::optional<double> asin_deg(double x)
{
    // Written as !(|x| <= 1) so that NaN is rejected too.
    if (!(std::abs(x) <= 1))
        return std::nullopt;
    return std::asin(x) * kDeg;
}

std::optional<double> log_decimal(double x)
{
    // Rejects zero, negative values, NaN and infinity.
    if (!(x > 0) || !std::isfinite(x))
        return std::nullopt;
    return std::log10(x);
}

}  // namespace astronomy
