#include "platform/dates.h"

#include <optional>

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

// Every date box reads a typed date through one reader: the day first, never the month, in
// every form users write, or the year first; the system's locale plays no part.
TEST(TypedDates, DayFirstOrYearFirstInEveryForm)
{
    using platform::MonthLengths;
    struct Case {
        const char* text;
        std::optional<platform::CivilDate> read;
        MonthLengths lengths = MonthLengths::Gregorian;
    };
    const auto date = [](int y, int m, int d) { return std::optional(platform::CivilDate{y, m, d}); };
    const Case cases[] = {
        {"14/07/2024", date(2024, 7, 14)},
        {"14.07.2024", date(2024, 7, 14)},
        {"14-07-2024", date(2024, 7, 14)},
        {"14 07 2024", date(2024, 7, 14)},
        {"2024-07-14", date(2024, 7, 14)},
        {"2024/7/14", date(2024, 7, 14)},
        {"05/04/2000", date(2000, 4, 5)},  // 5 April, as under any locale
        {"5/4/2000", date(2000, 4, 5)},
        {"  1.2.2000 ", date(2000, 2, 1)},
        {"13/01/2000", date(2000, 1, 13)},
        {"01/13/2000", std::nullopt},  // month first: no month 13
        {"14/07/24", date(2024, 7, 14)},  // two-digit years: 1930 to 2029
        {"14/07/29", date(2029, 7, 14)},
        {"14/07/30", date(1930, 7, 14)},
        {"1/1/5", date(2005, 1, 1)},
        {"25/12/800", date(800, 12, 25)},
        {"25/12/0800", date(800, 12, 25)},
        {"15/03/-0044", date(-44, 3, 15)},  // years as astronomers count them
        {"15.03.-44", date(-44, 3, 15)},
        {"15-03--44", std::nullopt},
        {"29/02/2024", date(2024, 2, 29)},
        {"29/02/1900", std::nullopt},
        {"29/02/1900", date(1900, 2, 29), MonthLengths::Julian},
        {"29/02/-45", std::nullopt, MonthLengths::Julian},
        {"29/02/-44", date(-44, 2, 29), MonthLengths::Julian},
        {"31/04/2024", std::nullopt},
        {"0/1/2024", std::nullopt},
        {"14/07-2024", std::nullopt},  // two different marks
        {"14//2024", std::nullopt},
        {"14/07", std::nullopt},
        {"14/07/2024/1", std::nullopt},
        {"14/07/2024 10:00", std::nullopt},  // a time is the box's own business
        {"214/07/2024", std::nullopt},
        {"14/007/2024", std::nullopt},
        {"2024-7-14x", std::nullopt},
        {"-14/07/2024", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = platform::readTypedDate(c.text, c.lengths);
        ASSERT_EQ(d.has_value(), c.read.has_value());
        if (d) {
            EXPECT_EQ(d->year, c.read->year);
            EXPECT_EQ(d->month, c.read->month);
            EXPECT_EQ(d->day, c.read->day);
        }
    }
}
