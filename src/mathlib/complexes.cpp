/*
 * Implements the complex operations on complexe values, whose stored order is imaginary part
 * first. Each result part goes through part(), which turns an infinite or undefined value into 0
 * and raises the caller's failed flag, so composite functions built from the basic operations
 * collect every step's failure in the same flag. The circular and hyperbolic functions come from
 * cplx_exp, and every inverse function from cplx_log, mostly through cplx_arctan, with exact
 * shortcuts where a formula's quotient would divide by zero.
 */
#include "mathlib/complexes.h"

#include <cmath>

#include "mathlib/trigo.h"
#include "platform/numtext.h"

namespace mathlib {

namespace {

// With the imaginary part stored first, {1, 0} is i: im = 1, re = 0.
constexpr complexe kI{1, 0};

// A null pointer lets callers skip failure reporting entirely.
void fail(bool* failed)
{
    if (failed)
        *failed = true;
}

// A part whose computation overflowed or had no value is left 0.
double part(double v, bool* failed)
{
    if (std::isfinite(v))
        return v;
    fail(failed);
    return 0;
}

bool isZero(const complexe& z)
{
    return z.re == 0 && z.im == 0;
}

}  // namespace

complexe cplx_add(const complexe& a, const complexe& b, bool* failed)
{
    return make_complexe(part(a.re + b.re, failed), part(a.im + b.im, failed));
}

complexe cplx_sub(const complexe& a, const complexe& b, bool* failed)
{
    return make_complexe(part(a.re - b.re, failed), part(a.im - b.im, failed));
}

complexe cplx_mul(const complexe& a, const complexe& b, bool* failed)
{
    return make_complexe(part(a.re * b.re - a.im * b.im, failed),
                         part(a.im * b.re + a.re * b.im, failed));
}

complexe cplx_inv(const complexe& z, bool* failed)
{
    const double d = z.re * z.re + z.im * z.im;
    // An overflowing squared modulus also fails: for re = 1e200 the sum is infinite, so 0 is
    // returned though 1/z would be a tiny finite number.
    if (d == 0 || !std::isfinite(d)) {
        fail(failed);
        return {};
    }
    return make_complexe(part(z.re / d, failed), part(-z.im / d, failed));
}

complexe cplx_div(const complexe& a, const complexe& b, bool* failed)
{
    // Division goes through the inverse, so b = 0 yields 0 * a = 0 with the failure raised by
    // cplx_inv.
    return cplx_mul(a, cplx_inv(b, failed), failed);
}

complexe cplx_add_r(const complexe& z, double r, bool* failed)
{
    return make_complexe(part(z.re + r, failed), part(z.im, failed));
}

complexe cplx_mul_r(const complexe& z, double r, bool* failed)
{
    return make_complexe(part(r * z.re, failed), part(r * z.im, failed));
}

complexe cplx_div_r(const complexe& z, double r, bool* failed)
{
    if (r == 0) {
        fail(failed);
        return {};
    }
    return make_complexe(part(z.re / r, failed), part(z.im / r, failed));
}

double cplx_module(const complexe& z, bool* failed)
{
    return part(std::sqrt(z.re * z.re + z.im * z.im), failed);
}

complexe cplx_module_c(const complexe& z, bool* failed)
{
    return make_complexe(cplx_module(z, failed), 0);
}

complexe cplx_sgn_inv(const complexe& z, bool* failed)
{
    return cplx_div(cplx_module_c(z, failed), z, failed);
}

complexe cplx_conj(const complexe& z)
{
    return make_complexe(z.re, -z.im);
}

complexe cplx_exp(const complexe& z, bool* failed)
{
    const double e = std::exp(z.re);
    // An overflowing e^re fails the whole result at once rather than part by part.
    if (!std::isfinite(e)) {
        fail(failed);
        return {};
    }
    return make_complexe(part(e * std::cos(z.im), failed), part(e * std::sin(z.im), failed));
}

complexe cplx_log(const complexe& z, bool* failed)
{
    complexe r;
    const double m = cplx_module(z, failed);
    // Only the real part depends on the modulus; log 0 leaves it 0 and fails, while the imaginary
    // part is still taken from the angle.
    if (m > 0)
        r.re = part(std::log(m), failed);
    else
        fail(failed);
    // The argument comes from angle_xy with the imaginary part first; when it has no value the
    // imaginary part stays 0.
    if (const auto a = angle_xy(z.im, z.re))
        r.im = *a;
    else
        fail(failed);
    return r;
}

complexe cplx_pow(const complexe& z, const complexe& w, bool* failed)
{
    // Powers of 0 are settled here because log 0 would fail: a positive real exponent gives 0, and
    // w = 0 gives 1.
    if (isZero(z)) {
        if (w.re > 0)
            return {};
        if (isZero(w))
            return make_complexe(1, 0);
    }
    // z^w = exp(w log z), so the result follows the branch of cplx_log.
    return cplx_exp(cplx_mul(cplx_log(z, failed), w, failed), failed);
}

complexe cplx_pow_r(const complexe& z, double r, bool* failed)
{
    if (isZero(z)) {
        if (r > 0)
            return {};
        if (r == 0)
            return make_complexe(1, 0);
    }
    return cplx_exp(cplx_mul_r(cplx_log(z, failed), r, failed), failed);
}

complexe cplx_sqrt(const complexe& z, bool* failed)
{
    // With r = 0.5 the zero shortcut in cplx_pow_r makes sqrt(0) exactly 0 without failure.
    return cplx_pow_r(z, 0.5, failed);
}

complexe cplx_cos(const complexe& z, bool* failed)
{
    // Scaling i by -1 cannot fail, so no flag is passed.
    const complexe minusI = cplx_mul_r(kI, -1);
    const complexe a = cplx_exp(cplx_mul(z, kI, failed), failed);
    const complexe b = cplx_exp(cplx_mul(z, minusI, failed), failed);
    // cos z = (e^(iz) + e^(-iz)) / 2.
    return cplx_div_r(cplx_add(a, b, failed), 2, failed);
}

complexe cplx_sin(const complexe& z, bool* failed)
{
    const complexe minusI = cplx_mul_r(kI, -1);
    const complexe a = cplx_exp(cplx_mul(z, kI, failed), failed);
    const complexe b = cplx_exp(cplx_mul(z, minusI, failed), failed);
    // sin z = (e^(iz) - e^(-iz)) / (2i); the divisor 2i is never 0.
    return cplx_div(cplx_sub(a, b, failed), cplx_mul_r(kI, 2), failed);
}

complexe cplx_tan(const complexe& z, bool* failed)
{
    // Where cos z is 0 the division fails and the result is 0.
    return cplx_div(cplx_sin(z, failed), cplx_cos(z, failed), failed);
}

complexe cplx_cosh(const complexe& z, bool* failed)
{
    const complexe a = cplx_exp(z, failed);
    const complexe b = cplx_exp(cplx_mul_r(z, -1, failed), failed);
    // cosh z = (e^z + e^(-z)) / 2.
    return cplx_div_r(cplx_add(a, b, failed), 2, failed);
}

complexe cplx_sinh(const complexe& z, bool* failed)
{
    const complexe a = cplx_exp(z, failed);
    const complexe b = cplx_exp(cplx_mul_r(z, -1, failed), failed);
    // sinh z = (e^z - e^(-z)) / 2.
    return cplx_div_r(cplx_sub(a, b, failed), 2, failed);
}

complexe cplx_tanh(const complexe& z, bool* failed)
{
    return cplx_div(cplx_sinh(z, failed), cplx_cosh(z, failed), failed);
}

complexe cplx_arctan(const complexe& z, bool* failed)
{
    const complexe u = cplx_mul(kI, z, failed);
    // arctan z = -(i/2) log((1 + iz) / (1 - iz)); at z = i the divisor 1 - iz is 0, so the
    // division fails and the result is built from 0.
    const complexe q = cplx_div(cplx_add_r(u, 1, failed),
                                cplx_add_r(cplx_mul_r(u, -1, failed), 1, failed), failed);
    const complexe h = cplx_div_r(cplx_log(q, failed), 2, failed);
    return cplx_mul(cplx_mul_r(kI, -1), h, failed);
}

namespace {

// sqrt(1 - z^2) and sqrt(z^2 - 1) as the inverse functions build them.
complexe rootOneMinusSquare(const complexe& z, bool* failed)
{
    // 1 - z^2 is built as -(z*z) + 1, then raised to 0.5 through cplx_pow_r.
    const complexe s = cplx_add_r(cplx_mul_r(cplx_mul(z, z, failed), -1, failed), 1, failed);
    return cplx_pow_r(s, 0.5, failed);
}

complexe rootSquareMinusOne(const complexe& z, bool* failed)
{
    return cplx_pow_r(cplx_add_r(cplx_mul(z, z, failed), -1, failed), 0.5, failed);
}

// 1 / (z sqrt(1 - 1/z^2)): sgn(x) / sqrt(x^2 - 1) for a real x, continued analytically
// (|z|/z in its place would not invert the secant off the real axis).
complexe secantQuotient(const complexe& z, bool* failed)
{
    const complexe inv = cplx_inv(z, failed);
    const complexe root = rootOneMinusSquare(inv, failed);
    return cplx_inv(cplx_mul(z, root, failed), failed);
}

// 1 or -1 for z = ±1, where the quotients the inverse sine, cosine, secant and cosecant are
// built on divide by 0, though those functions have their values there.
int unitSign(const complexe& z)
{
    // The test is exact: 1 + 1e-16 takes the general formula.
    return z.im == 0 && (z.re == 1 || z.re == -1) ? static_cast<int>(z.re) : 0;
}

}  // namespace

complexe cplx_arcsin(const complexe& z, bool* failed)
{
    if (const int s = unitSign(z))
        return make_complexe(s * kPi / 2, 0);
    // arcsin z = arctan(z / sqrt(1 - z^2)); at z = 2, 1 - z^2 = -3, so the root and the quotient
    // are complex.
    return cplx_arctan(cplx_div(z, rootOneMinusSquare(z, failed), failed), failed);
}

complexe cplx_arccos(const complexe& z, bool* failed)
{
    if (const int s = unitSign(z))
        return make_complexe(s > 0 ? 0.0 : kPi, 0);
    const complexe q = cplx_div(cplx_mul_r(z, -1, failed), rootOneMinusSquare(z, failed), failed);
    // arccos z = pi/2 + arctan(-z / sqrt(1 - z^2)).
    return cplx_add_r(cplx_arctan(q, failed), kPi / 2, failed);
}

complexe cplx_arcsec(const complexe& z, bool* failed)
{
    if (const int s = unitSign(z))
        return make_complexe(s > 0 ? 0.0 : kPi, 0);
    // arcsec z = pi/2 - arctan of the secant quotient, while arccosec below is that arctan itself.
    return cplx_add_r(cplx_mul_r(cplx_arctan(secantQuotient(z, failed), failed), -1, failed),
                      kPi / 2, failed);
}

complexe cplx_arccosec(const complexe& z, bool* failed)
{
    if (const int s = unitSign(z))
        return make_complexe(s * kPi / 2, 0);
    return cplx_arctan(secantQuotient(z, failed), failed);
}

complexe cplx_arccotan(const complexe& z, bool* failed)
{
    // arccot z = pi/2 + arctan(-z).
    return cplx_add_r(cplx_arctan(cplx_mul_r(z, -1, failed), failed), kPi / 2, failed);
}

complexe cplx_arsinh(const complexe& z, bool* failed)
{
    const complexe r = cplx_pow_r(cplx_add_r(cplx_mul(z, z, failed), 1, failed), 0.5, failed);
    // arsinh z = log(z + sqrt(z^2 + 1)).
    return cplx_log(cplx_add(z, r, failed), failed);
}

complexe cplx_arcosh(const complexe& z, bool* failed)
{
    // arcosh z = log(z + sqrt(z^2 - 1)).
    return cplx_log(cplx_add(z, rootSquareMinusOne(z, failed), failed), failed);
}

complexe cplx_artanh(const complexe& z, bool* failed)
{
    // artanh z = (1/2) log((1 + z) / (1 - z)), the divisor built as -(z - 1); z = 1 fails on the
    // division.
    const complexe q = cplx_div(cplx_add_r(z, 1, failed),
                                cplx_mul_r(cplx_add_r(z, -1, failed), -1, failed), failed);
    return cplx_mul_r(cplx_log(q, failed), 0.5, failed);
}

complexe cplx_artanh_log(const complexe& z, bool* failed)
{
    // Here the logarithms are taken separately and subtracted; log a - log b can differ from log(a
    // / b) by a multiple of 2 pi i, so this form can disagree with cplx_artanh in the imaginary
    // part.
    const complexe a = cplx_log(cplx_add_r(z, 1, failed), failed);
    const complexe b = cplx_log(cplx_add_r(cplx_mul_r(z, -1, failed), 1, failed), failed);
    return cplx_mul_r(cplx_sub(a, b, failed), 0.5, failed);
}

bool cplx_polaire(const complexe& z, polaire& p)
{
    // Only the modulus step reports through this local flag; a missing angle returns false
    // directly, after the modulus is already stored.
    bool failed = false;
    p.module = cplx_module(z, &failed);
    const auto a = angle_xy(z.im, z.re);
    if (!a)
        return false;
    p.angle = *a;
    return !failed;
}

complexe polaire_cplx(const polaire& p)
{
    return make_complexe(p.module * std::cos(p.angle), p.module * std::sin(p.angle));
}

std::string cplx_texte(const complexe& z, char decimalSep, ComplexStyle style)
{
    const bool spaced = style == ComplexStyle::Spaced;
    const std::string re = platform::formatNumber(z.re, decimalSep);
    // The sign is chosen from im and its absolute value written, so z = 1 - 2i gives "1 - 2i"
    // rather than "1 + -2i"; -0 passes im >= 0 and writes "+ 0i".
    const char* sign = z.im >= 0 ? (spaced ? " + " : "+") : (spaced ? " - " : "-");
    return re + sign + platform::formatNumber(std::abs(z.im), decimalSep) + "i";
}

std::string polaire_texte(const polaire& p, char decimalSep)
{
    const std::string m = platform::formatNumber(p.module, decimalSep);
    // A negative angle is written with " - " and its magnitude: angle -0.5 with module 2 gives "2
    // - 0.5Th".
    if (p.angle >= 0)
        return m + " + " + platform::formatNumber(p.angle, decimalSep) + "Th";
    return m + " - " + platform::formatNumber(-p.angle, decimalSep) + "Th";
}

}  // namespace mathlib
