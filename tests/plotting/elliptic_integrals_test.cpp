// Carlson's integrals at the worked values with 30 and 5 steps, against Boost.Math's
// ellint_rf .. ellint_rg, and the Legendre integrals against the standard library's
// ellint_1/2/3 and Boost's ellint_d, unfolded amplitudes included.
#include "plotting/elliptic_integrals.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <numbers>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

#ifdef HAVE_BOOST_MATH
#include <boost/math/special_functions/ellint_d.hpp>
#include <boost/math/special_functions/ellint_rc.hpp>
#include <boost/math/special_functions/ellint_rd.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>
#include <boost/math/special_functions/ellint_rg.hpp>
#include <boost/math/special_functions/ellint_rj.hpp>
#endif
#include "mathlib/trigo.h"

namespace {

using plotting::LegendreKind;
using mathlib::kPi;

void expectRelative(std::optional<double> got, double want, double tolerance, const char* what)
{
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(*got, want, tolerance * std::abs(want)) << what;
}

TEST(Carlson, WorkedValuesWithThirtyAndFiveSteps)
{
    for (int steps : {30, 5}) {
        SCOPED_TRACE(steps);
        expectRelative(plotting::carlsonRF(0, 1, 2, steps), 1.31102877714606, 1e-14, "RF(0,1,2)");
        expectRelative(plotting::carlsonRC(0, 0.25, steps), kPi, 1e-14, "RC(0,1/4)");
        expectRelative(plotting::carlsonRC(9.0 / 4, 2, steps), std::log(2.0), 1e-14, "RC(9/4,2)");
        expectRelative(plotting::carlsonRD(0, 2, 1, steps), 1.79721035210338, 1e-14, "RD(0,2,1)");
        expectRelative(plotting::carlsonRJ(0, 1, 2, 3, steps), 0.776886237785822, 1e-14, "RJ(0,1,2,3)");
        expectRelative(plotting::carlsonRG(0, 16, 16, steps), kPi, 1e-14, "RG(0,16,16)");
    }
}

TEST(Carlson, EveryStepIsTaken)
{
    // Each duplication step cuts the error more than a hundredfold: a routine that ran
    // to convergence whatever N, or one step short, would not show this ladder.
    struct Case {
        const char* what;
        std::optional<double> (*value)(int steps);
        double exact;
    };
    const Case cases[] = {
        {"RF(0,1,2)", [](int n) { return plotting::carlsonRF(0, 1, 2, n); }, 1.31102877714606},
        {"RC(0,1/4)", [](int n) { return plotting::carlsonRC(0, 0.25, n); }, kPi},
        {"RD(0,2,1)", [](int n) { return plotting::carlsonRD(0, 2, 1, n); }, 1.79721035210338},
        {"RJ(0,1,2,3)", [](int n) { return plotting::carlsonRJ(0, 1, 2, 3, n); }, 0.776886237785822},
        {"RG(0,16,16)", [](int n) { return plotting::carlsonRG(0, 16, 16, n); }, kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double previous = 0;
        for (int steps = 0; steps <= 2; ++steps) {
            const auto v = c.value(steps);
            ASSERT_TRUE(v.has_value());
            const double error = std::abs(*v - c.exact);
            EXPECT_GT(error, 1e-11) << steps << " steps";
            if (steps > 0) {
                EXPECT_LT(error, previous / 100) << steps << " steps";
            }
            previous = error;
        }
    }
}

TEST(Carlson, FailedStepsGiveNoValue)
{
    EXPECT_FALSE(plotting::carlsonRF(-1, 1, 2, 30));  // square root of a negative product
    EXPECT_FALSE(plotting::carlsonRF(0, 0, 0, 30));   // division by a zero mean
    EXPECT_FALSE(plotting::carlsonRC(0, 0, 30));
    EXPECT_FALSE(plotting::carlsonRG(-1, 1, 2, 30));
    EXPECT_FALSE(plotting::carlsonRJ(1, 2, 3, -4, 30));
    // RJ(1E+300, 1E+300, 1E+300, 1E+300) is 1E-450, which no double holds: no value, not 0.
    EXPECT_FALSE(plotting::carlsonRJ(1e300, 1e300, 1e300, 1e300, 30));
}

// Tiny and huge arguments give the integral's value, never a step's underflow or overflow
// (RF(1E-300, 1E-300, 1E-300) was 1,07E+159 and RF(1E+300, 1E+300, 1) nothing), against mpmath.
TEST(Carlson, TinyAndHugeArgumentsAgainstMpmath)
{
    SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
    struct Args {
        double x, y, z, p;
    };
    const Args table[] = {
        {1e-300, 1e-300, 1e-300, 1e-300}, {1e-200, 2e-200, 3e-200, 4e-200}, {0, 1e-300, 2e-300, 3e-300},
        {1e200, 1e200, 1e200, 1e200},     {1e300, 1e300, 1, 2},             {0, 1e300, 2e300, 3e300},
        {1e308, 1e308, 1e308, 1e308},     {1e-310, 3e-310, 2e-310, 1e-310},
    };
    std::string script = "import mpmath\nmpmath.mp.dps = 40\n";
    for (const Args& a : table) {
        char line[400];
        std::snprintf(line, sizeof line,
                      "x, y, z, p = mpmath.mpf(%.17g), mpmath.mpf(%.17g), mpmath.mpf(%.17g), mpmath.mpf(%.17g)\n"
                      "print(*[mpmath.nstr(v, 20, min_fixed=1, max_fixed=0) for v in (mpmath.elliprf(x, y, z), "
                      "mpmath.elliprc(x, y), mpmath.elliprj(x, y, z, p), mpmath.elliprd(x, y, z), mpmath.elliprg(x, y, z))])\n",
                      a.x, a.y, a.z, a.p);
        script += line;
    }
    const auto lines = reftool::runPython(script);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), std::size(table));
    int compared = 0;
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const Args& a = table[i];
        SCOPED_TRACE(testing::Message() << a.x << ", " << a.y << ", " << a.z << ", " << a.p);
        // Values beyond the doubles read as infinite or 0.
        std::istringstream in((*lines)[i]);
        double want[5];
        for (double& w : want) {
            std::string token;
            ASSERT_TRUE(in >> token) << (*lines)[i];
            w = std::strtod(token.c_str(), nullptr);
        }
        const std::optional<double> got[5] = {
            plotting::carlsonRF(a.x, a.y, a.z, 30), plotting::carlsonRC(a.x, a.y, 30), plotting::carlsonRJ(a.x, a.y, a.z, a.p, 30),
            plotting::carlsonRD(a.x, a.y, a.z, 30), plotting::carlsonRG(a.x, a.y, a.z, 30)};
        const char* names[5] = {"RF", "RC", "RJ", "RD", "RG"};
        for (int k = 0; k < 5; ++k) {
            // A value beyond the doubles has none; every other is the integral's.
            if (!std::isfinite(want[k]) || want[k] == 0 || std::abs(want[k]) < 2.3e-308) {
                EXPECT_FALSE(got[k].has_value()) << names[k] << " " << want[k];
                continue;
            }
            expectRelative(got[k], want[k], 1e-13, names[k]);
            ++compared;
        }
    }
    EXPECT_GE(compared, 30);
}

// Two zero arguments make RF, RD and RJ infinite: no value, whatever the step count; RG stays
// finite and is symmetric, a zero in any place included.
TEST(Carlson, TwoZeroArguments)
{
    for (int steps : {5, 30, 32767}) {
        SCOPED_TRACE(steps);
        EXPECT_FALSE(plotting::carlsonRF(0, 0, 1, steps));
        EXPECT_FALSE(plotting::carlsonRF(0, 2, 0, steps));
        EXPECT_FALSE(plotting::carlsonRD(0, 0, 1, steps));
        EXPECT_FALSE(plotting::carlsonRJ(0, 0, 1, 2, steps));
        expectRelative(plotting::carlsonRG(0, 0, 4, steps), 1, 1e-15, "RG(0,0,4)");
        expectRelative(plotting::carlsonRG(0, 4, 0, steps), 1, 1e-15, "RG(0,4,0)");
    }
    expectRelative(plotting::carlsonRG(1, 1, 0, 30), kPi / 4, 1e-14, "RG(1,1,0)");
    expectRelative(plotting::carlsonRG(16, 0, 16, 30), kPi, 1e-14, "RG(16,0,16)");
}

TEST(Carlson, AgreesWithBoost)
{
#ifndef HAVE_BOOST_MATH
    GTEST_SKIP() << reftool::absentLibrary("Boost.Math", "libboost-dev");
#else
    struct Args {
        double x, y, z, p;
    };
    const Args table[] = {
        {0.5, 1, 2, 3}, {1, 2, 3, 4}, {0, 0.25, 1, 0.5}, {2, 3, 4, 5}, {1e-3, 1, 1e3, 10},
        {0.1, 0.2, 0.3, 0.05}, {5, 5, 5, 5}, {1, 1e-5, 2, 7},
    };
    for (const Args& a : table) {
        SCOPED_TRACE(testing::Message() << a.x << ", " << a.y << ", " << a.z << ", " << a.p);
        namespace bm = boost::math;
        expectRelative(plotting::carlsonRF(a.x, a.y, a.z, 30), bm::ellint_rf(a.x, a.y, a.z), 1e-13, "RF");
        expectRelative(plotting::carlsonRC(a.x, a.y, 30), bm::ellint_rc(a.x, a.y), 1e-13, "RC");
        expectRelative(plotting::carlsonRJ(a.x, a.y, a.z, a.p, 30), bm::ellint_rj(a.x, a.y, a.z, a.p), 1e-13, "RJ");
        expectRelative(plotting::carlsonRD(a.x, a.y, a.z, 30), bm::ellint_rd(a.x, a.y, a.z), 1e-13, "RD");
        expectRelative(plotting::carlsonRG(a.x, a.y, a.z, 30), bm::ellint_rg(a.x, a.y, a.z), 1e-13, "RG");
    }
#endif
}

TEST(Carlson, LargeStepCountsCostNoMoreThanConvergence)
{
    // 32767 steps of RJ would run 32767 RC sums of 32767 steps each; the steps after the
    // values stop changing repeat themselves and are skipped.
    const auto few = plotting::carlsonRJ(0, 1, 2, 3, 60);
    const auto many = plotting::carlsonRJ(0, 1, 2, 3, 32767);
    ASSERT_TRUE(few && many);
    EXPECT_NEAR(*many, 0.776886237785822, 1e-14);
    EXPECT_NEAR(*many, *few, 1e-15);
    expectRelative(plotting::legendre(LegendreKind::G, 1, 0.5, 0.3, 32767),
                   *plotting::legendre(LegendreKind::G, 1, 0.5, 0.3, 30), 1e-14, "G");
}

TEST(Legendre, StepCountFromItsBox)
{
    struct Case {
        std::optional<double> box;
        int previous;
        int steps;
    };
    const Case cases[] = {
        {0.0, 12, 30},           {-5.0, 12, 30},      {7.0, 0, 7},
        {7.5, 0, 8},             {6.5, 0, 6},          // halves to even
        {std::nullopt, 0, 30},   {std::nullopt, 12, 12},  // unreadable: the last count
        {40000.0, 12, 12},       {32767.0, 0, 32767},      // a 16-bit count
    };
    for (const Case& c : cases)
        EXPECT_EQ(plotting::readStepCount(c.box, c.previous), c.steps)
            << (c.box ? *c.box : -1) << " after " << c.previous;
}

TEST(Legendre, CompleteAndIncompleteAgainstTheStandardLibrary)
{
    for (double k : {0.0, 0.1, 0.5, 0.9, 0.99}) {
        SCOPED_TRACE(k);
        expectRelative(plotting::completeK(k, 30), std::comp_ellint_1(k), 1e-13, "K");
        // E loses a few digits near k = 1: RG and RF - k²RD/3 subtract close values.
        expectRelative(plotting::completeE(k, 30), std::comp_ellint_2(k), 2e-12, "E");
        // Amplitudes within ±π/2 and beyond, where they unfold.
        for (double a : {0.3, 1.2, kPi / 2, 2.0, 3.0, -0.7, -2.5, 5.0, 7.5, -11.0}) {
            SCOPED_TRACE(a);
            expectRelative(plotting::legendre(LegendreKind::F, a, k, 0, 30), std::ellint_1(k, a), 1e-13, "F");
            expectRelative(plotting::legendre(LegendreKind::E, a, k, 0, 30), std::ellint_2(k, a), 2e-12, "E");
            for (double n : {0.3, -0.4, 2.0}) {
                SCOPED_TRACE(n);
                expectRelative(plotting::legendre(LegendreKind::G, a, k, n, 30), std::ellint_3(k, -n, a), 1e-12,
                               "G");
            }
#ifdef HAVE_BOOST_MATH
            expectRelative(plotting::legendre(LegendreKind::D, a, k, 0, 30), boost::math::ellint_d(k, a), 1e-13,
                           "D");
#endif
        }
    }
}

TEST(Legendre, UnfoldedAmplitudes)
{
    const auto f3 = plotting::legendre(LegendreKind::F, 3, 0.5, 0, 30);
    ASSERT_TRUE(f3);
    EXPECT_NEAR(*f3, 3.22979, 5e-6);
    for (auto kind : {LegendreKind::F, LegendreKind::E, LegendreKind::G, LegendreKind::D}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(plotting::legendre(kind, 0, 0.5, 0.3, 30), 0.0);  // a = 0
        const auto up = plotting::legendre(kind, 2.2, 0.5, 0.3, 30);
        const auto down = plotting::legendre(kind, -2.2, 0.5, 0.3, 30);
        ASSERT_TRUE(up && down);
        EXPECT_EQ(*down, -*up);
        // a and π - a no longer fold onto each other: F(π - a) = 2K - F(a).
        const auto mirrored = plotting::legendre(kind, kPi - 0.4, 0.5, 0.3, 30);
        const auto near = plotting::legendre(kind, 0.4, 0.5, 0.3, 30);
        const auto whole = plotting::legendre(kind, kPi / 2, 0.5, 0.3, 30);
        ASSERT_TRUE(mirrored && near && whole);
        EXPECT_NEAR(*mirrored, 2 * *whole - *near, 1e-13);
    }
}

// k = ±1: K and the quarter-turn F and D are infinite and give no value; E(1) = 1 and
// E(a, 1) = sin a, F(a, 1) = asinh(tan a) below a quarter turn.
TEST(Legendre, UnitModulus)
{
    for (double k : {1.0, -1.0}) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(plotting::completeK(k, 30));
        expectRelative(plotting::completeE(k, 30), 1, 1e-15, "E(1)");
        EXPECT_FALSE(plotting::legendre(LegendreKind::F, kPi / 2, k, 0, 30));
        EXPECT_FALSE(plotting::legendre(LegendreKind::D, kPi / 2, k, 0, 30));
        expectRelative(plotting::legendre(LegendreKind::E, kPi / 2, k, 0, 30), 1, 1e-15, "E(π/2, 1)");
        expectRelative(plotting::legendre(LegendreKind::E, kPi, k, 0, 30), 2, 1e-15, "E(π, 1)");
        for (double a : {0.3, 1.0, -1.2}) {
            SCOPED_TRACE(a);
            expectRelative(plotting::legendre(LegendreKind::E, a, k, 0, 30), std::sin(a), 1e-13, "E(a, 1)");
            expectRelative(plotting::legendre(LegendreKind::F, a, k, 0, 30), std::asinh(std::tan(a)), 1e-13, "F(a, 1)");
        }
    }
}

TEST(Legendre, OutsideTheDomainGivesNoValue)
{
    // k sin a > 1 and a whole turn with k > 1 need the square root of a negative number.
    EXPECT_FALSE(plotting::legendre(LegendreKind::F, 1.5, 1.01, 0, 30));
    EXPECT_FALSE(plotting::legendre(LegendreKind::F, 3.5, 1.01, 0, 30));
    EXPECT_TRUE(plotting::legendre(LegendreKind::F, 0.3, 1.01, 0, 30));
    EXPECT_FALSE(plotting::legendre(LegendreKind::G, 0.5, 0.5, -20, 30));  // c + n < 0
}

}  // namespace
