/*
 * Splits a text into items at ";" and line breaks, and reads each item as a number.
 * parseSeriesList reads every item through readSeriesItem, which tries an "&H"/"&O" prefix first
 * and otherwise takes the platform leading number, so it never fails. readSeriesList checks each
 * item with typedItem and gives nothing if any one item is refused. Both go through seriesItems,
 * so they produce the same item count for the same text. joinSeries rebuilds a text with ";"
 * between items.
 */
#include "plotting/series_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/inputs.h"
#include "platform/numtext.h"

namespace plotting {

namespace {

// "&H1F" or "&O17" after blanks: the digits' value (reading stops at the first other
// character); empty when the item has no such prefix.
std::optional<double> radixItem(std::string_view item)
{
    // Blanks are dropped everywhere, not only at the front, so "& H1 F" reads like "&H1F", which
    // is 31.
    std::string s;
    for (char c : item)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            s += c;
    if (s.size() < 2 || s[0] != '&')
        return std::nullopt;
    // Clearing bit 0x20 upper-cases an ASCII letter, so "&h" and "&o" are accepted too.
    const char kind = static_cast<char>(s[1] & ~0x20);
    const int radix = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (radix == 0)
        return std::nullopt;
    double v = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const char c = s[i];
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        // The first digit outside the radix ends reading: "&O19" is 1, and "&H" alone is 0.
        if (d < 0 || d >= radix)
            break;
        v = v * radix + d;
    }
    // Enough digits overflow the double to infinity, and that case reads as 0.
    return std::isfinite(v) ? v : 0.0;
}

// One typed item: blank for 0, "&H"/"&O" digits, or a whole number text.
std::optional<double> typedItem(std::string_view item)
{
    if (platform::isBlankText(item))
        return 0.0;
    const std::size_t first = item.find_first_not_of(" \t");
    if (item[first] == '&') {
        // The digits after the two-character prefix, with trailing blanks trimmed; std::min keeps
        // substr in range when "&" is the last character.
        std::string_view digits = item.substr(std::min(first + 2, item.size()));
        while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
            digits.remove_suffix(1);
        const bool hex = first + 1 < item.size() && (item[first + 1] & ~0x20) == 'H';
        const bool whole =
            !digits.empty() && digits.find_first_not_of(hex ? "0123456789ABCDEFabcdef" : "01234567") == std::string_view::npos;
        // radixItem still refuses a kind other than H or O, so "&X7" passes the octal digit check
        // but gives nothing.
        return whole ? radixItem(item) : std::nullopt;
    }
    return platform::readTypedNumber(item);
}

}  // namespace

double readSeriesItem(std::string_view item)
{
    // A radix prefix wins; any other item goes to the platform leading-number reader.
    if (const auto r = radixItem(item))
        return *r;
    return platform::leadingNumber(item, true);
}

namespace {

// The items of a series: split at ";" and line breaks (CR LF is one); line breaks at the end
// separate nothing.
std::vector<std::string_view> seriesItems(std::string_view text)
{
    // Trailing CR/LF is removed first, so "1;2\r\n" gives two items, not three.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(";\r\n", start);
        // The last item runs to the end of the text, and an empty text gives one empty item.
        items.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        // CR LF counts as one separator; "1\n\r2" instead gives "1", "" and "2".
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return items;
}

}  // namespace

std::optional<std::vector<double>> readSeriesList(std::string_view text)
{
    std::vector<double> values;
    for (std::string_view item : seriesItems(text)) {
        const auto v = typedItem(item);
        // One refused item refuses the whole list.
        if (!v)
            return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

std::vector<double> parseSeriesList(std::string_view text)
{
    std::vector<double> values;
    for (std::string_view item : seriesItems(text))
        values.push_back(readSeriesItem(item));
    return values;
}

std::string joinSeries(const std::vector<std::string>& items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A separator goes before each item but the first.
        if (i > 0)
            out += ';';
        out += items[i];
    }
    return out;
}

}  // namespace plotting
