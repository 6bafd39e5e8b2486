// Random distributions: bars of chosen draws, failed logarithms, Lambda 0, empty samples,
// theoretical curves, and seeded samples against scipy's Kolmogorov-Smirnov test.
#include "plotting/distributions.h"

#include <cmath>
#include <deque>
#include <numeric>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "plotting/series_list.h"

namespace {

using namespace plotting;

// Hands out the given draws in order.
platform::UniformDraw queue(std::deque<float> draws)
{
    // The deque sits behind a shared pointer, so every copy of the returned function takes from
    // the same queue.
    auto q = std::make_shared<std::deque<float>>(std::move(draws));
    return [q] {
        const float u = q->front();
        q->pop_front();
        return u;
    };
}

int barOfOnly(const Sample& s)
{
    // Returns the last bar, from 0 to kBars, that holds exactly one value, or -1 if there is none;
    // for a one-value sample that is the bar of its value.
    int bar = -1;
    for (int i = 0; i <= kBars; ++i)
        if (s.counts[static_cast<std::size_t>(i)] == 1)
            bar = i;
    return bar;
}

TEST(Distributions, BarsOfChosenDraws)
{
    const double u03 = 0.3f;  // the draws are single precision
    const double z03 = std::sqrt(2 * std::fabs(std::log(u03)));  // normal variate of (0, 0.3)
    struct Case {
        const char* what;
        Law law;
        std::deque<float> draws;
        double a, b;
        double value;
        int bar;  // -1: counted in no bar
    };
    // Uniform values are a + (b − a)u, as 2 + 2 × 0.05 in the second case.
    const Case cases[] = {
        {"uniform at 0", Law::Uniforme, {0.0f}, 2, 4, 2, 1},
        {"uniform in the second bar", Law::Uniforme, {0.05f}, 2, 4, 2 + 2 * static_cast<double>(0.05f), 2},
        {"uniform near 1", Law::Uniforme, {0.999f}, 0, 1, 0.999f, 20},
        {"normal", Law::Normale, {0.0f, 0.3f}, 1, 2, 1 + 2 * z03, 14},  // 2(z + 5) = 13.1
        {"log-normal", Law::LogNormale, {0.0f, 0.3f}, 0.5, 0.25, std::exp(0.5 + 0.25 * z03), 15},  // 3e^z = 14.2
        {"Cauchy", Law::Cauchy, {0.8f}, -1, 3, -1 + 3 * std::tan(M_PI * (0.8f - 0.5)), 13},
        {"Cauchy beyond 5", Law::Cauchy, {0.99f}, 0, 1, std::tan(M_PI * (0.99f - 0.5)), -1},
        {"exponential", Law::Exponentielle, {0.3f}, 0, 2, -std::log(u03) / 2, 4},  // 3z = 3.6
        {"normal below -5: bar 0, not drawn", Law::Normale, {0.5f, 1e-6f}, 0, 1,
         -std::sqrt(2 * std::fabs(std::log(static_cast<double>(1e-6f)))), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sample s = drawSample(c.law, 1, c.a, c.b, queue(c.draws));
        ASSERT_EQ(s.values.size(), 1u);
        EXPECT_NEAR(s.values[0], c.value, 1e-12 * std::max(1.0, std::fabs(c.value)));
        int drawn = 0;
        // Only bars 1 to kBars count as drawn: bar 0 takes a value below the range, and a value
        // past it, like the Cauchy one beyond 5, lands in no counted bar.
        for (int i = 1; i <= kBars; ++i)
            drawn += s.counts[static_cast<std::size_t>(i)];
        if (c.bar < 0)
            EXPECT_EQ(drawn, 0);
        else
            EXPECT_EQ(barOfOnly(s), c.bar);
        // The last cumulative count also leaves bar 0 out, so it equals the drawn total.
        EXPECT_EQ(s.cumulative[kBars], drawn);
    }
}

TEST(Distributions, InfiniteVariateReusesTheOneBefore)
{
    // The second pair's u2 = 0: its value repeats the first one.
    const Sample n = drawSample(Law::Normale, 2, 0, 1, queue({0.0f, 0.3f, 0.5f, 0.0f}));
    ASSERT_EQ(n.values.size(), 2u);
    EXPECT_EQ(n.values[1], n.values[0]);
    // The repeated value is counted again, so bar 14 holds both values.
    EXPECT_EQ(n.counts[14], 2);

    // −ln 0 is infinite, so the second exponential value repeats the first one as well.
    const Sample e = drawSample(Law::Exponentielle, 2, 0, 1, queue({0.3f, 0.0f}));
    EXPECT_EQ(e.values[1], e.values[0]);
    // The Cauchy variate at 0 is infinite: no -1.6E+16 of tan(-π/2), the variate before.
    const Sample c = drawSample(Law::Cauchy, 2, 0, 1, queue({0.8f, 0.0f}));
    EXPECT_EQ(c.values[1], c.values[0]);
    EXPECT_EQ(c.counts[13], 2);
    // A first draw of 0 starts from the variate 0.
    const Sample first = drawSample(Law::Exponentielle, 1, 0, 1, queue({0.0f}));
    EXPECT_EQ(first.values[0], 0);
    EXPECT_EQ(first.counts[1], 1);
}

TEST(Distributions, LambdaZeroListsZerosWithTheSameBars)
{
    const std::deque<float> draws = {0.3f, 0.7f, 0.01f, 0.9f};
    const Sample zero = drawSample(Law::Exponentielle, 4, 0, 0, queue(draws));
    const Sample one = drawSample(Law::Exponentielle, 4, 0, 1, queue(draws));
    // With Lambda 0 every value is 0, yet the bars match those that Lambda 1 gives for the same
    // draws.
    EXPECT_EQ(zero.values, std::vector<double>(4, 0.0));
    // The list separates values with ';'.
    EXPECT_EQ(sampleText(zero.values, ','), "0;0;0;0");
    EXPECT_EQ(zero.counts, one.counts);
    // Such a sample is no sample of the law: the window shows none.
    EXPECT_FALSE(zero.complete);
    EXPECT_TRUE(one.complete);
    // Exponential values scale with 1/Lambda.
    const Sample four = drawSample(Law::Exponentielle, 4, 0, 4, queue(draws));
    // Exponential values are −ln u / Lambda, as the case −ln 0.3 / 2 above shows.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(four.values[i], one.values[i] / 4);
}

// A value that overflows (exp of a large mean) leaves the sample incomplete.
TEST(Distributions, OverflowLeavesTheSampleIncomplete)
{
    const std::deque<float> draws = {0.3f, 0.7f, 0.2f, 0.9f};
    // exp(1000 + …) overflows for a mean of 1000, and b − a = 2E+308 overflows for the uniform
    // law; a mean of 1 stays finite.
    EXPECT_FALSE(drawSample(Law::LogNormale, 2, 1000, 1, queue(draws)).complete);
    EXPECT_FALSE(drawSample(Law::Uniforme, 2, -1e308, 1e308, queue(draws)).complete);
    EXPECT_TRUE(drawSample(Law::LogNormale, 2, 1, 1, queue(draws)).complete);
}

TEST(Distributions, EmptySampleAndSizes)
{
    const Sample s = drawSample(Law::Normale, 0, 0, 1, queue({}));
    EXPECT_TRUE(s.values.empty());
    EXPECT_EQ(sampleText(s.values, ','), "");
    for (int c : s.cumulative)
        EXPECT_EQ(c, 0);
    // The top is base − base × third argument × count / total, so 1000 − 1000 × 3 × 10/100 = 700;
    // a total of 0 leaves the bar flat at its base.
    EXPECT_EQ(barTop(0, 0, 3, 2940), 2940);  // flat
    EXPECT_EQ(barTop(10, 100, 3, 1000), 700);
    EXPECT_EQ(barTop(50, 100, 1, 1000), 500);

    struct SizeCase {
        double box;
        std::optional<int> size;
    };
    // Sizes round halves to even, 100.5 to 100 and 101.5 to 102; 32767.6 rounds past 32767 and
    // gives no size, while -3 is kept as it is.
    const SizeCase sizes[] = {{100, 100}, {100.5, 100}, {101.5, 102}, {32767, 32767}, {32767.6, std::nullopt},
                              {-3, -3}, {1e9, std::nullopt}};
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(sampleSize(c.box), c.size);
    }
}

TEST(Distributions, ListReadsBackAsTheSample)
{
    platform::UniformSource source(7);
    const Sample s = drawSample(Law::LogNormale, 200, 0.3, 1.2, source.draw());
    // Writing the 200 values out and parsing them back changes none by more than 1e-14 relative.
    const std::vector<double> back = parseSeriesList(sampleText(s.values, ','));
    ASSERT_EQ(back.size(), s.values.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_NEAR(back[i], s.values[i], 1e-14 * std::fabs(s.values[i]));
}

TEST(Distributions, TheoreticalCurves)
{
    // The uniform law gets no density curve.
    EXPECT_TRUE(theoryCurves(Law::Uniforme, 100).density.empty());
    const TheoryCurves normal = theoryCurves(Law::Normale, 1000);
    ASSERT_EQ(normal.density.size(), 1000u);
    // With 1000 points, index i − 1 holds z = −5 + 10i/1000: i = 1 gives −4.99, and i = 500 gives
    // 0, where the density peaks at 0.7.
    EXPECT_DOUBLE_EQ(normal.density[499], 0.7);  // i = 500: z = 0
    EXPECT_NEAR(normal.density[0], 0.7 * std::exp(-4.99 * 4.99 / 2), 1e-15);
    EXPECT_NEAR(normal.cumulative[499], 0.5, 0.005);
    // The cumulative curve ends at exactly 1, and for every law it never decreases.
    EXPECT_DOUBLE_EQ(normal.cumulative.back(), 1);
    for (Law law : {Law::Normale, Law::LogNormale, Law::Cauchy, Law::Exponentielle}) {
        const TheoryCurves c = theoryCurves(law, 500);
        for (std::size_t i = 1; i < c.cumulative.size(); ++i)
            ASSERT_GE(c.cumulative[i], c.cumulative[i - 1]);
    }
    const TheoryCurves ex = theoryCurves(Law::Exponentielle, 600);
    // Index 99 is i = 100, where the exponential density is e^−1.
    EXPECT_DOUBLE_EQ(ex.density[99], std::exp(-1.0));
}

TEST(Distributions, SeededSamplesPassKolmogorovSmirnov)
{
    struct Case {
        Law law;
        double a, b;
        const char* scipy;  // distribution and its arguments
    };
    // scipy takes loc and scale: the uniform law on a..b is (a, b − a), the log-normal law exp(a +
    // b·z) is (b, 0, e^a), and the exponential law with Lambda b has scale 1/b.
    const Case cases[] = {
        {Law::Uniforme, 2, 5, "uniform (2, 3)"},
        {Law::Normale, 1, 2, "norm (1, 2)"},
        {Law::LogNormale, 0.5, 0.4, "lognorm (0.4, 0, math.exp(0.5))"},
        {Law::Cauchy, -1, 0.5, "cauchy (-1, 0.5)"},
        {Law::Exponentielle, 0, 2, "expon (0, 0.5)"},
    };
    std::vector<std::string> input;
    for (const Case& c : cases) {
        // Each law gets its own fixed seed, so its 10000 values repeat from run to run.
        platform::UniformSource source(static_cast<std::uint32_t>(1000 + static_cast<int>(c.law)));
        const Sample s = drawSample(c.law, 10000, c.a, c.b, source.draw());
        std::ostringstream line;
        line.precision(17);
        // Each line reads "name args|values"; the script splits it at '|' and evaluates args as a
        // Python tuple.
        line << c.scipy << '|';
        for (double x : s.values)
            line << x << ' ';
        input.push_back(line.str());
    }
    // The samples are drawn before this check, so drawSample still runs where scipy is absent.
    SKIP_IF_ABSENT(reftool::absentPython({"scipy"}, "python3-scipy"));
    const auto out = reftool::runPython(R"(
import math, sys
from scipy import stats
for line in sys.stdin:
    head, values = line.split('|')
    name, args = head.split(' ', 1)
    v = [float(t) for t in values.split()]
    print(stats.kstest(v, name, args=eval(args)).pvalue)
)",
                                         input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), std::size(cases));
    for (std::size_t i = 0; i < out->size(); ++i) {
        SCOPED_TRACE(cases[i].scipy);
        // A p-value above 0.001 means the test finds no departure of the sample from its law at
        // that level.
        EXPECT_GT(std::stod((*out)[i]), 0.001);
    }
}

}  // namespace
