#include "graphics/css_reader.h"

#include <algorithm>
#include <cctype>

#include "graphics/css_writer.h"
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

// A piece of a line: text, or a brace outside quotes and comments, or a semicolon outside
// quotes, comments and parentheses.
enum class Mark { Text, Open, Close, Semicolon };

struct Piece {
    Mark mark;
    std::string text;
};

struct CutLine {
    std::vector<Piece> pieces;
    bool openQuote = false;  // a quote runs to the end of the line
};

// Cuts a line into pieces. Comments are left out; one still open at the end of the line goes
// on in the next (`inComment`). A quote runs to its closing quote or to the end of the line;
// parentheses hold until their ")", the next brace or the end of the line.
CutLine cutLine(std::string_view line, bool& inComment)
{
    CutLine cut;
    std::vector<Piece>& pieces = cut.pieces;
    std::string text;
    auto flush = [&] {
        if (!text.empty())
            pieces.push_back({Mark::Text, std::move(text)});
        text.clear();
    };
    int parens = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (inComment) {
            const auto end = line.find("*/", i);
            if (end == std::string_view::npos)
                break;
            inComment = false;
            i = end + 2;
            if (text.ends_with(' '))
                while (i < line.size() && line[i] == ' ')
                    ++i;
            continue;
        }
        const char c = line[i];
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
            // A comment parts the texts around it, as one blank.
            if (!text.empty() && !text.ends_with(' '))
                text += ' ';
            inComment = true;
            i += 2;
        } else if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < line.size() && line[j] != c)
                j += line[j] == '\\' ? 2 : 1;
            cut.openQuote = j >= line.size();
            j = std::min(j + 1, line.size());
            text.append(line.substr(i, j - i));
            i = j;
        } else if (c == '\\') {
            text.append(line.substr(i, std::min<std::size_t>(2, line.size() - i)));
            i += 2;
        } else if (c == '{' || c == '}') {
            flush();
            pieces.push_back({c == '{' ? Mark::Open : Mark::Close, {}});
            parens = 0;
            ++i;
        } else if (c == ';' && parens == 0) {
            flush();
            pieces.push_back({Mark::Semicolon, {}});
            ++i;
        } else {
            if (c == '(')
                ++parens;
            else if (c == ')' && parens > 0)
                --parens;
            text += c;
            ++i;
        }
    }
    flush();
    return cut;
}

// Reads the pieces line by line into styles. Outside braces, the text before a "{" is the
// selector of its block; a line of text without "{" is a selector of its own, unless it ends
// with "," (a selector list going on in the next line); a "{" without text before it opens the
// block of the last style read. Inside a block, ";", "}" and the end of a line end a
// declaration, unless the line ends with ":" or ",". A block inside a block is skipped.
class SheetReader {
public:
    bool line(const CutLine& cut)
    {
        for (const Piece& piece : cut.pieces)
            if (!take(piece))
                return false;
        return endOfLine(cut.openQuote);
    }

    bool end()
    {
        if (m_depth == 0)
            return selector(m_pending);
        if (m_depth == 1)
            declaration();
        return true;
    }

    CssReadResult result;

private:
    bool take(const Piece& piece)
    {
        if (m_depth > 1) {
            if (piece.mark == Mark::Open)
                ++m_depth;
            else if (piece.mark == Mark::Close)
                --m_depth;
            return true;
        }
        switch (piece.mark) {
        case Mark::Text: {
            std::string_view text = piece.text;
            // One blank where a line break or a comment left two.
            while (m_pending.ends_with(' ') && text.starts_with(' '))
                text.remove_prefix(1);
            m_pending += text;
            break;
        }
        case Mark::Semicolon:
            if (m_depth == 1)
                declaration();
            else if (trim(m_pending).starts_with('@'))
                m_pending.clear();  // a statement such as @import or @charset: no style
            else
                m_pending += ';';
            break;
        case Mark::Open:
            if (m_depth == 0) {
                const std::string name = trim(m_pending);
                m_pending.clear();
                if (!name.empty() && !selector(name))
                    return false;
                m_owner = result.styles.empty() ? -1 : static_cast<int>(result.styles.size()) - 1;
            } else {
                m_pending.clear();  // the text before a block inside a block
            }
            ++m_depth;
            break;
        case Mark::Close:
            if (m_depth == 1)
                declaration();
            else
                m_pending.clear();  // a "}" with no block open
            m_depth = std::max(0, m_depth - 1);
            break;
        }
        return true;
    }

    // A text that goes on in the next line is joined to it with one blank; one whose quote
    // was left open does not, since on one line the quote would end elsewhere.
    bool endOfLine(bool openQuote)
    {
        if (m_depth > 1)
            return true;
        const std::string t = trim(m_pending);
        const bool goesOn = m_depth == 1 ? t.ends_with(':') || t.ends_with(',') : t.ends_with(',');
        if (goesOn && !openQuote) {
            m_pending = t + ' ';
            return true;
        }
        if (m_depth == 1) {
            declaration();
            return true;
        }
        m_pending.clear();
        return selector(t);
    }

    // A style named `name`; false past kMaxStyles.
    bool selector(const std::string& name)
    {
        if (trim(name).empty())
            return true;
        if (result.styles.size() == static_cast<std::size_t>(kMaxStyles)) {
            result.error = CssReadError::TooManyStyles;
            return false;
        }
        style_css s;
        s.nom = trim(name);
        result.styles.push_back(std::move(s));
        return true;
    }

    void declaration()
    {
        if (m_owner >= 0 && !trim(m_pending).empty())
            rempl(m_pending, result.styles[static_cast<std::size_t>(m_owner)]);
        m_pending.clear();
    }

    int m_depth = 0;
    int m_owner = -1;  // the style the open block fills
    std::string m_pending;
};

}  // namespace

void rempl(const std::string& line, style_css& style)
{
    std::string decl = line;
    std::erase_if(decl, [](char c) { return c == '{' || c == '}'; });
    const auto colon = decl.find(':');
    if (colon == std::string::npos)
        return;
    const std::string name = lower(trim(std::string_view(decl).substr(0, colon)));
    std::string value = trim(std::string_view(decl).substr(colon + 1));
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
        // As the writer joins it, so that "0 px" and "0px" read alike.
        if (sticksToValue(unit)) {
            value += unit;
            unit.clear();
        }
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
    SheetReader reader;
    bool inComment = false;
    for (std::string line : lines) {
        std::replace(line.begin(), line.end(), '\t', ' ');
        if (!reader.line(cutLine(line, inComment)))
            return std::move(reader.result);
    }
    reader.end();
    return std::move(reader.result);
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
