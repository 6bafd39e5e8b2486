#include "geography/utm.h"

#include <cmath>

namespace geography {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRho = 180 / kPi;  // degrees per radian
constexpr double kK0 = 0.9996;
constexpr double kFalseEastingM = 500000;
constexpr double kSouthFalseNorthingM = 10000000;
constexpr double kEdgeBandDeg = 0.08333333333333333;  // 5 arc minutes
constexpr double kArcSecondsPerRadian = 206264.8062471;
// How far a position read from the grid may project back from the grid point it was read from:
// the series hold to the metre within several zones of the central meridian, and break down
// (latitudes past the pole, longitudes of 740 degrees) far beyond.
constexpr double kRoundTripM = 1.0;

struct Derived {
    double a, f, e2, ep2, n, r;
};

std::optional<Derived> derive(const Ellipsoid& el)
{
    if (!(el.radiusM > 0) || !(el.inverseFlattening > 1) || !std::isfinite(el.radiusM) ||
        !std::isfinite(el.inverseFlattening))
        return std::nullopt;
    Derived d;
    d.a = el.radiusM;
    d.f = 1 / el.inverseFlattening;
    d.e2 = 2 * d.f - d.f * d.f;
    d.ep2 = d.e2 / (1 - d.e2);
    const double b = d.a * (1 - d.f);
    d.n = (d.a - b) / (d.a + b);
    const double n2 = d.n * d.n;
    d.r = d.a * (1 - d.n) * (1 - n2) * (1 + 2.25 * n2 + 3.515625 * n2 * n2);
    return d;
}

struct Grid {
    double northing, easting;
};

// Transverse Mercator at central meridian `cm` (degrees, west positive), latitude `phi` and
// west-positive longitude `lambda` in radians.
Grid project(const Derived& el, double phi, double lambda, double cm, double falseNorthing)
{
    const double n = el.n, n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
    const double a = -1.5 * n + 0.5625 * n3;
    const double b = 0.9375 * n2 - 0.46875 * n4;
    const double c = -0.7291666666666666 * n3;
    const double s = kK0 * el.r * (phi + a * std::sin(2 * phi) + b * std::sin(4 * phi) + c * std::sin(6 * phi));
    const double cosPhi = std::cos(phi);
    const double t = std::sin(phi) / cosPhi;
    const double t2 = t * t;
    const double eta2 = el.ep2 * cosPhi * cosPhi;
    const double l = (lambda - cm / kRho) * cosPhi;
    const double l2 = l * l;
    const double rn = kK0 * el.a / std::sqrt(1 - el.e2 * std::sin(phi) * std::sin(phi));
    const double a1 = -rn;
    const double a2 = rn * t / 2;
    const double a3 = (1 - t2 + eta2) / 6;
    const double a4 = (5 - t2 + eta2 * (9 + 4 * eta2)) / 12;
    const double a5 = (5 + t2 * (t2 - 18) + eta2 * (14 - 58 * t2)) / 120;
    const double a6 = (61 + t2 * (t2 - 58) + eta2 * (270 - 330 * t2)) / 360;
    const double a7 = (61 - 479 * t2 + 179 * t2 * t2 - t2 * t2 * t2) / 5040;
    const double northing = s + l2 * a2 * (1 + l2 * (a4 + a6 * l2)) - falseNorthing;
    const double easting = kFalseEastingM + a1 * l * (1 + l2 * (a3 + l2 * (a5 + a7 * l2)));
    return {std::fabs(northing), easting};
}

}  // namespace

Dms todms(double angleRad)
{
    double s = kArcSecondsPerRadian * angleRad;
    const double d = std::floor(s / 3600);
    s -= 3600 * d;
    double m = std::floor(s / 60);
    s -= 60 * m;
    if (60 - s < 1e-9) {
        s = 0;
        m += 1;
    }
    if (m == 60) {
        m = 0;
        return {d + 1, m, s};
    }
    return {d, m, s};
}

std::optional<GridPosition> gput83(const Ellipsoid& ellipsoid, const GeoPosition& p)
{
    const auto el = derive(ellipsoid);
    if (!el)
        return std::nullopt;
    // A negative figure lies across its letter: -10° N is 10° S, -2.5° E is 2.5° W.
    const double latDeg = std::fabs(p.latDeg);
    const bool south = p.south != std::signbit(p.latDeg);
    const double lonDeg = std::fabs(p.lonDeg);
    const bool east = p.east != std::signbit(p.lonDeg);
    if (!(latDeg <= 90) || !(lonDeg <= 180))
        return std::nullopt;
    const double phi = latDeg / kRho;

    // West-positive longitude, and its whole degrees.
    const double x = east ? 360 - lonDeg : lonDeg;
    const double lambda = x / kRho;
    const int d = static_cast<int>(std::floor(x));
    const int q = static_cast<int>(std::floor(d / 6.0));
    int zone, cm;
    if (d < 180) {
        zone = 30 - q;
        cm = 183 - 6 * zone;
    } else {
        zone = 90 - q;
        cm = 543 - 6 * zone;
    }
    const double westEdge = (cm + 3) / kRho;
    const double eastEdge = (cm - 3) / kRho;
    const double falseNorthing = south ? kSouthFalseNorthingM : 0;

    Grid g = project(*el, phi, lambda, cm, falseNorthing);
    const double band = kEdgeBandDeg / kRho;
    if (std::fabs(westEdge - lambda) <= band) {
        cm += 6;
        zone = zone == 1 ? 60 : zone - 1;
        g = project(*el, phi, lambda, cm, falseNorthing);
    } else if (std::fabs(eastEdge - lambda) <= band) {
        cm -= 6;
        zone = zone == 60 ? 1 : zone + 1;
        g = project(*el, phi, lambda, cm, falseNorthing);
    }
    if (!std::isfinite(g.northing) || !std::isfinite(g.easting) || zone < 1 || zone > 60)
        return std::nullopt;
    return GridPosition{g.northing, g.easting, zone, south};
}

std::optional<GeoResult> utgp83(const Ellipsoid& ellipsoid, double northingM, double eastingM, double zoneValue,
                                bool southGrid)
{
    const auto el = derive(ellipsoid);
    if (!el || !std::isfinite(zoneValue))
        return std::nullopt;
    const double zoneRounded = std::nearbyint(zoneValue);  // half to even
    if (zoneRounded < 1 || zoneRounded > 60)
        return std::nullopt;
    const int zone = static_cast<int>(zoneRounded);
    double nPrime = southGrid ? 20000000 - northingM : northingM;
    const int cm = zoneValue < 30 ? 183 - 6 * zone : 543 - 6 * zone;
    const double cmr = cm / kRho;
    const bool south = nPrime >= kSouthFalseNorthingM;
    const double falseNorthing = south ? kSouthFalseNorthingM : 0;

    const double n = el->n, n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
    const double ap = 1.5 * n - (27.0 / 32) * n3;
    const double bp = (21.0 / 16) * n2 - (55.0 / 32) * n4;
    const double cp = (151.0 / 96) * n3;
    const double dp = (1097.0 / 512) * n4;
    const double v0 = 2 * (ap - 2 * bp + 3 * cp - 4 * dp);
    const double v2 = 8 * (bp - 4 * cp + 10 * dp);
    const double v4 = 32 * (cp - 6 * dp);
    const double v6 = 128 * dp;

    const double omega = (nPrime - falseNorthing) / (kK0 * el->r);
    const double cw = std::cos(omega), cw2 = cw * cw;
    const double phi1 = omega + std::sin(omega) * cw * (v0 + v2 * cw2 + v4 * cw2 * cw2 + v6 * cw2 * cw2 * cw2);

    const double cosPhi1 = std::cos(phi1);
    const double t = std::sin(phi1) / cosPhi1;
    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double eta2 = el->ep2 * cosPhi1 * cosPhi1;
    const double rn = kK0 * el->a / std::sqrt(1 - el->e2 * std::sin(phi1) * std::sin(phi1));
    const double qq = (eastingM - kFalseEastingM) / rn;
    const double q2 = qq * qq;

    const double b1 = 1;
    const double b2 = -t * (1 + eta2) / 2;
    const double b3 = -(1 + 2 * t2 + eta2) / 6;
    const double b4 = -(5 + 3 * t2 + eta2 * (1 - 9 * t2) - 4 * eta2 * eta2) / 12;
    const double b5 = (5 + t2 * (28 + 24 * t2) + eta2 * (6 + 8 * t2)) / 120;
    const double b6 = (61 + 90 * t2 + 45 * t4 + eta2 * (46 - 252 * t2 - 60 * t4)) / 360;
    const double b7 = -(61 + 662 * t2 + 1320 * t4 + 720 * t6) / 5040;

    double phi = phi1 + b2 * q2 * (1 + q2 * (b4 + b6 * q2));
    // A northing beyond the pole has no place on the ellipsoid; the pole itself may come out a
    // rounding past 90 degrees.
    constexpr double kRoundingRad = 1e-9;
    if (std::fabs(phi1) > kPi / 2 + kRoundingRad || std::fabs(phi) > kPi / 2 + kRoundingRad)
        return std::nullopt;
    if (std::fabs(phi) > kPi / 2)
        phi = std::copysign(kPi / 2, phi);
    const double l = b1 * qq * (1 + q2 * (b3 + q2 * (b5 + b7 * q2)));
    double lambda = cmr - l / cosPhi1;

    // Where the truncated series no longer hold (far from the central meridian, near the pole)
    // the position found does not project back onto the grid point given: it means nothing.
    const Grid back = project(*el, phi, lambda, cm, 0);
    if (!(std::fabs(back.northing - std::fabs(nPrime - falseNorthing)) <= kRoundTripM) ||
        !(std::fabs(back.easting - eastingM) <= kRoundTripM))
        return std::nullopt;

    bool east = false;
    if (lambda > kPi) {
        east = true;
        lambda = 2 * kPi - lambda;
    }
    if (lambda < 0) {
        east = !east;
        lambda = -lambda;
    }
    if (!std::isfinite(phi) || !std::isfinite(lambda))
        return std::nullopt;
    // A northing that lies across the equator from its grid's origin gives a latitude on the
    // other side: its letter says so, never a negative figure.
    // The pole is 90 degrees exactly (todms's seconds per radian would put it a hair past).
    const Dms lat = std::fabs(phi) == kPi / 2 ? Dms{90, 0, 0} : todms(std::fabs(phi));
    return GeoResult{lat, south != (phi < 0), todms(lambda), east};
}

}  // namespace geography
