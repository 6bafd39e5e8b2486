#include "platform/dates.h"

#include <gtest/gtest.h>

namespace {

struct SerialCase {
    int y, m, d;
    long long serial;
    int weekday;  // 1 Sunday .. 7 Saturday
};

// Day 0 is 30 December 1899.
constexpr SerialCase kSerials[] = {
    {1899, 12, 30, 0, 7},
    {1899, 12, 31, 1, 1},
    {1900, 1, 1, 2, 2},
    {1900, 3, 1, 61, 5},
    {2000, 1, 1, 36526, 7},
    {2024, 2, 29, 45351, 5},
    {1789, 7, 14, -40345, 3},
};

TEST(DateSerials, CalendarDatesBothWays)
{
    for (const auto& c : kSerials) {
        SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(platform::dateSerial(c.y, c.m, c.d), c.serial);
        const auto back = platform::dateFromSerial(c.serial);
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.m);
        EXPECT_EQ(back.day, c.d);
        EXPECT_EQ(platform::weekday(c.serial), c.weekday);
    }
}

TEST(DateSerials, TimeOfDayIsTheFraction)
{
    const platform::DateTime noon{{2000, 1, 1}, 12, 0, 0};
    EXPECT_DOUBLE_EQ(platform::dateTimeSerial(noon), 36526.5);
    const auto dt = platform::dateTimeFromSerial(36526.75);
    EXPECT_EQ(dt.hour, 18);
    EXPECT_EQ(dt.minute, 0);
    // Before day 0 the fraction still counts forward from midnight.
    const auto early = platform::dateTimeFromSerial(-1.25);
    EXPECT_EQ(early.date.day, 29);
    EXPECT_EQ(early.hour, 6);
    EXPECT_DOUBLE_EQ(platform::dateTimeSerial(early), -1.25);
    // A fraction that rounds to a whole day carries into the next day.
    const auto carry = platform::dateTimeFromSerial(0.9999999999);
    EXPECT_EQ(carry.date.day, 31);
    EXPECT_EQ(carry.hour, 0);
}

TEST(DateSerials, LeapYears)
{
    EXPECT_TRUE(platform::isLeapYear(2000));
    EXPECT_FALSE(platform::isLeapYear(1900));
    EXPECT_TRUE(platform::isLeapYear(2024));
    EXPECT_EQ(platform::daysInMonth(1900, 2), 28);
    EXPECT_EQ(platform::daysInMonth(2000, 2), 29);
    EXPECT_EQ(platform::daysInMonth(2023, 13), 0);
}

}  // namespace
