// The composed graph: the 29 functions, failures that leave gaps, the centre dot when
// nothing is chosen, v running by the height, and the colour ramp.
#include "plotting/composed_graph.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using namespace plotting;

// Runs the trace to its end and keeps every segment that step returns, with the index read just
// before that step when asked; a step that returns nothing leaves a gap.
std::vector<ComposedSegment> trace(ComposedTrace& t, const ComposedChoice& f, const ComposedChoice& g,
                                   std::vector<int>* indices = nullptr)
{
    std::vector<ComposedSegment> segs;
    while (!t.done()) {
        // Read before the step, so it names the index that the step draws.
        const int i = t.index();
        if (auto s = t.step(f, g)) {
            segs.push_back(*s);
            if (indices)
                indices->push_back(i);
        }
    }
    return segs;
}

TEST(ComposedGraph, Captions)
{
    // A true flag writes the caption in y; position 29 lies past the functions and gives an empty
    // caption.
    EXPECT_EQ(composedCaption(0, false), "a.sin(2Pi.b.x)");
    EXPECT_EQ(composedCaption(0, true), "a.sin(2Pi.b.y)");
    EXPECT_EQ(composedCaption(8, true), "a.exp(b.y)");
    EXPECT_EQ(composedCaption(10, true), "a.(b+y)²");
    EXPECT_EQ(composedCaption(28, false), "a.HArcCosec(b.x)");
    EXPECT_EQ(composedCaption(29, false), "");
}

TEST(ComposedGraph, ValuesAndFailures)
{
    const double a = 0.7, b = 0.3, z = 2;
    struct Case {
        int position;
        double z;
        std::optional<double> value;
    };
    // Position -1, nothing chosen, gives 0 at any z; the failing cases take a square root of a
    // negative, the logarithm of 0, an overflowing exponential or sinh, a zero divisor, or an
    // arcsine or harccos argument out of range.
    const Case cases[] = {
        {-1, 5, 0.0},
        {0, z, a * std::sin(2 * M_PI * b * z)},
        {3, z, a / std::cos(2 * M_PI * b * z)},
        {6, z, a * std::sqrt(b * z)},
        {6, -1, std::nullopt},
        {7, z, a * std::log(b * z)},
        {7, 0, std::nullopt},
        {8, z, a * std::exp(b * z)},
        {8, 1e4, std::nullopt},
        {9, z, a / (b + z)},  // b + z, not b·z
        {9, -b, std::nullopt},
        {10, z, a * (b + z) * (b + z)},
        {11, z, a * std::asin(b * z)},
        {11, 10, std::nullopt},
        {15, z, a * std::atan(b * z)},
        {17, z, a * std::sinh(b * z)},
        {17, 1e4, std::nullopt},
        {24, 1, std::nullopt},  // harccos(0.3)
        {24, 10, a * std::acosh(b * 10)},
        {25, z, a * std::atanh(b * z)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position << " at " << c.z);
        const auto v = composedValue(c.position, a, b, c.z);
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_NEAR(*v, *c.value, 1e-14);
        }
    }
}

TEST(ComposedGraph, NothingChosenIsOneDotAtTheCentre)
{
    // The centre of a 300 by 200 window is (150, 100), and each of the 300 steps gives a segment
    // there.
    ComposedTrace t(300, 200, -5, 5, -5, 5);
    const auto segs = trace(t, {}, {});
    ASSERT_EQ(segs.size(), 300u);  // i = 1..300
    for (const auto& s : segs) {
        ASSERT_EQ(s.x1, 150);
        ASSERT_EQ(s.x2, 150);
        ASSERT_EQ(s.y1, 100);
        ASSERT_EQ(s.y2, 100);
    }
}

TEST(ComposedGraph, LogarithmLeavesNoSegmentAtOrBelowZero)
{
    const double w = 1000, h = 1000;
    ComposedTrace t(w, h, -5, 5, -5, 5);
    std::vector<int> at;
    const auto segs = trace(t, {7, 0.5, 0.5}, {}, &at);
    ASSERT_FALSE(segs.empty());
    // 0.5·ln(0.5u) > -1 from u = 2/e² on: the curve starts just after it.
    const double start = 2 * std::exp(-2.0);
    // A segment at i joins the points of i − 1 and i, so both must lie past 2/e² ≈ 0.271; the
    // index two before the first is still short of it.
    for (int i : at)
        EXPECT_GT(t.u(i - 1), start) << i;
    EXPECT_LT(t.u(at.front() - 2), start);
    EXPECT_EQ(at.back(), 1000);
    // From the first segment on nothing fails, so the count is 1000 − first + 1.
    EXPECT_EQ(segs.size(), static_cast<std::size_t>(1000 - at.front() + 1));
}

TEST(ComposedGraph, FailureBreaksTheCurve)
{
    // a/(b + x) fails at u = -0.5 exactly (i = 45 of 100 over -5..5): no segment ends or
    // starts there.
    ComposedTrace t(100, 100, -5, 5, -5, 5);
    std::vector<int> at;
    trace(t, {9, 0.1, 0.5}, {1, 0.5, 0.5}, &at);
    // Index 46 would start from the failed point at 45, so it is missing too; 47 joins two good
    // points.
    EXPECT_EQ(std::count(at.begin(), at.end(), 45), 0);
    EXPECT_EQ(std::count(at.begin(), at.end(), 46), 0);
    EXPECT_EQ(std::count(at.begin(), at.end(), 47), 1);
}

TEST(ComposedGraph, SineAndCosineStayInTheMiddleHalf)
{
    const double w = 900, h = 600;
    ComposedTrace t(w, h, -5, 5, -5, 5);
    const auto segs = trace(t, {0, 0.5, 0.5}, {1, 0.5, 0.5});
    // Neither function can fail, so all 900 steps give a segment; with amplitude 0.5, each end
    // stays in the middle half of the window.
    ASSERT_EQ(segs.size(), 900u);
    for (const auto& s : segs) {
        ASSERT_GE(s.x2, w / 4);
        ASSERT_LE(s.x2, 3 * w / 4);
        ASSERT_GE(s.y2, h / 4);
        ASSERT_LE(s.y2, 3 * h / 4);
    }
}

TEST(ComposedGraph, VRunsByTheHeight)
{
    const ComposedTrace t(3000, 2000, -5, 5, -5, 5);
    // u runs from -5 to 5 over the width, as -5 + 10i/3000; v divides by the height instead, so
    // v(2000) = 5 and v(3000) = -5 + 10 × 3000/2000 = 10.
    EXPECT_DOUBLE_EQ(t.u(3000), 5);
    EXPECT_DOUBLE_EQ(t.v(3000), 10);
    EXPECT_DOUBLE_EQ(t.v(2000), 5);
}

TEST(ComposedGraph, ColourRamp)
{
    const ComposedTrace t(3000, 2000, -5, 5, -5, 5);
    // Halves round to even, so 127.5 gives 128 and 106.5 gives 106, and a channel past 255 stops
    // at 255.
    EXPECT_EQ(t.colour(0), platform::vbRgb(0, 0, 0));
    EXPECT_EQ(t.colour(1000), platform::vbRgb(85, 128, 106));  // 85, 127.5 -> 128, 106.5 -> 106
    EXPECT_EQ(t.colour(2000), platform::vbRgb(170, 255, 212));  // 212.5 -> 212
    EXPECT_EQ(t.colour(3000), platform::vbRgb(255, 255, 255));  // green 382.5 and blue past 255
}

}  // namespace
