#include "graphics/css_reader.h"

#include <algorithm>
#include <cctype>

#include "platform/numtext.h"
#include "platform/text_util.h"
#include "platform/textfile.h"

namespace graphics {

namespace {

std::string trim(std::string_view s) { return std::string(platform::trimmed(s, " ")); }

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool endsWithNoCase(std::string_view s, std::string_view suffix)
{
    if (s.size() < suffix.size())
        return false;
    return lower(std::string(s.substr(s.size() - suffix.size()))) == suffix;
}

}  // namespace

void rempl(const std::string& line, style_css& style)
{
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return;
    const std::string name = lower(trim(std::string_view(line).substr(0, colon)));
    std::string value = trim(std::string_view(line).substr(colon + 1));
    if (value.ends_with(';')) {
        value.pop_back();
        value = trim(value);
    }
    if (const auto comma = value.find(','); comma != std::string::npos)
        value = trim(std::string_view(value).substr(0, comma));
    std::string unit;
    if (const auto blank = value.find(' '); blank != std::string::npos) {
        unit = trim(std::string_view(value).substr(blank + 1));
        value = trim(std::string_view(value).substr(0, blank));
    }
    static constexpr std::string_view suffixes[] = {"in", "cm", "mm", "pt", "pc", "em", "ex", "px", "+", "-"};
    for (std::string_view suffix : suffixes) {
        if (!endsWithNoCase(value, suffix))
            continue;
        const double number = platform::leadingNumber(std::string_view(value).substr(0, value.size() - suffix.size()));
        if (number != 0) {
            unit = suffix;
            value = platform::formatNumber(number, '.');
        }
    }
    if (name.empty())
        return;
    for (int t = 1; t <= kCssTabs; ++t)
        for (int p = 1; p <= kCssProperties; ++p)
            if (table_pr(p, t) == name) {
                style.at(t, p) = CssValue{value, unit};
                return;
            }
}

CssReadResult readCssLines(const std::vector<std::string>& lines)
{
    CssReadResult result;
    int depth = 0;
    for (std::string line : lines) {
        std::replace(line.begin(), line.end(), '\t', ' ');
        if (trim(line).empty())
            continue;
        const bool opens = line.find('{') != std::string::npos;
        const bool closes = line.find('}') != std::string::npos;
        // A closing brace with no block open is skipped: it names no style.
        if (depth == 0 && closes && !opens)
            continue;
        if (opens)
            ++depth;
        if (depth == 0) {
            if (result.styles.size() == static_cast<std::size_t>(kMaxStyles)) {
                result.error = CssReadError::TooManyStyles;
                return result;
            }
            style_css s;
            s.nom = trim(line);
            result.styles.push_back(std::move(s));
        } else if (!result.styles.empty()) {
            rempl(line, result.styles.back());
        }
        if (closes && depth > 0)
            --depth;
    }
    return result;
}

CssReadResult readCssFile(const std::filesystem::path& file)
{
    const auto lines = platform::readTextLines(file);
    if (!lines) {
        CssReadResult r;
        r.error = CssReadError::CannotOpen;
        return r;
    }
    return readCssLines(*lines);
}

}  // namespace graphics
