/*
 * Formats angles and distances as fixed-width texts and counts UTF-8 text by characters, so that
 * padding and cutting treat the multi-byte degree sign as one character. format_angle and
 * format_distance both end in padLeft.
 */
#include "astronomy/formats.h"

#include <cctype>
#include <cmath>

#include "platform/numtext.h"

namespace astronomy {

namespace {

// UTF-8 continuation bytes (10xxxxxx) start no character, so they are skipped when counting
// characters.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the character at `index` (the text's size when past its end).
std::size_t offsetOf(std::string_view text, std::size_t index)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i]))
            continue;
        if (chars == index)
            return i;
        ++chars;
    }
    return text.size();
}

std::string twoDigits(long long n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

bool isDegreeForm(std::string_view form)
{
    std::string f;
    for (char c : form)
        if (c != ' ')
            f += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return f == "DMS";
}

}  // namespace

std::size_t charCount(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        n += isContinuation(c) ? 0 : 1;
    return n;
}

std::string padLeft(std::string_view text, std::size_t width)
{
    const std::size_t n = charCount(text);
    return n >= width ? std::string(text) : std::string(width - n, ' ') + std::string(text);
}

std::string leftChars(std::string_view text, std::size_t count) { return std::string(text.substr(0, offsetOf(text, count))); }

std::string rightChars(std::string_view text, std::size_t count)
{
    const std::size_t n = charCount(text);
    return n <= count ? std::string(text) : std::string(text.substr(offsetOf(text, n - count)));
}

std::optional<std::string> format_angle(double valueDeg, std::string_view form, bool alwaysSigned, char decimalSep)
{
    if (!std::isfinite(valueDeg))
        return std::nullopt;
    const bool degrees = isDegreeForm(form);
    std::string sign = valueDeg < 0 ? "-" : alwaysSigned ? "+" : "";
    const double x = std::abs(valueDeg);
    // Everything is counted in seconds of the chosen unit: a degree is 3600 seconds of arc, and at
    // 15° an hour a degree is 240 seconds of time.
    const double seconds = degrees ? 3600.0 * x : 240.0 * x;
    // Tenths of a second, rounded as the text shows them, then carried upwards.
    const double rounded = platform::roundHalfAway(seconds, 1);
    // The bound keeps rounded × 10 within the range of long long for llround.
    if (!std::isfinite(rounded) || rounded > 9e15)
        return std::nullopt;
    const long long tenths = std::llround(rounded * 10.0);
    // Working in whole tenths makes the carry exact: 59.96 s rounds to 60.0, giving 600 tenths, so
    // minutes 1 and seconds 00.0.
    long long units = tenths / 36000;
    const long long minutes = tenths % 36000 / 600;
    const long long secTenths = tenths % 600;
    // Only hours wrap, so 24 h becomes 00h; degrees keep their full count.
    if (!degrees)
        units %= 24;
    const std::string secText = twoDigits(secTenths / 10) + decimalSep + std::to_string(secTenths % 10);
    std::string text = degrees
        ? sign + std::to_string(units) + "° " + twoDigits(minutes) + "' " + secText + "\""
        : sign + twoDigits(units) + "h " + twoDigits(minutes) + "m " + secText + "s";
    return padLeft(text, 16);
}

std::optional<std::string> format_distance(double distanceAu, char decimalSep)
{
    const double km = distanceAu * kKmPerAu;
    if (!std::isfinite(km))
        return std::nullopt;
    // Below 10 km the number gets a seventh decimal. An empty result from formatFixed is passed on
    // as empty.
    const std::string number = platform::formatFixed(km / 1e6, std::abs(km) < 10 ? 7 : 6, decimalSep);
    if (number.empty())
        return std::nullopt;
    return padLeft(number + " km*", 15);
}

}  // namespace astronomy
