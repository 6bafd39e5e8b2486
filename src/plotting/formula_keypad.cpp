/*
 * Keeps the formula text together with the tokens that built it. key appends to both; function
 * replaces the text with the shown text plus the name; backspace drops one token and rebuilds the
 * text from the remaining tokens only, so shown text that was never a token is lost.
 */
#include "plotting/formula_keypad.h"

namespace plotting {

const std::vector<std::string>& keypadFunctionNames(bool withFactorial)
{
    static const std::vector<std::string> plotter = {
        "sin",      "cos",       "tan",       "exp",     "log",     "atn",    "abs",    "sgn",
        "sqr",      "rnd",       "int",       "arccos",  "arccosec", "arccotan", "arcsec", "arcsin",
        "cosec",    "cotan",     "harccos",   "harccosec", "harccotan", "harcsec", "harcsin", "harctan",
        "hcos",     "hcosec",    "hcotan",    "hsec",    "hsin",    "htan",   "sec"};
    // Built once from a copy of the plotter list, so both lists hold the same names and the series
    // list differs only by the added f! at its end.
    static const std::vector<std::string> series = [] {
        std::vector<std::string> v = plotter;
        v.push_back("f!");
        return v;
    }();
    return withFactorial ? series : plotter;
}

std::string FormulaKeypad::key(const std::string& token)
{
    m_tokens.push_back(token);
    m_text += token;
    return m_text;
}

std::string FormulaKeypad::function(const std::string& name, const std::string& shownText)
{
    m_tokens.push_back(name);
    m_text = shownText + name;
    return m_text;
}

std::string FormulaKeypad::backspace()
{
    if (!m_tokens.empty())
        m_tokens.pop_back();
    m_text.clear();
    for (const std::string& t : m_tokens)
        m_text += t;
    return m_text;
}

void FormulaKeypad::reset()
{
    m_text.clear();
    m_tokens.clear();
}

}  // namespace plotting
