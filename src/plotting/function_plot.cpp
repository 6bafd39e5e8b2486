/*
 * Holds the formula memory with formulas parsed lazily, and derives the grid's abscissae and row
 * labels with a rounding fineness that follows the range's width. It evaluates every remembered
 * formula on that grid and also builds the Fourier panel's formula text, values and abscissae.
 * plotFormulas reads the parsed forms through FormulaMemory, which discards them all when the
 * decimal separator changes.
 */
#include "plotting/function_plot.h"

#include <algorithm>
#include <cmath>

#include "platform/numtext.h"

namespace plotting {

bool FormulaMemory::remember(const std::string& t)
{
    if (t.empty())
        return false;
    // A text that is already stored counts as remembered, even when the memory is full.
    if (std::find(m_texts.begin(), m_texts.end(), t) != m_texts.end())
        return true;
    if (m_texts.size() >= static_cast<std::size_t>(kFormulaSlots))
        return false;
    m_texts.push_back(t);
    // Adds an empty parse slot so that m_parsed keeps the length of m_texts. parsed fills the slot
    // on first use.
    m_parsed.emplace_back();
    return true;
}

void FormulaMemory::clear()
{
    m_texts.clear();
    m_parsed.clear();
}

void FormulaMemory::assign(const std::vector<std::string>& texts)
{
    clear();
    for (const std::string& t : texts)
        remember(t);
}

const mathlib::FormulaFx& FormulaMemory::parsed(std::size_t i, char decimalSep) const
{
    // A change of separator drops every cached parse, because each one was made with the old
    // separator.
    if (decimalSep != m_parsedSep) {
        for (auto& p : m_parsed)
            p.reset();
        m_parsedSep = decimalSep;
    }
    // i must be below size(); the index is not checked here.
    if (!m_parsed[i])
        m_parsed[i].emplace(m_texts[i], decimalSep);
    return *m_parsed[i];
}

double roundingFineness(double x1, double x2)
{
    const double span = std::abs(x2 - x1);
    if (!(span > 0) || !(span < 1))
        return 1;
    // The negated tests send a zero or NaN span to 1. Example: a span of 0.00003 has log10 about
    // -4.5, floor -5, giving fineness 1e5.
    return std::pow(10.0, -std::floor(std::log10(span)));
}

double abscissa(double x1, double x2, int rows, int j)
{
    const double fine = roundingFineness(x1, x2);
    // Example: x1 = 0, x2 = 1, 100 rows and j = 51 give fineness 1 and scaled = 100·(0·50 + 1·50)
    // = 5000, so the abscissa is 5000/10000 = 0.5.
    const double scaled = 100.0 * fine * (x1 * (rows - j + 1) + x2 * (j - 1));
    if (std::isfinite(scaled))
        return std::floor(scaled) / (100.0 * rows * fine);
    // Near the largest doubles the sum overflows, while a hundredth of a row is far below their
    // spacing: the point between the ends as it is, never an infinite abscissa.
    const double f = static_cast<double>(j - 1) / rows;
    return x1 * (1 - f) + x2 * f;
}

double rowLabelValue(double x, int rows, double fineness)
{
    const double scaled = 10.0 * rows * fineness * x;
    if (!std::isfinite(scaled))
        return x;  // a tenth of a row is far below the doubles' spacing there
    // Adding 0.49 before the floor rounds a fraction up only above .51. Example with 100 rows: x =
    // 0.2576 gives floor(258.09) = 258, so the label is 0.258, while x = 0.2575 gives 0.257.
    return std::floor(0.49 + scaled) / (10.0 * rows * fineness);
}

PlotGrid plotFormulas(const FormulaMemory& memory, std::optional<double> x1, std::optional<double> x2, int rows,
                      char decimalSep)
{
    PlotGrid g;
    const bool ranged = x1 && x2 && rows > 0;
    if (ranged) {
        const double fine = roundingFineness(*x1, *x2);
        for (int j = 1; j <= rows; ++j) {
            g.xs.push_back(abscissa(*x1, *x2, rows, j));
            g.labels.push_back(rowLabelValue(g.xs.back(), rows, fine));
        }
    }
    // Columns are sized even without a range, so each remembered formula still gets a column of
    // empty cells. A negative row count gives empty columns.
    g.columns.assign(memory.size(), std::vector<std::optional<double>>(static_cast<std::size_t>(std::max(rows, 0))));
    if (!ranged)
        return g;
    for (std::size_t k = 0; k < memory.size(); ++k) {
        const mathlib::FormulaFx& f = memory.parsed(k, decimalSep);
        for (std::size_t j = 0; j < g.xs.size(); ++j) {
            const mathlib::EvalResult r = f(g.xs[j]);
            // Failed evaluations and results that are infinite or NaN leave the cell empty.
            if (r.ok && std::isfinite(r.value))
                g.columns[k][j] = r.value;
        }
    }
    return g;
}

std::string fourierFormula(const FourierCoefficients& c)
{
    static const char* const kCos[7] = {"", "*cos(x))", "*cos(2*x))", "*cos(3*x))", "*cos(4*x))", "*cos(5*x))",
                                        "*cos(6*x))"};
    static const char* const kSin[7] = {"", "*sin(x))", "*sin(2*x))", "*sin(3*x))", "*sin(4*x))", "*sin(5*x))",
                                        "*sin(6*x))"};
    // Numbers are always written with '.' as the separator. Each term closes its own parenthesis
    // through the table's suffix.
    std::string t = platform::formatNumber(c.a[0], '.');
    for (int k = 1; k <= 6; ++k) {
        if (c.a[static_cast<std::size_t>(k)] != 0)
            t += "+(" + platform::formatNumber(c.a[static_cast<std::size_t>(k)], '.') + kCos[k];
        if (c.b[static_cast<std::size_t>(k)] != 0)
            t += "+(" + platform::formatNumber(c.b[static_cast<std::size_t>(k)], '.') + kSin[k];
    }
    return t;
}

double fourierValue(const FourierCoefficients& c, double x)
{
    double s = c.a[0];
    for (int k = 1; k <= 6; ++k)
        s += c.a[static_cast<std::size_t>(k)] * std::cos(k * x) + c.b[static_cast<std::size_t>(k)] * std::sin(k * x);
    return s;
}

std::vector<double> fourierAbscissae(double x1, double x2, int rows)
{
    std::vector<double> xs;
    if (rows <= 0)
        return xs;
    // The step is truncated to whole tenths of the range before dividing by the rows. Example: x1
    // = 0, x2 = 3.14159 and 100 rows give floor(31.4159) = 31, so the step is 0.031.
    const double step = std::floor(10.0 * (x2 - x1)) / (10.0 * rows);
    // Starting one step below x1 lets the loop add the step first, so the first abscissa is x1.
    double x = x1 - step;
    for (int j = 1; j <= rows; ++j) {
        x += step;
        xs.push_back(x);
    }
    return xs;
}

}  // namespace plotting
