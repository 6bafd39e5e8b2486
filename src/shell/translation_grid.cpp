/*
 * Turns the tab-separated lines of the translation file into a grid and back. fromLines splits the
 * lines into the header's language names and rows kept exactly as read, setCell and store edit
 * rows in place, and toLines rebuilds the lines to write. Texts set through setCell or store pass
 * through flattenCellText, so a saved row splits back into the same fields.
 */
#include "shell/translation_grid.h"

#include <algorithm>

#include "platform/text_util.h"

namespace shell {

using platform::trimSpaces;

namespace {

const std::string kFrench = "Français";

// Always returns at least one field: "a\tb\t" gives "a", "b" and "", and an empty line gives one
// empty field.
std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

}  // namespace

std::string flattenCellText(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

TranslationGrid TranslationGrid::fromLines(const std::vector<std::string>& lines)
{
    TranslationGrid g;
    // The header's first field is the French column's label and is dropped; splitTabs never
    // returns an empty list, so begin() + 1 stays in range.
    const auto header = splitTabs(lines.empty() ? std::string() : lines.front());
    g.m_languages.assign(header.begin() + 1, header.end());
    if (g.m_languages.empty())
        g.m_languages.emplace_back();
    for (std::size_t i = 1; i < lines.size(); ++i)
        g.m_rows.push_back(splitTabs(lines[i]));
    return g;
}

std::vector<std::string> TranslationGrid::toLines() const
{
    std::vector<std::string> out;
    out.reserve(m_rows.size() + 1);
    // The header always starts with kFrench, whatever the first field read was.
    std::string header = kFrench;
    for (const auto& l : m_languages)
        header += '\t' + l;
    out.push_back(std::move(header));
    for (const auto& row : m_rows) {
        if (row.empty() || trimSpaces(row[0]).empty())
            continue;
        std::string line = row[0];
        // The row is not empty here, so size() - 1 cannot wrap. With 2 languages, {"chat", "cat"}
        // gives "chat\tcat\t", and a 4-field row keeps all three of its columns.
        const std::size_t last = std::max(m_languages.size(), row.size() - 1);
        for (std::size_t c = 1; c <= last; ++c) {
            line += '\t';
            if (c < row.size())
                line += row[c];
        }
        out.push_back(std::move(line));
    }
    return out;
}

std::string TranslationGrid::cell(std::size_t row, std::size_t column) const
{
    if (row >= m_rows.size() || column >= m_rows[row].size())
        return {};
    return m_rows[row][column];
}

void TranslationGrid::setCell(std::size_t row, std::size_t column, const std::string& text)
{
    if (row >= m_rows.size())
        return;
    auto& r = m_rows[row];
    if (column >= r.size())
        r.resize(column + 1);
    r[column] = flattenCellText(text);
}

std::optional<TranslationGrid::Stored> TranslationGrid::store(const std::string& frenchTyped,
                                                              const std::string& translationTyped,
                                                              std::size_t column)
{
    if (column == 0)
        return std::nullopt;
    const std::string french = flattenCellText(frenchTyped);
    const std::string translation = flattenCellText(translationTyped);
    // The match compares flattened but untrimmed text. A matching row takes the translation even
    // when it is empty, which clears that cell.
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (!m_rows[r].empty() && m_rows[r][0] == french) {
            setCell(r, column, translation);
            return Stored{r, false};
        }
    const std::string f = trimSpaces(french);
    const std::string t = trimSpaces(translation);
    if (f.empty() || t.empty())
        return std::nullopt;
    // The new row is only column + 1 wide; toLines pads it out to the language count.
    std::vector<std::string> row(column + 1);
    row[0] = f;
    row[column] = t;
    m_rows.push_back(std::move(row));
    return Stored{m_rows.size() - 1, true};
}

}  // namespace shell
