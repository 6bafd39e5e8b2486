// Complex arithmetic: operations, exponential and logarithm, powers and roots, circular and
// hyperbolic functions and their inverses, polar form and text forms.
//
// Operations never change their operands and return a new value. A part that cannot be
// computed (a division by zero, the logarithm of 0, an overflow) is left 0 and the operation
// sets *failed to true when `failed` is given (it is never set back to false), so callers can
// go on with the value or refuse it. Composite functions report the failures of their steps.
#pragma once

#include <string>

namespace mathlib {

// Stored imaginary part first, as the callers' own records do.
struct complexe {
    double im = 0;
    double re = 0;
};

// Polar form: modulus, then argument in radians in [-pi/2, 3pi/2).
struct polaire {
    double module = 0;
    double angle = 0;
};

inline complexe make_complexe(double re, double im)
{
    return complexe{im, re};
}

complexe cplx_add(const complexe& a, const complexe& b, bool* failed = nullptr);
complexe cplx_sub(const complexe& a, const complexe& b, bool* failed = nullptr);
complexe cplx_mul(const complexe& a, const complexe& b, bool* failed = nullptr);
complexe cplx_inv(const complexe& z, bool* failed = nullptr);  // 1/0 is 0 (failed)
complexe cplx_div(const complexe& a, const complexe& b, bool* failed = nullptr);
complexe cplx_add_r(const complexe& z, double r, bool* failed = nullptr);
complexe cplx_mul_r(const complexe& z, double r, bool* failed = nullptr);
complexe cplx_div_r(const complexe& z, double r, bool* failed = nullptr);  // z/0 is 0 (failed)
double cplx_module(const complexe& z, bool* failed = nullptr);
complexe cplx_module_c(const complexe& z, bool* failed = nullptr);
complexe cplx_sgn_inv(const complexe& z, bool* failed = nullptr);  // |z| / z
complexe cplx_conj(const complexe& z);
complexe cplx_exp(const complexe& z, bool* failed = nullptr);
complexe cplx_log(const complexe& z, bool* failed = nullptr);  // log 0 is 0 (failed)
// 0^w is 0 for Re w > 0 and 1 for w = 0; other powers of 0 are 1 (failed).
complexe cplx_pow(const complexe& z, const complexe& w, bool* failed = nullptr);
complexe cplx_pow_r(const complexe& z, double r, bool* failed = nullptr);
complexe cplx_sqrt(const complexe& z, bool* failed = nullptr);  // sqrt(0) is 0

complexe cplx_cos(const complexe& z, bool* failed = nullptr);
complexe cplx_sin(const complexe& z, bool* failed = nullptr);
complexe cplx_tan(const complexe& z, bool* failed = nullptr);
complexe cplx_cosh(const complexe& z, bool* failed = nullptr);
complexe cplx_sinh(const complexe& z, bool* failed = nullptr);
complexe cplx_tanh(const complexe& z, bool* failed = nullptr);
complexe cplx_arctan(const complexe& z, bool* failed = nullptr);
complexe cplx_arcsin(const complexe& z, bool* failed = nullptr);
complexe cplx_arccos(const complexe& z, bool* failed = nullptr);
complexe cplx_arcsec(const complexe& z, bool* failed = nullptr);
complexe cplx_arccosec(const complexe& z, bool* failed = nullptr);
complexe cplx_arccotan(const complexe& z, bool* failed = nullptr);
complexe cplx_arsinh(const complexe& z, bool* failed = nullptr);
complexe cplx_arcosh(const complexe& z, bool* failed = nullptr);
complexe cplx_artanh(const complexe& z, bool* failed = nullptr);
complexe cplx_artanh_log(const complexe& z, bool* failed = nullptr);

// Fills p; false for z = 0 (modulus set to 0, angle left as it was).
bool cplx_polaire(const complexe& z, polaire& p);
complexe polaire_cplx(const polaire& p);

// How a complex number is written: "1 + 2i" (spaced) or "1+2i" (joined, the equation list).
enum class ComplexStyle { Spaced, Joined };

// "1 + 2i", "1 - 2i" in the general number format with `decimalSep`: the sign between the parts
// is that of im (never "+-"); -0 writes "+ 0i".
std::string cplx_texte(const complexe& z, char decimalSep = '.', ComplexStyle style = ComplexStyle::Spaced);
// "2 + 0,5Th", "2 - 0,5Th".
std::string polaire_texte(const polaire& p, char decimalSep = '.');

}  // namespace mathlib
