/*
 * Converts between calendar dates and day counts by integer arithmetic on 400-year cycles, shifts
 * those counts so serials start at 1899-12-30, adds a time-of-day fraction, and reads typed dates.
 * The serial functions rely on kEpoch, computed once from daysFromCivil; readTypedDate checks its
 * day against daysInMonth or a Julian February.
 */
#include "platform/dates.h"

#include <cmath>

#include "platform/text_util.h"

namespace platform {

// Howard Hinnant's civil-date algorithms.
long long daysFromCivil(int year, int month, int day)
{
    // January and February count as the last months of the previous year, so a leap day falls at
    // the end of the shifted year and needs no special case.
    const long long y = static_cast<long long>(year) - (month <= 2 ? 1 : 0);
    // Floor division for negative years: y = -1 gives era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (month + 9) % 12;
    // Days before the month in the March-based year: mp = 1 (April) gives 155 / 5 = 31.
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Removes the era's leap days from doe so that dividing by 365 gives the year of the era, 0 to
    // 399.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), m, d};
}

namespace {
// The day count of serial 0; subtracting it turns any day count into a serial.
const long long kEpoch = daysFromCivil(1899, 12, 30);
}

long long dateSerial(int year, int month, int day)
{
    return daysFromCivil(year, month, day) - kEpoch;
}

CivilDate dateFromSerial(long long serial)
{
    return civilFromDays(serial + kEpoch);
}

double dateTimeSerial(const DateTime& dt)
{
    const long long days = dateSerial(dt.date.year, dt.date.month, dt.date.day);
    const double frac = (dt.hour * 3600.0 + dt.minute * 60.0 + dt.second) / 86400.0;
    // Subtracting the fraction for negative days keeps the time counting forwards: day -1 at 06:00
    // is -1.25.
    return days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac;
}

DateTime dateTimeFromSerial(double serial)
{
    const double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    long long secs = std::llround(frac * 86400.0);
    long long days = static_cast<long long>(whole);
    // Rounding can reach a whole day (a fraction of 0.9999999 gives 86400 s); that carries to the
    // next day away from zero, matching how the fraction is stored.
    if (secs >= 86400) {
        secs -= 86400;
        days += serial >= 0 ? 1 : -1;
    }
    DateTime dt;
    dt.date = dateFromSerial(days);
    dt.hour = static_cast<int>(secs / 3600);
    dt.minute = static_cast<int>(secs / 60 % 60);
    dt.second = static_cast<int>(secs % 60);
    return dt;
}

int weekday(long long serial)
{
    // Day 0 (1899-12-30) was a Saturday.
    long long r = (serial + 6) % 7;
    // % keeps the dividend's sign: serial -7 gives -1, lifted to 6, so Saturday again.
    if (r < 0)
        r += 7;
    return static_cast<int>(r) + 1;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year))
        return 29;
    return (month >= 1 && month <= 12) ? kDays[month - 1] : 0;
}

namespace {

// Digits from `at` on, at most `most` of them: their value and how many there were.
struct Digits {
    long value = 0;
    int count = 0;
};

// Advances at past the digits read. More than most digits gives a zero Digits, which every caller
// refuses: "12345" with most 4 fails.
Digits digitsAt(std::string_view s, std::size_t& at, int most)
{
    Digits d;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
        if (++d.count > most)
            return {};
        d.value = d.value * 10 + (s[at++] - '0');
    }
    return d;
}

bool isDateMark(char c) { return c == '/' || c == '.' || c == '-' || c == ' '; }

}  // namespace

std::optional<CivilDate> readTypedDate(std::string_view text, MonthLengths lengths)
{
    const std::string_view s = trimmed(text, " \t");
    std::size_t at = 0;
    const Digits first = digitsAt(s, at, 4);
    if (first.count == 0 || at >= s.size() || !isDateMark(s[at]))
        return std::nullopt;
    const char mark = s[at++];
    const Digits second = digitsAt(s, at, 2);
    if (second.count == 0 || at >= s.size() || s[at++] != mark)
        return std::nullopt;
    CivilDate d;
    d.month = static_cast<int>(second.value);
    if (first.count == 4) {
        // The year first: yyyy-mm-dd.
        const Digits day = digitsAt(s, at, 2);
        if (day.count == 0 || at != s.size())
            return std::nullopt;
        d.year = static_cast<int>(first.value);
        d.day = static_cast<int>(day.value);
    } else {
        if (first.count > 2)
            return std::nullopt;
        // After a '-' mark a second '-' is not a sign, so "15-03--44" finds no year digits and is
        // refused.
        const bool negative = at < s.size() && s[at] == '-' && mark != '-';
        if (negative)
            ++at;
        const Digits year = digitsAt(s, at, 5);
        if (year.count == 0 || at != s.size())
            return std::nullopt;
        d.day = static_cast<int>(first.value);
        d.year = static_cast<int>(year.value);
        // A one- or two-digit year pivots at 30: 29 gives 2029, 30 gives 1930, "5" gives 2005; a
        // signed year is never pivoted.
        if (negative)
            d.year = -d.year;
        else if (year.count <= 2)
            d.year += d.year < 30 ? 2000 : 1900;
    }
    const bool julian = lengths == MonthLengths::Julian;
    // The Julian February has 29 days in every year divisible by 4, 1900 included. A month out of
    // range gets 0 days and fails the check below.
    const int monthDays = d.month == 2 && julian ? (d.year % 4 == 0 ? 29 : 28) : daysInMonth(d.year, d.month);
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > monthDays)
        return std::nullopt;
    return d;
}

}  // namespace platform
