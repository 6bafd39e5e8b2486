// Series terms with n marked in the formula, and partial sums with the divergence stop.
#include "plotting/series_sum.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using plotting::evaluaten;
using plotting::SeriesSum;

SeriesSum sumAll(const char* term, double first, double last, char sep = '.')
{
    SeriesSum s(term, first, last, sep);
    int guard = 0;
    while (s.step() && ++guard < 1000000) {
    }
    return s;
}

TEST(SeriesSum, TermsMarkOnlyAFreeN)
{
    struct Case {
        const char* term;
        double n;
        double value;
    };
    const Case cases[] = {
        {"1/n", 4, 0.25},
        {"2*N", 3, 6},
        {"n!", 5, 120},
        {"(n!)^2", 4, 576},
        {"sin(n)", 1, std::sin(1.0)},   // the n of "sin" is no variable
        {"tan(n)+n", 0.5, std::tan(0.5) + 0.5},
        {"(-1^n)", 3, -1},               // "-1^n" reads (-1)^n
        {"2*f!(2*n)", 2, 48},
        {"2*f!(2*n)/((2^(2*n))*((n!)^2)*((2*n)+1))", 1, 1.0 / 3},  // the last example
        {"n", -3, -3},
        {"1/n!", 25, 1 / 1.5511210043330986e25},  // 25! written with an exponent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        const auto r = evaluaten(c.term, c.n);
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(r.value, c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
    }
    EXPECT_FALSE(evaluaten("1/n", 0).ok);
    EXPECT_FALSE(evaluaten("nn", 2).ok);  // "NN" is a name, not n*n
    const auto comma = evaluaten("n/2", 3, ',');
    ASSERT_TRUE(comma.ok);
    EXPECT_DOUBLE_EQ(comma.value, 1.5);
}

// The term shown is the one at the last index; a sum stopped because its terms grew again
// after the tenth index is no sum up to the last index, and shows none (never the part
// summed before the stop, nor a term of 0).
TEST(SeriesSum, SumsAndStops)
{
    struct Case {
        const char* what;
        const char* term;
        double first, last;
        std::optional<double> sum;
        double lastTerm;
        bool diverged;
    };
    const Case cases[] = {
        {"2^n grows: stop at i = 11", "2^n", 0, 20, std::nullopt, 1048576, true},
        {"n! grows: stop at i = 11", "n!", 0, 20, std::nullopt, 2432902008176640000.0, true},
        // The terms 2, 1, 0, -1/6, ... shrink after index 10: no stop; their sum is e + 1/20!.
        {"(2-n)/n! is added to the end", "(2-n)/n!", 0, 20, std::numbers::e, -18 / 2432902008176640000.0, false},
        {"first test compares the term at 15 with the term at 20", "n", 15, 20, std::nullopt, 20, true},
        // Indices 1,5 and 2,5 are summed; the term shown is the one at 3.
        {"a first index that is not whole", "1/n", 1.5, 3, 1 / 1.5 + 1 / 2.5, 1.0 / 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SeriesSum s = sumAll(c.term, c.first, c.last);
        EXPECT_TRUE(s.done());
        EXPECT_EQ(s.diverged(), c.diverged);
        EXPECT_EQ(s.sum().has_value(), c.sum.has_value());
        if (c.sum && s.sum()) {
            EXPECT_NEAR(*s.sum(), *c.sum, 1e-12);
        }
        EXPECT_FALSE(s.lastTermFailed());
        EXPECT_NEAR(s.lastTerm(), c.lastTerm, 1e-12 * std::max(1.0, std::fabs(c.lastTerm)));
    }
    EXPECT_NEAR(sumAll("(2-n)/n!", 0, 20).lastTerm(), -18 / 2432902008176640000.0, 1e-30);
}

// A term with no value (infinite, or outside its function's domain) leaves the sum without
// one: no part summed before it, and the terms after it are not added. The term shown is the
// one at the last index, when it has a value.
TEST(SeriesSum, ATermWithNoValueLeavesNoSum)
{
    const struct {
        const char* what;
        const char* term;
        double first, last;
        bool lastTermFailed;
        double lastTerm;
    } cases[] = {
        {"1/n from 0", "1/n", 0, 1, false, 1},
        {"1/(n-3) from 0 to 10", "1/(n-3)", 0, 10, false, 1.0 / 7},
        {"sqrt(n-3) from 0 to 5", "sqrt(n-3)", 0, 5, false, std::sqrt(2.0)},
        {"log(n) from 0", "log(n)", 0, 4, false, std::log(4.0)},
        {"1/(n-5) up to its pole", "1/(n-5)", 0, 5, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SeriesSum s = sumAll(c.term, c.first, c.last);
        EXPECT_TRUE(s.done());
        EXPECT_FALSE(s.sum().has_value());
        EXPECT_FALSE(s.diverged());
        EXPECT_EQ(s.lastTermFailed(), c.lastTermFailed);
        EXPECT_NEAR(s.lastTerm(), c.lastTerm, 1e-12);
    }
    // The same terms from an index where they all have values sum as usual.
    const auto fromOne = sumAll("1/n", 1, 4).sum();
    ASSERT_TRUE(fromOne.has_value());
    EXPECT_NEAR(*fromOne, 25.0 / 12, 1e-12);
}

// A term without n is summed at once as its count times its value, over any indices of the
// domain (10^15 steps would take years); a term with n, or with "rnd", is summed term by term.
TEST(SeriesSum, ConstantTermIsSummedAtOnce)
{
    const struct {
        const char* term;
        double first, last;
        std::optional<double> sum;
    } cases[] = {
        {"1", 0, 1e15, 1000000000000001.0},
        {"1", -1e15, 1e15, 2000000000000001.0},
        {"2*sin(1)", -3, 3, 14 * std::sin(1.0)},
        {"2.5", 0.5, 3, 7.5},  // indices 0.5, 1.5 and 2.5
        {"exp(2)", 7, 7, std::exp(2.0)},
        {"1/0", 0, 1e15, std::nullopt},  // no value: no sum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        EXPECT_TRUE(plotting::seriesTermConstant(c.term));
        SeriesSum s(c.term, c.first, c.last);
        EXPECT_TRUE(s.done());
        EXPECT_FALSE(s.step());
        ASSERT_EQ(s.sum().has_value(), c.sum.has_value());
        if (c.sum) {
            EXPECT_NEAR(*s.sum(), *c.sum, 1e-12 * std::fabs(*c.sum));
        }
        EXPECT_FALSE(s.diverged());
    }
    for (const char* term : {"n", "1/n!", "sin(N)", "rnd(1)", "n-n", "x"}) {
        SCOPED_TRACE(term);
        EXPECT_FALSE(plotting::seriesTermConstant(term));
        EXPECT_FALSE(SeriesSum(term, 0, 1e15).done());
    }
}

TEST(SeriesSum, LastIndexBelowFirstAddsNothing)
{
    SeriesSum s("1/n", 5, 2);
    EXPECT_TRUE(s.done());
    EXPECT_FALSE(s.step());
    EXPECT_FALSE(s.sum().has_value());
    EXPECT_DOUBLE_EQ(s.lastTerm(), 0.5);
}

TEST(SeriesSum, ExponentialSeriesGivesE)
{
    const SeriesSum s = sumAll("1/n!", 0, 20);
    ASSERT_TRUE(s.sum().has_value());
    EXPECT_NEAR(*s.sum(), std::numbers::e, 1e-12);
}

TEST(SeriesSum, HarmonicNumberMatchesMpmath)
{
    SKIP_IF_ABSENT(reftool::absentPython({"mpmath"}, "python3-mpmath"));
    const auto lines = reftool::runPython("import sys\nimport mpmath\n"
                                           "print(repr(float(mpmath.harmonic(100))))\n",
                                           {});
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    const SeriesSum s = sumAll("1/n", 1, 100);
    EXPECT_FALSE(s.diverged());
    ASSERT_TRUE(s.sum().has_value());
    EXPECT_NEAR(*s.sum(), std::stod(lines->front()), 1e-12);
    EXPECT_NEAR(*s.sum(), 5.187, 1e-3);
}

}  // namespace
