// Series lists: items, separators, prefixes and exponents; the analyser's numbers against
// numpy's least-squares fit.
#include "plotting/series_list.h"

#include <cmath>
#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "plotting/series_analysis.h"
#include "platform/uniform_source.h"

namespace {

using namespace plotting;

// A series typed or pasted into the analyser: every item a whole number text (grouped digits,
// "," or "."), "&H"/"&O" digits, or blank for 0; an item that only starts with a number
// refuses the whole series.
TEST(SeriesList, TypedItemsAreReadWhole)
{
    struct Case {
        const char* text;
        std::optional<std::vector<double>> values;
    };
    const Case cases[] = {
        {"", std::vector<double>{0}},
        {"5;", std::vector<double>{5, 0}},
        {"3,25;1", std::vector<double>{3.25, 1}},
        {" 1 234,5 ; -2", std::vector<double>{1234.5, -2}},
        {"&H10;&o17;1E2", std::vector<double>{16, 15, 100}},
        {"1\r\n2\r\n", std::vector<double>{1, 2}},
        {"1;2x;3", std::nullopt},
        {"abc", std::nullopt},
        {"1e", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1 2", std::nullopt},
        {"&H1G", std::nullopt},
        {"&O9", std::nullopt},
        {"&H", std::nullopt},
        {"1;--2", std::nullopt},
        {"1E999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readSeriesList(c.text), c.values);
    }
}

TEST(SeriesList, ItemsAsLeadingNumbers)
{
    struct Case {
        const char* text;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"", {0}},
        {"5;", {5, 0}},
        {";;", {0, 0, 0}},
        {"&H10;1E2;2D1", {16, 100, 20}},
        {"&hff;&O17;&o9", {255, 15, 0}},
        {"3,25;1", {3.25, 1}},
        {"3.25;-1.5e-1", {3.25, -0.15}},
        {" 1 2 ; 2.5x;abc;- 4", {12, 2.5, 0, -4}},
        {"1,5,2;7.", {1.5, 7}},
        // Pasted lines: a line break separates items as ";" does.
        {"1\n2", {1, 2}},
        {"1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"1\r2;3\n\n4", {1, 2, 3, 0, 4}},
        {"1,5\n-2\n", {1.5, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseSeriesList(c.text), c.values);
    }
}

TEST(SeriesAnalysis, OneTwoThree)
{
    const SeriesAnalysis a = analyseSeries({1, 2, 3}, 0.2);
    EXPECT_DOUBLE_EQ(a.mean, 2);
    EXPECT_EQ(a.min, 1);
    EXPECT_EQ(a.max, 3);
    ASSERT_TRUE(a.line);
    EXPECT_NEAR(a.line->slope, 1, 1e-15);
    EXPECT_NEAR(a.line->intercept, 0, 1e-15);
}

TEST(SeriesAnalysis, SingleValueHasNoLine)
{
    const SeriesAnalysis a = analyseSeries({7}, 0.2);
    EXPECT_FALSE(a.line);
    EXPECT_EQ(a.mean, 7);
}

// The drawing's vertical scale: the values from top to bottom edge; a constant series, whose
// span is 0, across the middle; no scale for values or a span beyond the doubles.
TEST(SeriesAnalysis, VerticalScale)
{
    const struct {
        double min, max;
        std::optional<double> top, height;
    } cases[] = {
        {1, 5, 5, -4},
        {-3, -3, -1.5, -3},   // half its size above and below
        {0, 0, 0.5, -1},      // at least half a unit
        {0.2, 0.2, 0.7, -1},
        {-1e308, 1e308, std::nullopt, std::nullopt},
        {1, INFINITY, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        const auto s = plotting::verticalScale(c.min, c.max);
        ASSERT_EQ(s.has_value(), c.top.has_value());
        if (!s)
            continue;
        EXPECT_DOUBLE_EQ(s->top, *c.top);
        EXPECT_DOUBLE_EQ(s->height, *c.height);
    }
}

TEST(SeriesAnalysis, SmoothingAtAlphaZeroAndOne)
{
    // Alpha 0: the spread stays 0, so the weight stays 0 and nothing moves.
    const SeriesAnalysis zero = analyseSeries({5, 9, -3}, 0);
    EXPECT_EQ(zero.spread, 0);
    EXPECT_EQ(zero.smoothedMean, 0);
    EXPECT_EQ(zero.trend, 0);
    EXPECT_EQ(zero.smoothed, (std::vector<double>{0, 0, 0}));

    // Alpha 1: s = |v - m|, so w = 0.4·exp(-1/2) at each step.
    const double w = 0.4 * std::exp(-0.5);
    const SeriesAnalysis one = analyseSeries({10, 10}, 1);
    ASSERT_EQ(one.smoothed.size(), 2u);
    EXPECT_DOUBLE_EQ(one.smoothed[0], w * 10);
    EXPECT_DOUBLE_EQ(one.smoothed[1], w * 10 + (1 - w) * w * 10);
    EXPECT_DOUBLE_EQ(one.spread, 10 - w * 10);
    EXPECT_DOUBLE_EQ(one.trend, one.smoothed[1] - one.smoothed[0]);
}

TEST(SeriesAnalysis, SmoothingRisesFromZero)
{
    const SeriesAnalysis a = analyseSeries(std::vector<double>(50, 1000), 0.2);
    EXPECT_LT(a.smoothed.front(), 500);
    for (std::size_t i = 1; i < a.smoothed.size(); ++i)
        EXPECT_GE(a.smoothed[i], a.smoothed[i - 1]);
    EXPECT_GT(a.smoothed.back(), 900);
}

TEST(SeriesAnalysis, LeastSquaresMatchNumpyPolyfit)
{
    std::mt19937 rng(20240518);
    std::vector<std::vector<double>> series;
    for (int n : {2, 3, 10, 57, 1000}) {
        std::normal_distribution<double> noise(0, 3);
        const double slope = std::uniform_real_distribution<double>(-5, 5)(rng);
        const double intercept = std::uniform_real_distribution<double>(-100, 100)(rng);
        std::vector<double> v;
        for (int i = 1; i <= n; ++i)
            v.push_back(intercept + slope * i + noise(rng));
        series.push_back(v);
    }
    std::vector<std::string> input;
    for (const auto& v : series) {
        std::ostringstream line;
        line.precision(17);
        for (double x : v)
            line << x << ' ';
        input.push_back(line.str());
    }
    SKIP_IF_ABSENT(reftool::absentPython({"numpy"}, "python3-numpy"));
    const auto out = reftool::runPython(R"(
import sys
import numpy as np
for line in sys.stdin:
    v = [float(t) for t in line.split()]
    s, b = np.polyfit(np.arange(1, len(v) + 1, dtype=float), np.array(v), 1)
    print(repr(float(s)), repr(float(b)))
)",
                                         input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), series.size());
    for (std::size_t k = 0; k < series.size(); ++k) {
        SCOPED_TRACE(series[k].size());
        std::istringstream ref((*out)[k]);
        double slope = 0, intercept = 0;
        ref >> slope >> intercept;
        const auto l = leastSquares(series[k]);
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->slope, slope, 1e-12 * std::max(1.0, std::fabs(slope)));
        EXPECT_NEAR(l->intercept, intercept, 1e-12 * std::max(1.0, std::fabs(intercept)));
    }
}

TEST(SeriesAnalysis, RandomSeriesText)
{
    const float draws[] = {0.5f, 0.25f, 0.123456789f};
    int k = 0;
    const platform::UniformDraw draw = [&] { return draws[k++ % 3]; };
    EXPECT_EQ(randomSeriesText(3, draw, ','), "5;2,5;1,234568");
    EXPECT_EQ(randomSeriesText(0, draw, ','), "");
    EXPECT_EQ(randomSeriesText(-4, draw, ','), "");
    // A count beyond the cap stops at kMaxRandomItems.
    const std::string many = randomSeriesText(1e12, [] { return 0.5f; }, '.');
    EXPECT_EQ(parseSeriesList(many).size(), static_cast<std::size_t>(kMaxRandomItems));
}

}  // namespace
