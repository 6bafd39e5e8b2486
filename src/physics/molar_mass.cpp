#include "physics/molar_mass.h"

#include <array>
#include <cmath>

#include "physics/periodic_table.h"
#include "platform/numtext.h"
#include "platform/text_util.h"

namespace physics {

namespace {

using Counts = std::array<double, kCellCount>;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    // Adds the atoms of one part (between two dots) to `counts`.
    bool part(Counts& counts)
    {
        double coefficient = 1;
        if (!atEnd() && isDigit(peek())) {
            coefficient = number();
            // A coefficient of 0 is no coefficient: its digits stand where a symbol should.
            if (coefficient == 0)
                return false;
        }
        Counts inner{};
        if (!groups(inner, 0))
            return false;
        if (!atEnd())
            return false;  // a ")" without its "("
        for (std::size_t e = 0; e < inner.size(); ++e)
            counts[e] += coefficient * inner[e];
        return true;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return m_text[m_pos]; }

    double number()
    {
        double n = 0;
        while (!atEnd() && isDigit(peek()))
            n = n * 10 + (m_text[m_pos++] - '0');
        return n;
    }

    // A count after a symbol or a ")": 1 when absent. A written 0 names no atom; the callers
    // refuse it, as a coefficient of 0.
    double count()
    {
        if (atEnd() || !isDigit(peek()))
            return 1;
        return number();
    }

    // group* up to the end of the text or a ")" (left for the caller).
    bool groups(Counts& counts, int depth)
    {
        while (!atEnd() && peek() != ')') {
            if (peek() == '(') {
                ++m_pos;
                Counts inner{};
                if (depth > 100 || !groups(inner, depth + 1) || atEnd() || peek() != ')')
                    return false;
                ++m_pos;
                const double n = count();
                if (n == 0)
                    return false;
                for (std::size_t e = 0; e < inner.size(); ++e)
                    counts[e] += n * inner[e];
                continue;
            }
            const int e = symbol();
            if (e < 0)
                return false;
            const double n = count();
            if (n == 0)
                return false;
            counts[static_cast<std::size_t>(e)] += n;
        }
        return true;
    }

    // The element whose symbol starts here (two letters first), consumed; -1 when none.
    int symbol()
    {
        for (std::size_t len : {std::size_t{2}, std::size_t{1}}) {
            if (m_pos + len > m_text.size())
                continue;
            const std::string_view s = m_text.substr(m_pos, len);
            for (int e = 0; e < kCellCount; ++e)
                if (hasCell(e) && s == cellSymbol(e)) {
                    m_pos += len;
                    return e;
                }
        }
        return -1;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

}  // namespace

std::optional<MolarMass> molarMass(std::string_view formula)
{
    Counts counts{};
    std::size_t start = 0;
    while (start <= formula.size()) {
        const std::size_t dot = formula.find('.', start);
        const std::string_view part = formula.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!Parser(part).part(counts))
            return std::nullopt;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    MolarMass m;
    for (int e = 0; e < kCellCount; ++e) {
        const double n = counts[static_cast<std::size_t>(e)];
        if (n == 0)
            continue;
        const double mass = cellMass(e) * n;
        m.lines.push_back({e, n, mass});
        m.total += mass;
    }
    // A formula that names no element weighs nothing: no share can be given of it.
    if (m.lines.empty() || !std::isfinite(m.total))
        return std::nullopt;
    return m;
}

std::string molarMassText(const MolarMass& m, char sep, std::string_view totalWord)
{
    std::string text;
    for (const MolarMassLine& line : m.lines) {
        text += cellSymbol(line.element);
        text += '\t' + platform::formatNumber(line.count, sep);
        text += '\t' + platform::formatFixed(line.mass * 100 / m.total, 1, sep) + '%';
        text += '\t' + platform::formatNumber(line.mass, sep) + "\r\n";
    }
    text += std::string(totalWord) + "\t\t\t" + platform::formatNumber(m.total, sep);
    return text;
}

bool FormulaHistory::add(std::string_view formula)
{
    const std::string f = platform::trimSpaces(formula);
    if (f.empty())
        return false;
    for (const std::string& entry : m_entries)
        if (platform::trimSpaces(entry) == f)
            return false;
    m_entries.push_back(f);
    return true;
}

std::vector<std::string> FormulaHistory::fileLines() const
{
    std::vector<std::string> lines;
    for (const std::string& entry : m_entries)
        if (!platform::trimSpaces(entry).empty())
            lines.push_back(entry);
    return lines;
}

}  // namespace physics
