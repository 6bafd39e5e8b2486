// The Taylor page: expansion into the coefficient boxes and the polynomial, a failing value,
// and "Graphe" driving the plotter, which writes what it plots from its own box into the page.
#include "calculator/ui/taylor_page.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/page_controls.h"
#include "platform/ui/chart.h"
#include "plotting/ui/fg.h"
#include "plotting/ui/register_windows.h"
#include "shell/ui/calculator.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using calculator::TaylorPage;

class TaylorPageTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        calculator::register_main_window_parts();
        calculator::register_taylor_page();
        plotting::register_windows();
        plotting::fg::formules().clear();
        m_calc = new shell::Calculator;
        m_calc->show();
        page = m_calc->findChild<TaylorPage*>("taylorPage");
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        for (auto* w : shell::open_windows())
            if (w != m_calc)
                w->close();
        QTest::qWait(1);
        delete m_calc;
        plotting::fg::formules().clear();
        ProgramFolderTest::TearDown();
    }

    QStringList coefficients() const
    {
        QStringList l;
        for (QLineEdit* box : page->ct)
            l << box->text();
        return l;
    }

    shell::Calculator* m_calc = nullptr;
    TaylorPage* page = nullptr;
};

TEST_F(TaylorPageTest, ExpansionFillsTheBoxesAndThePolynomial)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    page->f1->setText("exp(x)");
    page->tx->setText("0");
    page->Command55->click();
    EXPECT_EQ(coefficients(), (QStringList{"1", "1", "0,5", "0,167", "0,042", "0,008", "0,001"}));
    EXPECT_EQ(page->rt->text(), "1+(1*x)+(0,5*(x^2))+(0,167*(x^3))+(0,042*(x^4))+(0,008*(x^5))+(0,001*(x^6))");

    page->f1->setText("cos(x)");
    page->pta->setValue(100);
    page->Command55->click();
    EXPECT_EQ(page->ct[1]->text(), "0");
    EXPECT_EQ(page->rt->text(), "1-(0,5*(x^2))+(0,042*(x^4))-(0,001*(x^6))");

    page->tx->setText("-1,5");
    page->f1->setText("x^2");
    page->Command55->click();
    EXPECT_EQ(page->tx->text(), "-1,5");
    EXPECT_EQ(page->rt->text(), "2,25-(3*(x--1.5))+(1*((x--1.5)^2))");
}

// Near a pole, at positions of the slider from one end to the other: 1/x about 0,5 has the
// coefficients (-1)^k 2^(k+1), 1/(1-x) about 0 has 1 for every one (derived by hand).
TEST_F(TaylorPageTest, NearASingularityAtEverySliderPosition)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    struct Case {
        const char* formula;
        const char* x0;
        QStringList shown;
        QString polynomial;
    };
    const Case cases[] = {
        {"1/x", "0,5", {"2", "-4", "8", "-16", "32", "-64", "128"},
         "2-(4*(x-0.5))+(8*((x-0.5)^2))-(16*((x-0.5)^3))+(32*((x-0.5)^4))-(64*((x-0.5)^5))+(128*((x-0.5)^6))"},
        {"1/(1-x)", "0", {"1", "1", "1", "1", "1", "1", "1"},
         "1+(1*x)+(1*(x^2))+(1*(x^3))+(1*(x^4))+(1*(x^5))+(1*(x^6))"},
    };
    for (const Case& c : cases) {
        page->f1->setText(c.formula);
        page->tx->setText(c.x0);
        for (int position : {1, 2, 10, 33, 50, 77, 99, 100}) {
            SCOPED_TRACE(std::string(c.formula) + " at " + std::to_string(position));
            page->pta->setValue(position);
            page->Command55->click();
            EXPECT_EQ(coefficients(), c.shown);
            EXPECT_EQ(page->rt->text(), c.polynomial);
        }
    }
}

// After sin(x) about 0, an expansion that cannot be made, typed as a user types it: the
// coefficients without a value and the polynomial are emptied, the boxes keep what was typed.
TEST_F(TaylorPageTest, AnExpansionThatFailsLeavesNoEarlierAnswer)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    const struct {
        const char* formula;
        const char* x0;
        const char* shown;  // per coefficient: 1 shown, 0 empty
    } cases[] = {
        {"sqr(x)", "0", "0000000"},     // values fail below 0 at every step
        {"sqrt(x)", "0", "0000000"},
        {"log(x)", "0", "0000000"},
        {"abs(x)", "0", "1101010"},     // the even coefficients never agree
        {"1E308*x", "1", "1100000"},    // rounding noise over h^k
        {"exp(x)", "abc", "0000000"},   // a centre that is not a number
        {"exp(x)", "1 2", "0000000"},
        {"exp(x)", "1e", "0000000"},
        {"sin(", "0", "0000000"},       // a function with nothing to apply it to
        {"", "0", "0000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " about " + c.x0);
        for (QLineEdit* box : {static_cast<QLineEdit*>(page->f1), page->tx}) {
            box->clear();
            QTest::keyClicks(box, box == page->f1 ? "sin(x)" : "0");
        }
        page->Command55->click();
        ASSERT_TRUE(page->rt->text().contains("0,167*(x^3)")) << page->rt->text().toStdString();
        for (QLineEdit* box : {static_cast<QLineEdit*>(page->f1), page->tx}) {
            box->clear();
            QTest::keyClicks(box, box == page->f1 ? c.formula : c.x0);
        }
        page->Command55->click();
        EXPECT_EQ(page->f1->text(), c.formula);
        EXPECT_EQ(page->tx->text(), c.x0);
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(page->ct[static_cast<std::size_t>(k)]->text().isEmpty(), c.shown[k] == '0') << "c" << k;
        EXPECT_EQ(page->rt->text(), QString());
    }

    // A centre that reads stays as it was typed.
    page->f1->clear();
    QTest::keyClicks(page->f1, "sin(x)");
    page->tx->clear();
    QTest::keyClicks(page->tx, "0,50");
    page->Command55->click();
    EXPECT_EQ(page->tx->text(), "0,50");
    EXPECT_FALSE(page->rt->text().isEmpty());
}

TEST_F(TaylorPageTest, GraphePlotsTheFormulaAndItsPolynomial)
{
    page->f1->setText("sin(x)");
    page->tx->setText("0,5");
    page->Command55->click();
    const QString polynomial = page->rt->text();
    ASSERT_FALSE(polynomial.isEmpty());
    page->Command54->click();
    auto* plotter = qobject_cast<plotting::fg*>(shell::open_window("fg"));
    ASSERT_NE(plotter, nullptr);
    EXPECT_EQ(plotter->x1->toPlainText(), "-0.5");
    EXPECT_EQ(plotter->x2->toPlainText(), "1.5");
    ASSERT_EQ(plotter->ch1->columnCount(), 2);
    EXPECT_EQ(plotter->ch1->columnLabel(1), "sin(x)");
    EXPECT_EQ(plotter->ch1->columnLabel(2), polynomial);
    // Near x0 the polynomial follows sin.
    const int row = 51;  // x = 0.5
    EXPECT_NEAR(*plotter->ch1->cell(row, 2), *plotter->ch1->cell(row, 1), 1e-3);
    // "Graphe" reads the formula typed and leaves it as it stands, also when the plotter it
    // opens again draws its stored boxes first.
    EXPECT_EQ(page->f1->text(), "sin(x)");
    plotter->close();
    page->Command54->click();
    EXPECT_EQ(page->f1->text(), "sin(x)");
}

// A formula plotted from the plotter itself is written into the page's box.
TEST_F(TaylorPageTest, ThePlotterWritesWhatItPlotsIntoThePage)
{
    auto* plotter = qobject_cast<plotting::fg*>(shell::show_window("fg"));
    ASSERT_NE(plotter, nullptr);
    plotter->f1->setPlainText("x^2");
    plotter->trace_fonctions();
    EXPECT_EQ(page->f1->text(), "x^2");
}

// About a centre so large that x0 - 1 and x0 + 1 read the same, there is no range to plot
// over: the plotter keeps its range and its curves.
TEST_F(TaylorPageTest, GrapheWithoutARangeLeavesThePlotterAsItWas)
{
    auto* plotter = qobject_cast<plotting::fg*>(shell::show_window("fg"));
    ASSERT_NE(plotter, nullptr);
    plotter->f1->setPlainText("x");
    plotter->trace_fonctions();
    const QString from = plotter->x1->toPlainText(), to = plotter->x2->toPlainText();
    ASSERT_EQ(plotter->ch1->columnCount(), 1);

    page->f1->setText("sin(x)");
    page->tx->setText("1E17");
    page->Command54->click();
    EXPECT_EQ(plotter->x1->toPlainText(), from);
    EXPECT_EQ(plotter->x2->toPlainText(), to);
    EXPECT_EQ(plotter->f1->toPlainText(), "x");
    ASSERT_EQ(plotter->ch1->columnCount(), 1);
    EXPECT_EQ(plotter->ch1->columnLabel(1), "x");
}

TEST_F(TaylorPageTest, DoubleClickPutsTheExample)
{
    QTest::mouseDClick(page->f1, Qt::LeftButton);
    EXPECT_EQ(page->f1->text(), "exp(-(x^2))");
}

}  // namespace
