// The series analyser: what it draws and shows for a series, French decimal commas, a single
// value, a constant series, random items, pasting, the item count reset on activation, and
// the launcher buttons of the series and figure tools.
#include "plotting/ui/histo.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/numtext.h"
#include "platform/ui/canvas.h"
#include "plotting/series_list.h"
#include "plotting/ui/register_windows.h"
#include "shell/launcher_table.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using plotting::histo;
using platform::DrawOp;

constexpr platform::VbColour kGreen = platform::vbRgb(64, 128, 64);
constexpr platform::VbColour kBlue = platform::vbRgb(0, 0, 255);

class HistoWindow : public testsupport::ProgramFolderTest {
protected:
    histo* open()
    {
        auto* w = new histo();
        w->show();
        w->Picture1->startRecording();
        return w;
    }
    static std::vector<DrawOp> lines(const histo* w, platform::VbColour colour)
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : w->Picture1->recorded())
            if (op.kind == DrawOp::Line && op.colour == colour)
                out.push_back(op);
        return out;
    }
};

// The series is not kept from one opening to the next, and neither are its answers: the
// window reopens with an empty series and empty answers, not the numbers of the series before.
TEST_F(HistoWindow, ReopensWithoutTheAnswersOfTheSeriesBefore)
{
    histo* w = open();
    w->r->setPlainText("1;2;3");
    w->Command2->click();
    ASSERT_EQ(w->ma->text(), "2");
    w->close();
    w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->r->toPlainText(), "");
    for (QLineEdit* answer : {w->m, w->e, w->t, w->ma, w->ra, w->rb})
        EXPECT_EQ(answer->text(), "") << answer->objectName().toStdString();
    EXPECT_EQ(w->nbi->text(), "100");
    w->close();
}

TEST_F(HistoWindow, OneTwoThree)
{
    histo* w = open();
    w->r->setPlainText("1;2;3");
    w->Command2->click();
    EXPECT_EQ(w->ma->text(), "2");
    EXPECT_EQ(w->ra->text(), "1");
    EXPECT_EQ(w->rb->text(), "0");
    // Values grow upwards: max at the top edge, n across.
    EXPECT_EQ(w->Picture1->scaleTop(), 3);
    EXPECT_EQ(w->Picture1->scaleHeight(), -2);
    EXPECT_EQ(w->Picture1->scaleWidth(), 3);
    const auto green = lines(w, kGreen);
    ASSERT_EQ(green.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(green[static_cast<std::size_t>(i)].x2, i + 1);
        EXPECT_NEAR(green[static_cast<std::size_t>(i)].y2, i + 1, 1e-12);
    }
    EXPECT_EQ(green[0].x1, 1);  // from the black point at (1, b)
    const auto blue = lines(w, kBlue);
    ASSERT_EQ(blue.size(), 3u);
    for (const DrawOp& op : blue)
        EXPECT_EQ(op.y2, 2);
    // The series itself, in black, from where the clearing left the pen.
    const auto black = lines(w, 0);
    ASSERT_GE(black.size(), 3u);
    EXPECT_EQ(black[0].x1, 0);
    EXPECT_EQ(black[0].y1, 0);
    EXPECT_EQ(black[2].x2, 3);
    EXPECT_EQ(black[2].y2, 3);
    w->close();
}

TEST_F(HistoWindow, FrenchCommasAndSmoothingBoxes)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    histo* w = open();
    w->a->setValue(100);
    w->r->setPlainText("3,25;1");
    w->Command2->click();
    EXPECT_EQ(w->ma->text(), "2,125");
    EXPECT_EQ(w->ra->text(), "-2,25");
    EXPECT_EQ(w->rb->text(), "5,5");
    // Alpha 1: the first step weighs 0.4·exp(-1/2).
    const double w1 = 0.4 * std::exp(-0.5);
    const double m1 = w1 * 3.25;
    const auto red = lines(w, platform::vbRgb(255, 0, 0));
    ASSERT_EQ(red.size(), 2u);
    EXPECT_DOUBLE_EQ(red[0].y2, m1);
    EXPECT_FALSE(w->m->text().isEmpty());
    EXPECT_EQ(w->e->text().toStdString(), platform::formatNumber(std::fabs(1 - m1), ','));
    w->close();
}

// The smoothing shown is that of the alpha shown: moving the bar after an analysis smooths the
// series again, as "Ok" would, instead of leaving alpha 0's numbers beside alpha 1.
TEST_F(HistoWindow, AlphaMovedSmoothsAgain)
{
    histo* w = open();
    w->a->setValue(0);
    w->r->setPlainText("3.25;1");
    w->Command2->click();
    ASSERT_EQ(w->m->text(), "0");  // alpha 0: the smoothing stays at 0
    w->a->setValue(100);
    EXPECT_EQ(w->e->text().toStdString(), platform::formatNumber(std::fabs(1 - 0.4 * std::exp(-0.5) * 3.25), '.'));
    EXPECT_NE(w->m->text(), "0");
    // A series changed but not analysed: the bar analyses what the box holds.
    w->r->setPlainText("a;1");
    w->a->setValue(50);
    EXPECT_EQ(w->m->text(), "");
    w->close();
}

TEST_F(HistoWindow, SingleValueAndConstantSeries)
{
    histo* w = open();
    w->r->setPlainText("1;5");
    w->Command2->click();
    EXPECT_EQ(w->Picture1->scaleTop(), 5);
    EXPECT_EQ(w->Picture1->scaleHeight(), -4);

    // A constant series lies across the middle (not in the scale of the series before), its
    // flat regression line with it.
    w->r->setPlainText("3;3;3");
    w->Command2->click();
    EXPECT_EQ(w->Picture1->scaleTop(), 4.5);
    EXPECT_EQ(w->Picture1->scaleHeight(), -3);
    EXPECT_EQ(w->Picture1->scaleWidth(), 3);
    EXPECT_EQ(w->ma->text(), "3");
    EXPECT_EQ(w->ra->text(), "0");
    EXPECT_EQ(w->rb->text(), "3");

    // One value: no regression, and no line drawn in its place.
    w->Picture1->startRecording();
    w->r->setPlainText("7");
    w->Command2->click();
    EXPECT_EQ(w->ra->text(), "");
    EXPECT_EQ(w->rb->text(), "");
    EXPECT_TRUE(lines(w, kGreen).empty());
    EXPECT_EQ(w->Picture1->scaleTop(), 10.5);
    EXPECT_FALSE(lines(w, 0).empty());  // the value itself is drawn

    // An empty box is one value 0.
    w->r->setPlainText("");
    w->Command2->click();
    EXPECT_EQ(w->ma->text(), "0");
    w->close();
}

TEST_F(HistoWindow, ResultBoxesShowWholeNumbersAndNothingStale)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    histo* w = open();
    w->r->setPlainText("0,1;0,25;1,7;-3,3333333;2;2;7,1;1E-3");
    w->Command2->click();
    QLineEdit* const results[] = {w->m, w->e, w->t, w->ma, w->ra, w->rb};
    qsizetype longest = 0;
    for (QLineEdit* b : results) {
        SCOPED_TRACE(b->objectName().toStdString());
        ASSERT_FALSE(b->text().isEmpty());
        longest = std::max(longest, b->text().size());
        // The whole number fits and is shown from its first character.
        EXPECT_EQ(b->cursorPosition(), 0);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width());
    }
    EXPECT_GE(longest, 17);  // 15 digits, a sign and a decimal comma

    // A sum past the double range: no mean or spread, rather than the last analysis's.
    w->r->setPlainText("1E308;1E308");
    w->Command2->click();
    EXPECT_EQ(w->ma->text(), "");
    EXPECT_EQ(w->e->text(), "");
    EXPECT_EQ(w->m->text(), "0");  // the weight never moves off 0
    w->close();
}

TEST_F(HistoWindow, RandomItemsPasteAndActivation)
{
    testsupport::ScopedLocale french(QLocale(QLocale::French, QLocale::France));
    histo* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->nbi->setText("12");
    w->Command1->click();
    const std::vector<double> v = plotting::parseSeriesList(w->r->toPlainText().toStdString());
    ASSERT_EQ(v.size(), 12u);
    double sum = 0;
    for (double x : v) {
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        sum += x;
    }
    EXPECT_NEAR(QLocale().toDouble(w->ma->text()), sum / 12, 1e-9);

    QApplication::clipboard()->setText("10;20;30;40");
    w->Command3->click();
    EXPECT_EQ(w->r->toPlainText(), "10;20;30;40");
    EXPECT_EQ(w->ra->text(), "10");
    // Pasted text that is no series is not written: the series and its answers stay.
    QApplication::clipboard()->setText("10;abc");
    w->Command3->click();
    EXPECT_EQ(w->r->toPlainText(), "10;20;30;40");
    EXPECT_EQ(w->ra->text(), "10");

    // Every activation sets the item count back to 100.
    w->nbi->setText("7");
    auto* other = new QWidget();
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->nbi->text(), "100");
    delete other;
    w->close();
}

TEST_F(HistoWindow, LauncherButtonsOpenTheWindows)
{
    plotting::register_windows();
    const struct {
        const char* caption;
        const char* className;
    } buttons[] = {{"Stats Pi", "plotting::fspi"},
                   {"f(x) / g(y)", "plotting::gr_fg"},
                   {"Distribution", "plotting::alea"},
                   {"Historiques", "plotting::histo"},
                   {"Barycentres", "plotting::inter"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.caption);
        const shell::LauncherButton* found = nullptr;
        for (const shell::LauncherButton& l : shell::launcher_buttons())
            if (l.caption == b.caption)
                found = &l;
        ASSERT_NE(found, nullptr);
        shell::ToolWindow* w = shell::show_window(QString::fromUtf8(found->window.data(), static_cast<int>(found->window.size())));
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), b.className);
        EXPECT_EQ(w->windowTitle().toStdString(), found->windowCaption);
        w->close();
    }
}

}  // namespace
