// Date serials: whole days counted from 30 December 1899 (day 0), the fraction the time of day.
#pragma once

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

}  // namespace platform
