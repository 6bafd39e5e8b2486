/*
 * Computes simplified configurations of Jupiter's four large moons and Saturn's eight moons for
 * drawing. For Jupiter, jupiter_millennia gives the time argument. jupiter_moons then builds the
 * Sun's apparent orbit and Jupiter's heliocentric orbit from slowly varying elements, adds the two
 * into a geocentric vector and places each moon on a circle by its mean longitude measured against
 * Jupiter's geocentric longitude. For Saturn, saturn_jd gives the Julian Day. saturn_moons solves
 * Keplerian orbits of the Earth and Saturn from a 1980 epoch, derives Saturn's right ascension and
 * declination, gets the tilts of the ring plane and of Iapetus's orbit from fixed pole vectors,
 * and projects each moon's circular orbit onto the sky.
 */
#include "astronomy/satellite_sketch.h"

#include <cmath>
#include <numbers>

#include "astronomy/julian_day.h"

namespace astronomy {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRad = kPi / 180.0;
constexpr double kDeg = 180.0 / kPi;

// Angle of (x, y) in 0..2 pi.
double angle2pi(double y, double x)
{
    const double a = std::atan2(y, x);
    return a < 0 ? a + kTwoPi : a;
}

// The fractional part stays in 0..1 for negatives too: -0.25 gives 0.75.
double fraction(double x) { return x - std::floor(x); }

// Five fixed-point steps of Kepler's equation, then the true anomaly.
double trueAnomaly(double meanAnomaly, double e, double& eccentric)
{
    // The eccentric anomaly is returned through the reference, because the caller needs it for the
    // radius r = a (1 - e cos E).
    eccentric = meanAnomaly;
    for (int i = 0; i < 5; ++i)
        eccentric = meanAnomaly + e * std::sin(eccentric);
    return 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(eccentric / 2));
}

struct JupiterMoonData {
    std::string_view name;
    // All three values are in radians and radians per Julian millennium, because they combine
    // directly with lambda and with time in millennia. radius is the orbit radius in Jupiter
    // radii, which scales the sine for the offset.
    double l0, rate, radius;
};
constexpr JupiterMoonData kJupiterMoons[] = {
    {"IO", 0.3147121856, 1297204.697, 5.905},
    {"EUROPE", 3.712891277, 646245.3628, 9.3969},
    {"GANYMEDE", 3.840528532, 320765.6891, 14.989},
    {"CALLISTO", 1.382313333, 137511.8375, 26.341},
};

struct Orbit {
    // The period is in days and a is in AU. Both longitudes are in degrees at kSaturnEpoch.
    double period, e, a, epochLonDeg, perihelionDeg;
};
constexpr Orbit kEarthOrbit{365.256809688, 0.016718, 1.0, 98.83354, 102.596403};
constexpr Orbit kSaturnOrbit{10759.198807362, 0.0556155, 9.554747, 165.322242, 92.6653974};
constexpr double kSaturnNodeDeg = 113.4888341;
constexpr double kSaturnInclinationDeg = 2.4893741;
constexpr double kSaturnEpoch = 2444238.5;  // 1980 January 0.0
constexpr double kObliquityDeg = 23.43928;
constexpr double kLightAuPerDay = 173.83;
constexpr double kSaturnRadiusKm = 60330.0;

// Periods synodic to Saturn's mean motion and longitudes at the epoch, fitted to the moons'
// places over 2000-2039 by tools/fit_saturn_moons.py.
struct SaturnMoonData {
    std::string_view name;
    // radiusKm is the orbit radius, divided by kSaturnRadiusKm to give Saturn radii. The period is
    // in days.
    double radiusKm, magnitude, period, epochLonDeg;
};
constexpr SaturnMoonData kSaturnMoons[] = {
    {"Mimas", 185600, 13, 0.9425134, 13.0615},
    {"Enceladus", 238100, 11.8, 1.3703931, 197.4814},
    {"Tethys", 294700, 10.3, 1.8881329, 198.1356},
    {"Dione", 377500, 10.2, 2.7376138, 102.5617},
    {"Rhea", 527200, 9.8, 4.5194049, 62.3742},
    {"Titan", 1221600, 8.4, 15.9691717, 74.4113},
    {"Hyperion", 1483000, 14.3, 21.3189237, 288.9309},
    {"Iapetus", 3560100, 11.2, 79.9210076, 197.2897},
};

struct OrbitPlace {
    double meanAnomaly, trueAnomaly, lon, radius;
};

OrbitPlace orbitPlace(const Orbit& o, double d)
{
    // Mean anomaly from days since the epoch, followed by three Newton steps on Kepler's equation.
    const double m = kTwoPi * d / o.period + (o.epochLonDeg - o.perihelionDeg) * kRad;
    double ecc = m;
    for (int i = 0; i < 3; ++i)
        ecc -= (ecc - o.e * std::sin(ecc) - m) / (1 - o.e * std::cos(ecc));
    double v = 2 * std::atan(std::sqrt((1 + o.e) / (1 - o.e)) * std::tan(ecc / 2));
    if (v < 0)
        v += kTwoPi;
    // v and the perihelion are each below 2π, so a single subtraction brings the longitude back
    // into range.
    double l = v + o.perihelionDeg * kRad;
    if (l > kTwoPi)
        l -= kTwoPi;
    // Conic radius r = a (1 - e²) / (1 + e cos v). For the Earth at v = 0 this is 0.99972 /
    // 1.016718 = 0.98328 AU, which is a (1 - e).
    return {m, v, l, o.a * (1 - o.e * o.e) / (1 + o.e * std::cos(v))};
}

struct Vec3 {
    double x, y, z;
};
Vec3 unitTowards(double raDeg, double decDeg)
{
    const double a = raDeg * kRad, d = decDeg * kRad;
    // Unit vector in the equatorial frame: x towards RA 0, z towards the pole.
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}
double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// Clamping to -1..1 keeps rounding just past ±1 from producing NaN.
double safeAsin(double x) { return std::asin(std::fmax(-1.0, std::fmin(1.0, x))); }

}  // namespace

double jupiter_millennia(int year, int month, int day, double dayFraction)
{
    // JD 2451545.0 is the origin, and 365250 days make one Julian millennium.
    return (julian_day_0h(year, month, day) + dayFraction - 2451545.0) / 365250.0;
}

JupiterSystem jupiter_moons(double tau)
{
    const double t2 = tau * tau, t3 = t2 * tau;
    // The Sun's apparent orbit.
    const double sunL = 4.895062967 + 6283.319663 * tau + 0.00053001819 * t2 + 0.00000036942802 * t3;
    // Together with sunH, this expresses the Sun's eccentricity and perigee: perigee = atan(h /
    // k), and e = |h / sin(perigee)|. Taking the absolute value makes e positive whatever the
    // quadrant.
    const double sunK = -0.003740816 - 0.004793106 * tau + 0.000281128 * t2 + 0.000073831 * t3;
    const double sunH = 0.016284477 - 0.001532379 * tau - 0.000720171 * t2 + 0.000032299 * t3;
    const double sunPeri = std::atan(sunH / sunK);  // no quadrant correction: the perigee while k < 0
    const double sunE = std::abs(sunH / std::sin(sunPeri));
    double sunEcc = 0;
    double sunLon = trueAnomaly(sunL - sunPeri, sunE, sunEcc) + sunPeri;
    if (sunLon < 0)
        sunLon += kTwoPi;
    const double sunR = 1.00000101778 * (1 - sunE * std::cos(sunEcc));

    // Jupiter.
    const double a = 5.202603191 + 0.000001913 * tau;
    const double l = 0.559546497 + 529.9348075 * tau + 0.00039049899 * t2;
    const double k = 0.046985721 - 0.001796949 * tau - 0.002042137 * t2;
    const double h = 0.012003857 + 0.013628604 * tau + 0.000042602 * t2;
    const double q = -0.002065611 - 0.001905724 * tau + 0.000108273 * t2;
    const double p = 0.011183772 - 0.000839731 * tau - 0.000159489 * t2;
    // atan only covers -π/2..π/2. Adding π when k < 0 puts the perihelion longitude in the right
    // quadrant, and the node gets the same treatment with q.
    const double peri = std::atan(h / k) + (k < 0 ? kPi : 0);
    const double e = std::abs(h / std::sin(peri));
    const double node = std::atan(p / q) + (q < 0 ? kPi : 0);
    // The code assumes p = sin(i / 2) sin(node), which it inverts here to get the inclination.
    const double incl = 2 * safeAsin(p / std::sin(node));
    double ecc = 0;
    const double v = trueAnomaly(l - peri, e, ecc);
    const double u = v + peri - node;
    const double beta = safeAsin(std::sin(incl) * std::sin(u));
    // acos returns only 0..π past the node. For southern latitudes the longitude is mirrored about
    // the node, and the added 2π keeps it positive.
    double lon = node + std::acos(std::fmax(-1.0, std::fmin(1.0, std::cos(u) / std::cos(beta))));
    if (beta < 0)
        lon = 2 * node - lon + kTwoPi;
    const double r = a * (1 - e * std::cos(ecc));

    // The geocentric vector is Jupiter's heliocentric vector plus the Sun's geocentric one.
    const double gx = r * std::cos(beta) * std::cos(lon) + sunR * std::cos(sunLon);
    const double gy = r * std::cos(beta) * std::sin(lon) + sunR * std::sin(sunLon);
    const double gz = r * std::sin(beta);
    JupiterSystem sys;
    sys.distanceAu = std::sqrt(gx * gx + gy * gy + gz * gz);
    // With the π correction lambda lies between -π/2 and 3π/2, so lonDeg can be negative.
    const double lambda = std::atan(gy / gx) + (gx < 0 ? kPi : 0);
    sys.lonDeg = lambda * kDeg;
    // Light time: one AU takes about 499 s, or 0.005776 days, and 0.005776 / 365250 ≈ 1.58e-8
    // millennia.
    const double late = tau - 0.0000000158 * sys.distanceAu;
    for (std::size_t i = 0; i < 4; ++i) {
        const JupiterMoonData& m = kJupiterMoons[i];
        const double angle = kPi + m.l0 + m.rate * late - lambda;
        const double phase = 360 * fraction(angle / kTwoPi);
        // The offset is rounded to 0.01 radius by floor(0.5 + 100x). For Io with x = 2.3456,
        // floor(235.06) / 100 = 2.35.
        const double offset = std::floor(0.5 + 100 * m.radius * std::sin(angle)) / 100;
        sys.moons[i] = {m.name, offset, phase, phase < 10 || phase > 350};
    }
    return sys;
}

double saturn_jd(int year, int month, int day, int hour, int minute)
{
    const double y = year, m = month;
    // Uses the Gregorian rule for years from 1586 on. For 2000-01-01 00:00 the terms are 734000 -
    // 3500 - 15 + 30 + 1 + 1721027 + 2 - 0.5 = 2451544.5.
    const double g = year <= 1585 ? 0 : 1;
    const double sgn = m > 9 ? 1 : m < 9 ? -1 : 0;
    return 367 * y - std::floor(7 * (y + std::floor((m + 9) / 12)) / 4)
        - g * std::floor(3 * (std::floor((y + sgn * std::floor(std::abs(m - 9) / 7)) / 100) + 1) / 4)
        + std::floor(275 * m / 9) + day + 1721027 + 2 * g - 0.5 + hour / 24.0 + minute / 1440.0;
}

SaturnSystem saturn_moons(double jd)
{
    // Days since the 1980 epoch drive both orbits.
    const double d = jd - kSaturnEpoch;
    const OrbitPlace earth = orbitPlace(kEarthOrbit, d);
    const OrbitPlace saturn = orbitPlace(kSaturnOrbit, d);
    const double bigR = earth.radius, lE = earth.lon;
    const double r = saturn.radius, lS = saturn.lon;

    // The law of cosines gives the Earth–Saturn distance rho in AU. psi is the angle at Saturn
    // between the directions to the Sun and to the Earth.
    const double rho = std::sqrt(bigR * bigR + r * r - 2 * bigR * r * std::cos(lS - lE));
    const double psi = safeAsin(bigR * std::sin(lE - lS) / rho);
    // Light time is rho / 173.83 days, e.g. 9 AU gives 0.0518 days, about 75 minutes.
    const double late = d - rho / kLightAuPerDay;
    // Each moon's angle is shifted by Saturn's mean minus true anomaly and by psi.
    const double bigU = saturn.meanAnomaly + psi - saturn.trueAnomaly;

    // Saturn's geocentric place.
    const double node = kSaturnNodeDeg * kRad, incl = kSaturnInclinationDeg * kRad, eps = kObliquityDeg * kRad;
    const double betaS = safeAsin(std::sin(lS - node) * std::sin(incl));
    // Heliocentric longitude and radius projected onto the ecliptic, from the orbit's node and
    // inclination.
    const double lp = node + angle2pi(std::sin(lS - node) * std::cos(incl), std::cos(lS - node));
    const double rp = r * std::cos(betaS);
    // The geocentric longitude comes from the Earth–Saturn triangle in the ecliptic, and the
    // latitude follows from the projected radius.
    const double lambda = lp + angle2pi(bigR * std::sin(lp - lE), rp - bigR * std::cos(lp - lE));
    const double beta = std::atan(rp * std::tan(betaS) * std::sin(lambda - lp) / (bigR * std::sin(lp - lE)));
    const double alpha = angle2pi(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
    const double delta = safeAsin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda));

    SaturnSystem sys;
    sys.raDeg = alpha * kDeg;
    sys.decDeg = delta * kDeg;
    // The elevation of the line of sight (towards Saturn) above the ring plane and above
    // Iapetus's orbit: the Earth's latitude seen from Saturn with the opposite sign.
    const Vec3 s = unitTowards(sys.raDeg, sys.decDeg);
    const Vec3 ringPole = unitTowards(40.27, 83.51);
    const Vec3 iapetusPole = unitTowards(320.1, 75.6);
    // Each asin of a pole's dot product with the line of sight gives the elevation of that line
    // above the corresponding plane. The triple product (ring pole × Iapetus pole) · s gives the
    // rotation between the two planes as seen from the Earth.
    const double tilt = safeAsin(dot(ringPole, s));
    const double tiltIapetus = safeAsin(dot(iapetusPole, s));
    const double turn = -safeAsin(dot(cross(ringPole, iapetusPole), s));
    sys.earthTiltDeg = -tilt * kDeg;
    sys.iapetusTiltDeg = tiltIapetus * kDeg;
    sys.iapetusTurnDeg = turn * kDeg;

    for (std::size_t i = 0; i < 8; ++i) {
        const SaturnMoonData& m = kSaturnMoons[i];
        // fmod keeps the sign of its dividend, so the second fmod with 2π added maps any negative
        // result into 0..2π.
        const double u = std::fmod(std::fmod(bigU + m.epochLonDeg * kRad + kTwoPi * late / m.period, kTwoPi) + kTwoPi, kTwoPi);
        const double scale = m.radiusKm / kSaturnRadiusKm;
        // A circle seen at elevation tilt projects to an ellipse: x = -r sin u across, y = r cos u
        // sin(tilt) up.
        double x = -scale * std::sin(u);
        double y = scale * std::cos(u) * std::sin(i == 7 ? tiltIapetus : tilt);
        // Index 7 is Iapetus in kSaturnMoons. Its orbit uses its own tilt and is rotated by turn
        // against the rings.
        if (i == 7) {
            const double x0 = x, y0 = y;
            x = x0 * std::cos(turn) + y0 * std::sin(turn);
            y = -x0 * std::sin(turn) + y0 * std::cos(turn);
        }
        // Size 4 (15 - floor(mag)): magnitude 8.4 gives 28 and magnitude 14.3 gives 4.
        sys.moons[i] = {m.name, x, y, m.magnitude, 4 * (15 - static_cast<int>(std::floor(m.magnitude)))};
    }
    return sys;
}

}  // namespace astronomy
