#include "plotting/elliptic_integrals.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <cmath>
#include <numbers>

namespace plotting {

namespace {

// Arithmetic that remembers a failed step.
struct Checked {
    bool ok = true;

    double sqrt(double x)
    {
        if (!(x >= 0) || !std::isfinite(x)) {
            ok = false;
            return 0;
        }
        return std::sqrt(x);
    }
    double div(double a, double b)
    {
        if (b == 0) {
            ok = false;
            return 0;
        }
        return finite(a / b);
    }
    double finite(double v)
    {
        if (!std::isfinite(v))
            ok = false;
        return v;
    }
    std::optional<double> result(double v)
    {
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        return v;
    }
};

// x / 4^m, exact and without overflow for any step count.
double over4(double x, int m) { return std::ldexp(x, -2 * std::max(m, 0)); }

// Once a step leaves every quantity as it was, the steps left would repeat it exactly:
// they are skipped, so a large step count costs no more than convergence.
struct State {
    double a, x, y, z, p, s;
    bool operator==(const State&) const = default;
};

// Three finite arguments >= 0.
bool nonNegativeArguments(double x, double y, double z)
{
    return x >= 0 && y >= 0 && z >= 0 && std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

// Carlson's integrals converge for arguments >= 0 of which at most one is 0; with two zeros
// they are infinite.
bool carlsonArguments(double x, double y, double z)
{
    return nonNegativeArguments(x, y, z) && (x == 0) + (y == 0) + (z == 0) <= 1;
}

// The remainder series shared by RD and RJ.
double rdSeries(double e2, double e3, double e4, double e5)
{
    return 1 - 3 * e2 / 14 + e3 / 6 + 9 * e2 * e2 / 88 - 3 * e4 / 22 - 9 * e2 * e3 / 52 + 3 * e5 / 26;
}

// The integrals on arguments of moderate size.
std::optional<double> coreRF(double x, double y, double z, int steps)
{
    if (!carlsonArguments(x, y, z))
        return std::nullopt;
    Checked c;
    const double a0 = c.finite((x + y + z) / 3);
    double a = a0, xm = x, ym = y, zm = z;
    for (int m = 0; m < steps && c.ok; ++m) {
        const State before{a, xm, ym, zm, 0, 0};
        const double l = c.finite(c.sqrt(c.finite(xm * ym)) + c.sqrt(c.finite(zm * xm)) + c.sqrt(c.finite(ym * zm)));
        a = (a + l) / 4;
        xm = (xm + l) / 4;
        ym = (ym + l) / 4;
        zm = (zm + l) / 4;
        if (State{a, xm, ym, zm, 0, 0} == before)
            break;
    }
    const double X = over4(c.div(a0 - x, a), steps);
    const double Y = over4(c.div(a0 - y, a), steps);
    const double Z = -X - Y;
    const double e2 = X * Y - Z * Z;
    const double e3 = X * Y * Z;
    return c.result(c.div(1 - e2 / 10 + e3 / 14 + e2 * e2 / 24 - 3 * e2 * e3 / 44, c.sqrt(a)));
}

std::optional<double> coreRC(double x, double y, int steps)
{
    if (!(x >= 0 && y > 0) || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    Checked c;
    const double a0 = c.finite((x + 2 * y) / 3);
    double a = a0, xm = x, ym = y;
    for (int m = 0; m < steps && c.ok; ++m) {
        const State before{a, xm, ym, 0, 0, 0};
        const double l = c.finite(2 * c.sqrt(c.finite(xm * ym)) + ym);
        a = (a + l) / 4;
        xm = (xm + l) / 4;
        ym = (ym + l) / 4;
        if (State{a, xm, ym, 0, 0, 0} == before)
            break;
    }
    const double s = over4(c.div(y - a0, a), steps);
    const double s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s, s6 = s5 * s, s7 = s6 * s;
    const double series = 1 + 3 * s2 / 10 + s3 / 7 + 3 * s4 / 8 + 9 * s5 / 22 + 159 * s6 / 208 + 9 * s7 / 8;
    return c.result(c.div(series, c.sqrt(a)));
}

std::optional<double> coreRD(double x, double y, double z, int steps)
{
    if (!(z > 0) || !carlsonArguments(x, y, z))
        return std::nullopt;
    Checked c;
    const double a0 = c.finite((x + y + 3 * z) / 5);
    double a = a0, xm = x, ym = y, zm = z, sum = 0;
    for (int m = 0; m < steps && c.ok; ++m) {
        const State before{a, xm, ym, zm, 0, sum};
        const double l = c.finite(c.sqrt(c.finite(xm * ym)) + c.sqrt(c.finite(zm * xm)) + c.sqrt(c.finite(ym * zm)));
        sum += over4(c.div(3, c.finite(c.sqrt(zm) * (zm + l))), m);
        a = (a + l) / 4;
        xm = (xm + l) / 4;
        ym = (ym + l) / 4;
        zm = (zm + l) / 4;
        if (State{a, xm, ym, zm, 0, sum} == before)
            break;
    }
    const double X = over4(c.div(a0 - x, a), steps);
    const double Y = over4(c.div(a0 - y, a), steps);
    const double Z = -(X + Y) / 3;
    const double xy = X * Y, z2 = Z * Z;
    const double e2 = xy - 6 * z2;
    const double e3 = (3 * xy - 8 * z2) * Z;
    const double e4 = 3 * (xy - z2) * z2;
    const double e5 = xy * z2 * Z;
    return c.result(sum + over4(c.div(rdSeries(e2, e3, e4, e5), c.finite(a * c.sqrt(a))), steps));
}

std::optional<double> coreRJ(double x, double y, double z, double p, int steps)
{
    if (!(p > 0) || !std::isfinite(p) || !carlsonArguments(x, y, z))
        return std::nullopt;
    Checked c;
    const double a0 = c.finite((x + y + z + 2 * p) / 5);
    const double delta = c.finite((p - x) * (p - y) * (p - z));
    double a = a0, xm = x, ym = y, zm = z, pm = p, sum = 0;
    for (int m = 0; m < steps && c.ok; ++m) {
        const State before{a, xm, ym, zm, pm, sum};
        const double sp = c.sqrt(pm);
        const double d = c.finite((sp + c.sqrt(xm)) * (sp + c.sqrt(ym)) * (sp + c.sqrt(zm)));
        const double e = c.div(std::ldexp(delta, -6 * m), c.finite(d * d));
        const auto rc = carlsonRC(1, 1 + e, steps);
        if (!rc)
            return std::nullopt;
        sum += over4(c.div(6 * *rc, d), m);
        const double l = c.finite(c.sqrt(c.finite(xm * ym)) + c.sqrt(c.finite(zm * xm)) + c.sqrt(c.finite(ym * zm)));
        a = (a + l) / 4;
        xm = (xm + l) / 4;
        ym = (ym + l) / 4;
        zm = (zm + l) / 4;
        pm = (pm + l) / 4;
        if (State{a, xm, ym, zm, pm, sum} == before)
            break;
    }
    const double X = over4(c.div(a0 - x, a), steps);
    const double Y = over4(c.div(a0 - y, a), steps);
    const double Z = over4(c.div(a0 - z, a), steps);
    const double P = -(X + Y + Z) / 2;
    const double p2 = P * P, p3 = p2 * P;
    const double xyz = X * Y * Z;
    const double e2 = X * Y + X * Z + Y * Z - 3 * p2;
    const double e3 = xyz + 2 * e2 * P + 4 * p3;
    const double e4 = (2 * xyz + e2 * P + 3 * p3) * P;
    const double e5 = xyz * p2;
    return c.result(sum + over4(c.div(rdSeries(e2, e3, e4, e5), c.finite(a * c.sqrt(a))), steps));
}

std::optional<double> coreRG(double x, double y, double z, int steps)
{
    if (!nonNegativeArguments(x, y, z))
        return std::nullopt;
    // RG is symmetric: the largest argument is taken as z, so that z is 0 only when all are.
    if (x > z)
        std::swap(x, z);
    if (y > z)
        std::swap(y, z);
    if (z == 0)
        return 0.0;
    // Two zeros: RG(0, 0, z) = √z / 2, where RF and RD are infinite.
    if (x == 0 && y == 0)
        return std::sqrt(z) / 2;
    const auto rf = coreRF(x, y, z, steps);
    const auto rd = coreRD(x, y, z, steps);
    if (!rf || !rd)
        return std::nullopt;
    Checked c;
    const double root = c.sqrt(c.div(c.finite(x * y), z));
    return c.result(c.finite(z * *rf - (x - z) * (y - z) * *rd / 3 + root) / 2);
}

// The power of 4 that brings the largest argument into [1, 4). The integrals are homogeneous
// (RF and RC of degree -1/2, RD and RJ -3/2, RG 1/2): computed on arguments scaled by it and
// scaled back exactly, tiny or huge arguments neither underflow nor overflow in the steps'
// products (RF(1E-300, 1E-300, 1E-300) is 1E+150, RF(1E+300, 1E+300, 1) 1,57E-150).
int quarterScale(std::initializer_list<double> args)
{
    double largest = 0;
    for (double v : args)
        if (std::isfinite(v))
            largest = std::max(largest, std::abs(v));
    if (!(largest > 0))
        return 0;
    int e = 0;
    std::frexp(largest, &e);  // largest lies in [2^(e-1), 2^e)
    return static_cast<int>(std::floor((e - 1) / 2.0));
}

double scaled(double x, int k) { return std::ldexp(x, -2 * k); }

// The value on the scaled arguments times 2^power; none when that leaves the doubles (a
// positive integral never shows 0 for a value too small to hold).
std::optional<double> scaledBack(std::optional<double> v, int power)
{
    if (!v)
        return std::nullopt;
    const double r = std::ldexp(*v, power);
    if (!std::isfinite(r) || (r == 0 && *v != 0))
        return std::nullopt;
    return r;
}

}  // namespace

std::optional<double> carlsonRF(double x, double y, double z, int steps)
{
    const int k = quarterScale({x, y, z});
    return scaledBack(coreRF(scaled(x, k), scaled(y, k), scaled(z, k), steps), -k);
}

std::optional<double> carlsonRC(double x, double y, int steps)
{
    const int k = quarterScale({x, y});
    return scaledBack(coreRC(scaled(x, k), scaled(y, k), steps), -k);
}

std::optional<double> carlsonRD(double x, double y, double z, int steps)
{
    const int k = quarterScale({x, y, z});
    return scaledBack(coreRD(scaled(x, k), scaled(y, k), scaled(z, k), steps), -3 * k);
}

std::optional<double> carlsonRJ(double x, double y, double z, double p, int steps)
{
    const int k = quarterScale({x, y, z, p});
    return scaledBack(coreRJ(scaled(x, k), scaled(y, k), scaled(z, k), scaled(p, k), steps), -3 * k);
}

std::optional<double> carlsonRG(double x, double y, double z, int steps)
{
    const int k = quarterScale({x, y, z});
    return scaledBack(coreRG(scaled(x, k), scaled(y, k), scaled(z, k), steps), k);
}

int readStepCount(std::optional<double> boxValue, int previous)
{
    int n = previous;
    if (boxValue && std::isfinite(*boxValue) && std::abs(*boxValue) <= 32767.5) {
        const double r = std::nearbyint(*boxValue);  // half to even
        if (r >= -32768 && r <= 32767)
            n = static_cast<int>(r);
    }
    return n <= 0 ? 30 : n;
}

// K(1) is infinite: RF(0, 0, 1) gives no value.
std::optional<double> completeK(double k, int steps) { return carlsonRF(0, 1 - k * k, 1, steps); }

// E(1) = 2 RG(0, 0, 1) = 1.
std::optional<double> completeE(double k, int steps)
{
    const auto rg = carlsonRG(0, 1 - k * k, 1, steps);
    if (!rg)
        return std::nullopt;
    return 2 * *rg;
}

namespace {

// The integral at 0 < a <= π/2, with c = 1/sin²(a).
std::optional<double> legendreFolded(LegendreKind kind, double a, double k, double n, int steps)
{
    const double s = std::sin(a);
    const double c = 1 / (s * s);
    if (!std::isfinite(c))
        return std::nullopt;
    const double k2 = k * k;
    switch (kind) {
    case LegendreKind::F:
        return carlsonRF(c - 1, c - k2, c, steps);
    case LegendreKind::E: {
        const auto rf = carlsonRF(c - 1, c - k2, c, steps);
        const auto rd = carlsonRD(c - 1, c - k2, c, steps);
        if (!rf || !rd)
            return std::nullopt;
        return *rf - k2 / 3 * *rd;
    }
    case LegendreKind::G: {
        const auto rf = carlsonRF(c - 1, c - k2, c, steps);
        const auto rj = carlsonRJ(c - 1, c - k2, c, c + n, steps);
        if (!rf || !rj)
            return std::nullopt;
        return *rf - n / 3 * *rj;
    }
    case LegendreKind::D: {
        const auto rd = carlsonRD(c - 1, c - k2, c, steps);
        if (!rd)
            return std::nullopt;
        return *rd / 3;
    }
    }
    return std::nullopt;
}

// The complete integral of each kind: the value at a = π/2.
std::optional<double> legendreComplete(LegendreKind kind, double k, double n, int steps)
{
    const double y = 1 - k * k;
    switch (kind) {
    case LegendreKind::F:
        return completeK(k, steps);
    case LegendreKind::E:
        return completeE(k, steps);
    case LegendreKind::G: {
        const auto rf = carlsonRF(0, y, 1, steps);
        const auto rj = carlsonRJ(0, y, 1, 1 + n, steps);
        if (!rf || !rj)
            return std::nullopt;
        return *rf - n / 3 * *rj;
    }
    case LegendreKind::D: {
        const auto rd = carlsonRD(0, y, 1, steps);
        if (!rd)
            return std::nullopt;
        return *rd / 3;
    }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> legendre(LegendreKind kind, double a, double k, double n, int steps)
{
    if (!std::isfinite(a) || !std::isfinite(k) || !std::isfinite(n))
        return std::nullopt;
    const double turns = std::nearbyint(a / std::numbers::pi);
    const double a0 = a - turns * std::numbers::pi;
    double value = 0;
    if (a0 != 0) {
        // At a quarter turn c = 1 and the folded form needs RF(0, 1 - k², 1) as its complete
        // form does: E(π/2, 1) = 1 comes from RG, where RF and RD are infinite.
        const double s = std::sin(std::abs(a0));
        const auto part = s * s == 1 ? legendreComplete(kind, k, n, steps) : legendreFolded(kind, std::abs(a0), k, n, steps);
        if (!part)
            return std::nullopt;
        value = a0 < 0 ? -*part : *part;
    }
    if (turns != 0) {
        const auto whole = legendreComplete(kind, k, n, steps);
        if (!whole)
            return std::nullopt;
        value += 2 * turns * *whole;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace plotting
