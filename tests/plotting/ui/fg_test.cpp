// The function plotter window: examples, memory across openings, forgetting, the Fourier
// panel, the keypad's boxes and the formula written back.
#include "plotting/ui/fg.h"

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "mathlib/eval_formules.h"
#include "platform/numtext.h"
#include "platform/ui/chart.h"
#include "plotting/function_plot.h"
#include "plotting/series_sum.h"
#include "plotting/ui/formula_keypad_panel.h"
#include "plotting/ui/fs.h"
#include "plotting/ui/register_windows.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using plotting::fg;

// Each test starts from an empty formula memory and collects, in order, every formula the plotter
// hands to the sink. fg::formules() lives outside any window: it survives a close and a reopen, so
// it would carry curves from one test into the next.
class PlotterWindow : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Without this clear, formulas remembered by an earlier test would show up as extra chart
        // columns and break the column counts asserted below.
        fg::formules().clear();
        // The sink captures this fixture, so TearDown resets it to nullptr before the fixture is
        // destroyed.
        plotting::set_plotted_formula_sink([this](const QString& t) { written << t; });
    }
    void TearDown() override
    {
        plotting::set_plotted_formula_sink(nullptr);
        // Windows still open are closed first. The one-millisecond wait gives the event loop a
        // turn, so windows opened with WA_DeleteOnClose can be deleted before the memory is
        // cleared under them.
        for (auto* w : shell::open_windows())
            w->close();
        QTest::qWait(1);
        fg::formules().clear();
        ProgramFolderTest::TearDown();
    }

    fg* open()
    {
        auto* w = new fg();
        // close() deletes the window, so no test deletes one itself. After a close a test calls
        // open() again and never reuses the old pointer.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    }

    // Formulas passed to the plotted-formula sink, oldest first; tests read last().
    QStringList written;
};

// Example 1 sets the range to -5..5 over 100 rows, a step of 10/100 = 0.1. Row 1 is -5 and row 100
// is 4.9. Row 51 is x = 0, where 1/x has no value, and rows 50 and 52 are -0.1 and 0.1, giving -10
// and 10.
TEST_F(PlotterWindow, ExampleOneOverXPlotsWithAGapAtZero)
{
    fg* w = open();
    EXPECT_EQ(w->x1->toPlainText(), "-1000");
    EXPECT_EQ(w->x2->toPlainText(), "1000");
    ASSERT_EQ(w->ex[0]->count(), 7);
    w->ex_Click(1);
    EXPECT_EQ(w->f->toPlainText(), "1/x");
    EXPECT_EQ(w->f1->toPlainText(), "1/x");
    EXPECT_EQ(w->x1->toPlainText(), "-5");
    EXPECT_EQ(w->x2->toPlainText(), "5");
    platform::Chart* ch = w->ch1;
    ASSERT_EQ(ch->columnCount(), 1);
    EXPECT_EQ(ch->columnLabel(1), "1/x");
    EXPECT_EQ(ch->rowLabel(1), "-5");
    EXPECT_EQ(ch->rowLabel(2), "-4.9");
    EXPECT_EQ(ch->rowLabel(100), "4.9");
    EXPECT_FALSE(ch->cell(51, 1).has_value());
    EXPECT_DOUBLE_EQ(*ch->cell(50, 1), -10);
    EXPECT_DOUBLE_EQ(*ch->cell(52, 1), 10);
    ch->refresh();
    const auto drawn = ch->drawnSeries();
    ASSERT_EQ(drawn.size(), 1u);
    // 99 points: the 100 rows minus the empty cell at row 51.
    EXPECT_EQ(drawn[0].size(), 99u);
    // Plotting an example also reports its formula to the sink.
    EXPECT_EQ(written.last(), "1/x");
}

// Every formula the plotter and the series window ship, and the one the Fourier panel writes,
// means what it is written for: powers bind before products, "(-1^n)" is (-1)^n. The plotter
// draws its examples over their ranges; the series terms are read at n = 1..8.
TEST_F(PlotterWindow, ShippedFormulasMeanWhatTheySay)
{
    // NaN marks the abscissae where a formula has no value; the chart must leave those cells empty
    // rather than hold a number.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::map<QString, std::function<double(double)>> plotted = {
        {"sin(x)+sin(sqrt(2)*x)", [](double x) { return std::sin(x) + std::sin(std::sqrt(2.0) * x); }},
        {"1/x", [nan](double x) { return x == 0 ? nan : 1 / x; }},
        {"sin(x)", [](double x) { return std::sin(x); }},
        {"log(x)", [nan](double x) { return x > 0 ? std::log(x) : nan; }},
        {"(3*x^3)+(2*x^2)-(5*x)+3", [](double x) { return 3 * x * x * x + 2 * x * x - 5 * x + 3; }},
        {"(1/x) + (7*x +2) +(5*sin(x*4))", [nan](double x) { return x == 0 ? nan : 1 / x + 7 * x + 2 + 5 * std::sin(4 * x); }},
        {"exp(-(x^2))", [](double x) { return std::exp(-x * x); }},
    };
    fg* w = open();
    // The map must cover every example the list offers, no more and no fewer.
    ASSERT_EQ(w->ex[0]->count(), static_cast<int>(plotted.size()));
    for (int i = 0; i < w->ex[0]->count(); ++i) {
        const QString formula = w->ex[0]->itemText(i);
        SCOPED_TRACE(formula.toStdString());
        ASSERT_TRUE(plotted.count(formula)) << "an example without its meaning here";
        // Each example is checked alone, so its curve is column 1 and no remembered formula adds
        // columns.
        fg::formules().clear();  // the example alone
        w->ex_Click(i);
        const platform::Chart* ch = w->ch1;
        ASSERT_EQ(ch->columnCount(), 1);
        ASSERT_EQ(ch->columnLabel(1), formula);
        ASSERT_GT(ch->rowCount(), 10);
        const auto x1 = platform::readNumber(w->x1->toPlainText().toStdString());
        const auto x2 = platform::readNumber(w->x2->toPlainText().toStdString());
        ASSERT_TRUE(x1 && x2);
        for (int row = 1; row <= ch->rowCount(); ++row) {
            // The abscissa of each row comes from the window's own range texts and row count, so
            // the check follows whatever range the example set.
            const double x = plotting::abscissa(*x1, *x2, ch->rowCount(), row);
            const double meant = plotted.at(formula)(x);
            const auto drawn = ch->cell(row, 1);
            if (std::isnan(meant)) {
                EXPECT_FALSE(drawn.has_value()) << "at " << x;
                continue;
            }
            ASSERT_TRUE(drawn.has_value()) << "at " << x;
            // The tolerance is relative for large values (the cubic over a wide range) and
            // absolute near zero.
            EXPECT_NEAR(*drawn, meant, 1e-9 * std::max(1.0, std::fabs(meant))) << "at " << x;
        }
    }

    // In the reference sum, a[0] is the constant and a[k], b[k] weight cos(kx) and sin(kx) for k =
    // 1..6; b[0] takes no part. The tiny 3e-7 must still come out as text the evaluator reads
    // back, since r.ok is required.
    plotting::FourierCoefficients c;
    c.a = {0.5, -1.2, 0, 3e-7, 0, 0, 2};
    c.b = {0, 0, -0.3, 0, 4.5, 0, -5};
    const std::string fourier = plotting::fourierFormula(c);
    for (const double x : {-3.0, -0.7, 0.0, 1.3, 2.9}) {
        SCOPED_TRACE(fourier);
        double meant = c.a[0];
        for (int k = 1; k <= 6; ++k)
            meant += c.a[static_cast<std::size_t>(k)] * std::cos(k * x) + c.b[static_cast<std::size_t>(k)] * std::sin(k * x);
        const auto r = mathlib::evalue_fx(fourier, x, ',');
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(r.value, meant, 1e-9);
    }

    // For whole n, sign(n) is (-1)^n: fmod gives 0 at even n, so n = 2 is +1 and n = 3 is -1. The
    // series strings "(-1^n)" are checked against it. fact(n) = tgamma(n + 1) is n! for whole n.
    const auto sign = [](double n) { return std::fmod(n, 2) == 0 ? 1.0 : -1.0; };
    const auto fact = [](double n) { return std::tgamma(n + 1); };
    const std::map<QString, std::function<double(double)>> series = {
        {"1/n", [](double n) { return 1 / n; }},
        {"1/(2^n)", [](double n) { return std::pow(2, -n); }},
        {"1/((2^n)-1)", [](double n) { return 1 / (std::pow(2, n) - 1); }},
        {"(((2*n)+1)/((3*n)+4))^n", [](double n) { return std::pow((2 * n + 1) / (3 * n + 4), n); }},
        {"(n/(n+1))^(n*n)", [](double n) { return std::pow(n / (n + 1), n * n); }},
        {"(1+(1/n))^(-n*n)", [](double n) { return std::pow(1 + 1 / n, -n * n); }},
        {"(1/((n^2)+1))*(((-1^n)*n)+1)", [sign](double n) { return (sign(n) * n + 1) / (n * n + 1); }},
        {"(-1^n)*(sqrt((n^2)+1)-n)", [sign](double n) { return sign(n) * (std::sqrt(n * n + 1) - n); }},
        {"(sqrt(n)/(sqrt(n)+1))^n", [](double n) { return std::pow(std::sqrt(n) / (std::sqrt(n) + 1), n); }},
        {"1/n!", [fact](double n) { return 1 / fact(n); }},
        {"(-1^n)/n!", [sign, fact](double n) { return sign(n) / fact(n); }},
        {"4*(-1^n)/((2*n)+1)", [sign](double n) { return 4 * sign(n) / (2 * n + 1); }},
        {"(2-n)/n!", [fact](double n) { return (2 - n) / fact(n); }},
        {"2*f!(2*n)/((2^(2*n))*((n!)^2)*((2*n)+1))",
         [fact](double n) { return 2 * fact(2 * n) / (std::pow(4, n) * fact(n) * fact(n) * (2 * n + 1)); }},
    };
    // The series window is opened only to read its example list. Each term is evaluated on its own
    // through plotting::evaluaten.
    auto* sw = new plotting::fs();
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->show();
    ASSERT_EQ(sw->ex->count(), static_cast<int>(series.size()));
    for (int i = 0; i < sw->ex->count(); ++i) {
        const QString term = sw->ex->itemText(i);
        ASSERT_TRUE(series.count(term)) << term.toStdString() << ": an example without its meaning here";
        for (double n = 1; n <= 8; ++n) {
            SCOPED_TRACE(::testing::Message() << term.toStdString() << " at n = " << n);
            const auto r = plotting::evaluaten(term.toStdString(), n, ',');
            ASSERT_TRUE(r.ok);
            const double meant = series.at(term)(n);
            EXPECT_NEAR(r.value, meant, 1e-9 * std::max(1.0, std::fabs(meant)));
        }
    }
}

TEST_F(PlotterWindow, RangeTextsFollowTheLocale)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    fg* w = open();
    // The range is 0.01..5 over 100 rows, a step of 4.99/100 = 0.0499. Row 2 is 0.0599 and is
    // labelled "0,06": labels are rounded, and under this locale they use a decimal comma.
    w->ex_Click(3);  // log(x) over 0.01..5
    EXPECT_EQ(w->x1->toPlainText(), "0,01");
    EXPECT_EQ(w->ch1->rowLabel(2), "0,06");
    EXPECT_NEAR(*w->ch1->cell(1, 1), std::log(0.01), 1e-12);
}

// A narrow range is plotted across its width: "x" from 0,00001 to 0,00002 climbs from row to
// row, each row labelled with its own abscissa (every abscissa was rounded to 0, a flat line
// at f(0) under 100 labels "0").
TEST_F(PlotterWindow, NarrowRangeKeepsItsAbscissae)
{
    // The range 1e-5..2e-5 over 100 rows has a step of 1e-7. Row 2 is 1.01e-5 and row 100 is 1e-5
    // + 99e-7 = 1.99e-5. The tolerance 1e-17 is far below that step, so rounding the abscissae
    // would fail here.
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    fg::formules().clear();
    fg* w = open();
    w->f1->setPlainText("x");
    w->x1->setPlainText("0,00001");
    w->x2->setPlainText("0,00002");
    w->Command1->click();
    ASSERT_EQ(w->ch1->columnCount(), 1);
    EXPECT_NEAR(*w->ch1->cell(1, 1), 1e-5, 1e-17);
    EXPECT_NEAR(*w->ch1->cell(100, 1), 1.99e-5, 1e-17);
    for (int row = 2; row <= 100; ++row)
        ASSERT_GT(*w->ch1->cell(row, 1), *w->ch1->cell(row - 1, 1)) << row;
    EXPECT_EQ(w->ch1->rowLabel(2), platform::fmt(1.01e-5));
    EXPECT_NE(w->ch1->rowLabel(2), w->ch1->rowLabel(3));
    w->close();
}

// Plotting "sin(x)" twice stores it once. "Sin(x)" differs in case and is stored as a second
// formula, and the empty formula adds nothing: two columns in all.
TEST_F(PlotterWindow, SameFormulaOnceAndMemoryOutlivesTheWindow)
{
    fg* w = open();
    w->f1->setPlainText("sin(x)");
    w->Command1->click();
    w->Command1->click();
    w->f1->setPlainText("Sin(x)");
    w->Command1->click();
    w->f1->setPlainText("");
    w->Command1->click();  // the empty formula is not stored
    EXPECT_EQ(w->ch1->columnCount(), 2);
    w->close();
    QTest::qWait(1);

    fg* again = open();
    // A new window keeps the memory but starts from the default range -1000..1000. Over 100 rows
    // that is a step of 20, so row 2 is x = -980.
    EXPECT_EQ(again->x1->toPlainText(), "-1000");
    ASSERT_EQ(again->ch1->columnCount(), 2);
    EXPECT_EQ(again->ch1->columnLabel(1), "sin(x)");
    EXPECT_EQ(again->ch1->columnLabel(2), "Sin(x)");
    EXPECT_NEAR(*again->ch1->cell(2, 1), std::sin(-980.0), 1e-12);
}

// A formula that does not read is not remembered and leaves the chart as it is (the curves
// remembered are the user's work); a range whose ends do not read or come in the wrong order
// draws nothing. The boxes keep what was typed and the remembered curves come back with the
// next good range.
TEST_F(PlotterWindow, RefusedFormulaOrRangeDrawsNothing)
{
    fg* w = open();
    w->f1->setPlainText("sin(x)");
    w->Command1->click();
    ASSERT_EQ(w->ch1->columnCount(), 1);
    const auto curve = w->ch1->cell(1, 1);
    for (const char* formula : {"2(x)", "abc", "x 2", "1e"}) {
        SCOPED_TRACE(formula);
        // The parser itself refuses each formula, so the test checks the window's refusal and not
        // the parser's.
        ASSERT_FALSE(mathlib::FormulaFx(formula).valid());
        w->f1->setPlainText(formula);
        w->Command1->click();
        EXPECT_EQ(w->ch1->columnCount(), 1);
        EXPECT_EQ(w->ch1->cell(1, 1), curve);
        EXPECT_EQ(fg::formules().formulas(), std::vector<std::string>{"sin(x)"});
        EXPECT_EQ(w->f1->toPlainText(), formula);
    }
    struct Case {
        const char* from;
        const char* to;
    };
    // The cases are an unreadable start, an unreadable end, ends in the wrong order, equal ends
    // and an empty start.
    const Case cases[] = {{"abc", "5"}, {"-5", "1e"}, {"5", "-5"}, {"2", "2"}, {"", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.to);
        w->f1->setPlainText("");  // each range typed draws the remembered curves
        w->x1->setPlainText("-5");
        w->x2->setPlainText("5");
        ASSERT_EQ(w->ch1->columnCount(), 1);
        w->x1->setPlainText(c.from);
        w->x2->setPlainText(c.to);
        w->Command1->click();
        // No column is drawn, yet the memory keeps sin(x): the good range below draws it again
        // beside cos(x).
        EXPECT_EQ(w->ch1->columnCount(), 0);
        EXPECT_EQ(w->x1->toPlainText(), c.from);
        EXPECT_EQ(w->x2->toPlainText(), c.to);
    }
    w->x1->setPlainText("-5");
    w->x2->setPlainText("5");
    w->f1->setPlainText("cos(x)");
    w->Command1->click();
    EXPECT_EQ(w->ch1->columnCount(), 2);
    EXPECT_EQ(fg::formules().formulas(), (std::vector<std::string>{"sin(x)", "cos(x)"}));
    w->close();
}

TEST_F(PlotterWindow, ForgetOneAndForgetAll)
{
    fg* w = open();
    for (const char* t : {"x", "x^2", "x^3"}) {
        w->f1->setPlainText(t);
        // trace_fonctions plots and remembers the formula in f1, as Command1 does, giving three
        // remembered formulas and three columns.
        w->trace_fonctions();
    }
    // The list shows the memory when it gets the focus.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->ex[3]->setFocus();
    ASSERT_EQ(w->ex[3]->count(), 3);
    w->ex[3]->setCurrentIndex(1);
    // Command7 forgets the formula selected in the memory list, here index 1, "x^2". It also
    // empties f1 and redraws the two that remain.
    w->Command7->click();
    EXPECT_EQ(w->f1->toPlainText(), "");
    EXPECT_EQ(fg::formules().formulas(), (std::vector<std::string>{"x", "x^3"}));
    EXPECT_EQ(w->ch1->columnCount(), 2);

    // Text that matches no remembered formula forgets nothing.
    w->ex[3]->setEditText("not there");
    w->Command7->click();
    EXPECT_EQ(fg::formules().size(), 2u);

    // Command6 forgets every formula and clears the chart. The list still holds two items because
    // it is refilled only on focus.
    w->Command6->click();
    EXPECT_EQ(fg::formules().size(), 0u);
    EXPECT_EQ(w->ch1->columnCount(), 0);
    EXPECT_EQ(w->ex[3]->count(), 2);  // the list waits for the next focus
}

TEST_F(PlotterWindow, FourierPanelWritesItsFormulaAndCurve)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France)}) {
        SCOPED_TRACE(locale.name().toStdString());
        testsupport::ScopedLocale scoped(locale);
        fg::formules().clear();
        fg* w = open();
        w->Command3->click();
        EXPECT_TRUE(w->fourier->isVisible());
        // Slider values are tenths: 5 gives a0 = 0.5, 10 gives a1 = 1 and -3 gives b2 = -0.3. The
        // formula written uses "." under both locales.
        w->ha[0]->setValue(5);
        w->ha[1]->setValue(10);
        w->hb[2]->setValue(-3);
        EXPECT_EQ(w->va[0]->text(), "0.5");
        EXPECT_EQ(w->vb[2]->text(), "-0.3");
        EXPECT_EQ(w->f->toPlainText(), "0.5+(1*cos(x))+(-0.3*sin(2*x))");
        // The panel sets the range -10..10. Over 100 rows that is a step of 0.2, so row j is x =
        // -10 + 0.2(j - 1): row 37 is -2.8.
        EXPECT_EQ(w->x1->toPlainText(), "-10");
        ASSERT_EQ(w->ch1->columnCount(), 1);
        EXPECT_EQ(w->ch1->columnLabel(1), "");
        for (int j : {1, 37, 100}) {
            const double x = -10 + 0.2 * (j - 1);
            EXPECT_NEAR(*w->ch1->cell(j, 1), 0.5 + std::cos(x) - 0.3 * std::sin(2 * x), 1e-9);
        }
        // The range change remembered the panel's first formula ("0.5"); a plot remembers
        // the whole one, read with "." under either locale.
        w->Command4->click();
        EXPECT_FALSE(w->fourier->isVisible());
        w->Command1->click();
        const auto& kept = fg::formules().formulas();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back(), "0.5+(1*cos(x))+(-0.3*sin(2*x))");
        // The newest formula is the last column, so its column index equals the memory's size.
        const int column = static_cast<int>(kept.size());
        EXPECT_NEAR(*w->ch1->cell(1, column), 0.5 + std::cos(-10.0) - 0.3 * std::sin(-20.0), 1e-9);
        w->close();
        QTest::qWait(1);
        // Reopened, the sliders start at 0, and so do the coefficients their boxes show.
        w = open();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(w->ha[0]->value(), 0);
        EXPECT_EQ(w->va[0]->text(), "0");
        EXPECT_EQ(w->vb[2]->text(), "0");
        w->close();
        QTest::qWait(1);
    }
}

TEST_F(PlotterWindow, KeypadBuildsTheFormulaInBothBoxes)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::French, QLocale::France)}) {
        SCOPED_TRACE(locale.name().toStdString());
        testsupport::ScopedLocale scoped(locale);
        fg* w = open();
        plotting::FormulaKeypadPanel* k = w->keypad;
        // Judging by the text these clicks build, bf[5] writes "*", bf[0] writes the function
        // chosen in cf with its "(", bf[2] writes "x" and bf[1] writes ")". Both f and f1 show the
        // result.
        k->Number[2]->click();
        k->bf[5]->click();
        k->cf->activated(k->cf->findText("sin"));
        k->bf[0]->click();
        k->bf[2]->click();
        k->bf[1]->click();
        EXPECT_EQ(w->f->toPlainText(), "2*sin(x)");
        EXPECT_EQ(w->f1->toPlainText(), "2*sin(x)");
        // Backspace removes the last token, the ")", and not just one character.
        k->bs->click();
        EXPECT_EQ(w->f1->toPlainText(), "2*sin(x");
        k->Decimal->click();
        k->bf[8]->click();
        // The decimal key writes the locale's decimal point, "." or ",". bf[8] then appends a ",".
        const QString sep = locale.decimalPoint();
        EXPECT_EQ(w->f->toPlainText(), "2*sin(x" + sep + ",");

        // Typed text is no token.
        w->f1->setPlainText("3+");
        k->cf->activated(k->cf->findText("cos"));
        k->bf[0]->click();
        // The typed "3+" stays in front, and the keypad's tokens are appended after it.
        EXPECT_EQ(w->f->toPlainText(), "3+cos(");
        w->close();
        QTest::qWait(1);
    }
}

TEST_F(PlotterWindow, BackspaceWithoutTokensEmptiesTypedText)
{
    fg* w = open();
    w->f1->setPlainText("3+");
    // With no keypad tokens, backspace clears the whole typed text instead of removing one
    // character.
    w->keypad->bs->click();
    EXPECT_EQ(w->f->toPlainText(), "");
    w->f1->setPlainText("3+");
    w->keypad->Number[4]->click();
    // A number key after typed text replaces it: f1 becomes "4", not "3+4".
    EXPECT_EQ(w->f1->toPlainText(), "4");
    // Enter adds no line break to the formula.
    w->f1->setFocus();
    w->f1->moveCursor(QTextCursor::End);
    QTest::keyClick(w->f1, Qt::Key_Return);
    QTest::keyClicks(w->f1, "*x");
    EXPECT_EQ(w->f->toPlainText(), "4*x");
}

TEST_F(PlotterWindow, LauncherNamesOpenThePlotterAndTheSeriesWindow)
{
    // Registering makes the launcher names "fg" and "fs" openable through the window registry.
    plotting::register_windows();
    EXPECT_NE(qobject_cast<fg*>(shell::show_window("fg")), nullptr);
    // "Séries" swaps the plotter for the series window.
    auto* plotter = qobject_cast<fg*>(shell::open_window("fg"));
    plotter->Command5->click();
    // The wait lets the closed plotter be deleted, so "fg" no longer names an open window.
    QTest::qWait(1);
    EXPECT_NE(qobject_cast<plotting::fs*>(shell::open_window("fs")), nullptr);
    EXPECT_EQ(shell::open_window("fg"), nullptr);
}

TEST_F(PlotterWindow, HundredFormulasAtMost)
{
    fg* w = open();
    std::vector<std::string> many;
    for (int i = 0; i < 100; ++i)
        many.push_back("x+" + std::to_string(i));
    // The memory is filled to exactly 100 formulas, x+0 to x+99, before "x*x" is plotted.
    fg::formules().assign(many);
    w->f1->setPlainText("x*x");
    w->trace_fonctions();
    // Plotting "x*x" adds no 101st column: the chart keeps 100 and the last stays "x+99". The
    // sink's last formula is also "x+99", not "x*x".
    EXPECT_EQ(w->ch1->columnCount(), 100);
    EXPECT_EQ(w->ch1->columnLabel(100), "x+99");
    EXPECT_EQ(written.last(), "x+99");
}

}  // namespace
