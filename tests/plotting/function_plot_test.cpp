// The plotter's model: abscissae and labels, the memory of formulas, values against Python's
// math module, and the Fourier panel's formula and curve.
#include "plotting/function_plot.h"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using namespace plotting;

// Each case checks the row's abscissa and its label. Row j of R = 100 rows takes floor(100 (x1 (R
// - j + 1) + x2 (j - 1))) / (100 R), the same formula the Python script below uses. For -5..5 at
// row 2: -5·99 + 5·1 = -490, times 100 gives -49000, and -49000 / 10000 = -4.9. At row 100 the
// result is 4.9, one step short of x2.
TEST(FunctionPlot, AbscissaeAndLabels)
{
    struct Case {
        const char* what;
        double x1, x2;
        int row;
        double x, label;
    };
    const Case cases[] = {
        {"wide range, first row", -1000, 1000, 1, -1000, -1000},
        {"wide range, second row", -1000, 1000, 2, -980, -980},
        {"wide range, last row stops a step short", -1000, 1000, 100, 980, 980},
        {"-5..5, second row", -5, 5, 2, -4.9, -4.9},
        {"-5..5, zero", -5, 5, 51, 0, 0},
        {"-5..5, last row", -5, 5, 100, 4.9, 4.9},
        {"0.01..5, first row", 0.01, 5, 1, 0.01, 0.01},
        {"0.01..5, second row rounded down to 1/10000", 0.01, 5, 2, 0.0599, 0.06},
        {"-2.5..2, second row", -2.5, 2, 2, -2.455, -2.455},
        {"-2.5..2, third row", -2.5, 2, 3, -2.41, -2.41},
        // A range narrower than 1 rounds to the same share of its own width: 0,00001..0,00002
        // rounded every abscissa to 0 and drew f(0) flat.
        {"1E-5..2E-5, first row", 1e-5, 2e-5, 1, 1e-5, 1e-5},
        {"1E-5..2E-5, second row", 1e-5, 2e-5, 2, 1.01e-5, 1.01e-5},
        {"1E-5..2E-5, last row", 1e-5, 2e-5, 100, 1.99e-5, 1.99e-5},
        {"0..0,005, third row", 0, 0.005, 3, 0.0001, 0.0001},
        {"0..0,005, fourth row", 0, 0.005, 4, 0.00015, 0.00015},
        {"-0,5..0,5, second row", -0.5, 0.5, 2, -0.49, -0.49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double x = abscissa(c.x1, c.x2, kPlotRows, c.row);
        // The tolerance is relative with a floor of 1e-6 in the scale. For a wanted 0 it is 1e-18,
        // and for the 1E-5 ranges it is about 1e-17, so the tiny ranges must match almost exactly.
        EXPECT_NEAR(x, c.x, 1e-12 * std::max(std::abs(c.x), 1e-6));
        EXPECT_NEAR(rowLabelValue(x, kPlotRows, roundingFineness(c.x1, c.x2)), c.label, 1e-12 * std::max(std::abs(c.label), 1e-6));
    }
}

// A range near the largest doubles: every row has a finite abscissa and label, in order from
// one end to the other, and a curve's values there (the rounding to hundredths of a row would
// overflow into infinite rows plotted at an infinite x).
TEST(FunctionPlot, RangeNearTheLargestDoublesKeepsFiniteRows)
{
    // At 1.7e308 even x1·99 exceeds the largest double (about 1.8e308), so working the formula
    // literally would give infinities. The test wants finite, strictly rising abscissae and
    // labels, and it begins exactly at -end.
    for (const double end : {1e306, 1.7e308}) {
        SCOPED_TRACE(end);
        FormulaMemory m;
        m.remember("x");
        const PlotGrid g = plotFormulas(m, -end, end, kPlotRows, '.');
        ASSERT_EQ(g.xs.size(), static_cast<std::size_t>(kPlotRows));
        EXPECT_EQ(g.xs.front(), -end);
        for (int j = 0; j < kPlotRows; ++j) {
            SCOPED_TRACE(j);
            const auto k = static_cast<std::size_t>(j);
            ASSERT_TRUE(std::isfinite(g.xs[k]));
            ASSERT_TRUE(std::isfinite(g.labels[k]));
            if (j > 0) {
                EXPECT_GT(g.xs[k], g.xs[k - 1]);
            }
            ASSERT_TRUE(g.columns[0][k].has_value());
            // The single formula "x" must give back the row's own abscissa, to a relative 1e-14.
            EXPECT_NEAR(*g.columns[0][k], g.xs[k], 1e-14 * std::fabs(g.xs[k]));
        }
    }
}

TEST(FunctionPlot, MemoryKeepsExactTextsOnceInOrderUpToOneHundred)
{
    FormulaMemory m;
    EXPECT_TRUE(m.remember("sin(x)"));
    EXPECT_TRUE(m.remember("sin(x)"));  // already there: kept once
    EXPECT_TRUE(m.remember("Sin(x)"));  // case counts
    EXPECT_FALSE(m.remember(""));       // empty never stored
    EXPECT_EQ(m.formulas(), (std::vector<std::string>{"sin(x)", "Sin(x)"}));
    // The memory already holds 2 formulas, so only x+0 to x+97 fit before it reaches 100. Index 99
    // is therefore "x+97", and x+98 and x+99 are refused.
    for (int i = 0; i < 200; ++i)
        m.remember("x+" + std::to_string(i));
    ASSERT_EQ(m.size(), 100u);
    EXPECT_EQ(m.formulas()[99], "x+97");
    // When the memory is full, a new text returns false, but a text already present still returns
    // true.
    EXPECT_FALSE(m.remember("x*x"));
    EXPECT_TRUE(m.remember("x+5"));  // present: still "in the memory"
    // assign keeps the first copy of each text in order and drops empty ones.
    m.assign({"b", "", "a", "b"});
    EXPECT_EQ(m.formulas(), (std::vector<std::string>{"b", "a"}));
    m.clear();
    EXPECT_EQ(m.size(), 0u);
}

TEST(FunctionPlot, FailingPointsAreEmptyCellsAndUnreadableRangesDrawNothing)
{
    FormulaMemory m;
    m.remember("1/x");
    m.remember("log(x)");
    m.remember("abc");
    const PlotGrid g = plotFormulas(m, -5.0, 5.0, kPlotRows, '.');
    ASSERT_EQ(g.columns.size(), 3u);
    for (int j = 0; j < kPlotRows; ++j) {
        SCOPED_TRACE(j);
        // With j counted from 0, row 51 (j = 50) is x = 0. Only 1/x fails there, while log fails
        // at every x <= 0, that is at j <= 50. The unknown text "abc" gives no value at any row.
        EXPECT_EQ(g.columns[0][j].has_value(), j != 50);  // 1/0 at row 51
        EXPECT_EQ(g.columns[1][j].has_value(), j > 50);   // log of x <= 0
        EXPECT_FALSE(g.columns[2][j].has_value());
    }
    // Row 50 is x = (-5·51 + 5·49)/10 = -0.1, so 1/x is -10.
    EXPECT_NEAR(*g.columns[0][49], 1 / -0.1, 1e-12);

    // An unreadable start (nullopt) gives no abscissae, but still one column per remembered
    // formula, each with no values.
    const PlotGrid none = plotFormulas(m, std::nullopt, 5.0, kPlotRows, '.');
    ASSERT_EQ(none.columns.size(), 3u);
    EXPECT_TRUE(none.xs.empty());
    for (const auto& column : none.columns)
        for (const auto& cell : column)
            EXPECT_FALSE(cell.has_value());
}

// The seven examples over their own ranges, the same abscissae computed by Python and the
// formulas evaluated by its math module ("^" is "**": 3*x^3 is 3x³).
TEST(FunctionPlot, ValuesMatchPythonMath)
{
    struct Example {
        const char* ours;
        const char* python;
        double x1, x2;
    };
    const Example examples[] = {
        {"sin(x)+sin(sqrt(2)*x)", "math.sin(x)+math.sin(math.sqrt(2)*x)", -9, 15},
        {"1/x", "1/x", -5, 5},
        {"sin(x)", "math.sin(x)", -5, 5},
        {"log(x)", "math.log(x)", 0.01, 5},
        {"(3*x^3)+(2*x^2)-(5*x)+3", "(3*x**3)+(2*x**2)-(5*x)+3", -2.5, 2},
        {"(1/x) + (7*x +2) +(5*sin(x*4))", "(1/x)+(7*x+2)+(5*math.sin(x*4))", -3, 3},
        {"exp(-(x^2))", "math.exp(-(x**2))", -3, 3},
    };
    // The script reads "x1 x2 expr" lines, and split(' ', 2) leaves any spaces inside the
    // expression intact. It prints the repr of each of the 100 values, or '-' where Python raises
    // ZeroDivisionError or ValueError, such as 1/0 or log of 0.
    const std::string script = R"(import sys, math
for line in sys.stdin:
    x1, x2, expr = line.rstrip('\n').split(' ', 2)
    x1, x2, R = float(x1), float(x2), 100
    out = []
    for j in range(1, R + 1):
        x = math.floor(100 * (x1 * (R - j + 1) + x2 * (j - 1))) / (100 * R)
        try:
            out.append(repr(eval(expr)))
        except (ZeroDivisionError, ValueError):
            out.append('-')
    print(' '.join(out))
)";
    std::vector<std::string> input;
    for (const Example& e : examples) {
        std::ostringstream line;
        // Seventeen significant digits carry each double to Python without rounding, so both sides
        // start from the same x1 and x2.
        line.precision(17);
        line << e.x1 << ' ' << e.x2 << ' ' << e.python;
        input.push_back(line.str());
    }
    // The input lines are built before the check, so the test is skipped only after they exist,
    // and only when python3 is missing.
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto lines = reftool::runPython(script, input);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), std::size(examples));
    for (std::size_t i = 0; i < std::size(examples); ++i) {
        SCOPED_TRACE(examples[i].ours);
        FormulaMemory m;
        m.remember(examples[i].ours);
        const PlotGrid g = plotFormulas(m, examples[i].x1, examples[i].x2, kPlotRows, '.');
        std::istringstream values((*lines)[i]);
        for (int j = 0; j < kPlotRows; ++j) {
            std::string v;
            values >> v;
            const auto& cell = g.columns[0][static_cast<std::size_t>(j)];
            // A '-' from Python must be an empty cell here. Every other row needs a value within a
            // relative 1e-12.
            if (v == "-") {
                EXPECT_FALSE(cell.has_value()) << "row " << j + 1;
            } else {
                ASSERT_TRUE(cell.has_value()) << "row " << j + 1;
                const double want = std::stod(v);
                EXPECT_NEAR(*cell, want, 1e-12 * std::max(1.0, std::fabs(want))) << "row " << j + 1;
            }
        }
    }
}

TEST(FunctionPlot, FourierFormulaAndCurve)
{
    FourierCoefficients c;
    // With every coefficient at zero, the formula is the text "0" and the value is 0 at any x.
    EXPECT_EQ(fourierFormula(c), "0");
    EXPECT_EQ(fourierValue(c, 1.3), 0);

    c.a[0] = 0.5;
    c.a[1] = 1;
    c.b[2] = -0.3;
    const std::string text = fourierFormula(c);
    // Zero coefficients leave out their terms. a[0] is written bare, and harmonic 1 is written as
    // cos(x) rather than cos(1*x).
    EXPECT_EQ(text, "0.5+(1*cos(x))+(-0.3*sin(2*x))");
    for (double x : {-10.0, -3.2, 0.0, 1.0, 9.8})
        EXPECT_NEAR(fourierValue(c, x), 0.5 + std::cos(x) - 0.3 * std::sin(2 * x), 1e-15);

    // The remembered formula reads under a decimal comma and gives the same curve.
    FormulaMemory m;
    m.remember(text);
    // Every row must have a value, because the Fourier text parses with no failing points over
    // -10..10.
    const PlotGrid g = plotFormulas(m, -10.0, 10.0, kPlotRows, ',');
    for (int j = 0; j < kPlotRows; ++j) {
        ASSERT_TRUE(g.columns[0][static_cast<std::size_t>(j)].has_value());
        EXPECT_NEAR(*g.columns[0][static_cast<std::size_t>(j)], fourierValue(c, g.xs[static_cast<std::size_t>(j)]),
                    1e-12);
    }

    c.a[6] = -5;
    c.b[6] = 5;
    // Within one harmonic, the cosine term comes before the sine, and index 6 is still included.
    EXPECT_EQ(fourierFormula(c), "0.5+(1*cos(x))+(-0.3*sin(2*x))+(-5*cos(6*x))+(5*sin(6*x))");
}

TEST(FunctionPlot, FourierAbscissaeStepByATenthOfTheRangeOverRows)
{
    // Over -10..10 with 100 rows, the rows step by 0.2: row 0 is -10, row 1 is -9.8 and the last
    // is -10 + 99·0.2 = 9.8.
    const std::vector<double> xs = fourierAbscissae(-10, 10, kPlotRows);
    ASSERT_EQ(xs.size(), 100u);
    EXPECT_DOUBLE_EQ(xs.front(), -10);
    EXPECT_NEAR(xs[1], -9.8, 1e-12);
    EXPECT_NEAR(xs.back(), 9.8, 1e-9);
}

}  // namespace
