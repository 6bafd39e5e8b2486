#include "mathlib/trigo.h"

#include <cmath>

#include "platform/arith.h"

namespace mathlib {

// A step whose value is not finite has failed.
using platform::finite;

namespace {

double sgn(double x)
{
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

struct Exps {
    double plus;   // e^x
    double minus;  // e^-x
};

std::optional<Exps> exps(double x)
{
    const double a = std::exp(x);
    const double b = std::exp(-x);
    if (!std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return Exps{a, b};
}

std::optional<double> sqrtOf(double v)
{
    if (!(v >= 0) || !std::isfinite(v))
        return std::nullopt;
    return std::sqrt(v);
}

// 1/v; nothing for 0 or a value that is not finite.
std::optional<double> reciprocal(double v)
{
    if (v == 0 || !std::isfinite(v))
        return std::nullopt;
    return finite(1 / v);
}

}  // namespace

std::optional<double> sec(double x) { return reciprocal(std::cos(x)); }

std::optional<double> cosec(double x) { return reciprocal(std::sin(x)); }

std::optional<double> cotan(double x) { return reciprocal(std::tan(x)); }

std::optional<double> arcsin(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > 1)
        return std::nullopt;
    if (x == 1)
        return kPi * 0.5;
    if (x == -1)
        return -kPi * 0.5;
    return std::atan(x / std::sqrt(1 - x * x));
}

std::optional<double> arccos(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > 1)
        return std::nullopt;
    if (x == 1)
        return 0.0;
    if (x == -1)
        return kPi;
    return std::atan(-x / std::sqrt(1 - x * x)) + kPi / 2;
}

std::optional<double> arcsec(double x)
{
    if (!std::isfinite(x) || std::fabs(x) < 1)
        return std::nullopt;  // no angle has a secant below 1 in magnitude
    if (x == 1)
        return 0.0;
    if (x == -1)
        return kPi;
    const auto root = sqrtOf(x * x - 1);
    if (!root || *root == 0)
        return std::nullopt;
    return kPi / 2 - std::atan(sgn(x) / *root);
}

std::optional<double> arccosec(double x)
{
    if (!std::isfinite(x) || std::fabs(x) < 1)
        return std::nullopt;
    if (x == 1 || x == -1)
        return sgn(x) * kPi / 2;
    const auto root = sqrtOf(x * x - 1);
    if (!root || *root == 0)
        return std::nullopt;
    return std::atan(sgn(x) / *root);
}

std::optional<double> arccotan(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x >= 0 ? kPi / 2 - std::atan(x) : -kPi / 2 - std::atan(x);
}

// The hyperbolic functions fail where their closed formulas do (an exponential that
// overflows, a division by 0, a logarithm of 0 or less), and take their values from forms that
// do not cancel: (e^x - e^-x) / 2 of 1E-10 would read 1,00000008274037E-10.
std::optional<double> hsin(double x)
{
    return exps(x) ? finite(std::sinh(x)) : std::nullopt;
}

std::optional<double> hcos(double x)
{
    const auto e = exps(x);
    return e ? finite((e->plus + e->minus) / 2) : std::nullopt;
}

std::optional<double> htan(double x)
{
    return exps(x) ? finite(std::tanh(x)) : std::nullopt;
}

std::optional<double> hsec(double x)
{
    const auto e = exps(x);
    return e ? finite(2 / (e->plus + e->minus)) : std::nullopt;
}

std::optional<double> hcosec(double x)
{
    if (!exps(x) || x == 0)
        return std::nullopt;
    return finite(1 / std::sinh(x));
}

std::optional<double> hcotan(double x)
{
    if (!exps(x) || x == 0)
        return std::nullopt;
    return finite(1 / std::tanh(x));
}

std::optional<double> harcsin(double x)
{
    const auto root = sqrtOf(x * x + 1);
    if (!root || !(x + *root > 0))
        return std::nullopt;
    return finite(std::asinh(x));
}

std::optional<double> harccos(double x)
{
    if (!(x >= 1) || !sqrtOf(x * x - 1))
        return std::nullopt;
    return finite(std::acosh(x));
}

std::optional<double> harctan(double x)
{
    if (!(std::fabs(x) < 1))
        return std::nullopt;
    return finite(std::atanh(x));
}

std::optional<double> harcsec(double x)
{
    if (!(x > 0 && x <= 1))
        return std::nullopt;
    // ln((1 + √(1 - x²)) / x) as ln(1 + s) - ln x, each without cancellation near 1.
    const double s = std::sqrt((1 - x) * (1 + x));
    return finite(std::log1p(s) - std::log1p(x - 1));
}

std::optional<double> harccosec(double x)
{
    if (x == 0 || !std::isfinite(x))
        return std::nullopt;
    return finite(std::asinh(1 / x));
}

std::optional<double> harccotan(double x)
{
    if (!(std::fabs(x) > 1) || !std::isfinite(x))
        return std::nullopt;
    // ln((x + 1) / (x - 1)) / 2 as ln(1 + 2 / (|x| - 1)) / 2 with the sign of x.
    return finite(sgn(x) * std::log1p(2 / (std::fabs(x) - 1)) / 2);
}

std::optional<double> angle_xy(double y, double x)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    if (x == 0) {
        if (y == 0)
            return std::nullopt;  // the origin has no angle
        return sgn(y) * kPi / 2;
    }
    const double a = std::atan(std::fabs(y) / std::fabs(x));
    if (x > 0)
        return y == 0 ? 0.0 : a * sgn(y);
    return y == 0 ? kPi : kPi - a * sgn(y);
}

std::optional<double> angle_droite(double db, double da)
{
    return angle_xy(db, da);
}

double deg_vers_rad(double x)
{
    return x / 180 * kPi;
}

double rad_vers_deg(double x)
{
    return x / kPi * 180;
}

}  // namespace mathlib
