// Taylor coefficients from the degree-10 interpolating polynomial, against mpmath's taylor,
// the zero rule, failures, and the polynomial text.
#include "calculator/taylor.h"

#include <cmath>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "mathlib/eval_formules.h"
#include "support/reference_tool.h"

namespace {

using calculator::taylorPolynomial;

// All seven coefficients, or nothing when one is empty.
std::optional<std::array<double, 7>> taylorAll(const char* formula, double x0, double precision)
{
    return calculator::allCoefficients(calculator::taylorCoefficients(formula, x0, precision));
}

double round3(double v) { return std::round(v * 1000) / 1000; }

// Coefficients derived by hand: exp gives 1/k!; 1/x about 1/2 gives (-1)^k 2^(k+1); 1/(1-x)
// about 0 gives 1 (the geometric series). They must come out right to the 3 decimals shown at
// every position of the precision slider, the last two with a pole 0,5 and 1 away.
TEST(Taylor, RuledExamplesAtEverySliderPosition)
{
    struct Case {
        const char* formula;
        double x0;
        double (*exact)(int k);
    };
    const Case cases[] = {
        {"exp(x)", 0, [](int k) { return 1 / std::tgamma(k + 1.0); }},
        {"1/x", 0.5, [](int k) { return (k % 2 ? -1 : 1) * std::ldexp(1.0, k + 1); }},
        {"1/(1-x)", 0, [](int) { return 1.0; }},
    };
    for (const Case& c : cases)
        for (int precision = 1; precision <= 100; ++precision) {
            SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(precision));
            const auto ours = taylorAll(c.formula, c.x0, precision);
            ASSERT_TRUE(ours);
            for (int k = 0; k <= 6; ++k) {
                EXPECT_NEAR((*ours)[k], c.exact(k), 5e-4) << "c" << k;
                EXPECT_EQ(round3((*ours)[k]), round3(c.exact(k))) << "c" << k;
            }
        }
    for (int precision = 1; precision <= 100; ++precision) {
        SCOPED_TRACE(precision);
        const auto c = taylorAll("cos(x)", 0, precision);
        ASSERT_TRUE(c);
        EXPECT_EQ((*c)[1], 0.0);
        EXPECT_EQ((*c)[3], 0.0);
        EXPECT_EQ((*c)[5], 0.0);
        EXPECT_NEAR((*c)[2], -0.5, 1e-6);
    }
}

TEST(Taylor, ValuesFailingAtEveryStepGiveNoCoefficients)
{
    for (const auto& [formula, x0, precision] : {std::tuple{"log(x)", 0.0, 1.0},  // x0 - 5h < 0 whatever h
                                                 std::tuple{"1/x", 0.0, 100.0},   // x0 itself
                                                 std::tuple{"abc", 1.0, 1.0}}) {
        SCOPED_TRACE(formula);
        for (const auto& c : calculator::taylorCoefficients(formula, x0, precision))
            EXPECT_FALSE(c.has_value());
    }
}

// About a large x0 the steps are those x0's doubles hold: about 1E15 every step from 0.1 down
// is 0.125 or none, about -3E15 or 1E17 none at all. One step gives no two that agree, none no values:
// f(x0) is shown for the one, nothing for none; never the coefficients of 0 that every step
// gave (the slope of x and of sin x came out 0).
TEST(Taylor, AboutALargeX0OnlyStepsItsDoublesHoldCount)
{
    for (const auto& [formula, x0, oneStep] : {std::tuple{"x", 1e15, true}, std::tuple{"sin(x)", 1e15, true},
                                               std::tuple{"x", -3e15, false}, std::tuple{"x", 1e17, false},
                                               std::tuple{"x^2", 1e17, false}}) {
        SCOPED_TRACE(std::string(formula) + " about " + std::to_string(x0));
        const auto c = calculator::taylorCoefficients(formula, x0, 1);
        EXPECT_EQ(c[0].has_value(), oneStep);
        if (c[0]) {
            EXPECT_EQ(*c[0], mathlib::evalue_fx(formula, x0).value);
        }
        for (std::size_t k = 1; k < c.size(); ++k)
            EXPECT_FALSE(c[k].has_value()) << "c" << k << " = " << c[k].value_or(0);
    }
}

// A coefficient on which no two steps agree has no value to show; those that agree keep theirs.
TEST(Taylor, CoefficientsWhoseStepsNeverAgreeStayEmpty)
{
    const struct {
        const char* formula;
        double x0;
        std::array<bool, 7> shown;
    } cases[] = {
        {"abs(x)", 0, {true, true, false, true, false, true, false}},  // no second derivative at 0
        {"1E308*x", 1, {true, true, false, false, false, false, false}},  // rounding noise over h^k
    };
    for (const auto& c : cases)
        for (const double precision : {1.0, 50.0, 100.0}) {
            SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(precision));
            const auto coefficients = calculator::taylorCoefficients(c.formula, c.x0, precision);
            for (std::size_t k = 0; k < 7; ++k)
                EXPECT_EQ(coefficients[k].has_value(), c.shown[k]) << "c" << k;
            EXPECT_FALSE(calculator::allCoefficients(coefficients));
        }
    const auto line = calculator::taylorCoefficients("1E308*x", 1, 1);
    ASSERT_TRUE(line[0] && line[1]);
    EXPECT_DOUBLE_EQ(*line[0], 1e308);
    EXPECT_NEAR(*line[1], 1e308, 1e304);
}

// mpmath.taylor(f, x0, 6): the exact derivatives over k!, compared to 3 decimals.
TEST(Taylor, CoefficientsMatchMpmath)
{
    struct Case {
        const char* ours;
        const char* mp;
        double x0;
        double precision;
    };
    // The second half has a singularity near x0: the samples of a large step reach it or
    // its terms beyond degree 10 weigh on the coefficients.
    const Case cases[] = {
        {"exp(x)", "mpmath.exp(x)", 0.5, 1},       {"exp(x)", "mpmath.exp(x)", -1, 100},
        {"sin(x)", "mpmath.sin(x)", 0, 1},         {"sin(x)", "mpmath.sin(x)", 1.2, 100},
        {"cos(x)", "mpmath.cos(x)", 2, 1},         {"cos(x)", "mpmath.cos(x)", -0.7, 100},
        {"exp(-(x^2))", "mpmath.exp(-(x**2))", 0, 1}, {"exp(-(x^2))", "mpmath.exp(-(x**2))", 0.8, 100},
        {"log(1+x)", "mpmath.log(1+x)", 0, 100},   {"log(1+x)", "mpmath.log(1+x)", 1.5, 100},
        {"1/(1+x^2)", "1/(1+x**2)", 0, 100},       {"1/(1+x^2)", "1/(1+x**2)", 0.5, 100},
        {"log(x)", "mpmath.log(x)", 0.3, 1},       {"log(x)", "mpmath.log(x)", 0.3, 60},
        {"1/(x+1)", "1/(x+1)", -0.55, 1},          {"1/(x+1)", "1/(x+1)", -0.55, 100},
        {"tan(x)", "mpmath.tan(x)", 1, 1},         {"tan(x)", "mpmath.tan(x)", 1, 30},
        {"sqr(x)", "mpmath.sqrt(x)", 0.4, 1},      {"sqr(x)", "mpmath.sqrt(x)", 0.4, 100},
        {"1/(1-x)", "1/(1-x)", 0.4, 1},            {"1/(1-x)", "1/(1-x)", 0.4, 100},
    };
    const std::string script = R"(import sys
import mpmath
mpmath.mp.dps = 30
for line in sys.stdin:
    x0, expr = line.rstrip('\n').split(' ', 1)
    c = mpmath.taylor(lambda x: eval(expr), mpmath.mpf(x0), 6)
    print(' '.join(repr(float(v)) for v in c))
)";
    std::vector<std::string> input;
    for (const Case& c : cases) {
        std::ostringstream line;
        line << c.x0 << ' ' << c.mp;
        input.push_back(line.str());
    }
    SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
    const auto lines = reftool::runPython(script, input);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.ours) + " about " + std::to_string(c.x0) + " at " + std::to_string(c.precision));
        const auto ours = taylorAll(c.ours, c.x0, c.precision);
        ASSERT_TRUE(ours);
        std::istringstream theirs((*lines)[i]);
        for (int k = 0; k <= 6; ++k) {
            double want;
            theirs >> want;
            if (k >= 1 && std::fabs(want) < 0.0001)
                want = 0;  // the zero rule
            EXPECT_NEAR((*ours)[k], want, 5e-4) << "c" << k;
        }
    }
}

TEST(Taylor, PolynomialText)
{
    const std::array<double, 7> scheme = {1, 1, 0.5, 0.125, 0.037, 0.002, 0.003};
    EXPECT_EQ(taylorPolynomial(scheme, 0, '.'),
              "1+(1*x)+(0.5*(x^2))+(0.125*(x^3))+(0.037*(x^4))+(0.002*(x^5))+(0.003*(x^6))");
    // Coefficients carry the locale's comma, the centre keeps its point.
    const std::array<double, 7> shifted = {0.2231301601484, -0.0003, 0, -0.5, 0.00049, 0, 0};
    EXPECT_EQ(taylorPolynomial(shifted, -1.5, ','), "0,223-(0*(x--1.5))-(0,5*((x--1.5)^3))+(0*((x--1.5)^4))");
    EXPECT_EQ(taylorPolynomial({2, 0, 0, 0, 0, 0, 0}, 0.25, '.'), "2");
    // The text reads back as the polynomial of its rounded coefficients (the plotter draws it).
    const std::array<double, 7> shown = {0.223, 0, 0, -0.5, 0, 0, 0};
    for (const double x : {-2.5, -1.5, 0.0, 1.0}) {
        const double u = x + 1.5;
        const auto r = mathlib::evalue_fx(taylorPolynomial(shifted, -1.5, ','), x, ',');
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(r.value, shown[0] + shown[3] * u * u * u, 1e-12);
        const auto s = mathlib::evalue_fx(taylorPolynomial(scheme, 0, '.'), x, '.');
        ASSERT_TRUE(s.ok);
        double p = 0;
        for (int k = 6; k >= 0; --k)
            p = p * x + scheme[static_cast<std::size_t>(k)];
        EXPECT_NEAR(s.value, p, 1e-12);
    }
}

}  // namespace
