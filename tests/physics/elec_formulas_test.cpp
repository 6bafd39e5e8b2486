// Electricity and radio formulas: each one against its textbook form in SI units, the feeder
// against Python's cmath, the chained results, failures and the display rounding.
#include "physics/elec_formulas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using physics::ElecTexts;
using cd = std::complex<double>;
constexpr double pi = std::numbers::pi;
constexpr double kMu = 1e-6, kPico = 1e-12, kNano = 1e-9, kMega = 1e6, kKilo = 1e3;

ElecTexts texts(std::initializer_list<double> values)
{
    ElecTexts t;
    std::size_t i = 0;
    for (double v : values) {
        std::ostringstream s;
        s.precision(17);
        s << v;
        t[i++] = s.str();
    }
    return t;
}

ElecTexts compute(int k, const ElecTexts& in, char sep = '.')
{
    ElecTexts out;
    physics::computeElec(k, in, out, sep);
    return out;
}

struct Row {
    int k;
    std::vector<double> inputs;
    std::vector<double> expected;
    double relTol;  // the formulas' rounded constants (25330, 159155, 0.197...) set it
};

double henry(double uH) { return uH * kMu; }
double farad(double pF) { return pF * kPico; }
double omega(double mhz) { return 2 * pi * mhz * kMega; }

// Expected values from the usual forms, in SI units, then in the formula's units.
std::vector<Row> textbookRows()
{
    const double f = 7.1, l = 10, c = 150, r = 2.2;
    const double w = omega(f), xl = w * henry(l), xc = 1 / (w * farad(c));
    const cd zlr(r, xl), zc(0, -xc);
    const cd series = cd(r, xl - xc);
    const cd tank = zlr * zc / (zlr + zc);
    const cd lcPar = cd(0, xl) * zc / (cd(0, xl) + zc);
    const double fh = 14.2, fb = 11.8, cb = 47, cp = 100;
    const double csColpitts = 4.7 * 10 / (4.7 + 10) * kNano;
    return {
        {0, {47, 0.2}, {9.4}, 1e-14},
        {1, {230, 0.5}, {115}, 1e-14},
        {2, {10, 100}, {1 / (2 * pi * std::sqrt(henry(10) * farad(100))) / kMega}, 2e-5},
        {3, {100, 300}, {75}, 1e-14},
        // Wheeler: L = d^2 n^2 / (18 d + 40 l), lengths in inches.
        {4, {2, 5, 20}, {std::pow(2 / 2.54, 2) * 400 / (18 * 2 / 2.54 + 40 * 5 / 2.54)}, 1e-3},
        // Plates: N - 1 gaps of a capacitor with eps0 epsr S / D.
        {5, {5, 4, 20, 0.1}, {8.8541878128e-12 * 4 * 4 * 20e-4 / 0.1e-2 / kPico}, 1e-3},
        {6, {l, f}, {xl}, 1e-14},
        {7, {c, f}, {xc}, 1e-5},
        {8, {20, 2}, {10}, 1e-14},
        {9, {20, 2}, {20 * std::log10(10.0)}, 1e-14},
        {10, {230, 50, 1000}, {11.5}, 1e-14},
        {11, {800, 1, 4}, {50}, 1e-14},
        {12, {xl, r}, {xl / r}, 1e-14},
        {13, {xl, r}, {xl * xl / r}, 1e-14},
        {14, {xl, 66}, {xl * 66}, 1e-14},
        {15, {f, l, r}, {std::pow(w * henry(l), 2) / r}, 1e-12},
        // Dynamic resistance of a tank: L / (C r).
        {16, {l, c, r}, {henry(l) / (farad(c) * r)}, 1e-12},
        {17, {1, 0.66, 20}, {299792458 * 0.66 / 20 / kMega}, 1e-3},
        {18, {f, r, l, c}, {std::abs(series), std::arg(series) * 180 / pi}, 1e-5},
        {19, {f, l, c}, {lcPar.imag()}, 1e-12},
        {20, {xl, xc}, {lcPar.imag()}, 1e-12},
        {21, {f, l, c, r}, {std::abs(tank), xl / r}, 1e-12},
        {22, {100, 10}, {1.1 * 100 * kKilo * 10 * kNano}, 1e-14},
        {23, {10, 47, 10}, {1.44 / ((10 + 2 * 47) * kKilo * 10 * kNano) / kKilo}, 1e-14},
        {24, {2.2, 10, 4.7}, {1 / (2.2 * 10 * kKilo * 4.7 * kNano) / kKilo, 2.2 * 10 * kKilo * 4.7 * kNano / kMu}, 1e-12},
        {25, {3.3, 4.7, 10}, {1 / (2 * pi * std::sqrt(henry(3.3) * csColpitts)) / kKilo}, 2e-5},
        // Multiple-feedback band-pass with two equal capacitors.
        {26, {10, 4.7, 1, 100},
         {1 / (2 * pi * 10 * kNano) * std::sqrt((4.7 + 1) * 1e3 / (4.7 * 1 * 100 * 1e9)) / kKilo, 1 / (pi * 10 * kNano * 100 * kKilo)},
         1e-7},
        {27, {2, 3}, {6, 30}, 1e-14},
        {28, {2, 30}, {30e-3 / 2e3 * 1e3, 5 * 30e-3 / 2e3 * 1e3}, 1e-14},
        // Two-wire line, far-apart approximation; exact; coaxial; wire over ground.
        {29, {60, 2}, {276 * std::log10(60.0)}, 1e-14},
        {30, {30, 2, 2.25}, {120 / std::sqrt(2.25) * std::acosh(15.0)}, 1e-14},
        {31, {10, 3, 2.25}, {138 / 1.5 * std::log10(10.0 / 3)}, 1e-14},
        {32, {100, 2}, {138 * std::log10(200.0)}, 1e-14},
        {33, {12, 1000, 3000}, {9}, 1e-14},
        {34, {12, 10000, 2500}, {3}, 1e-14},
        {35, {1, 1, 3}, {0.75, 0.25}, 1e-14},
        {37, {f, l, c, r}, {w / kMega, xl, xc, std::abs(zlr), std::abs(zlr + zc), xl / r, std::abs(tank)}, 1e-12},
        {38, {cb, fh}, {1 / (std::pow(omega(fh), 2) * farad(cb)) / kMu}, 2e-5},
        {39, {l, fh}, {1 / (std::pow(omega(fh), 2) * henry(l)) / kPico}, 2e-5},
        // Dip oscillator: CP added to the unknown Cb moves the dip from FH down to FB.
        {40, {fh, fb, cp}, {cp / (std::pow(fh / fb, 2) - 1), 1 / (std::pow(omega(fh), 2) * farad(cp / (std::pow(fh / fb, 2) - 1))) / kMu}, 2e-5},
        {41, {fh, fb, cb},
         {1 / (std::pow(omega(fh), 2) * farad(cb)) / kMu, 1 / (std::pow(omega(fh), 2) * farad(cb)) / kMu * (std::pow(fh / fb, 2) - 1)},
         2e-5},
        {42, {fh, fb, cb}, {cb * (std::pow(fh / fb, 2) - 1)}, 1e-12},
        {43, {3, 4, 100}, {75}, 1e-14},
    };
}

TEST(ElecFormulas, EveryFormulaMatchesItsTextbookForm)
{
    for (const Row& row : textbookRows()) {
        const auto& f = physics::elecFormula(row.k);
        SCOPED_TRACE(std::to_string(row.k) + " " + f.title);
        ASSERT_EQ(row.inputs.size(), f.inputs.size());
        ASSERT_EQ(row.expected.size(), f.results.size());
        ElecTexts in;
        for (std::size_t i = 0; i < row.inputs.size(); ++i)
            in[i] = texts({row.inputs[i]})[0];
        const auto out = compute(row.k, in);
        for (std::size_t j = 0; j < row.expected.size(); ++j)
            EXPECT_NEAR(std::stod(out[j]), row.expected[j], row.relTol * std::fabs(row.expected[j])) << "result " << j;
    }
}

// Input impedance of a loaded line: Zin = Z0 (ZL + j Z0 t) / (Z0 + j ZL t), t = tan(beta l);
// the other direction takes t = tan(pi - beta l).
const char* const kFeederScript = R"PY(
import cmath, math, sys
for line in sys.stdin:
    z0, v, l, f, r, x, s = map(float, line.split())
    bl = 2 * math.pi * l / (300 / f * v)
    t = math.tan(bl if s == 0 else math.pi - bl)
    zl = complex(r, x)
    zin = z0 * (zl + 1j * z0 * t) / (z0 + 1j * zl * t)
    print(repr(zin.real), repr(zin.imag), repr(abs(zin)), repr(math.degrees(math.atan(zin.imag / zin.real))))
)PY";

TEST(ElecFormulas, FeederMatchesCmath)
{
    const std::vector<std::vector<double>> cases = {
        {50, 0.66, 3.2, 14.2, 75, 25, 0}, {50, 0.66, 3.2, 14.2, 75, 25, 1}, {75, 0.8, 10, 7.05, 20, -40, 0},
        {300, 0.95, 1.7, 28.5, 600, 0, 1},  {50, 1, 7.5, 10, 100, 10, 0},
    };
    std::vector<std::string> input;
    for (const auto& c : cases) {
        std::ostringstream s;
        s.precision(17);
        for (double v : c)
            s << v << ' ';
        input.push_back(s.str());
    }
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    const auto out = reftool::runPython(kFeederScript, input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(input[i]);
        ElecTexts in;
        for (std::size_t k = 0; k < 7; ++k)
            in[k] = texts({cases[i][k]})[0];
        const auto got = compute(36, in);
        std::istringstream want((*out)[i]);
        for (std::size_t j = 0; j < 4; ++j) {
            double w = 0;
            want >> w;
            EXPECT_NEAR(std::stod(got[j]), w, 1e-9 * std::max(1.0, std::fabs(w))) << "result " << j;
        }
    }
}

TEST(ElecFormulas, ResultsComputedFromInputsLeftEmpty)
{
    // Emptied panels answer nothing, 18 and 36 included (their empty boxes that count 0 leave
    // the capacitor open, the line and the load unknown).
    for (int k : {0, 2, 5, 17, 18, 21, 30, 36, 37, 43})
        EXPECT_EQ(compute(k, {}), ElecTexts{}) << k;

    // 18 with R alone has F = 0: the capacitor is open, nothing is shown; without L, the
    // capacitor's reactance and R. A resistance below nothing is none: nothing is shown.
    EXPECT_EQ(compute(18, {"", "12"}), ElecTexts{});
    EXPECT_EQ(compute(18, {"", "-12"}), ElecTexts{});
    const double xc = 159155 / (7.0 * 100);
    EXPECT_NEAR(std::stod(compute(18, {"7", "5", "", "100"})[0]), std::hypot(xc, 5.0), 1e-9);

    // 36 without length: t = 0 and the load comes out unchanged; "Sens" empty is 0. Without a
    // velocity factor, or with one of nothing, the line is unknown: nothing is shown.
    const auto unchanged = compute(36, {"50", "0.66", "", "14", "75", "-20", "0"});
    EXPECT_EQ(unchanged[0], "75");
    EXPECT_EQ(unchanged[1], "-20");
    EXPECT_EQ(compute(36, {"50", "", "3", "14", "75", "-20", "0"}), ElecTexts{});
    EXPECT_EQ(compute(36, {"50", "0", "3", "14", "75", "-20", "0"}), ElecTexts{});
    EXPECT_EQ(compute(36, {"50", "0.66", "3", "14", "75", "-20", ""}), compute(36, {"50", "0.66", "3", "14", "75", "-20", "0"}));

    // A partly filled panel shows no earlier result.
    ElecTexts out = {"old", "", "", "", "", "", ""};
    physics::computeElec(0, {"12", ""}, out, '.');
    EXPECT_EQ(out[0], "");
    // A text that is not a number is not an empty input: even 18, 21 and 36 answer nothing.
    for (int k : {18, 21, 36}) {
        out = {"old", "old", "old", "old", "old", "old", "old"};
        physics::computeElec(k, {"", "abc"}, out, '.');
        EXPECT_EQ(out, ElecTexts{}) << k;
    }
}

TEST(ElecFormulas, FailingStepsEmptyTheirBoxes)
{
    struct Case {
        const char* what;
        int k;
        ElecTexts in;
    };
    const Case cases[] = {
        {"harccos below 1", 30, {"1", "2", "1"}},
        {"division by zero", 7, {"0", "5"}},
        {"logarithm of a negative ratio", 8, {"-1", "2"}},
        {"square root of a negative", 2, {"-1", "2"}},
        {"junk input", 0, {"abc", "2"}},
        {"two numbers", 0, {"1 2", "2"}},
        {"overflow", 0, {"1E308", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ElecTexts out = {"earlier"};
        physics::computeElec(c.k, c.in, out, '.');
        EXPECT_EQ(out[0], "");
    }
    EXPECT_EQ(compute(30, {"2", "2", "1"})[0], "0");  // harccos(1)
    // Both separators are read.
    EXPECT_EQ(compute(0, {"2,5", "2"}, ','), compute(0, {"2.5", "2"}, ','));
    EXPECT_EQ(compute(0, {"2,5", "3"}, ',')[0], "7,5");
}

TEST(ElecFormulas, RowsOutsideTheirDomainAnswerNothing)
{
    struct Case {
        int k;
        ElecTexts in;
    };
    // A capacitance, an inductance, a distance or a velocity factor of nothing or less; a
    // negative resistance or frequency; plates that are not a whole count; a direction other than
    // 0 or 1.
    const Case refused[] = {
        {2, {"0", "100"}},          {2, {"10", "-100"}},        {0, {"-5", "2"}},
        {6, {"10", "-3"}},          {5, {"2.5", "1", "1", "1"}}, {5, {"0", "1", "1", "1"}},
        {29, {"60", "0"}},          {17, {"1", "-0.66", "20"}}, {36, {"50", "0.66", "3", "14", "75", "-20", "2"}},
        {36, {"-50", "0.66", "3", "14", "75", "-20", "0"}},
    };
    for (const Case& c : refused) {
        ElecTexts out = {"old", "old", "old", "old", "old", "old", "old"};
        physics::computeElec(c.k, c.in, out, '.');
        EXPECT_EQ(out, ElecTexts{}) << c.k << " " << c.in[0] << " " << c.in[1];
    }
    // Signs that belong: a current, a voltage, a load's reactance.
    EXPECT_EQ(compute(0, {"5", "-2"})[0], "-10");
    EXPECT_EQ(compute(1, {"-12", "-2"})[0], "24");
    EXPECT_FALSE(compute(36, {"50", "0.66", "3", "14", "75", "-20", "1"})[0].empty());
    // Dip frequencies in the wrong order give no capacitance or inductance (FH must exceed FB).
    for (int k : {40, 41, 42}) {
        const auto out = compute(k, {"10", "12", "100"});
        for (const std::string& r : out)
            EXPECT_TRUE(r.empty() || std::stod(r) > 0) << k << " " << r;
        EXPECT_EQ(out[k == 41 ? 1 : 0], "") << k;
    }
}

TEST(ElecFormulas, ChainedResultsReadTheTextShown)
{
    // The second result is 5 times the first as shown, and I2 = It - I1 as shown.
    ElecTexts out = compute(27, {"2", "3"});
    EXPECT_EQ(out[0], "6");
    EXPECT_EQ(out[1], "30");
    out = compute(28, {"4", "1"}, ',');
    EXPECT_EQ(out[0], "0,00025");
    EXPECT_EQ(out[1], "0,00125");
    // When the first result fails, the second has nothing to read.
    out = {"4", "-3", "", "", "", "", ""};
    physics::computeElec(35, {"1", "2", "-2"}, out, '.');
    EXPECT_EQ(out[0], "");
    EXPECT_EQ(out[1], "");
}

// A row marked as a pole is one where its formula answers nothing at 0, and at an empty box that
// counts 0, though it answers beside the same values elsewhere.
TEST(ElecFormulas, APoleRowAnswersNothingAtZero)
{
    ASSERT_TRUE(physics::elecFormula(7).inputs[1].poleAtZero);  // a capacitor at F = 0
    for (int k = 0; k < physics::kElecFormulaCount; ++k) {
        const auto& rows = physics::elecFormula(k).inputs;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].poleAtZero)
                continue;
            SCOPED_TRACE(std::to_string(k) + " row " + std::to_string(i));
            ElecTexts in;
            for (std::size_t j = 0; j < rows.size(); ++j)
                in[j] = "2";
            ASSERT_NE(compute(k, in), ElecTexts{});
            in[i] = "0";
            EXPECT_EQ(compute(k, in), ElecTexts{});
            in[i] = "";
            if (rows[i].rule.whenEmpty == 0.0) {
                EXPECT_EQ(compute(k, in), ElecTexts{});
            }
        }
    }
}

TEST(ElecFormulas, TwoWireLineFormulasAgreeForDistantWires)
{
    // 120 arccosh(D/d) tends to 276 log10(2D/d) when D >> d (276 stands for 120 ln 10 = 276.3).
    const double exact = std::stod(compute(30, {"1000", "1", "1"})[0]);
    const double approx = std::stod(compute(29, {"1000", "1"})[0]);
    EXPECT_NEAR(exact, approx, 2e-3 * approx);
}

TEST(ElecFormulas, DisplayRounding)
{
    struct Case {
        const char* text;
        char sep;
        const char* shown;
    };
    const Case cases[] = {
        {"0,333333333333333", ',', "0,333"}, {"0.333333333333333", '.', "0.333"}, {"2.5", '.', "2.5"},
        {"0.25", '.', "0.25"},               {"3.0004", '.', "3"},               {"0.0002", '.', "0.0002"},
        {"-0.0004", '.', "-0.0004"},         {"0", '.', "0"},                    {"", '.', ""},
        {"2.0005", '.', "2.001"},            {"-1234.56789", '.', "-1234.568"},  {"1E+20", '.', "1E+20"},
        {"abc", '.', "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ElecTexts t = {c.text, c.text};
        physics::roundResults(t, c.sep);
        EXPECT_EQ(t[0], c.shown);
        EXPECT_EQ(t[1], c.shown);
    }
    // 1/3 through a formula and the pass.
    ElecTexts out = compute(12, {"1", "3"}, ',');
    physics::roundResults(out, ',');
    EXPECT_EQ(out[0], "0,333");
}

TEST(ElecFormulas, ListEntriesKeptByteForByte)
{
    // Translation keys: blanks, leading blank and spelling as the list has them.
    EXPECT_STREQ(physics::elecFormula(2).title, "Formule de Thomson  F²=25330/(L*C)");
    EXPECT_STREQ(physics::elecFormula(25).title, "Oscillateur Cmos LC");
    EXPECT_STREQ(physics::elecFormula(31).title, " Impédance Z0 d'un câble coaxial");
    EXPECT_STREQ(physics::elecFormula(39).title, "Grid-dip Calcul de CX");
    EXPECT_STREQ(physics::elecFormula(40).title, "Grid-dip CB et LX");
    EXPECT_STREQ(physics::elecFormula(37).title, "Impédance d'un circuit L,r//C à n'importe quelle fréquence");
    EXPECT_STREQ(physics::elecFormula(13).title, "Impédance Zr de L r //C à fréq. de résonance f(XL,r)");
    // An abbreviation's point stands before a blank, never glued to the next word ("fréq.de").
    for (int k = 0; k < physics::kElecFormulaCount; ++k) {
        const std::string title = physics::elecFormula(k).title;
        for (std::size_t at = title.find('.'); at != std::string::npos; at = title.find('.', at + 1)) {
            if (at > 0 && at + 1 < title.size()) {
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(title[at + 1])) &&
                             std::isalpha(static_cast<unsigned char>(title[at - 1])))
                    << title;
            }
        }
    }
    EXPECT_EQ(physics::elecFormula(36).inputs.size(), 7u);
    EXPECT_EQ(physics::elecFormula(36).results.size(), 4u);
    EXPECT_EQ(physics::elecFormula(37).inputs.size(), 4u);
    EXPECT_EQ(physics::elecFormula(37).results.size(), 7u);
    for (int k : {17, 30, 31}) {
        const auto& in = physics::elecFormula(k).inputs;
        const int defaults = static_cast<int>(std::count_if(in.begin(), in.end(), [](const auto& r) { return std::string(r.initial) == "1"; }));
        EXPECT_EQ(defaults, k == 17 ? 2 : 1) << k;
    }
}

}  // namespace
