// Date and time arithmetic of the dates page (two date-time entries added or subtracted) and
// of the time page (two durations in hours, minutes and seconds).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calculator {

// An entry "dd/mm/yyyy hh:mm:ss", a date alone or a time alone ("hh:mm" or "hh:mm:ss"); the
// date in any form a date box reads (parseDate).
struct DateTimeEntry {
    long long days = 0;      // the day number of the date, 0 without a date
    double dayFraction = 0;  // the time of day, 0 without a time
};

// Empty when the text is neither a date, a time nor both.
std::optional<DateTimeEntry> readDateTimeEntry(std::string_view text);

// The sum or difference of two entries as "<days><dayUnit> h:m:s" ("0j 21:30:0"); empty when
// an entry is neither a date, a time nor both (an empty one included).
std::optional<std::string> dateTimeResult(std::string_view first, std::string_view second, bool plus,
                                          std::string_view dayUnit);

// A duration in hours from its three boxes (either decimal separator), a blank box counting as
// 0 ("1", "", "" is one hour); empty when one holds a text that is not a number or the duration
// is not finite.
std::optional<double> readDuration(std::string_view hours, std::string_view minutes, std::string_view seconds);

// Hours + minutes / 60 + seconds / 3600; empty when the duration is not finite.
std::optional<double> durationHours(double hours, double minutes, double seconds);

// A duration split into whole hours (floored, so negative results keep positive minutes and
// seconds) and the minutes and seconds on two digits, after rounding to whole seconds.
struct Hms {
    std::string hours, minutes, seconds;
};
Hms durationHms(double hours);

}  // namespace calculator
