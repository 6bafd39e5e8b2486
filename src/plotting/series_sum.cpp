#include "plotting/series_sum.h"

#include <cctype>
#include <cmath>

#include "mathlib/number_helpers.h"
#include "platform/numtext.h"

namespace plotting {

namespace {

bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

void replaceAll(std::string& s, std::string_view from, std::string_view to)
{
    std::size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
}

// n! as text the evaluator reads: 6,402373705728E+15 becomes (6,402373705728*(10^15)).
std::string factorialText(double n, char sep)
{
    std::string f = platform::formatNumber(mathlib::fact(n), sep);
    if (f.find('E') != std::string::npos) {
        replaceAll(f, "E+", "*(10^");
        replaceAll(f, "E-", "/(10^");
        replaceAll(f, "E", "*(10^");
        f += ")";
    }
    return "(" + f + ")";
}

// The term with n written in: "N!" as n!, every free N as (n).
std::string termAt(std::string_view term, double n, char decimalSep)
{
    std::string t(term);
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // "£" is two bytes in UTF-8; mark into a one-byte stand-in first.
    constexpr char kMark = '\x01';
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != 'N')
            continue;
        const bool leftFree = i == 0 || !isLetter(t[i - 1]);
        const bool rightFree = i + 1 == t.size() || !isLetter(t[i + 1]);
        if (leftFree && rightFree)
            t[i] = kMark;
    }
    replaceAll(t, std::string{kMark, '!'}, factorialText(n, decimalSep));
    replaceAll(t, std::string{kMark}, "(" + platform::formatNumber(n, decimalSep) + ")");
    return t;
}

}  // namespace

mathlib::EvalResult evaluaten(std::string_view term, double n, char decimalSep)
{
    return mathlib::evalue(termAt(term, n, decimalSep), decimalSep);
}

bool seriesTermValid(std::string_view term, char decimalSep)
{
    if (term.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return false;
    return mathlib::FormulaFx(termAt(term, 1, decimalSep), decimalSep).valid();
}

bool seriesTermConstant(std::string_view term, char decimalSep)
{
    // No free N: the text is the same at every index (2 and 3 differ for both N and N!).
    const std::string at2 = termAt(term, 2, decimalSep);
    return at2 == termAt(term, 3, decimalSep) && mathlib::FormulaFx(at2, decimalSep).constant();
}

SeriesSum::SeriesSum(std::string term, double firstIndex, double lastIndex, char decimalSep)
    : m_term(std::move(term)), m_i(firstIndex), m_last(lastIndex), m_sep(decimalSep)
{
    const mathlib::EvalResult r = evaluaten(m_term, m_last, m_sep);
    m_atLastFailed = !(r.ok && std::isfinite(r.value));
    m_atLast = m_atLastFailed ? 0 : r.value;
    m_b = m_atLast;
    m_done = !(m_i <= m_last);
    if (!m_done && seriesTermConstant(m_term, m_sep)) {
        // Every term is the one at the last index: the sum is their count times it, at once.
        m_done = true;
        if (m_atLastFailed) {
            m_undefined = true;
            return;
        }
        const double count = std::floor(m_last - m_i) + 1;
        m_sum = count * m_atLast;
        m_added = true;
        m_i += count;
    }
}

bool SeriesSum::step()
{
    if (m_done)
        return false;
    const double prev = m_b;
    const mathlib::EvalResult r = evaluaten(m_term, m_i, m_sep);
    if (!(r.ok && std::isfinite(r.value))) {
        // A term with no value leaves the sum without one.
        m_undefined = true;
        m_done = true;
        return false;
    }
    m_b = r.value;
    if (m_i > 10 && std::fabs(m_b) > std::fabs(prev)) {
        m_diverged = true;
        m_done = true;
        return false;
    }
    m_sum += m_b;
    m_added = true;
    m_i += 1;
    // An index too large to move on ends the sum too.
    if (!(m_i <= m_last) || m_i + 1 == m_i)
        m_done = true;
    return !m_done;
}

}  // namespace plotting
