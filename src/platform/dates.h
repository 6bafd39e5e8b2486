// Date serials: whole days counted from 30 December 1899 (day 0), the fraction the time of day.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

struct DateTime {
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Days from 1970-01-01 in the proleptic Gregorian calendar.
long long daysFromCivil(int year, int month, int day);
CivilDate civilFromDays(long long days);

// Serial of a calendar date (day 0 = 1899-12-30).
long long dateSerial(int year, int month, int day);
CivilDate dateFromSerial(long long serial);

// A date serial with its time of day. Before day 0 the fraction still counts forwards in
// time from midnight (-1.25 is 29 December 1899, 06:00), as such serials always did.
double dateTimeSerial(const DateTime& dt);
DateTime dateTimeFromSerial(double serial);

// 1 = Sunday ... 7 = Saturday.
int weekday(long long serial);

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// The month lengths a typed date is checked against.
enum class MonthLengths { Gregorian, Julian };

// A date as a user types it, the day first whatever the system's locale: "dd/mm/yyyy",
// "dd.mm.yyyy", "dd-mm-yyyy" or "dd mm yyyy" (the same mark twice), or the year first,
// "yyyy-mm-dd" (four digits; "/", "." or a blank also). Day and month take one digit or two.
// A year of one or two digits is 1930 to 2029; of three to five digits, that year. After
// "/", "." or a blank a day-first year may carry a minus sign ("15/03/-44", a year as
// astronomers count them, with a year 0). The day is checked against its month; the range
// of years a box takes is its own. Empty for any other text.
std::optional<CivilDate> readTypedDate(std::string_view text, MonthLengths lengths = MonthLengths::Gregorian);

}  // namespace platform
