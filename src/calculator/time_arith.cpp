/*
 * Parses date-time entries and durations and formats their sums and differences. readDateTimeEntry
 * tries a date, then a time, then a date and a time split at the last blank. dateTimeResult adds
 * or subtracts the day numbers and the day fractions separately, then carries one day when the
 * hours leave 0..24. Durations are read box by box into hours, and durationHms rounds them to
 * whole seconds before splitting them into text.
 */
#include "calculator/time_arith.h"

#include <cmath>
#include <cstdio>

#include "calculator/calendars.h"
#include "platform/numtext.h"
#include "platform/text_util.h"

namespace calculator {

namespace {

std::string_view trim(std::string_view s) { return platform::trimmed(s, " "); }

// "h:m" or "h:m:s", whole numbers, h < 24, m and s < 60: the fraction of a day.
std::optional<double> parseTime(std::string_view text)
{
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9') {
            // Each part takes at most two digits, so "123:00" is refused.
            if (++digits[part] > 2)
                return std::nullopt;
            parts[part] = parts[part] * 10 + (ch - '0');
        } else if (ch == ':' && digits[part] > 0 && part < 2) {
            ++part;
        } else {
            return std::nullopt;
        }
    }
    // At least one colon is needed and the last part must have a digit, so "12" and "12:" are
    // refused; "9:05" gives 32700 / 86400, about 0.3785.
    if (part < 1 || digits[part] == 0 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    return (parts[0] * 3600.0 + parts[1] * 60.0 + parts[2]) / 86400.0;
}

std::string twoDigits(long long n)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}

}  // namespace

std::optional<DateTimeEntry> readDateTimeEntry(std::string_view text)
{
    text = trim(text);
    DateTimeEntry e;
    if (const auto d = parseDate(text)) {
        e.days = serialFromGregorian(*d);
        return e;
    }
    if (const auto t = parseTime(text)) {
        e.dayFraction = *t;
        return e;
    }
    // A date and a time: the time after the last blank (a date may have blanks of its own).
    const auto blank = text.rfind(' ');
    if (blank == std::string_view::npos)
        return std::nullopt;
    const auto d = parseDate(trim(text.substr(0, blank)));
    const auto t = parseTime(text.substr(blank + 1));
    if (!d || !t)
        return std::nullopt;
    e.days = serialFromGregorian(*d);
    e.dayFraction = *t;
    return e;
}

std::optional<std::string> dateTimeResult(std::string_view first, std::string_view second, bool plus,
                                          std::string_view dayUnit)
{
    const auto ea = readDateTimeEntry(first), eb = readDateTimeEntry(second);
    if (!ea || !eb)
        return std::nullopt;
    const DateTimeEntry a = *ea, b = *eb;
    long long days = plus ? a.days + b.days : a.days - b.days;
    double t = plus ? a.dayFraction + b.dayFraction : a.dayFraction - b.dayFraction;
    // Rounding to 1E-9 of a day removes binary error from the fraction sum before it is turned
    // into hours.
    t = std::round(t * 1e9) / 1e9;
    double h = 24 * t;
    // Each fraction lies in [0, 1), so h stays between -24 and 48 and one carry is enough. For
    // 10:30 + 20:45, h is 31.25, becomes 7.25 with one day more, and the result for unit "j" is
    // "1j 7:15:0".
    if (h < 0) {
        h += 24;
        --days;
    } else if (h > 24) {
        h -= 24;
        ++days;
    }
    // The small additions absorb the binary rounding of whole-second entries.
    const double hours = std::floor(h + 0.000001);
    const double m = 60 * (h - hours);
    const double minutes = std::floor(m + 0.00001);
    const double seconds = std::floor(60 * (m - minutes) + 0.001);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%lld%.*s %.0f:%.0f:%.0f", days, static_cast<int>(dayUnit.size()), dayUnit.data(),
                  hours, minutes, seconds);
    return buf;
}

std::optional<double> readDuration(std::string_view hours, std::string_view minutes, std::string_view seconds)
{
    const std::string_view boxes[3] = {hours, minutes, seconds};
    double parts[3] = {0, 0, 0};  // a blank box counts as 0
    for (int i = 0; i < 3; ++i) {
        if (trim(boxes[i]).empty())
            continue;
        const auto v = platform::readNumber(boxes[i]);
        if (!v)
            return std::nullopt;
        parts[i] = *v;
    }
    return durationHours(parts[0], parts[1], parts[2]);
}

std::optional<double> durationHours(double hours, double minutes, double seconds)
{
    const double v = hours + minutes / 60 + seconds / 3600;
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

Hms durationHms(double hours)
{
    // Whole seconds first, so that 59.6 s carries into the minutes instead of showing "60".
    const double total = std::round(hours * 3600);
    // A duration that is not finite or above 9E15 seconds in magnitude gives three empty strings.
    if (!std::isfinite(total) || std::abs(total) > 9e15)
        return {};
    const auto s = static_cast<long long>(total);
    // Floor division for negatives: -5400 s gives h = -((5400 + 3599) / 3600) = -2 and rest =
    // 1800, shown as "-2", "30", "00".
    const long long h = s >= 0 ? s / 3600 : -((-s + 3599) / 3600);
    const long long rest = s - h * 3600;
    return {std::to_string(h), twoDigits(rest / 60), twoDigits(rest % 60)};
}

}  // namespace calculator
