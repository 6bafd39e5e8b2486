// The complex windows' formulas written with operators, each operator one operation of the
// math library's complex module (so its argument range and its rules for 0 hold, and a failed
// part is 0), and the real steps inside them that end a statement when they fail.
#pragma once

#include <cmath>

#include "mathlib/complexes.h"

namespace viewer3d::cx {

struct C {
    mathlib::complexe v;
    double re() const { return v.re; }
    double im() const { return v.im; }
};

inline C make(double re, double im) { return {mathlib::make_complexe(re, im)}; }
inline const C kI{mathlib::make_complexe(0, 1)};

inline C operator+(C a, C b) { return {mathlib::cplx_add(a.v, b.v)}; }
inline C operator-(C a, C b) { return {mathlib::cplx_sub(a.v, b.v)}; }
inline C operator*(C a, C b) { return {mathlib::cplx_mul(a.v, b.v)}; }
inline C operator/(C a, C b) { return {mathlib::cplx_div(a.v, b.v)}; }
inline C operator+(C a, double r) { return {mathlib::cplx_add_r(a.v, r)}; }
inline C operator+(double r, C a) { return {mathlib::cplx_add_r(a.v, r)}; }
inline C operator-(C a, double r) { return {mathlib::cplx_add_r(a.v, -r)}; }
inline C operator-(double r, C a) { return {mathlib::cplx_add_r(mathlib::cplx_mul_r(a.v, -1), r)}; }
inline C operator-(C a) { return {mathlib::cplx_mul_r(a.v, -1)}; }
inline C operator*(C a, double r) { return {mathlib::cplx_mul_r(a.v, r)}; }
inline C operator*(double r, C a) { return {mathlib::cplx_mul_r(a.v, r)}; }
inline C operator/(C a, double r) { return {mathlib::cplx_div_r(a.v, r)}; }
inline C operator/(double r, C a) { return {mathlib::cplx_mul_r(mathlib::cplx_inv(a.v), r)}; }

inline C pw(C a, double r) { return {mathlib::cplx_pow_r(a.v, r)}; }
inline C sqrt(C a) { return {mathlib::cplx_sqrt(a.v)}; }
inline C inv(C a) { return {mathlib::cplx_inv(a.v)}; }
inline C exp(C a) { return {mathlib::cplx_exp(a.v)}; }
inline C log(C a) { return {mathlib::cplx_log(a.v)}; }
inline C cos(C a) { return {mathlib::cplx_cos(a.v)}; }
inline C sin(C a) { return {mathlib::cplx_sin(a.v)}; }
inline C tan(C a) { return {mathlib::cplx_tan(a.v)}; }
inline C cosh(C a) { return {mathlib::cplx_cosh(a.v)}; }
inline C sinh(C a) { return {mathlib::cplx_sinh(a.v)}; }
inline C tanh(C a) { return {mathlib::cplx_tanh(a.v)}; }
inline C arctan(C a) { return {mathlib::cplx_arctan(a.v)}; }
inline C artanh(C a) { return {mathlib::cplx_artanh_log(a.v)}; }
inline C modulus(C a) { return {mathlib::cplx_module_c(a.v)}; }

// A real step that fails (a division by zero, an overflow of single precision) ends the
// statement, or the curve member, that holds it.
struct StepFailure {};

inline double rdiv(double a, double b)
{
    if (b == 0)
        throw StepFailure{};
    return a / b;
}

// The product of two single-precision parameters, kept in single precision.
inline double fmul(float a, float b)
{
    const float p = a * b;
    if (!std::isfinite(p))
        throw StepFailure{};
    return p;
}

// Runs one statement: the coordinate takes its value unless a real step failed.
template <class F>
void statement(C& target, F&& f)
{
    try {
        target = f();
    } catch (const StepFailure&) {
    }
}

// The blend of a bar (0..1000): the real part at 0, the imaginary part at 1000.
inline double blend(const C& c, int bar) { return (1 - bar / 1000.0) * c.re() + (bar / 1000.0) * c.im(); }

}  // namespace viewer3d::cx
