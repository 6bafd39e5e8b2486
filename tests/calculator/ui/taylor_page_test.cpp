// The Taylor page: expansion into the coefficient boxes and the polynomial, a failing value,
// and "Graphe" driving the plotter, which writes the formula back into the page.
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

TEST_F(TaylorPageTest, FailingValueLeavesBoxesEmptyAndPolynomialUnchanged)
{
    page->f1->setText("exp(x)");
    page->tx->setText("0");
    page->Command55->click();
    const QString before = page->rt->text();
    page->f1->setText("log(x)");
    page->Command55->click();
    EXPECT_EQ(coefficients(), QStringList(7, QString()));
    EXPECT_EQ(page->rt->text(), before);
    // An unreadable centre counts as 0 and empties its box.
    page->f1->setText("exp(x)");
    page->tx->setText("abc");
    page->Command55->click();
    EXPECT_EQ(page->tx->text(), "");
    EXPECT_EQ(page->ct[0]->text(), "1");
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
    // The plotter wrote the last remembered formula back into the page.
    EXPECT_EQ(page->f1->text(), polynomial);
}

TEST_F(TaylorPageTest, DoubleClickPutsTheExample)
{
    QTest::mouseDClick(page->f1, Qt::LeftButton);
    EXPECT_EQ(page->f1->text(), "exp(-(x^2))");
}

}  // namespace
