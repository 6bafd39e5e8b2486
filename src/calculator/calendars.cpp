#include "calculator/calendars.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "astronomy/apparent.h"
#include "platform/arith.h"
#include "platform/dates.h"

namespace calculator {

using platform::floorDiv;
using platform::floorMod;

namespace {

// Day count of the first day of a month, months counted from March so that the leap day
// comes last (Fliegel-Van Flandern style arithmetic).
long long jdnOfMonthStart(int year, int month, bool julian)
{
    const long long a = floorDiv(14 - month, 12);
    const long long y = static_cast<long long>(year) + 4800 - a;
    const long long m = month + 12 * a - 3;
    long long jdn = 1 + floorDiv(153 * m + 2, 5) + 365 * y + floorDiv(y, 4);
    if (julian)
        return jdn - 32083;
    return jdn - floorDiv(y, 100) + floorDiv(y, 400) - 32045;
}

// Months beyond 1..12 carry into the year, as a date serial does.
void normaliseMonth(int& year, int& month)
{
    const long long m0 = static_cast<long long>(month) - 1;
    year += static_cast<int>(floorDiv(m0, 12));
    month = static_cast<int>(floorMod(m0, 12)) + 1;
}

Ymd fromJdn(long long jdn, bool julian)
{
    long long b, c;
    if (julian) {
        b = 0;
        c = jdn + 32082;
    } else {
        const long long a = jdn + 32044;
        b = floorDiv(4 * a + 3, 146097);
        c = a - floorDiv(146097 * b, 4);
    }
    const long long d = floorDiv(4 * c + 3, 1461);
    const long long e = c - floorDiv(1461 * d, 4);
    const long long m = floorDiv(5 * e + 2, 153);
    Ymd r;
    r.day = static_cast<int>(e - floorDiv(153 * m + 2, 5) + 1);
    r.month = static_cast<int>(m + 3 - 12 * floorDiv(m, 10));
    r.year = static_cast<int>(100 * b + d - 4800 + floorDiv(m, 10));
    return r;
}

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

bool yearInRange(int year) { return year >= kMinYear && year <= kMaxYear; }

// The converter takes every year of either sign its year box takes, the Julian calendar's
// first years and the Republican years before I included (years as astronomers count them).
bool converterYear(long long year) { return year >= -kMaxYear && year <= kMaxYear; }

}  // namespace

long long jdnFromGregorian(int year, int month, int day)
{
    normaliseMonth(year, month);
    return jdnOfMonthStart(year, month, false) + day - 1;
}

long long jdnFromJulian(int year, int month, int day)
{
    normaliseMonth(year, month);
    return jdnOfMonthStart(year, month, true) + day - 1;
}

Ymd gregorianFromJdn(long long jdn) { return fromJdn(jdn, false); }

Ymd julianFromJdn(long long jdn) { return fromJdn(jdn, true); }

long long serialFromGregorian(const Ymd& date) { return jdnFromGregorian(date.year, date.month, date.day) - kDayZeroJdn; }

Ymd gregorianFromSerial(long long serial) { return gregorianFromJdn(serial + kDayZeroJdn); }

std::string formatDate(const Ymd& date)
{
    char buf[40];
    if (date.year < 0)
        std::snprintf(buf, sizeof buf, "%02d/%02d/-%04d", date.day, date.month, -date.year);
    else
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", date.day, date.month, date.year);
    return buf;
}

std::optional<Ymd> parseDate(std::string_view text, bool julian)
{
    const auto d = platform::readTypedDate(text, julian ? platform::MonthLengths::Julian : platform::MonthLengths::Gregorian);
    if (!d || !yearInRange(d->year))
        return std::nullopt;
    return Ymd{d->year, d->month, d->day};
}

int NoSem(long long serial)
{
    const Ymd g = gregorianFromSerial(serial);
    const long long jan1 = serialFromGregorian({g.year, 1, 1});
    const long long mondayBased = floorMod(jan1 + kDayZeroJdn, 7);  // JDN 0 was a Monday
    return static_cast<int>((serial - jan1 + mondayBased) / 7 + 1);
}

std::optional<long long> lsaq(int semaine, int an)
{
    if (semaine < 1 || semaine > 53 || !yearInRange(an))
        return std::nullopt;
    const long long jan1 = serialFromGregorian({an, 1, 1});
    for (long long day = jan1; day < jan1 + 366; ++day)
        if (NoSem(day) == semaine)
            return day;
    return std::nullopt;
}

int moonPhase(long long serial)
{
    const double x = (static_cast<double>(serial) - 35852.0) / 29.530588;
    const double p = x - std::floor(x);
    int k = static_cast<int>(std::nearbyint(8 * p));  // the default rounding mode: halves to even
    return k == 8 ? 0 : k;
}

std::string weekdayName(long long serial)
{
    static constexpr std::array<const char*, 7> kNames{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    return kNames[static_cast<std::size_t>(floorMod(serial + kDayZeroJdn, 7))];
}

namespace {

// The equinox met walking from day `start` one day at a time (`step` -1 back, +1 on): the first
// day d whose longitude does not grow to that of d + 1, the day it passes from 360 to 0.
// Each step reads only the longitude of the day the walk reaches. Empty when a longitude is
// missing or no such day comes within kEquinoxSearchDays steps.
std::optional<long long> equinoxDay(long long start, int step, const EarthLongitude& longitude)
{
    const bool back = step < 0;
    long long d = start;
    std::optional<double> known = longitude(back ? d + 1 : d);
    for (int n = 0; n <= kEquinoxSearchDays; ++n) {
        const std::optional<double> reached = longitude(back ? d : d + 1);
        const std::optional<double>& here = back ? reached : known;
        const std::optional<double>& next = back ? known : reached;
        if (!here || !next)
            return std::nullopt;
        if (!(*here < *next))
            return d;
        known = reached;
        d += step;
    }
    return std::nullopt;
}

}  // namespace

double julianDayAt0h(long long serial) { return static_cast<double>(serial + kDayZeroJdn) - 0.5; }

EarthLongitude earthLongitudeFrom(const astronomy::VsopSeries& series, std::function<void(double)> atJulianDay)
{
    return [&series, atJulianDay = std::move(atJulianDay)](long long serial) -> std::optional<double> {
        const double jd = julianDayAt0h(serial);
        if (atJulianDay)
            atJulianDay(jd);
        // The apparent longitude, as the equinox is reckoned (light time, FK5 correction,
        // nutation): the geometric one comes up to about 15 minutes early and may fall on the
        // day before. The Earth seen from the Sun is the Sun seen from the Earth, turned half round.
        const auto sun = astronomy::apparent_place(series, "Sun", jd);
        if (!sun)
            return std::nullopt;
        const double apparent = sun->lonDeg + 180;
        return apparent - 360 * std::floor(apparent / 360);
    };
}

std::optional<RepublicanDate> republicanFromSerial(long long serial, const EarthLongitude& longitude)
{
    // 1 Vendémiaire is the equinox on or before the day.
    const std::optional<long long> equinox = equinoxDay(serial, -1, longitude);
    if (!equinox)
        return std::nullopt;
    const long long e = *equinox;
    const long long n = serial - e + 1;
    RepublicanDate r;
    r.month = static_cast<int>((n - 1) / 30 + 1);
    r.day = static_cast<int>((n - 1) % 30 + 1);
    r.year = gregorianFromSerial(e - 1).year - 1791;
    return r;
}

std::optional<long long> serialFromRepublican(int year, int monthIndex, int dayIndex, const EarthLongitude& longitude)
{
    const long long gregorianYear = static_cast<long long>(year) + 1791;
    if (!converterYear(gregorianYear))
        return std::nullopt;
    // The equinox is looked for from the eve of 1 September on.
    const long long start = serialFromGregorian({static_cast<int>(gregorianYear), 9, 1}) - 1;
    const std::optional<long long> equinox = equinoxDay(start, +1, longitude);
    if (!equinox)
        return std::nullopt;
    return *equinox + 30LL * (monthIndex - 12) + dayIndex;
}

std::optional<CivilConversion> convertCivil(const ConverterEntry& entry)
{
    const int month = entry.monthIndex + 1;
    const int day = entry.dayIndex + 1;
    CivilConversion c;
    const long long julianJdn = jdnFromJulian(entry.year, month, day);
    const long long jdn = julianJdn <= kLastJulianJdn ? julianJdn : jdnFromGregorian(entry.year, month, day);
    // 5 to 14 October 1582 were never a day of the calendar the page reads.
    if (julianJdn > kLastJulianJdn && jdn <= kLastJulianJdn)
        return std::nullopt;
    c.entered = julianJdn <= kLastJulianJdn ? Calendar::Julian : Calendar::Gregorian;
    const Ymd g = gregorianFromJdn(jdn);
    const Ymd j = julianFromJdn(jdn);
    if (!converterYear(g.year) || !converterYear(j.year))
        return std::nullopt;
    c.gregorian = formatDate(g);
    c.julian = formatDate(j);
    c.serial = jdn - kDayZeroJdn;
    return c;
}

ConverterEntry entryFromYmd(const Ymd& date) { return {date.year, date.month - 1, date.day - 1}; }

ConverterEntry entryOfDay(long long serial)
{
    const long long jdn = serial + kDayZeroJdn;
    return entryFromYmd(jdn <= kLastJulianJdn ? julianFromJdn(jdn) : gregorianFromJdn(jdn));
}

std::optional<ConverterEntry> stepEntry(std::string_view dateText, Calendar calendar, int days)
{
    const bool julian = calendar == Calendar::Julian;
    // The boxes show years of either sign: read as the converter wrote them.
    const auto date = platform::readTypedDate(dateText, julian ? platform::MonthLengths::Julian : platform::MonthLengths::Gregorian);
    if (!date)
        return std::nullopt;
    const long long jdn = (julian ? jdnFromJulian(date->year, date->month, date->day)
                                  : jdnFromGregorian(date->year, date->month, date->day))
        + days;
    // Written as the converter reads it back, so that a step crosses the reform to the next
    // day (Julian 4 October 1582, then Gregorian 15 October); a year the year box does not
    // take stops the step.
    const ConverterEntry entry = entryOfDay(jdn - kDayZeroJdn);
    if (!converterYear(entry.year))
        return std::nullopt;
    return entry;
}

}  // namespace calculator
