// Dates and calendars of the dates page: week numbers, Moon phases, Julian and Gregorian
// dates through Julian Day Numbers, and the French Republican calendar, whose years start on
// the day of the autumn equinox.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace astronomy {
class VsopSeries;
}

namespace calculator {

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const Ymd&) const = default;
};

// Day numbers count whole days from 30 December 1899 (day 0), which is Julian Day Number 2415019.
inline constexpr long long kDayZeroJdn = 2415019;
// Julian Day Number of Julian 4 October 1582, the last day of the Julian calendar.
inline constexpr long long kLastJulianJdn = 2299160;

// Julian Day Number of a date; a day 0 or past the month's end rolls into the neighbouring month.
long long jdnFromGregorian(int year, int month, int day);
long long jdnFromJulian(int year, int month, int day);
Ymd gregorianFromJdn(long long jdn);
Ymd julianFromJdn(long long jdn);

long long serialFromGregorian(const Ymd& date);
Ymd gregorianFromSerial(long long serial);

// "dd/mm/yyyy" (the year on at least four digits, after a minus sign before year 0: "15/03/-0044").
std::string formatDate(const Ymd& date);

// A typed date as every date box reads it (platform::readTypedDate: the day first, or
// yyyy-mm-dd), checked against the month lengths of the Gregorian or, with `julian`, the Julian
// calendar. Years 1 to 9999. Empty when the text is not such a date.
std::optional<Ymd> parseDate(std::string_view text, bool julian = false);

// Week number: weeks start on Monday and week 1 holds 1 January (1 to 54; not ISO 8601).
int NoSem(long long serial);

// The first day of week `semaine` of year `an` (1 January for week 1, else the week's Monday).
// Empty for a week outside 1..53, a week the year does not have, or a year outside 1..9999.
std::optional<long long> lsaq(int semaine, int an);

// Phase of the Moon in eighths of the synodic month from the new moon of 26 February 1998:
// 0 new moon, 4 full moon (halves rounded to even, 8 is 0).
int moonPhase(long long serial);

// French weekday name, "Lundi" .. "Dimanche".
std::string weekdayName(long long serial);

// Earth's longitude in degrees (0 <= L < 360) at 0 h of a day, seen from the Sun, or empty
// when it cannot be computed (no series).
using EarthLongitude = std::function<std::optional<double>(long long serial)>;

// Julian Day at 0 h of a day number, the day counted straight from the day number (before
// 15 October 1582 too, where a calendar date would be read as a Julian one).
double julianDayAt0h(long long serial);

// Earth's apparent longitude at 0 h of each day from the planetary series: the Sun's apparent
// place turned half round, so that it passes 0 at the September equinox. `atJulianDay`, when given, is told the Julian Day of each
// day asked for. Empty for a day when the series has no Earth.
EarthLongitude earthLongitudeFrom(const astronomy::VsopSeries& series, std::function<void(double)> atJulianDay = {});

// The equinox searches give up after this many days.
inline constexpr int kEquinoxSearchDays = 400;

// A Republican date: month 1..12, 13 for the Sans-Culottides; year 1 began on 22 September 1792.
struct RepublicanDate {
    int day = 0;
    int month = 0;
    int year = 0;
};

// The Republican date of a day: its year starts on the last day on or before it during which
// the longitude passes from 360 to 0 degrees. Empty without longitudes or equinox.
std::optional<RepublicanDate> republicanFromSerial(long long serial, const EarthLongitude& longitude);

// The day of `dayIndex` + 1 in month `monthIndex` - 11 (13: Sans-Culottides) of Republican year
// `year`: the equinox found from 1 September of Gregorian year `year` + 1791, plus the days; the
// day is not checked against the month's length. Empty without longitudes or equinox, and for a
// Gregorian year outside -9999 to 9999.
std::optional<long long> serialFromRepublican(int year, int monthIndex, int dayIndex, const EarthLongitude& longitude);

// The converter: a year, a month index (0..11 civil, 12..24 Republican, -1 none) and a day index
// (0..30, -1 none), as the page's lists give them.
struct ConverterEntry {
    int year = 0;
    int monthIndex = -1;
    int dayIndex = -1;
};

enum class Calendar { Gregorian, Julian, Republican };

struct CivilConversion {
    Calendar entered = Calendar::Gregorian;  // the calendar the entry was read in
    std::string gregorian;                   // "dd/mm/yyyy"
    std::string julian;
    long long serial = 0;  // the day, as a day number
};

// A civil entry (month index below 12; -1 reads month 0, December of the year before): up to
// Julian 4 October 1582 a Julian date, from 15 October 1582 a Gregorian one; a day past the
// month's end rolls over. Empty for 5 to 14 October 1582, which the reform left out, and when
// the day falls outside the years -9999 to 9999 in either calendar.
std::optional<CivilConversion> convertCivil(const ConverterEntry& entry);

// The entry of a day as the page's lists and year box show it, in the given calendar.
ConverterEntry entryFromYmd(const Ymd& date);

// The entry that a civil conversion reads back as this day: its Julian date up to Julian
// 4 October 1582, its Gregorian date after.
ConverterEntry entryOfDay(long long serial);

// The day steps: the date text of the marked box read in its calendar (a year of either sign,
// as formatDate writes it), moved by `days`, as the entry the converter reads as that day
// (entryOfDay). Empty when the text is not a date of that calendar, or when the entry's year
// is outside -9999 to 9999.
std::optional<ConverterEntry> stepEntry(std::string_view dateText, Calendar calendar, int days);

}  // namespace calculator
