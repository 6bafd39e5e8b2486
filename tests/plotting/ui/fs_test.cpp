// The series window: examples summed in steps, n + 1 and n - 1, the divergence stop, a sum
// started over, stopped by Escape or by closing, and a constant term summed at once.
#include "plotting/ui/fs.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "support/test_support.h"

namespace {

using plotting::fs;

class SeriesWindow : public testsupport::ProgramFolderTest {
protected:
    fs* open()
    {
        auto* w = new fs();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    }
    static bool waitIdle(fs* w)
    {
        for (int i = 0; i < 500 && w->busy(); ++i)
            QTest::qWait(10);
        return !w->busy();
    }
};

// 1/n has no value at 0: summed from 0 it has no sum (not the 1 of the other terms), while
// the term at the last index shows; from 1 it sums.
TEST_F(SeriesWindow, ExampleOneOverNFromZeroHasNoSum)
{
    fs* w = open();
    EXPECT_EQ(w->n0->toPlainText(), "0");
    ASSERT_EQ(w->ex->count(), 14);
    w->ex_Click(0);
    EXPECT_EQ(w->f1->toPlainText(), "1/n");
    EXPECT_EQ(w->n->toPlainText(), "1");
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->ss->toPlainText(), "");
    EXPECT_EQ(w->s->toPlainText(), "1");
    w->n0->setPlainText("1");
    w->Command3->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->n->toPlainText(), "2");
    EXPECT_EQ(w->ss->toPlainText(), platform::fmt(1.5));
    EXPECT_EQ(w->s->toPlainText(), platform::fmt(0.5));
    w->close();
}

// Terms that grow again after the tenth index stop the sum: S(n) shows the term at n, and the
// sum shows nothing, never the part summed before the stop nor a term of 0.
TEST_F(SeriesWindow, GrowingTermsStopAfterTheTenthIndex)
{
    fs* w = open();
    w->f1->setPlainText("2^n");
    w->n->setPlainText("20");
    w->Command1->click();
    EXPECT_TRUE(w->busy());
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->ss->toPlainText(), "");
    EXPECT_EQ(w->s->toPlainText(), "1048576");
    w->close();
}

// S(n) is the term at n, also when the indices from n0 do not reach n itself.
TEST_F(SeriesWindow, TermShownIsTheOneAtTheLastIndex)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    fs* w = open();
    w->f1->setPlainText("1/n");
    w->n0->setPlainText("1,5");
    w->n->setPlainText("3");
    w->Command1->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->s->toPlainText(), platform::fmt(1.0 / 3));
    EXPECT_EQ(w->ss->toPlainText(), platform::fmt(1 / 1.5 + 1 / 2.5));
    w->close();
}

TEST_F(SeriesWindow, NextAndPreviousIndex)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    fs* w = open();
    w->f1->setPlainText("1/(2^n)");
    w->n0->setPlainText("1");
    w->n->setPlainText("1");
    w->Command3->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->n->toPlainText(), "2");
    EXPECT_EQ(w->ss->toPlainText(), "0,75");
    EXPECT_EQ(w->s->toPlainText(), "0,25");
    w->Command4->click();
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->n->toPlainText(), "1");
    w->Command4->click();  // n - 1 below n0 keeps n0
    ASSERT_TRUE(waitIdle(w));
    EXPECT_EQ(w->n->toPlainText(), "1");
    EXPECT_EQ(w->ss->toPlainText(), "0,5");
    w->close();
}

// "n + 1" pressed during a sum stops it and sums again up to the next index; closing stops.
TEST_F(SeriesWindow, NextIndexDuringASumStartsOverAndClosingStopsIt)
{
    fs* w = open();
    w->f1->setPlainText("1/(n^2)");
    w->n0->setPlainText("1");
    w->n->setPlainText("100000000");
    QSignalSpy finished(w->runner, &platform::StepRunner::finished);
    w->Command1->click();
    QTest::qWait(50);
    ASSERT_TRUE(w->busy());
    w->Command3->click();
    EXPECT_EQ(w->n->toPlainText(), "100000001");
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    // The new sum is seen growing while it runs.
    ASSERT_TRUE(w->busy());
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->ss->toPlainText().isEmpty(); }, 60000));
    ASSERT_TRUE(w->busy());
    w->close();
    ASSERT_EQ(finished.count(), 2);
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Long work in the user's hand, with the window's own timers: a sum over 2·10^15 indices stops
// at Escape and shows no sum; pressed again with small indices, "Calculer" gives their sum; a
// constant term over 10^15 indices is summed at once.
TEST_F(SeriesWindow, LongSumStartsOverFromTheBoxesAndEscapeLeavesNoSum)
{
    fs* w = open();
    w->f1->setPlainText("1/((n^2)+1)");
    w->n0->setPlainText("-1E15");
    w->n->setPlainText("1E15");
    w->Command1->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->ss->toPlainText().isEmpty(); }, 60000));
    ASSERT_TRUE(w->busy());
    QTest::keyClick(w->f1, Qt::Key_Escape);
    EXPECT_FALSE(w->busy());
    EXPECT_EQ(w->ss->toPlainText(), "");
    EXPECT_EQ(w->s->toPlainText(), "");

    w->Command1->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->ss->toPlainText().isEmpty(); }, 60000));
    w->n0->setPlainText("0");
    w->n->setPlainText("2");
    w->Command1->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->ss->toPlainText(), platform::fmt(1 + 0.5 + 0.2));
    EXPECT_EQ(w->s->toPlainText(), platform::fmt(0.2));

    w->f1->setPlainText("1");
    w->n->setPlainText("1E15");
    w->Command1->click();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->ss->toPlainText(), platform::fmt(1000000000000001.0));
    EXPECT_EQ(w->s->toPlainText(), "1");
    w->close();
}

}  // namespace
