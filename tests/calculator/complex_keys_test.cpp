// The complex window's and page's keys against std::complex: single-valued functions
// directly, logarithm and powers on the module's branch (argument in [-pi/2, 3pi/2)),
// inverse functions by going back through their forward function (up to sign for those the
// module builds on a square root, whose branch may be the other root).
#include "calculator/complex_keys.h"

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

namespace {

using calculator::complexPageKey;
using calculator::complexPolar;
using calculator::complexWindowKey;
using cd = std::complex<double>;
using mathlib::complexe;

// Converters between std::complex and the module's complexe, so references can use the standard
// functions and results can be compared as std::complex.
complexe toC(cd z) { return mathlib::make_complexe(z.real(), z.imag()); }
cd fromC(const complexe& z) { return {z.re, z.im}; }

// The logarithm with the module's argument range.
cd moduleLog(cd z)
{
    // std::arg lies in (-pi, pi]. Angles below -pi/2 move up by 2pi into the module's range, so -1
    // - i, at -3pi/4, gets 5pi/4 as the imaginary part of its logarithm.
    double arg = std::arg(z);
    if (arg < -std::numbers::pi / 2)
        arg += 2 * std::numbers::pi;
    return {std::log(std::abs(z)), arg};
}

void expectNear(cd got, cd want, double tol)
{
    // The tolerance is absolute for expected values up to 1 in modulus and grows with the expected
    // value above that, so large results are judged relatively.
    const double scale = std::max(1.0, std::abs(want));
    EXPECT_NEAR(got.real(), want.real(), tol * scale);
    EXPECT_NEAR(got.imag(), want.imag(), tol * scale);
}

TEST(ComplexKeys, WindowKeysMatchStdComplex)
{
    struct Key {
        int index;
        const char* caption;
        std::function<cd(cd, cd, double)> reference;
    };
    // Each window key's index is paired with a reference on the same inputs. A^B, A^R and root go
    // through moduleLog, so they follow the module's branch. The R keys take the real R in place
    // of B.
    const Key keys[] = {
        {0, "A+B", [](cd a, cd b, double) { return a + b; }},
        {1, "A-B", [](cd a, cd b, double) { return a - b; }},
        {2, "AxB", [](cd a, cd b, double) { return a * b; }},
        {3, "A/B", [](cd a, cd b, double) { return a / b; }},
        {4, "A^B", [](cd a, cd b, double) { return std::exp(b * moduleLog(a)); }},
        {5, "A+R", [](cd a, cd, double r) { return a + r; }},
        {6, "A-R", [](cd a, cd, double r) { return a - r; }},
        {7, "AxR", [](cd a, cd, double r) { return a * r; }},
        {8, "A/R", [](cd a, cd, double r) { return a / r; }},
        {9, "A^R", [](cd a, cd, double r) { return std::exp(r * moduleLog(a)); }},
        {10, "root", [](cd a, cd, double) { return std::exp(0.5 * moduleLog(a)); }},
        {11, "1/A", [](cd a, cd, double) { return 1.0 / a; }},
        {12, "ln(A)", [](cd a, cd, double) { return moduleLog(a); }},
        {13, "A²", [](cd a, cd, double) { return a * a; }},
        {14, "Exp", [](cd a, cd, double) { return std::exp(a); }},
        {15, "Sin", [](cd a, cd, double) { return std::sin(a); }},
        {16, "Cos", [](cd a, cd, double) { return std::cos(a); }},
        {17, "Tan", [](cd a, cd, double) { return std::tan(a); }},
        {21, "Sec", [](cd a, cd, double) { return 1.0 / std::cos(a); }},
        {22, "Cosec", [](cd a, cd, double) { return 1.0 / std::sin(a); }},
        {23, "Cotan", [](cd a, cd, double) { return 1.0 / std::tan(a); }},
        {27, "Hsin", [](cd a, cd, double) { return std::sinh(a); }},
        {28, "Hcos", [](cd a, cd, double) { return std::cosh(a); }},
        {29, "Htan", [](cd a, cd, double) { return std::tanh(a); }},
        {33, "Hsec", [](cd a, cd, double) { return 1.0 / std::cosh(a); }},
        {34, "Hcosec", [](cd a, cd, double) { return 1.0 / std::sinh(a); }},
        {35, "Hcotan", [](cd a, cd, double) { return 1.0 / std::tanh(a); }},
        {38, "Abs", [](cd a, cd, double) { return cd(std::abs(a), 0); }},
        {39, "Sgn", [](cd a, cd, double) { return std::abs(a) / a; }},
        {40, "%", [](cd a, cd, double) { return a * 0.01; }},
        {41, "+/-", [](cd a, cd, double) { return -a; }},
    };
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-3, 3);
    // 40 trials with the real and imaginary parts of A and B, and R, each drawn from -3 to 3; the
    // fixed seed keeps the inputs the same on every run.
    for (int trial = 0; trial < 40; ++trial) {
        const cd a(u(rng), u(rng)), b(u(rng), u(rng));
        const double r = u(rng);
        for (const Key& k : keys) {
            SCOPED_TRACE(testing::Message() << k.caption << " A=" << a << " B=" << b << " R=" << r);
            const auto c = complexWindowKey(k.index, toC(a), toC(b), r);
            ASSERT_TRUE(c.has_value());
            expectNear(fromC(*c), k.reference(a, b, r), 1e-9);
        }
    }
}

TEST(ComplexKeys, InverseKeysGoBackThroughTheirFunction)
{
    struct Key {
        int index;
        const char* caption;
        std::function<cd(cd)> forward;
        bool upToSign;
    };
    const Key keys[] = {
        {18, "Asin", [](cd z) { return std::sin(z); }, true},
        {19, "Acos", [](cd z) { return std::cos(z); }, true},
        {20, "Atan", [](cd z) { return std::tan(z); }, false},
        {24, "Asec", [](cd z) { return 1.0 / std::cos(z); }, true},
        {25, "Acosec", [](cd z) { return 1.0 / std::sin(z); }, true},
        {26, "Acotan", [](cd z) { return 1.0 / std::tan(z); }, false},
        {30, "HAsin", [](cd z) { return std::sinh(z); }, false},
        {31, "HAcos", [](cd z) { return std::cosh(z); }, false},
        {32, "HAtan", [](cd z) { return std::tanh(z); }, false},
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-2, 2);
    for (int trial = 0; trial < 40; ++trial) {
        const cd a(u(rng), u(rng));
        for (const Key& k : keys) {
            SCOPED_TRACE(testing::Message() << k.caption << " A=" << a);
            const auto c = complexWindowKey(k.index, toC(a), {}, 0);
            ASSERT_TRUE(c.has_value());
            cd back = k.forward(fromC(*c));
            // When the forward function lands nearer -a than a, the result came from the other
            // root. Flipping the sign then compares magnitudes only, so a result whose sine is
            // close to -a still passes.
            if (k.upToSign && std::abs(back + a) < std::abs(back - a))
                back = -back;
            expectNear(back, a, 1e-8);
        }
    }
}

TEST(ComplexKeys, WorkedExamples)
{
    const complexe i = mathlib::make_complexe(0, 1);
    const complexe minusOne = mathlib::make_complexe(-1, 0);
    struct Case {
        const char* what;
        std::optional<complexe> c;
        double re, im, modulus;
        std::optional<double> argRad;  // none for 0
    };
    const double h = std::sqrt(2.0) / 2;
    // Each case holds a computed result, its expected parts, its modulus and its argument in
    // radians; h is sqrt(2)/2, both parts of sqrt(i). ln(-1) is i pi, so its modulus is pi and its
    // argument pi/2, just as ln(i), i pi/2, has both equal to pi/2.
    const Case cases[] = {
        {"ln(i)", complexWindowKey(12, i, {}, 0), 0, std::numbers::pi / 2, std::numbers::pi / 2, std::numbers::pi / 2},
        {"sqrt(i) on the page", complexPageKey(5, i, {}), h, h, 1, std::numbers::pi / 4},
        {"+/- of -1", complexWindowKey(41, minusOne, {}, 0), 1, 0, 1, 0},
        {"ln(-1)", complexWindowKey(12, minusOne, {}, 0), 0, std::numbers::pi, std::numbers::pi, std::numbers::pi / 2},
        {"Abs of 3+4i", complexWindowKey(38, mathlib::make_complexe(3, 4), {}, 0), 5, 0, 5, 0},
        {"1 + i on the page", complexPageKey(0, mathlib::make_complexe(1, 0), i), 1, 1, std::sqrt(2.0), std::numbers::pi / 4},
        {"sqrt(0) is 0, of no argument", complexPageKey(5, {}, {}), 0, 0, 0, std::nullopt},
        {"A^R with R = 0.5", complexWindowKey(9, mathlib::make_complexe(4, 0), {}, 0.5), 2, 0, 2, 0},
        {"Plus on the page gives 0", complexPageKey(calculator::kComplexPagePlus, i, i), 0, 0, 0, std::nullopt},
        {"i - i is 0", complexPageKey(6, i, i), 0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.c.has_value());
        EXPECT_NEAR(c.c->re, c.re, 1e-12);
        EXPECT_NEAR(c.c->im, c.im, 1e-12);
        const auto p = complexPolar(*c.c);
        EXPECT_NEAR(p.modulus, c.modulus, 1e-12);
        // A zero result has no argument, so complexPolar must leave the argument empty exactly
        // when the case expects none.
        ASSERT_EQ(p.argument.has_value(), c.argRad.has_value());
        if (c.argRad) {
            EXPECT_NEAR(*p.argument, *c.argRad, 1e-12);
        }
    }
}

TEST(ComplexKeys, FailedOperationsGiveNoResult)
{
    // None of these calls gives a result: division by zero, the logarithm of 0, exp(1000) and a
    // square near 1e308 overflowing the doubles.
    const complexe zero{};
    const complexe one = mathlib::make_complexe(1, 0);
    EXPECT_FALSE(complexWindowKey(11, zero, {}, 0));   // 1/0
    EXPECT_FALSE(complexWindowKey(12, zero, {}, 0));   // ln 0
    EXPECT_FALSE(complexWindowKey(3, one, zero, 0));   // A/0
    EXPECT_FALSE(complexWindowKey(8, one, {}, 0));     // A/R with R = 0
    EXPECT_FALSE(complexWindowKey(14, mathlib::make_complexe(1000, 0), {}, 0));  // overflow
    EXPECT_FALSE(complexWindowKey(3, zero, zero, 0));  // 0/0
    EXPECT_FALSE(complexWindowKey(13, mathlib::make_complexe(1e308, 1e308), {}, 0));  // A² overflows
    // Finite, but beyond the single precision the boxes show.
    EXPECT_FALSE(complexWindowKey(0, mathlib::make_complexe(1e300, 0), {}, 0));
    // Each part of this sum, 3e38, is below the largest float, about 3.4e38, yet the result is
    // refused, while 3e38 on its own is kept.
    EXPECT_FALSE(complexWindowKey(0, mathlib::make_complexe(3e38, 0), mathlib::make_complexe(0, 3e38), 0));
    EXPECT_TRUE(complexWindowKey(0, mathlib::make_complexe(3e38, 0), {}, 0));
    EXPECT_FALSE(complexPageKey(2, one, zero));
    EXPECT_FALSE(complexPageKey(4, zero, {}));
    EXPECT_FALSE(complexWindowKey(calculator::kComplexSwap, one, one, 0));  // computes nothing
}

}  // namespace
