/*
 * Maps a key index to one mathlib complex operation and returns its result only if it is usable.
 * Each operation gets a failure flag, and `checked` turns a set flag or an out-of-range value into
 * an empty result. The window and page keys use separate index tables over the same operations.
 * `complexPolar` converts a result for the polar display.
 */
#include "calculator/complex_keys.h"

#include <cfloat>
#include <cmath>

namespace calculator {

using mathlib::complexe;

namespace {

// The boxes show C and its modulus in single precision: a value beyond it is no result.
std::optional<complexe> checked(const complexe& c, bool failed)
{
    // The negated `<=` tests also reject NaN. The modulus needs its own test because both parts
    // can fit while it does not: re = im = 3e38 each stay under FLT_MAX, but hypot gives about
    // 4.24e38.
    if (failed || !(std::fabs(c.re) <= FLT_MAX) || !(std::fabs(c.im) <= FLT_MAX) ||
        !(std::hypot(c.re, c.im) <= FLT_MAX))
        return std::nullopt;
    return c;
}

}  // namespace

std::optional<complexe> complexWindowKey(int index, const complexe& a, const complexe& b, double r)
{
    using namespace mathlib;
    // One flag goes to every call of a key, including both calls of a composed key.
    bool f = false;
    complexe c;
    switch (index) {
    case 0: c = cplx_add(a, b, &f); break;
    case 1: c = cplx_sub(a, b, &f); break;
    case 2: c = cplx_mul(a, b, &f); break;
    case 3: c = cplx_div(a, b, &f); break;
    case 4: c = cplx_pow(a, b, &f); break;
    case 5: c = cplx_add_r(a, r, &f); break;
    case 6: c = cplx_add_r(a, -r, &f); break;
    case 7: c = cplx_mul_r(a, r, &f); break;
    case 8: c = cplx_div_r(a, r, &f); break;
    case 9: c = cplx_pow_r(a, r, &f); break;
    // The square root is computed as the power 0.5.
    case 10: c = cplx_pow_r(a, 0.5, &f); break;
    case 11: c = cplx_inv(a, &f); break;
    case 12: c = cplx_log(a, &f); break;
    case 13: c = cplx_mul(a, a, &f); break;
    case 14: c = cplx_exp(a, &f); break;
    case 15: c = cplx_sin(a, &f); break;
    case 16: c = cplx_cos(a, &f); break;
    case 17: c = cplx_tan(a, &f); break;
    case 18: c = cplx_arcsin(a, &f); break;
    case 19: c = cplx_arccos(a, &f); break;
    case 20: c = cplx_arctan(a, &f); break;
    // Keys 21 to 23 and 33 to 35 invert the result of cos, sin, tan or their hyperbolic forms,
    // with the inner call's flag passed to the inversion too.
    case 21: c = cplx_inv(cplx_cos(a, &f), &f); break;
    case 22: c = cplx_inv(cplx_sin(a, &f), &f); break;
    case 23: c = cplx_inv(cplx_tan(a, &f), &f); break;
    case 24: c = cplx_arcsec(a, &f); break;
    case 25: c = cplx_arccosec(a, &f); break;
    case 26: c = cplx_arccotan(a, &f); break;
    case 27: c = cplx_sinh(a, &f); break;
    case 28: c = cplx_cosh(a, &f); break;
    case 29: c = cplx_tanh(a, &f); break;
    case 30: c = cplx_arsinh(a, &f); break;
    case 31: c = cplx_arcosh(a, &f); break;
    case 32: c = cplx_artanh(a, &f); break;
    case 33: c = cplx_inv(cplx_cosh(a, &f), &f); break;
    case 34: c = cplx_inv(cplx_sinh(a, &f), &f); break;
    case 35: c = cplx_inv(cplx_tanh(a, &f), &f); break;
    case 38: c = cplx_module_c(a, &f); break;
    case 39: c = cplx_sgn_inv(a, &f); break;
    case 40: c = cplx_mul_r(a, 0.01, &f); break;
    case 41: c = cplx_mul_r(a, -1, &f); break;
    // The non-computing keys 36, 37, 42 and 43, and any unknown index, land here.
    default: return std::nullopt;
    }
    return checked(c, f);
}

std::optional<complexe> complexPageKey(int index, const complexe& a, const complexe& b)
{
    using namespace mathlib;
    bool f = false;
    complexe c;
    switch (index) {
    case 0: c = cplx_add(a, b, &f); break;
    case 1: c = cplx_pow(a, b, &f); break;
    case 2: c = cplx_div(a, b, &f); break;
    case 3: c = cplx_mul(a, b, &f); break;
    case 4: c = cplx_inv(a, &f); break;
    case 5: c = cplx_sqrt(a, &f); break;
    case 6: c = cplx_sub(a, b, &f); break;
    // "Plus" calls nothing, so `c` goes to `checked` as constructed, with the flag still false.
    case kComplexPagePlus: break;
    default: return std::nullopt;
    }
    return checked(c, f);
}

ComplexPolar complexPolar(const complexe& c)
{
    mathlib::polaire p;
    // A failure reported by cplx_polaire gives modulus 0 and no argument.
    if (!mathlib::cplx_polaire(c, p))
        return {};
    return {p.module, p.angle};
}

}  // namespace calculator
