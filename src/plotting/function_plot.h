// The function plotter's model: the memory of formulas, the abscissae and labels of the grid,
// the values of every remembered formula, and the Fourier-series panel's formula and curve.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "mathlib/eval_formules.h"

namespace plotting {

inline constexpr int kFormulaSlots = 100;
inline constexpr int kPlotRows = 100;

// Up to 100 formula texts, kept exactly as typed (sin(x) and Sin(x) are two), in the order
// they came, each once. Each is parsed once for plotting.
class FormulaMemory {
public:
    // Stores t unless it is empty, already there, or the memory is full.
    // True when t is in the memory afterwards.
    bool remember(const std::string& t);
    void clear();
    // Replaces the whole memory (empty and repeated texts skipped, the first 100 kept).
    void assign(const std::vector<std::string>& texts);

    const std::vector<std::string>& formulas() const { return m_texts; }
    std::size_t size() const { return m_texts.size(); }

    // The parsed form of formula i for the given decimal separator.
    const mathlib::FormulaFx& parsed(std::size_t i, char decimalSep) const;

private:
    std::vector<std::string> m_texts;
    mutable std::vector<std::optional<mathlib::FormulaFx>> m_parsed;
    mutable char m_parsedSep = '.';
};

// How much finer than the plain rounding a range's abscissae and labels round: 1 for a range
// 1 wide or more; for a narrower one the power of ten that makes it 1 to 10 wide (a range of
// 0,00001 rounds to 1E-5 of the plain units, not every abscissa to 0).
double roundingFineness(double x1, double x2);

// Abscissa of row j (1..rows): x1 + (j - 1)(x2 - x1)/rows, rounded down to a multiple of
// 1/(100 rows fineness) (not rounded where that would overflow, near the largest doubles).
double abscissa(double x1, double x2, int rows, int j);

// The row label's value: x rounded to 1/(10 rows fineness), fractions from .51 going up (x
// itself where that would overflow).
double rowLabelValue(double x, int rows, double fineness = 1);

struct PlotGrid {
    std::vector<double> xs;      // per row
    std::vector<double> labels;  // per row
    // Per remembered formula, per row: the value, empty where the evaluation fails.
    std::vector<std::vector<std::optional<double>>> columns;
};

// Every remembered formula over x1..x2. With no range (x1 or x2 unreadable) every cell is
// empty and the rows carry no abscissa.
PlotGrid plotFormulas(const FormulaMemory& memory, std::optional<double> x1, std::optional<double> x2,
                      int rows, char decimalSep);

// The Fourier panel: a0..a6 and b1..b6 (b[0] unused), each from -5 to 5 by 0.1.
struct FourierCoefficients {
    std::array<double, 7> a{};
    std::array<double, 7> b{};
};

// "0.5+(1*cos(x))+(-0.3*sin(2*x))": a0, then each non-zero a_k and b_k term in order, with
// "." as decimal separator.
std::string fourierFormula(const FourierCoefficients& c);

// a0 + sum of a_k cos(kx) + b_k sin(kx).
double fourierValue(const FourierCoefficients& c, double x);

// The panel's abscissae: from x1 by Int(10 (x2 - x1)) / (10 rows), one per row.
std::vector<double> fourierAbscissae(double x1, double x2, int rows);

}  // namespace plotting
