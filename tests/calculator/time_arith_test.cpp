// Date-time sums and differences, durations and their normal form.
#include "calculator/time_arith.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// A duration that reads; NaN (failing every comparison) when it does not.
double timeArithDuration(const char* h, const char* m, const char* s)
{
    // NaN makes any sum it enters NaN too, so a failed reading turns the whole case into a visible
    // mismatch.
    return calculator::readDuration(h, m, s).value_or(std::nan(""));
}

TEST(TimeArith, AddsAndSubtractsDateTimeEntries)
{
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        bool plus;
        const char* result;
    };
    // Subtracting 24/12 12:30 from 25/12 10:00 leaves 21.5 h, shown as 0 days 21:30:0. The sum
    // 10:30 + 20:45 = 31:15 carries one day, yet exactly 24 h stays as hours. Dates count from
    // 30/12/1899 as day 0, so 01/01/1900 and 02/01/1900 add up to 2 + 3 = 5. The last argument is
    // the day suffix.
    const Case cases[] = {
        {"a day apart, earlier time", "25/12/2024 10:00:00", "24/12/2024 12:30:00", false, "0j 21:30:0"},
        {"two times", "10:30:00", "20:45:00", true, "1j 7:15:0"},
        {"earlier first date", "01/01/2024", "03/01/2024", false, "-2j 0:0:0"},
        {"seconds", "02/01/2024 00:00:01", "01/01/2024 23:59:59", false, "0j 0:0:2"},
        {"hours and minutes only", "10:30", "0:45", false, "0j 9:45:0"},
        {"two dates add their day numbers", "01/01/1900", "02/01/1900", true, "5j 0:0:0"},
        {"midnight to midnight", "00:00:00", "00:00:00", false, "0j 0:0:0"},
        {"times adding up to exactly 24 h stay 24", "12:00:00", "12:00:00", true, "0j 24:0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(calculator::dateTimeResult(c.first, c.second, c.plus, "j"), c.result);
    }
    // An entry that is neither a date nor a time, or an empty one, gives no result.
    for (const char* bad : {"abc", "", "32/01/2024", "25:00"}) {
        SCOPED_TRACE(bad);
        // Each bad entry is tried both as the first and as the second operand.
        EXPECT_FALSE(calculator::dateTimeResult(bad, "10:00:00", false, "j"));
        EXPECT_FALSE(calculator::dateTimeResult("01/01/2024", bad, true, "j"));
    }
}

TEST(TimeArith, ReadsDatesTimesOrBoth)
{
    struct Case {
        const char* text;
        bool readable;
        long long days;
        double fraction;
    };
    // A date gives its day count from 30/12/1899 and a time gives its fraction of a day: 06:00 is
    // 0.25 and 18:00 is 0.75, with day 0 for a time alone. Out-of-range fields, a bare number and
    // a trailing extra field are all refused.
    const Case cases[] = {
        {"30/12/1899", true, 0, 0},
        {"31/12/1899 06:00:00", true, 1, 0.25},
        {"18:00", true, 0, 0.75},
        {"25:00", false, 0, 0},
        {"10:60:00", false, 0, 0},
        {"31/02/2024 10:00", false, 0, 0},
        {"10", false, 0, 0},
        // The date in any form a date box reads, alone or before its time.
        {"1899-12-31 06:00", true, 1, 0.25},
        {"31.12.1899  06:00", true, 1, 0.25},
        {"31 12 1899", true, 1, 0},
        {"31 12 1899 06:00", true, 1, 0.25},
        {"31/12/1899 06:00 1", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto e = calculator::readDateTimeEntry(c.text);
        ASSERT_EQ(e.has_value(), c.readable);
        if (e) {
            EXPECT_EQ(e->days, c.days);
            EXPECT_DOUBLE_EQ(e->dayFraction, c.fraction);
        }
    }
}

TEST(TimeArith, DurationsSplitAfterRoundingToWholeSeconds)
{
    struct Case {
        const char* what;
        double hours;
        const char* h;
        const char* m;
        const char* s;
    };
    // Seconds are rounded first and split afterwards, so 59.6 s becomes 60 s and carries to
    // 0:01:00. A negative total keeps minutes and seconds positive under negative hours: -1.5 h is
    // -2 h plus 30 min, and -30 s is -1 h plus 59:30. Minutes and seconds take two digits, hours
    // do not.
    const Case cases[] = {
        {"1:45:30 + 2:30:45", timeArithDuration("1", "45", "30") + timeArithDuration("2", "30", "45"),
         "4", "16", "15"},
        {"1:00:00 - 2:30:00 keeps minutes positive", timeArithDuration("1", "0", "0") - timeArithDuration("2", "30", "0"),
         "-2", "30", "00"},
        {"0:90:00 in normal form", timeArithDuration("0", "90", "0"), "1", "30", "00"},
        {"59,6 s carries into the minutes", timeArithDuration("0", "0", "59,6"), "0", "01", "00"},
        {"59.4 s stays", timeArithDuration("0", "0", "59.4"), "0", "00", "59"},
        {"-0:00:30", -30.0 / 3600, "-1", "59", "30"},
        {"1:59:59.6 carries into the hours", timeArithDuration("1", "59", "59.6"), "2", "00", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hms = calculator::durationHms(c.hours);
        EXPECT_EQ(hms.hours, c.h);
        EXPECT_EQ(hms.minutes, c.m);
        EXPECT_EQ(hms.seconds, c.s);
    }
}

// A blank box counts as 0 and the others keep their values; a text that is not a number
// makes no duration.
TEST(TimeArith, ABlankBoxCountsAsZeroAndJunkMakesNone)
{
    // A box of spaces counts as blank, so 2 h and 10 s make 2 + 10/3600 h.
    EXPECT_DOUBLE_EQ(timeArithDuration("2", "", "10"), 2 + 10.0 / 3600);
    EXPECT_DOUBLE_EQ(timeArithDuration("2", " ", "10"), 2 + 10.0 / 3600);
    // Each box alone converts to hours: 30 min is 0.5 h and 36 s is 0.01 h.
    EXPECT_EQ(calculator::readDuration("1", "", ""), 1.0);
    EXPECT_EQ(calculator::readDuration("", "30", ""), 0.5);
    EXPECT_EQ(calculator::readDuration("", "", "36"), 0.01);
    EXPECT_EQ(calculator::readDuration("", "", ""), 0.0);
    // One unreadable box empties the whole reading even when the other boxes read.
    EXPECT_FALSE(calculator::readDuration("2", "x", "10"));
    EXPECT_FALSE(calculator::readDuration("abc", "", "10"));
    EXPECT_FALSE(calculator::readDuration("1E400", "0", "0"));
    // Both boxes read, but 1.79E308 h plus 1E308/60 h exceeds the largest double.
    EXPECT_FALSE(calculator::readDuration("1,79E308", "1E308", "0"));  // overflows
    // Comma decimals read as well: 1.5 + 0.5 + 0.01 = 2.01 h.
    EXPECT_DOUBLE_EQ(timeArithDuration("1,5", "30", "36"), 2.01);
}

}  // namespace
