#include "graphics/triangle_solver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/dms.h"
#include "platform/numtext.h"

namespace graphics {

namespace {

constexpr double kPi = std::numbers::pi;

bool given(double v) { return v != 0; }

// Arc cosine of a ratio that rounding may push a hair past ±1; empty beyond that.
std::optional<double> arcCos(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > 1 + 1e-12)
        return std::nullopt;
    return std::acos(std::clamp(x, -1.0, 1.0));
}

bool properAngle(double v) { return std::isfinite(v) && v > 0 && v < kPi; }
bool properSide(double v) { return std::isfinite(v) && v > 0; }

// Vertex X, the next one Y (A, B, C, A) and the last one Z; sides opposite each.
struct Corner {
    TriangleElement x, y, z;           // angles
    TriangleElement sideX, sideXY, sideXZ;  // opposite X, joining X and Y, joining X and Z
};

constexpr Corner kCorners[3] = {
    {kAngleA, kAngleB, kAngleC, kSideA, kSideC, kSideB},
    {kAngleB, kAngleC, kAngleA, kSideB, kSideA, kSideC},
    {kAngleC, kAngleA, kAngleB, kSideC, kSideB, kSideA},
};

enum class Known { TwoSidesAround, SideXYAndOpposite, SideXZAndOpposite };

struct FirstRule {
    int corner;
    Known known;
    bool zBeforeY;  // write order of the two angles found
};

// Rules 1 to 3, then 5 to 10 (rule 4, three sides, comes fourth).
constexpr FirstRule kAngleRules[9] = {
    {0, Known::TwoSidesAround, false}, {1, Known::TwoSidesAround, true}, {2, Known::TwoSidesAround, false},
    {0, Known::SideXYAndOpposite, false}, {0, Known::SideXZAndOpposite, false},
    {1, Known::SideXYAndOpposite, false}, {1, Known::SideXZAndOpposite, false},
    {2, Known::SideXYAndOpposite, false}, {2, Known::SideXZAndOpposite, false},
};

std::array<TriangleElement, 3> needs(const FirstRule& r)
{
    const Corner& k = kCorners[r.corner];
    switch (r.known) {
    case Known::TwoSidesAround: return {k.x, k.sideXY, k.sideXZ};
    case Known::SideXYAndOpposite: return {k.x, k.sideXY, k.sideX};
    default: return {k.x, k.sideXZ, k.sideX};
    }
}

// An angle with two sides: the missing side, the angle at Y, the angle at Z.
std::vector<SolverWrite> angleRule(const FirstRule& r, const TriangleElements& v)
{
    const Corner& k = kCorners[r.corner];
    const double X = v[k.x];
    double xy = v[k.sideXY], xz = v[k.sideXZ], x = v[k.sideX];
    if (!properAngle(X))
        return {};
    TriangleElement found = k.sideX;
    switch (r.known) {
    case Known::TwoSidesAround:
        if (!properSide(xy) || !properSide(xz))
            return {};
        x = std::hypot(xz * std::sin(X), xy - xz * std::cos(X));
        break;
    default: {
        // One side next to X and the side facing X: the larger root gives the other side.
        const bool xyKnown = r.known == Known::SideXYAndOpposite;
        const double known = xyKnown ? xy : xz;
        if (!properSide(known) || !properSide(x))
            return {};
        // Zero when the side facing X is the height on the other side (a right angle at
        // the third corner). The angle is known to 15 digits, so the root is known to a few
        // units of 1E-15 of the squares only: within that it is zero (not a refusal a hair
        // below, nor a side wrong in its 8th digit a hair above).
        double root = x * x - known * known * std::sin(X) * std::sin(X);
        const double noise = 1e-14 * std::max(x * x, known * known);
        if (root < -noise)
            return {};
        if (root <= noise)
            root = 0;
        (xyKnown ? xz : xy) = known * std::cos(X) + std::sqrt(root);
        found = xyKnown ? k.sideXZ : k.sideXY;
        break;
    }
    }
    if (!properSide(x) || !properSide(xy) || !properSide(xz))
        return {};
    const auto Y = arcCos((xy - xz * std::cos(X)) / x);
    if (!Y)
        return {};
    const double Z = kPi - X - *Y;
    if (!properAngle(*Y) || !properAngle(Z))
        return {};
    const double side = found == k.sideX ? x : found == k.sideXY ? xy : xz;
    if (r.zBeforeY)
        return {{found, side}, {k.z, Z}, {k.y, *Y}};
    return {{found, side}, {k.y, *Y}, {k.z, Z}};
}

std::vector<SolverWrite> threeSides(const TriangleElements& v)
{
    const double a = v[kSideA], b = v[kSideB], c = v[kSideC];
    if (!properSide(a) || !properSide(b) || !properSide(c))
        return {};
    const double s = (a + b + c) / 2;
    if (s - a <= 0 || s - b <= 0 || s - c <= 0)
        return {};
    // Each angle from its tangent: four times the area over b² + c² − a² (the half-angle
    // arc cosine loses the last digits).
    const double fourArea = std::sqrt((a + b + c) * (b + c - a) * (a - b + c) * (a + b - c));
    std::vector<SolverWrite> out;
    const double sq[3] = {a * a, b * b, c * c};
    for (int k = 0; k < 3; ++k) {
        const double angle = std::atan2(fourArea, sq[(k + 1) % 3] + sq[(k + 2) % 3] - sq[k]);
        if (!properAngle(angle))
            return {};
        out.push_back({static_cast<TriangleElement>(kAngleA + k), angle});
    }
    return out;
}

// Two angles and a side: the third angle, then two law-of-sines steps.
struct SecondRule {
    TriangleElement angle1, angle2, side;
    TriangleElement third;
    std::array<std::pair<int, int>, 2> steps;  // side of vertex i from the side of vertex j
    std::array<TriangleElement, 3> writes;
};

constexpr SecondRule kSecondRules[9] = {
    {kAngleA, kAngleB, kSideC, kAngleC, {{{0, 2}, {1, 0}}}, {kAngleC, kSideA, kSideB}},
    {kAngleB, kAngleC, kSideA, kAngleA, {{{1, 0}, {2, 1}}}, {kAngleA, kSideB, kSideC}},
    {kAngleA, kAngleC, kSideB, kAngleB, {{{2, 1}, {0, 2}}}, {kAngleB, kSideC, kSideA}},
    {kAngleA, kAngleB, kSideA, kAngleC, {{{1, 0}, {2, 1}}}, {kAngleC, kSideB, kSideC}},
    {kAngleB, kAngleC, kSideB, kAngleA, {{{2, 1}, {0, 2}}}, {kAngleA, kSideA, kSideC}},
    {kAngleA, kAngleC, kSideC, kAngleB, {{{0, 2}, {1, 0}}}, {kAngleB, kSideB, kSideA}},
    {kAngleA, kAngleB, kSideB, kAngleC, {{{2, 1}, {0, 2}}}, {kAngleC, kSideA, kSideC}},
    {kAngleB, kAngleC, kSideC, kAngleA, {{{0, 2}, {1, 0}}}, {kAngleA, kSideB, kSideA}},
    {kAngleA, kAngleC, kSideA, kAngleB, {{{1, 0}, {2, 1}}}, {kAngleB, kSideB, kSideC}},
};

std::vector<SolverWrite> sinesRule(const SecondRule& r, TriangleElements& v)
{
    const double p = v[r.angle1], q = v[r.angle2];
    if (!properAngle(p) || !properAngle(q) || p + q >= kPi || !properSide(v[r.side]))
        return {};
    TriangleElements w = v;
    w[r.third] = kPi - p - q;
    for (const auto& [i, j] : r.steps)
        w[kSideA + i] = w[kSideA + j] * std::sin(w[kAngleA + i]) / std::sin(w[kAngleA + j]);
    std::vector<SolverWrite> out;
    for (TriangleElement e : r.writes) {
        if (e >= kSideA ? !properSide(w[e]) : !properAngle(w[e]))
            return {};
        out.push_back({e, w[e]});
    }
    v = w;
    return out;
}

}  // namespace

namespace {

std::vector<SolverWrite> solveScaled(const TriangleElements& v)
{
    const auto all = [&](std::array<TriangleElement, 3> e) {
        return given(v[e[0]]) && given(v[e[1]]) && given(v[e[2]]);
    };
    for (int rule = 0; rule < 10; ++rule) {
        if (rule == 3) {
            if (all({kSideA, kSideB, kSideC}))
                return threeSides(v);
            continue;
        }
        const FirstRule& r = kAngleRules[rule < 3 ? rule : rule - 1];
        if (all(needs(r)))
            return angleRule(r, v);
    }
    TriangleElements known = v;
    std::vector<SolverWrite> out;
    for (const SecondRule& r : kSecondRules) {
        if (!given(known[r.angle1]) || !given(known[r.angle2]) || !given(known[r.side]))
            continue;
        const auto writes = sinesRule(r, known);
        out.insert(out.end(), writes.begin(), writes.end());
    }
    return out;
}

}  // namespace

std::vector<SolverWrite> resol_triangle(const TriangleElements& given)
{
    // The angles do not depend on the size: the sides are solved in a unit near the longest
    // given one, so that squares and products of sides of 1E300 or 1E-300 neither overflow
    // nor vanish. A power of two divides exactly: other sides solve to the same digits.
    double longest = 0;
    for (int k = kSideA; k <= kSideC; ++k)
        if (std::isfinite(given[static_cast<std::size_t>(k)]))
            longest = std::max(longest, std::fabs(given[static_cast<std::size_t>(k)]));
    if (longest == 0)
        return solveScaled(given);
    const double scale = std::ldexp(1.0, std::ilogb(longest));
    TriangleElements v = given;
    for (int k = kSideA; k <= kSideC; ++k)
        v[static_cast<std::size_t>(k)] /= scale;
    std::vector<SolverWrite> out = solveScaled(v);
    for (SolverWrite& w : out) {
        if (w.element < kSideA)
            continue;
        w.value *= scale;
        if (!properSide(w.value))
            return {};
    }
    return out;
}

MarkerCorners solvedTriangleMarkers(double angleA, double a, double b, double c)
{
    // A perimeter of zero (empty boxes) leaves both lengths at 0. The sides are taken as
    // fractions of the longest first, so that sides near 1E308 do not overflow their sum.
    double cw = 0, bw = 0;
    const double longest = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    const double k = 20000 / (a / longest + b / longest + c / longest);
    const double cs = k * (c / longest), bs = k * (b / longest);
    if (std::isfinite(cs) && std::isfinite(bs) && std::fabs(cs) < 1e15 && std::fabs(bs) < 1e15) {
        cw = std::floor(cs);
        bw = std::floor(bs);
    }
    MarkerCorners m;
    m.left[0] = 500 + 0.707 * cw;
    m.top[0] = 1500;
    m.left[1] = 500;
    m.top[1] = 1500 + 0.707 * cw;
    m.left[2] = m.left[0];
    m.top[2] = m.top[0];
    const double cx = m.left[0] + bw * std::cos(3 * kPi / 4 - angleA);
    const double cy = m.top[0] + bw * std::sin(3 * kPi / 4 - angleA);
    if (std::isfinite(cx) && std::isfinite(cy)) {
        m.left[2] = cx;
        m.top[2] = cy;
    }
    return m;
}

double reduceAngle(double value, double full)
{
    if (!(value > full))
        return value;
    const double r = std::fmod(value, full);
    return r == 0 ? full : r;
}

double degreesOfRadians(double rad)
{
    const double dec = rad * 180 / kPi;
    if (!std::isfinite(dec))
        return dec;
    // Rounded to 11 and to 13 significant digits alike: only the last two of 15 part it from
    // a rounder value, and those are the noise.
    const auto rounded = [dec](int digits) { return platform::readNumber(platform::formatNumber(dec, '.', digits)); };
    const auto r13 = rounded(13);
    return r13 && r13 == rounded(11) ? *r13 : dec;
}

void angleRowChanged(AngleRow& row, AngleField field, char sep)
{
    const auto text = [&](double x) { return platform::formatNumber(x, sep); };
    // A value that is not finite empties its box rather than leave an old, unrelated text.
    const auto write = [&](std::string& box, double x) { box = std::isfinite(x) ? text(x) : std::string(); };
    // A box that cannot be read empties the boxes it feeds: none keeps an earlier angle.
    const auto empty = [](std::initializer_list<std::string*> boxes) {
        for (std::string* b : boxes)
            b->clear();
    };
    // Degrees, minutes and whole seconds, the sign for the whole angle: 10,1° is 10° 6' 0",
    // -10,5° is -(10° 30').
    const auto dms = [&](double dec) {
        if (!std::isfinite(dec)) {
            empty({&row.deg, &row.min, &row.sec});
            return;
        }
        const platform::DmsParts p = platform::degreesToDms(dec);
        row.deg = platform::degreesFigure(p, sep);
        write(row.min, p.min);
        write(row.sec, p.sec);
    };
    switch (field) {
    case AngleField::Degrees:
        if (const auto d = platform::readNumber(row.deg); d && *d > 360)
            write(row.deg, reduceAngle(*d, 360));
        [[fallthrough]];
    case AngleField::Minutes:
    case AngleField::Seconds: {
        // Empty minutes and seconds count 0; a minus before the degrees takes the whole angle.
        const auto d = platform::readNumber(row.deg);
        const auto m = platform::readNumberOr(row.min, 0.0), s = platform::readNumberOr(row.sec, 0.0);
        const auto angle = d && m && s ? platform::dmsToDegrees(*d, *m, *s) : std::nullopt;
        if (!angle) {
            empty({&row.dec, &row.rad});
            break;
        }
        write(row.dec, *angle);
        if (const auto dec = platform::readNumber(row.dec))
            write(row.rad, *dec * 2 * kPi / 360);
        else
            row.rad.clear();
        break;
    }
    case AngleField::Decimal: {
        auto dec = platform::readNumber(row.dec);
        if (dec && *dec > 360) {
            write(row.dec, reduceAngle(*dec, 360));
            dec = platform::readNumber(row.dec);
        }
        if (!dec) {
            empty({&row.deg, &row.min, &row.sec, &row.rad});
            break;
        }
        dms(*dec);
        write(row.rad, *dec * 2 * kPi / 360);
        break;
    }
    case AngleField::Radians: {
        auto rad = platform::readNumber(row.rad);
        if (rad && *rad > 2 * kPi) {
            write(row.rad, reduceAngle(*rad, 2 * kPi));
            rad = platform::readNumber(row.rad);
        }
        if (!rad) {
            empty({&row.deg, &row.min, &row.sec, &row.dec});
            break;
        }
        const double dec = degreesOfRadians(*rad);
        write(row.dec, dec);
        dms(dec);
        break;
    }
    case AngleField::None:
        break;
    }
}

}  // namespace graphics
