// Degrees, minutes and seconds: the one reading every window uses (the sign of the degrees for
// the whole angle, "-0" included; minutes and seconds from 0 to less than 60 with their
// fraction) and the split back into the figures that read as the same angle.
#include "platform/dms.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/inputs.h"

namespace dms_test {

using platform::degreesToDms;
using platform::dmsToDegrees;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(DegreesMinutesSeconds, OneReadingOfTheThreeFigures)
{
    struct Case {
        const char* what;
        double deg, min, sec;
        std::optional<double> degrees;  // none: refused
    };
    const Case cases[] = {
        {"Paris", 48, 51, 24, 48.856666666666667},
        {"a minus before the degrees takes the whole angle", -33, 51, 24, -33.856666666666667},
        {"under a degree, -0 keeps the minus", -0.0, 51, 24, -0.85666666666666667},
        {"0 30 is half a degree", 0, 30, 0, 0.5},
        {"decimal minutes", 33, 51.5, 0, 33.858333333333333},
        {"decimal seconds", 2, 21, 7.5, 2.3520833333333333},
        {"decimal degrees take their minutes too", 12.5, 30, 0, 13},
        {"just below 60 seconds", 0, 59, 59.999, 0.99999972222222222},
        {"60 minutes are a degree: refused", 10, 60, 0, std::nullopt},
        {"60 seconds are a minute: refused", 10, 0, 60, std::nullopt},
        {"negative minutes", 10, -1, 0, std::nullopt},
        {"negative seconds", -10, 0, -0.5, std::nullopt},
        {"infinite degrees", kInf, 0, 0, std::nullopt},
        {"not a number in the seconds", 1, 0, std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto v = dmsToDegrees(c.deg, c.min, c.sec);
        ASSERT_EQ(v.has_value(), c.degrees.has_value());
        if (v) {
            EXPECT_NEAR(*v, *c.degrees, 1e-13);
        }
    }
    // All zeros typed with a minus: a negative zero, so that a hemisphere letter turns round.
    const auto zero = dmsToDegrees(-0.0, 0, 0);
    ASSERT_TRUE(zero.has_value());
    EXPECT_TRUE(std::signbit(*zero));
    EXPECT_FALSE(std::signbit(*dmsToDegrees(0, 0, 0)));
    // What a declared box reads as "-0" is the negative zero this reading needs.
    const auto typed = platform::readInput("-0", platform::InputRule::real());
    ASSERT_TRUE(typed.has_value());
    EXPECT_TRUE(std::signbit(*dmsToDegrees(*typed, 51, 24)));
}

TEST(DegreesMinutesSeconds, MinutesAndSecondsBoxesTakeZeroToBelowSixty)
{
    const platform::InputRule rule = platform::sixtiethsRule();
    EXPECT_EQ(platform::readInput("", rule), 0.0);
    EXPECT_EQ(platform::readInput("51,5", rule), 51.5);
    EXPECT_EQ(platform::readInput("0", rule), 0.0);
    EXPECT_EQ(platform::readInput("59,999", rule), 59.999);
    EXPECT_FALSE(platform::readInput("60", rule).has_value());
    EXPECT_FALSE(platform::readInput("-1", rule).has_value());
}

TEST(DegreesMinutesSeconds, SplitFiguresReadBackAsTheSameAngle)
{
    struct Case {
        const char* what;
        double x;
        const char* deg;
        double min, sec;
    };
    const Case cases[] = {
        {"seconds truncated", 48.8566, "48", 51, 23},  // 175883.76 s
        {"-74.00611: 266421.996 s truncated", -74.00611, "-74", 0, 21},
        {"2.3 is 8280 s, its binary form just below", 2.3, "2", 18, 0},
        {"1.15 is 4140 s", 1.15, "1", 9, 0},
        {"10.1 is 36360 s", 10.1, "10", 6, 0},
        {"the sign stays on the degrees", -10.5, "-10", 30, 0},
        {"-0.5 keeps its sign", -0.5, "-0", 30, 0},
        // 74° 0' 22" shown to 15 digits is 266421.99999999996 s, within 1E-9 s of 22.
        {"-74.0061111111111", -74.0061111111111, "-74", 0, 22},
        {"1E-7 s short of 2° 18' is beyond the tolerance", 2.3 - 1e-7 / 3600, "2", 17, 59},
        {"a hair below 3°: the seconds carry into the degrees", 3 - 1e-14, "3", 0, 0},
        {"whole degrees", 12, "12", 0, 0},
        {"not finite", kInf, "0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::DmsParts p = degreesToDms(c.x);
        EXPECT_EQ(platform::degreesFigure(p, ','), c.deg);
        EXPECT_EQ(p.min, c.min);
        EXPECT_EQ(p.sec, c.sec);
    }
}

// Every whole degree, minute and second of a few degrees, as the reading computes it, splits
// back into the figures typed, either sign.
TEST(DegreesMinutesSeconds, EveryWholeSecondComesBack)
{
    int wrong = 0;
    std::string first;
    for (int d : {0, 1, 2, 10, 48, 89, 179, 359})
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s)
                for (double sign : {1.0, -1.0}) {
                    const double x = *dmsToDegrees(sign * d, m, s);
                    const platform::DmsParts p = degreesToDms(x);
                    const std::string deg = platform::degreesFigure(p, '.');
                    const std::string want = (sign < 0 && x != 0 ? "-" : "") + std::to_string(d);
                    if (deg != want || p.min != m || p.sec != s) {
                        if (wrong++ == 0)
                            first = want + " " + std::to_string(m) + " " + std::to_string(s) + " gives " + deg + " "
                                + std::to_string(p.min) + " " + std::to_string(p.sec);
                    }
                }
    EXPECT_EQ(wrong, 0) << "first: " << first;
}

}  // namespace dms_test
