/*
 * Tests the complex-number routines: the struct's field order, text output with a chosen decimal
 * separator and two styles, known values at branch points, the zero and overflow cases, and polar
 * conversion. Each routine takes a bool pointer through which it reports failure. MatchCmath first
 * computes every result locally and packs it into a text line, then sends all the lines to one
 * Python run. It skips that run when python3 is absent, and compares the answers line by line in
 * the same order.
 */
#include "mathlib/complexes.h"

#include <cmath>
#include <complex>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mathlib/trigo.h"
#include "support/reference_tool.h"

namespace {

using mathlib::complexe;
using mathlib::kPi;
using mathlib::make_complexe;

// Compares the real and imaginary parts separately with an absolute tolerance, so the default
// 1e-14 suits values near magnitude 1 only.
void expectNear(const complexe& z, double re, double im, double tol = 1e-14)
{
    EXPECT_NEAR(z.re, re, tol);
    EXPECT_NEAR(z.im, im, tol);
}

TEST(Complexes, LayoutKeepsImaginaryPartFirst)
{
    // Brace initialisation fills im before re, so {2, 1} is 1 + 2i, while make_complexe takes (re,
    // im).
    const complexe z{2, 1};  // im, re
    EXPECT_EQ(z.im, 2);
    EXPECT_EQ(z.re, 1);
    EXPECT_EQ(mathlib::cplx_texte(z), "1 + 2i");
}

// One sign between the parts, that of the imaginary part, in both written styles.
TEST(Complexes, TextsCarryTheSignOfTheImaginaryPart)
{
    using mathlib::ComplexStyle;
    struct Case {
        double re, im;
        ComplexStyle style;
        const char* text;
    };
    // An imaginary part of -0.0 is written with "+", so the sign comes from comparing the value,
    // not from its sign bit; a tiny negative part such as -1e-20 still gets "-" and is written in
    // exponent form.
    const Case cases[] = {
        {1, 2, ComplexStyle::Spaced, "1 + 2i"},
        {1, -2, ComplexStyle::Spaced, "1 - 2i"},
        {-1, -2, ComplexStyle::Spaced, "-1 - 2i"},
        {-0.5, 0.25, ComplexStyle::Spaced, "-0,5 + 0,25i"},
        {0, -0.0, ComplexStyle::Spaced, "0 + 0i"},
        {1, 2, ComplexStyle::Joined, "1+2i"},
        {1, -2, ComplexStyle::Joined, "1-2i"},
        {-1, -2, ComplexStyle::Joined, "-1-2i"},
        {0.91666667, -0.39965263, ComplexStyle::Joined, "0,91666667-0,39965263i"},
        {-0.91666667, 0.39965263, ComplexStyle::Joined, "-0,91666667+0,39965263i"},
        {0, -0.0, ComplexStyle::Joined, "0+0i"},
        {2, -1e-20, ComplexStyle::Joined, "2-1E-20i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mathlib::cplx_texte(make_complexe(c.re, c.im), ',', c.style), c.text);
    }
}

TEST(Complexes, WorkedExamples)
{
    const complexe i = make_complexe(0, 1);
    // One flag is passed to every call below and checked once at the end.
    bool failed = false;
    expectNear(mathlib::cplx_log(make_complexe(-1, 0), &failed), 0, kPi);
    expectNear(mathlib::cplx_log(i, &failed), 0, kPi / 2);
    expectNear(mathlib::cplx_sqrt(make_complexe(-1, 0), &failed), 0, 1);
    expectNear(mathlib::cplx_arcsec(make_complexe(2, 0), &failed), kPi / 3, 0);
    expectNear(mathlib::cplx_arccosec(make_complexe(2, 0), &failed), kPi / 6, 0);
    expectNear(mathlib::cplx_arcsec(make_complexe(-2, 0), &failed), 2 * kPi / 3, 0);
    expectNear(mathlib::cplx_arccosec(make_complexe(-2, 0), &failed), -kPi / 6, 0);
    // At ±1 the quotients they are built on divide by 0; the functions have their real values.
    expectNear(mathlib::cplx_arcsin(make_complexe(1, 0), &failed), kPi / 2, 0);
    expectNear(mathlib::cplx_arcsin(make_complexe(-1, 0), &failed), -kPi / 2, 0);
    expectNear(mathlib::cplx_arccos(make_complexe(1, 0), &failed), 0, 0);
    expectNear(mathlib::cplx_arccos(make_complexe(-1, 0), &failed), kPi, 0);
    expectNear(mathlib::cplx_arcsec(make_complexe(1, 0), &failed), 0, 0);
    expectNear(mathlib::cplx_arcsec(make_complexe(-1, 0), &failed), kPi, 0);
    expectNear(mathlib::cplx_arccosec(make_complexe(1, 0), &failed), kPi / 2, 0);
    expectNear(mathlib::cplx_arccosec(make_complexe(-1, 0), &failed), -kPi / 2, 0);
    expectNear(mathlib::cplx_arctan(make_complexe(3, 0), &failed), std::atan(3.0), 0);
    // std::atan(-3) is about -1.249, so the expected real part is about 1.893: the result lies in
    // the range shifted by pi, not in (-pi/2, pi/2).
    expectNear(mathlib::cplx_arctan(make_complexe(-3, 0), &failed), std::atan(-3.0) + kPi, 0);
    // The value for i is 0 - 1i.
    expectNear(mathlib::cplx_sgn_inv(i, &failed), 0, -1);
    // (1+2i)(3-i) = 3 - i + 6i - 2i² = 5 + 5i; the division on the next line takes it back to 1 +
    // 2i.
    expectNear(mathlib::cplx_mul(make_complexe(1, 2), make_complexe(3, -1), &failed), 5, 5);
    expectNear(mathlib::cplx_div(make_complexe(5, 5), make_complexe(3, -1), &failed), 1, 2);
    EXPECT_FALSE(failed);
}

// Zero and division by zero: sqrt(0) = 0 and 0^w as ruled; failing steps leave 0 parts and
// say so.
TEST(Complexes, ZeroAndFailures)
{
    // Default construction gives 0 + 0i, the same zero that complexe{} gives below.
    const complexe zero;
    struct Case {
        const char* what;
        complexe value;
        double re, im;
        bool fails;
    };
    // Flag k belongs to case k, so the array size must match the number of cases; each call runs
    // while the table is initialised, in order.
    bool f[9] = {};
    const Case cases[] = {
        {"sqrt(0)", mathlib::cplx_sqrt(zero, &f[0]), 0, 0, false},
        {"0^(2+i)", mathlib::cplx_pow(zero, make_complexe(2, 1), &f[1]), 0, 0, false},
        {"0^0", mathlib::cplx_pow(zero, zero, &f[2]), 1, 0, false},
        {"0^-1", mathlib::cplx_pow_r(zero, -1, &f[3]), 1, 0, true},
        {"1/0", mathlib::cplx_inv(zero, &f[4]), 0, 0, true},
        {"(1+i)/0", mathlib::cplx_div(make_complexe(1, 1), zero, &f[5]), 0, 0, true},
        {"(1+i)/0 real", mathlib::cplx_div_r(make_complexe(1, 1), 0, &f[6]), 0, 0, true},
        {"log 0", mathlib::cplx_log(zero, &f[7]), 0, 0, true},
        {"exp(1000)", mathlib::cplx_exp(make_complexe(1000, 1), &f[8]), 0, 0, true},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].what);
        // The values are compared exactly, so a failing step must return exactly these parts.
        EXPECT_EQ(cases[k].value.re, cases[k].re);
        EXPECT_EQ(cases[k].value.im, cases[k].im);
        EXPECT_EQ(f[k], cases[k].fails);
    }
    bool composite = false;
    // tan(800i) is i·tanh(800), about i and finite, but e^800 exceeds the double range (about
    // e^709.8), so the flag is expected to be set.
    mathlib::cplx_tan(make_complexe(0, 800), &composite);  // overflowing exponentials inside
    EXPECT_TRUE(composite);
}

TEST(Complexes, PolarAndTexts)
{
    // p starts with non-zero values to show what a zero argument does: the call returns false,
    // sets module to 0 and leaves angle as it was.
    mathlib::polaire p{7, 0.25};
    EXPECT_FALSE(mathlib::cplx_polaire(complexe{}, p));
    EXPECT_EQ(p.module, 0);
    EXPECT_EQ(p.angle, 0.25);  // kept
    ASSERT_TRUE(mathlib::cplx_polaire(make_complexe(-1, -1), p));
    EXPECT_NEAR(p.module, std::sqrt(2.0), 1e-15);
    // The angle of -1 - i comes out as 5pi/4, not -3pi/4, which matches the argument range [-pi/2,
    // 3pi/2).
    EXPECT_NEAR(p.angle, 5 * kPi / 4, 1e-15);
    expectNear(mathlib::polaire_cplx(p), -1, -1);
    EXPECT_EQ(mathlib::cplx_texte(make_complexe(1, -2)), "1 - 2i");
    EXPECT_EQ(mathlib::cplx_texte(make_complexe(1.5, -0.25), ','), "1,5 - 0,25i");
    EXPECT_EQ(mathlib::cplx_texte(make_complexe(0, -0.0)), "0 + 0i");
    // The sign between the two numbers follows the angle, and the angle is followed by "Th".
    EXPECT_EQ(mathlib::polaire_texte({2, -0.5}, ','), "2 - 0,5Th");
    EXPECT_EQ(mathlib::polaire_texte({2, 0.5}), "2 + 0.5Th");
    EXPECT_EQ(mathlib::cplx_conj(make_complexe(1, 2)).im, -2);
}

using Cx = std::complex<double>;
using Op = complexe (*)(const complexe&, bool*);

// Against Python's cmath over random arguments. Direct functions compare values; the logarithm
// and powers modulo 2*pi*i (arguments lie in [-pi/2, 3pi/2)); square roots up to sign. Inverse
// functions are checked through cmath's forward function: exactly for the logarithmic forms,
// up to sign for those built on a square root.
TEST(Complexes, MatchCmath)
{
    struct Direct {
        const char* py;
        Op op;
    };
    const Direct direct[] = {{"exp", mathlib::cplx_exp},   {"sin", mathlib::cplx_sin},
                             {"cos", mathlib::cplx_cos},   {"tan", mathlib::cplx_tan},
                             {"sinh", mathlib::cplx_sinh}, {"cosh", mathlib::cplx_cosh},
                             {"tanh", mathlib::cplx_tanh}, {"log", mathlib::cplx_log},
                             {"sqrt", mathlib::cplx_sqrt}};
    struct Inverse {
        const char* forward;
        Op op;
        bool upToSign;
    };
    // artanh appears twice so that both of its forms are checked through tanh.
    const Inverse inverse[] = {
        {"tan", mathlib::cplx_arctan, false},   {"cot", mathlib::cplx_arccotan, false},
        {"sinh", mathlib::cplx_arsinh, false},  {"cosh", mathlib::cplx_arcosh, false},
        {"tanh", mathlib::cplx_artanh, false},  {"tanh", mathlib::cplx_artanh_log, false},
        {"sin", mathlib::cplx_arcsin, true},    {"cos", mathlib::cplx_arccos, true},
        {"sec", mathlib::cplx_arcsec, true},    {"csc", mathlib::cplx_arccosec, true},
    };
    // The fixed seed makes each run draw the same 200 points, with both parts in [-3, 3].
    std::mt19937 gen(31);
    std::uniform_real_distribution<double> part(-3, 3);
    struct Job {
        std::string line;
        Cx expect;  // direct: ours; inverse: the argument z
        int kind;   // 0 plain, 1 modulo 2*pi*i, 2 up to sign, 3 power
        Cx w;
    };
    std::vector<Job> jobs;
    // Writes "name re im re2 im2" with 17 significant digits, so Python reads back the same
    // doubles. The second number defaults to 0, so every line has the five fields the script
    // splits on.
    auto line = [](const char* fn, Cx a, Cx b = {}) {
        std::ostringstream s;
        s.precision(17);
        s << fn << ' ' << a.real() << ' ' << a.imag() << ' ' << b.real() << ' ' << b.imag();
        return s.str();
    };
    for (int i = 0; i < 200; ++i) {
        const complexe z = make_complexe(part(gen), part(gen));
        const Cx zc(z.re, z.im);
        for (const Direct& d : direct) {
            bool failed = false;
            const complexe r = d.op(z, &failed);
            // Every random point must succeed, or there would be no value to compare.
            ASSERT_FALSE(failed);
            const int kind = std::string(d.py) == "log" ? 1 : std::string(d.py) == "sqrt" ? 2 : 0;
            jobs.push_back({line(d.py, zc), Cx(r.re, r.im), kind, {}});
        }
        for (const Inverse& inv : inverse) {
            bool failed = false;
            const complexe r = inv.op(z, &failed);
            ASSERT_FALSE(failed);
            // For an inverse, Python applies the forward function to our result r, and the job
            // expects the original z back.
            jobs.push_back({line(inv.forward, Cx(r.re, r.im)), zc, inv.upToSign ? 2 : 0, {}});
        }
        const complexe w = make_complexe(part(gen), part(gen));
        bool failed = false;
        const complexe p = mathlib::cplx_pow(z, w, &failed);
        ASSERT_FALSE(failed);
        // w is kept because z^w = exp(w·log z) is multiplied by exp(±2πi·w) when the logarithm
        // moves by one turn.
        jobs.push_back({line("pow", zc, Cx(w.re, w.im)), Cx(p.re, p.im), 3, Cx(w.re, w.im)});
    }
    // cmath has no sec, csc, cot or two-argument power, so the script builds them from cos, sin,
    // tan, exp and log. It prints repr so no digits are lost.
    const std::string script = R"(
import sys
import cmath
f = {'sec': lambda z: 1 / cmath.cos(z), 'csc': lambda z: 1 / cmath.sin(z),
     'cot': lambda z: 1 / cmath.tan(z), 'pow': lambda z, w: cmath.exp(w * cmath.log(z))}
for line in sys.stdin:
    name, a, b, c, d = line.split()
    z = complex(float(a), float(b))
    fn = f.get(name) or getattr(cmath, name)
    v = fn(z, complex(float(c), float(d))) if name == 'pow' else fn(z)
    print(repr(v.real), repr(v.imag))
)";
    std::vector<std::string> input;
    for (const Job& j : jobs)
        input.push_back(j.line);
    // The jobs are built before this check, so the local routines are exercised even when Python
    // is absent.
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto out = reftool::runPython(script, input);
    ASSERT_TRUE(out);
    // Python must return exactly one output line per job, in job order.
    ASSERT_EQ(out->size(), jobs.size());
    for (std::size_t k = 0; k < jobs.size(); ++k) {
        const Job& j = jobs[k];
        SCOPED_TRACE(j.line);
        std::istringstream s((*out)[k]);
        double re = 0, im = 0;
        s >> re >> im;
        const Cx ref(re, im);
        // The tolerance is absolute below magnitude 1 and relative above it; for example, |ref| =
        // 50 gives 5e-8.
        const double tol = 1e-9 * std::max(1.0, std::abs(ref));
        const Cx turn(0, 2 * kPi);
        bool close = std::abs(ref - j.expect) < tol;
        // Kind 1 accepts a result that differs by one turn of 2πi in either direction.
        if (j.kind == 1)
            close = close || std::abs(ref + turn - j.expect) < tol || std::abs(ref - turn - j.expect) < tol;
        // Kind 2 accepts the negated value: a square root up to sign, or, for an inverse, a
        // forward value equal to -z.
        if (j.kind == 2)
            close = close || std::abs(ref + j.expect) < tol;
        if (j.kind == 3)
            for (int t : {-1, 1})
                close = close || std::abs(ref * std::exp(j.w * turn * double(t)) - j.expect) < tol;
        EXPECT_TRUE(close) << "python " << ref << " ours " << j.expect;
    }
}

}  // namespace
