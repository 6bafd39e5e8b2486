/*
 * Provides the moon configurations shown for Jupiter, Saturn and Mars, plus helpers for animating
 * them. julian_day_sat converts a date and time. satjup places the four large moons of Jupiter
 * with a short model based on days from JD 2415020. satsat passes the call to saturn_moons. satmar
 * takes Mars's apparent place from the VSOP series, computes Phobos and Deimos on their Laplace
 * planes, precesses the result to the date and projects it onto east, north and line-of-sight
 * axes. film_frame maps a date to a frame of a looping film, and SatAnimation::press changes the
 * animation step.
 */
#include "astronomy/satellites.h"

#include <cmath>
#include <numbers>

#include "astronomy/apparent.h"
#include "astronomy/formats.h"
#include "astronomy/nutation.h"
#include "platform/numtext.h"

namespace astronomy {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRad = kPi / 180;

// Degrees reduced to 0..360, in radians.
double reduire(double deg)
{
    deg -= 360 * std::floor(deg / 360);
    if (deg < 0)
        deg += 360;
    // Returns radians in 0..2π, so every orbital angle below can be passed straight to sin and
    // cos.
    return deg * kRad;
}

struct JupiterMoonData {
    std::string_view name;
    double c, n;          // degrees, degrees per day
    double a, e, radius;  // km, -, km
};
constexpr JupiterMoonData kJupiterMoons[] = {
    {"Io", 84.5506, 203.405863, 421600, 0, 1815},
    {"Europa", 41.5015, 101.2916323, 670900, 0, 1569},
    {"Ganymede", 109.977, 50.2345169, 1070000, 0.001, 2631},
    {"Callisto", 176.3586, 21.4879802, 1880000, 0.01, 2400},
};

// Orbit of a Martian moon on its Laplace plane; every angle in degrees as a function of t,
// days from J2000 less the light time.
struct MarsMoonOrbit {
    std::string_view name;
    double a, e, inclination;
    double lambda(double t) const;
    double pericentre, pericentreRate, node, nodeRate, laplaceNode, laplaceNodeRate, laplaceIncl, laplaceInclRate;
};

double MarsMoonOrbit::lambda(double t) const
{
    // The orbit is chosen by name, so any name other than "Phobos" gets the second formula, which
    // has a periodic term.
    if (name == "Phobos")
        return 262.8408 + 1128.8447538 * t + 9.518e-09 * t * t;
    return 305.9387 + 285.1618691 * t - 3.77e-10 * t * t - 0.269369 * std::sin(reduire(11.2 - 0.018001 * t));
}

constexpr MarsMoonOrbit kMarsMoons[] = {
    {"Phobos", 9378.54, 0.015149, 1.06765, 73.83, 0.435314, 169.13, -0.436028, 47.6706, -2.959e-06, 37.108, 1.68e-06},
    {"Deimos", 23458.94, 0.000205, 1.789, 314.73, 0.018001, 55.27, -0.018004, 46.6494, -2.869e-06, 36.467, 1.651e-06},
};

}  // namespace

double julian_day_sat(int year, int month, int day, int hour, int minute)
{
    const double y = year, m = month;
    // The Gregorian rule applies from 1582 October 15 on. For earlier dates g = 0 removes the
    // century correction and the 2.
    const bool gregorian = year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
    const double g = gregorian ? 1 : 0;
    const double s1 = -std::floor(7 * (y + std::floor((m + 9) / 12)) / 4);
    const double sgn = m > 9 ? 1 : m < 9 ? -1 : 0;
    const double y2 = std::floor(y + sgn * std::floor(std::abs(m - 9) / 7));
    const double s2 = -std::floor(3 * (std::floor(y2 / 100) + 1) / 4);
    return 367 * y + s1 + g * s2 + std::floor(275 * m / 9) + day + 1721027 + 2 * g - 0.5 + hour / 24.0
        + minute / 1440.0;
}

std::array<JupiterMoonPlace, 4> satjup(double jd)
{
    const double d = jd - 2415020;
    const double m = (358.476 + 0.9856003 * d) * kRad;
    const double n = (225.328 + 0.0830853 * d) * kRad;
    const double j = 221.647 + 0.9025179 * d;
    const double a = 1.92 * std::sin(m) + 0.02 * std::sin(2 * m);
    const double b = 5.55 * std::sin(n) + 0.17 * std::sin(2 * n);
    const double k = (j + a - b) * kRad;
    const double delta = std::sqrt(28.07 - 10.406 * std::cos(k));
    const double s = std::sin(k) / delta;
    // atan(s / sqrt(1 - s²)) equals asin(s) for |s| < 1, converted here to degrees.
    const double psi = std::atan(s / std::sqrt(1 - s * s)) / kRad;
    // Light time: delta divided by about 173 AU per day.
    const double t = d - delta / 173;

    std::array<JupiterMoonPlace, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        const JupiterMoonData& moon = kJupiterMoons[i];
        double u = moon.c + moon.n * t + psi - b;
        u -= 360 * std::floor(u / 360);
        // Adding π and subtracting 2π once maps u in 0..360° to an angle w of at most 2π.
        double w = kPi + u * kRad;
        if (w > kTwoPi)
            w -= kTwoPi;
        // The conic radius reduces to a when e = 0, as it does for Io and Europa.
        const double r = moon.a * (1 - moon.e * moon.e) / (1 + moon.e * std::cos(w));
        // The size ranges from 5 radius at w = 0 to 15 radius at w = π: for Io that is 9075 to
        // 27225. The flag is true when w lies strictly between π/2 and 3π/2.
        out[i] = {moon.name, w, r, -r * std::sin(w), 5 * moon.radius * (2 - std::cos(w)),
                  w > kPi / 2 && w < 3 * kPi / 2};
    }
    return out;
}

SaturnSystem satsat(double jd) { return saturn_moons(jd); }

std::optional<MarsSystem> satmar(const VsopSeries& series, double jd)
{
    const auto mars = apparent_ecliptic(series, "Mars", jd);
    // !(x > 0) also rejects a NaN distance.
    if (!mars || !(mars->distanceAu > 0))
        return std::nullopt;
    MarsSystem sys;
    const EquatorialPlace eq = equatorial_from_ecliptic(mars->lonDeg, mars->latDeg, true_obliquity(jd));
    sys.raDeg = eq.raDeg;
    sys.decDeg = eq.decDeg;
    sys.distanceAu = mars->distanceAu;
    sys.radiusArcsec = 4.68 / mars->distanceAu;
    const double distanceKm = kKmPerAu * mars->distanceAu;
    // 25902068371.2 km per day is 299792.458 km/s times 86400 s. t is therefore days from J2000
    // less the light time.
    const double t = jd - 2451545 - distanceKm / 25902068371.2;

    // Precession from J2000 to the date.
    const double tm = (jd - 2451545) / 365250;
    const double arcsec = kPi / 648000;
    const double zeta = (23055.1978525 * tm + 30.20525 * tm * tm + 17.988 * tm * tm * tm) * arcsec;
    const double theta = (20047.3749575 * tm - 42.65415 * tm * tm - 41.833 * tm * tm * tm) * arcsec;
    const double z = (23055.1978525 * tm + 109.4647 * tm * tm + 18.203 * tm * tm * tm) * arcsec;
    const double cz = std::cos(zeta), sz = std::sin(zeta), ct = std::cos(theta), st = std::sin(theta);
    const double cZ = std::cos(z), sZ = std::sin(z);
    const double m11 = cz * ct * cZ - sz * sZ, m12 = -cz * ct * sZ - sz * cZ, m13 = -cz * st;
    const double m21 = sz * ct * cZ + cz * sZ, m22 = cz * cZ - sz * ct * sZ, m23 = -sz * st;
    const double m31 = st * cZ, m32 = -st * sZ, m33 = ct;

    // View axes towards Mars: east, north and away from the observer.
    const double alpha = sys.raDeg * kRad, delta = sys.decDeg * kRad;
    // The east axis lies in the equatorial plane, perpendicular to the direction of Mars. The
    // north axis points towards the celestial pole's side of the view.
    const double ex = -std::sin(alpha), ey = std::cos(alpha), ez = 0;
    const double nx = -std::cos(alpha) * std::sin(delta), ny = -std::sin(alpha) * std::sin(delta), nz = std::cos(delta);
    const double wx = -std::cos(alpha) * std::cos(delta), wy = -std::sin(alpha) * std::cos(delta), wz = -std::sin(delta);

    for (std::size_t i = 0; i < 2; ++i) {
        const MarsMoonOrbit& o = kMarsMoons[i];
        const double lambda = reduire(o.lambda(t));
        const double peri = reduire(o.pericentre + o.pericentreRate * t);
        const double node = reduire(o.node + o.nodeRate * t);
        const double bigN = reduire(o.laplaceNode + o.laplaceNodeRate * t);
        const double bigJ = reduire(o.laplaceIncl + o.laplaceInclRate * t);
        const double incl = reduire(o.inclination);

        const double m = lambda - peri;
        double e = m;
        // A hundred fixed-point rounds of E = M + e sin E, starting from M.
        for (int k = 0; k < 100; ++k)
            e = m + o.e * std::sin(e);
        // The position in the orbit plane, with the pericentre on the x axis, rotated so that the
        // axis is measured from the Laplace node.
        const double xp = o.a * (std::cos(e) - o.e);
        const double yp = o.a * std::sqrt(1 - o.e * o.e) * std::sin(e);
        const double x1 = std::cos(peri - bigN) * xp - std::sin(peri - bigN) * yp;
        const double y1 = std::sin(peri - bigN) * xp + std::cos(peri - bigN) * yp;
        // With q = 1 - cos i, this rotation tilts the orbit by its inclination about the node
        // line. The next steps tilt it by the Laplace plane's J about its node N, and the
        // precession matrix then carries it to the date.
        const double q = 1 - std::cos(incl);
        const double sO = std::sin(node), cO = std::cos(node);
        const double x2 = x1 * (1 - q * sO * sO) + y1 * q * sO * cO;
        const double y2 = x1 * q * sO * cO + y1 * (1 - q * cO * cO);
        const double z2 = std::sin(incl) * (x1 * cO - y1 * sO);
        const double tilted = y2 * std::cos(bigJ) - z2 * std::sin(bigJ);
        const double x3 = x2 * std::cos(bigN) - tilted * std::sin(bigN);
        const double y3 = x2 * std::sin(bigN) + tilted * std::cos(bigN);
        const double z3 = y2 * std::sin(bigJ) + z2 * std::cos(bigJ);
        const double px = m11 * x3 + m12 * y3 + m13 * z3;
        const double py = m21 * x3 + m22 * y3 + m23 * z3;
        const double pz = m31 * x3 + m32 * y3 + m33 * z3;

        MarsMoonPlace& place = sys.moons[i];
        place.name = o.name;
        place.semiMajorKm = o.a;
        place.east = ex * px + ey * py + ez * pz;
        place.north = nx * px + ny * py + nz * pz;
        place.depth = wx * px + wy * py + wz * pz;
        // depth > 0: towards the observer, so nearer by depth.
        place.eastArcsec = std::atan(place.east / (distanceKm - place.depth)) / arcsec;
        place.northArcsec = std::atan(place.north / (distanceKm - place.depth)) / arcsec;
    }
    return sys;
}

std::optional<int> film_frame(double daysSince2000, double period, int frames)
{
    // !(period != 0) also catches a NaN period. With frames < 1 no frame exists.
    if (!(period != 0) || frames < 1 || !std::isfinite(daysSince2000))
        return std::nullopt;
    const double v = daysSince2000 / period;
    // Round half to even of frames × fraction + 1. For 24 frames, a fraction of 0.5 gives 13, and
    // 0.99 gives 24.76 → 25, which wraps to frame 1.
    const double f = platform::roundHalfEven(frames * (v - std::floor(v)) + 1, 0);
    if (!std::isfinite(f))
        return std::nullopt;
    const int frame = static_cast<int>(f);
    return frame == frames + 1 ? 1 : frame;
}

void SatAnimation::press(Key key)
{
    // A stopped animation restarts from one minute (1/1440 day) before the key is applied. Left
    // divides the step and Right multiplies it by 1 + speedFactor, while Space stops it.
    if (step == 0)
        step = 1.0 / 1440;
    switch (key) {
    case Key::Space: step = 0; break;
    case Key::Left: step /= 1 + speedFactor; break;
    case Key::Right: step *= 1 + speedFactor; break;
    default: break;
    }
}

}  // namespace astronomy
