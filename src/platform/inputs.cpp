/*
 * Reads numbers as users type them: ungrouped removes thousands blanks after checking where they
 * stand, readNumber parses the rest, and readInput applies an InputRule's empty-box value and
 * Domain. takes and aboveDomain classify a text by the same steps.
 */
#include "platform/inputs.h"

#include <cmath>
#include <string>

#include "platform/numtext.h"
#include "platform/text_util.h"

namespace platform {

bool Domain::contains(double x) const
{
    // NaN and infinities are refused even when both ends are infinite.
    if (!std::isfinite(x))
        return false;
    if (loOpen ? !(x > lo) : !(x >= lo))
        return false;
    if (hiOpen ? !(x < hi) : !(x <= hi))
        return false;
    return !whole || std::floor(x) == x;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the grouping blank at `i` (a space, U+00A0 or U+202F in UTF-8), 0 if none.
std::size_t blankAt(std::string_view s, std::size_t i)
{
    if (s.compare(i, 1, " ") == 0)
        return 1;
    if (s.compare(i, 2, "\xC2\xA0") == 0)
        return 2;
    if (s.compare(i, 3, "\xE2\x80\xAF") == 0)
        return 3;
    return 0;
}

}  // namespace

std::optional<std::string> ungrouped(std::string_view text)
{
    const std::string_view s = trimmed(text, " \t");
    std::string out;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        out += s[i++];
    // The whole part: a first group of 1 to 3 digits, then blank-separated groups of 3.
    std::size_t group = 0;
    bool grouped = false;
    while (i < s.size()) {
        if (isDigit(s[i])) {
            out += s[i++];
            ++group;
            continue;
        }
        const std::size_t blank = blankAt(s, i);
        if (blank == 0)
            break;
        // A blank must follow a group of 1 to 3 digits (3 after the first) and precede exactly three.
        const bool first = !grouped;
        // Refuses a first group of four ("1234 567") and a blank with no digits before it ("+
        // 123").
        if (group == 0 || group > 3 || (!first && group != 3))
            return std::nullopt;
        std::size_t j = i + blank, n = 0;
        // Counting stops at four, so "1 2345" gives 4 and is refused like "12 34".
        while (j < s.size() && isDigit(s[j]) && n < 4) {
            ++j;
            ++n;
        }
        if (n != 3)
            return std::nullopt;
        grouped = true;
        group = 0;
        i += blank;
    }
    if (grouped && group != 3)
        return std::nullopt;
    // The rest, a decimal part or exponent, is passed on unchecked; readNumber refuses whatever it
    // cannot read.
    out.append(s.substr(i));
    return out;
}

std::optional<double> readTypedNumber(std::string_view text)
{
    const auto plain = ungrouped(text);
    if (!plain)
        return std::nullopt;
    return readNumber(*plain);
}

std::optional<double> readInput(std::string_view text, const InputRule& rule)
{
    if (!rule.numeric())
        return std::nullopt;
    // A blank box gives whenEmpty, empty for a required box; that value is not checked against the
    // domain.
    if (isBlankText(text))
        return rule.whenEmpty;
    const auto v = readTypedNumber(text);
    if (!v || !rule.domain.contains(*v))
        return std::nullopt;
    return v;
}

bool takes(std::string_view text, const InputRule& rule)
{
    // A blank element not given is taken though readInput gives no value for it.
    return readInput(text, rule).has_value() || (rule.numeric() && rule.blankNotGiven && isBlankText(text));
}

bool aboveDomain(std::string_view text, const InputRule& rule)
{
    if (!rule.numeric() || isBlankText(text))
        return false;
    const auto v = readTypedNumber(text);
    // With an open top, hi itself is already above: under below(10), "10" counts.
    return v && (rule.domain.hiOpen ? *v >= rule.domain.hi : *v > rule.domain.hi);
}

std::optional<double> within(std::optional<double> value, const Domain& domain)
{
    if (!value || !domain.contains(*value))
        return std::nullopt;
    return value;
}

}  // namespace platform
