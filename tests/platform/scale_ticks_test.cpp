// Scale numbers: round steps, texts rounded to the step in the general number format, no "-0".
#include "platform/scale_ticks.h"

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Asks scaleTicks for about five ticks over [lo, hi] and keeps only each tick's text, so every
// case below compares strings and never values.
std::vector<std::string> texts(double lo, double hi, char sep = '.')
{
    std::vector<std::string> out;
    for (const auto& t : platform::scaleTicks(lo, hi, 5, sep))
        out.push_back(t.text);
    return out;
}

TEST(ScaleTicks, RoundStepsAndTexts)
{
    struct Case {
        const char* what;
        double lo, hi;
        std::vector<std::string> texts;
    };
    // The expected texts are multiples of a round step that lie inside the range; for example 0 to
    // 12 gives steps of 2.5, and 0 to 3e20 gives only four ticks, so the count of 5 is a target
    // rather than a fixed count.
    const Case cases[] = {
        {"one each side of zero", -1, 1, {"-1", "-0.5", "0", "0.5", "1"}},
        {"zero in an uneven range is 0, not -0", -0.31, 0.11, {"-0.3", "-0.2", "-0.1", "0", "0.1"}},
        {"a spectrum", -12.3, 234.682592494081, {"0", "50", "100", "150", "200"}},
        {"steps of 2.5", 0, 12, {"0", "2.5", "5", "7.5", "10"}},
        {"steps of 0.25", 0, 1.2, {"0", "0.25", "0.5", "0.75", "1"}},
        {"tiny range", 1e-9, 5e-9, {"1E-09", "2E-09", "3E-09", "4E-09", "5E-09"}},
        {"large values", 0, 3e20, {"0", "1E+20", "2E+20", "3E+20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(texts(c.lo, c.hi), c.texts);
    }
    // The separator changes only the text, so 0.5 reads "0,5".
    EXPECT_EQ(texts(0, 1.5, ','), (std::vector<std::string>{"0", "0,5", "1", "1,5"}));
}

TEST(ScaleTicks, ValuesLieInTheRangeInOrder)
{
    // The ranges cover unround ends around zero, a width of only 1e-4 near 3, and a range that is
    // wholly negative.
    for (const auto& [lo, hi] : std::vector<std::pair<double, double>>{{-0.07, 0.93}, {3, 3.0001}, {-1e6, -999}}) {
        const auto ticks = platform::scaleTicks(lo, hi, 5, '.');
        ASSERT_FALSE(ticks.empty());
        // The ticks are checked against a bound of six, one more than the five asked for.
        EXPECT_LE(ticks.size(), 6u);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            // The relative slack of 1e-12 lets a tick that lands on an end pass even when it is a
            // rounding error outside it.
            EXPECT_GE(ticks[i].value, lo - 1e-12 * std::abs(lo));
            EXPECT_LE(ticks[i].value, hi + 1e-12 * std::abs(hi));
            if (i > 0) {
                EXPECT_LT(ticks[i - 1].value, ticks[i].value);
            }
        }
    }
}

TEST(ScaleTicks, NoTicksForAnEmptyOrNonFiniteRange)
{
    EXPECT_TRUE(platform::scaleTicks(1, 1, 5, '.').empty());
    EXPECT_TRUE(platform::scaleTicks(2, 1, 5, '.').empty());
    EXPECT_TRUE(platform::scaleTicks(0, INFINITY, 5, '.').empty());
    EXPECT_TRUE(platform::scaleTicks(NAN, 1, 5, '.').empty());
    // Both ends are finite, but hi - lo would overflow a double to infinity, so this range also
    // yields no ticks.
    EXPECT_TRUE(platform::scaleTicks(-1.7e308, 1.7e308, 5, '.').empty());
}

}  // namespace
