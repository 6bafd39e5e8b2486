/*
 * Checks the mathlib trigonometric and hyperbolic functions, each of which takes a double and
 * returns an optional double that is empty on failure. Table-driven tests pair a function pointer
 * with an argument and an expected value: exact edge values, arguments that must fail, and tiny or
 * huge arguments where the closed formulas would lose digits. Vector angles and degree conversions
 * are checked directly. The last test sends one line per random argument to a Python script using
 * mpmath at 30 digits, then compares the output line by line; it is skipped when Python or mpmath
 * is absent.
 */
#include "mathlib/trigo.h"

#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

// Named: its helpers share names with other tests compiled in the same batch.
namespace trigo_test {

using mathlib::kPi;
using Fn = std::optional<double> (*)(double);

// One table row: a label for SCOPED_TRACE, the function, its argument and the expected result.
// Failure tables leave the value at 0 and never read it.
struct TrigCase {
    const char* what;
    Fn fn;
    double x;
    double value;
};

// Edge cases of the real trigonometry; arcsec fails below 1 like arccosec.
const TrigCase kValues[] = {
    {"arccos(-1)", mathlib::arccos, -1, kPi},
    {"arccos(1)", mathlib::arccos, 1, 0},
    {"arcsin(1)", mathlib::arcsin, 1, kPi / 2},
    {"arcsec(1)", mathlib::arcsec, 1, 0},
    {"arcsec(-1)", mathlib::arcsec, -1, kPi},
    {"arcsec(2)", mathlib::arcsec, 2, kPi / 3},
    {"arccosec(1)", mathlib::arccosec, 1, kPi / 2},
    {"arccosec(-1)", mathlib::arccosec, -1, -kPi / 2},
    {"arccotan(0)", mathlib::arccotan, 0, kPi / 2},
    {"arccotan(-1)", mathlib::arccotan, -1, -kPi / 4},
    {"arccotan(1)", mathlib::arccotan, 1, kPi / 4},
    {"hcos(0)", mathlib::hcos, 0, 1},
    {"htan(700)", mathlib::htan, 700, 1},
};

TEST(Trigonometry, EdgeValues)
{
    // ASSERT_TRUE leaves the whole test at the first empty result, so later rows go unchecked
    // until that one passes. The 1e-15 tolerance is absolute, which holds because every expected
    // value here is at most pi in magnitude.
    for (const TrigCase& c : kValues) {
        SCOPED_TRACE(c.what);
        const auto v = c.fn(c.x);
        ASSERT_TRUE(v.has_value());
        EXPECT_NEAR(*v, c.value, 1e-15);
    }
}

TEST(Trigonometry, Failures)
{
    // Arguments outside a domain, poles such as cotan(0) and hcosec(0), and overflowing arguments
    // such as htan(1000) and hsin(-710) must all give an empty optional, while htan(700) above
    // still gives 1.
    const TrigCase failures[] = {
        {"arcsec(0,5)", mathlib::arcsec, 0.5, 0},      {"arccosec(0,5)", mathlib::arccosec, 0.5, 0},
        {"arcsin(1,5)", mathlib::arcsin, 1.5, 0},      {"arccos(-2)", mathlib::arccos, -2, 0},
        {"harctan(1)", mathlib::harctan, 1, 0},        {"hcosec(0)", mathlib::hcosec, 0, 0},
        {"hcotan(0)", mathlib::hcotan, 0, 0},          {"htan(1000)", mathlib::htan, 1000, 0},
        {"hsin(-710)", mathlib::hsin, -710, 0},        {"harccos(0,5)", mathlib::harccos, 0.5, 0},
        {"harcsec(0)", mathlib::harcsec, 0, 0},        {"harcsec(1,5)", mathlib::harcsec, 1.5, 0},
        {"harccosec(0)", mathlib::harccosec, 0, 0},    {"harccotan(1)", mathlib::harccotan, 1, 0},
        {"harccotan(-0,5)", mathlib::harccotan, -0.5, 0}, {"cosec(0)", mathlib::cosec, 0, 0},
        {"cotan(0)", mathlib::cotan, 0, 0},            {"harcsin(-1E9)", mathlib::harcsin, -1e9, 0},
    };
    for (const TrigCase& c : failures) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.fn(c.x).has_value());
    }
}

// Near 0 (and, for the inverse cotangent and cosecant, far from it) the hyperbolic functions
// keep every digit instead of the rounding noise of their closed formulas' cancellations:
// sinh(1E-10) is 1E-10, not 1,00000008274037E-10; csch(1E-17) is 1E17, not a failure. The
// values come from the first terms of each series, far below a double's last digit.
TEST(Trigonometry, HyperbolicFunctionsKeepTheirDigitsNearTheirEdges)
{
    const double t = 1e-10;
    // Distances from 1 that the doubles near 1 hold exactly.
    const double above = (1 + 2e-12) - 1, below = 1 - (1 - 2e-12);
    // Expected values come from one or two series terms: sinh x ≈ x + x³/6 gives -1e-7 - 1e-21/6;
    // for x = -1e7, asinh x ≈ -(ln 2e7 + 1/(4·1e14)); acosh(1 + d) ≈ √(2d)(1 - d/12).
    const TrigCase cases[] = {
        {"hsin(1E-10)", mathlib::hsin, t, t},
        {"hsin(-1E-7)", mathlib::hsin, -1e-7, -1e-7 - 1e-21 / 6},
        {"htan(1E-10)", mathlib::htan, t, t},
        {"hcosec(1E-10)", mathlib::hcosec, t, 1 / t},
        {"hcosec(1E-17)", mathlib::hcosec, 1e-17, 1e17},
        {"hcotan(1E-10)", mathlib::hcotan, t, 1 / t},
        {"harcsin(1E-10)", mathlib::harcsin, t, t},
        {"harcsin(-1E7)", mathlib::harcsin, -1e7, -(std::log(2e7) + 1 / 4e14)},
        {"harctan(1E-10)", mathlib::harctan, t, t},
        {"harccosec(1E10)", mathlib::harccosec, 1e10, t},
        {"harccotan(1E10)", mathlib::harccotan, 1e10, t},
        {"harccotan(-1E10)", mathlib::harccotan, -1e10, -t},
        {"harccos(1 + 2E-12)", mathlib::harccos, 1 + above, std::sqrt(2 * above) * (1 - above / 12)},
        {"harcsec(1 - 2E-12)", mathlib::harcsec, 1 - below, std::sqrt(2 * below) * (1 + below * 5 / 12)},
    };
    for (const TrigCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto v = c.fn(c.x);
        ASSERT_TRUE(v.has_value());
        // The tolerance is relative, 1e-15 of the expected value, because results here span 1e-10
        // to 1e17; an absolute bound would accept anything near 1e-10.
        EXPECT_NEAR(*v, c.value, 1e-15 * std::fabs(c.value));
    }
}

// The table shows that angle_xy's range differs from atan2's: (-1, -1) gives 5π/4, while (-1, 0)
// and (-1, 1) give negative angles.
TEST(Trigonometry, VectorAngles)
{
    struct Case {
        double y, x, angle;
    };
    const Case cases[] = {{1, 0, kPi / 2},  {-1, 0, -kPi / 2}, {0, -1, kPi},    {-1, -1, 5 * kPi / 4},
                          {0, 2, 0},        {1, 1, kPi / 4},   {1, -1, 3 * kPi / 4}, {-1, 1, -kPi / 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + ", " + std::to_string(c.x));
        const auto a = mathlib::angle_xy(c.y, c.x);
        ASSERT_TRUE(a.has_value());
        EXPECT_NEAR(*a, c.angle, 1e-15);
        // angle_droite must return the same optional as angle_xy for every listed vector.
        EXPECT_EQ(mathlib::angle_droite(c.y, c.x), a);
    }
    // The zero vector has no direction, so it must fail.
    EXPECT_FALSE(mathlib::angle_xy(0, 0).has_value());
    EXPECT_DOUBLE_EQ(mathlib::rad_vers_deg(mathlib::deg_vers_rad(30)), 30);
}

// Pairs a mathlib function with the mpmath name that the script looks up through getattr, plus the
// bounds of its uniform random arguments.
struct Named {
    const char* name;  // mpmath's name
    Fn fn;
    double lo, hi;  // argument range drawn
};

// Each function against mpmath at 30 digits over random arguments; both must fail together.
TEST(Trigonometry, MatchesMpmath)
{
    const Named fns[] = {
        {"sec", mathlib::sec, -10, 10},          {"csc", mathlib::cosec, -10, 10},
        {"cot", mathlib::cotan, -10, 10},        {"asin", mathlib::arcsin, -1.2, 1.2},
        {"acos", mathlib::arccos, -1.2, 1.2},    {"asec", mathlib::arcsec, -5, 5},
        {"acsc", mathlib::arccosec, -5, 5},      {"acot", mathlib::arccotan, -50, 50},
        {"sinh", mathlib::hsin, -20, 20},        {"cosh", mathlib::hcos, -20, 20},
        {"tanh", mathlib::htan, -20, 20},        {"sech", mathlib::hsec, -20, 20},
        {"csch", mathlib::hcosec, -20, 20},      {"coth", mathlib::hcotan, -20, 20},
        {"asinh", mathlib::harcsin, -100, 100},  {"acosh", mathlib::harccos, -3, 30},
        {"atanh", mathlib::harctan, -1.5, 1.5},  {"asech", mathlib::harcsec, -0.5, 1.5},
        {"acsch", mathlib::harccosec, -20, 20},  {"acoth", mathlib::harccotan, -5, 5},
    };
    // A fixed seed draws the same 6000 arguments on every run, so a failure can be reproduced.
    std::mt19937 gen(77);
    std::vector<std::string> input;
    // calls stays index-aligned with input, so output line i answers calls[i]; the pointers refer
    // into fns, which outlives the loop.
    std::vector<std::pair<const Named*, double>> calls;
    for (const Named& f : fns) {
        std::uniform_real_distribution<double> arg(f.lo, f.hi);
        for (int i = 0; i < 300; ++i) {
            const double x = arg(gen);
            std::ostringstream line;
            // Seventeen significant digits are enough for the decimal text to read back as the
            // same double on the mpmath side.
            line.precision(17);
            line << f.name << ' ' << x;
            input.push_back(line.str());
            calls.emplace_back(&f, x);
        }
    }
    // The script prints 'fail' when mpmath raises, or when it returns a complex value whose
    // imaginary part exceeds 1e-25; otherwise it prints the real part to 20 digits.
    const std::string script = R"(
import sys
import mpmath
mpmath.mp.dps = 30
for line in sys.stdin:
    name, x = line.split()
    x = mpmath.mpf(x)
    try:
        v = getattr(mpmath, name)(x)
        if isinstance(v, mpmath.mpc) and abs(v.imag) > 1e-25:
            print('fail')
        else:
            print(mpmath.nstr(mpmath.re(v), 20))
    except (ZeroDivisionError, ValueError):
        print('fail')
)";
    SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
    const auto out = reftool::runPython(script, input);
    ASSERT_TRUE(out);
    // One output line per input line, or the index pairing above breaks.
    ASSERT_EQ(out->size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& [f, x] = calls[i];
        SCOPED_TRACE(input[i]);
        const auto ours = f->fn(x);
        if ((*out)[i] == "fail") {
            EXPECT_FALSE(ours.has_value());
            continue;
        }
        const double ref = std::stod((*out)[i]);
        // A reference that is infinite or above 1e300 counts as overflow, so mathlib must fail
        // there too.
        if (!std::isfinite(ref) || std::fabs(ref) > 1e300) {
            EXPECT_FALSE(ours.has_value());
            continue;
        }
        ASSERT_TRUE(ours.has_value());
        // Relative tolerance above magnitude 1 and absolute 1e-9 below it; for example, a
        // reference of 2000 allows 2e-6.
        EXPECT_NEAR(*ours, ref, 1e-9 * std::max(1.0, std::fabs(ref)));
    }
}

}  // namespace trigo_test
