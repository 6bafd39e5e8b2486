// The composed graph: the centre dot when nothing is chosen, a curve kept in the middle
// half, a drawing started over, stopped by Escape or by closing, and "3D".
#include "plotting/ui/gr_fg.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "platform/ui/canvas.h"
#include "platform/ui/step_runner.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using plotting::gr_fg;

class GrFgWindow : public testsupport::ProgramFolderTest {
protected:
    gr_fg* open()
    {
        auto* w = new gr_fg();
        w->show();
        return w;
    }
    // The drawn pixels (anything but the back colour) of the picture's image.
    static QRect drawnArea(const gr_fg* w, int* count)
    {
        const QImage& img = w->p->image();
        const QRgb back = img.pixel(0, 0);
        QRect area;
        *count = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != back) {
                    area |= QRect(x, y, 1, 1);
                    ++*count;
                }
        return area;
    }
};

TEST_F(GrFgWindow, NothingChosenDrawsOneDotAtTheCentre)
{
    gr_fg* w = open();
    // The window opens on a sine and a cosine; with nothing chosen each function counts 0.
    EXPECT_EQ(w->ex[0]->currentIndex(), 0);
    EXPECT_EQ(w->ex[1]->currentIndex(), 1);
    w->ex[0]->setCurrentIndex(-1);
    w->ex[1]->setCurrentIndex(-1);
    ASSERT_EQ(w->ex[1]->count(), 29);
    EXPECT_EQ(w->ex[1]->itemText(9), "a/(b+y)");
    w->Command1->click();
    ASSERT_TRUE(w->busy());
    w->runner->runToEnd();
    int count = 0;
    const QRect area = drawnArea(w, &count);
    ASSERT_GT(count, 0);
    EXPECT_LE(area.width(), 2);
    EXPECT_LE(area.height(), 2);
    const QSize inner = w->p->innerSize();
    EXPECT_NEAR(area.center().x(), inner.width() / 2.0, 1.5);
    EXPECT_NEAR(area.center().y(), inner.height() / 2.0, 1.5);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w->close();
}

// An interval end that is not a number draws nothing: no curve of an earlier interval stays.
TEST_F(GrFgWindow, IntervalThatIsNotANumberDrawsNothing)
{
    gr_fg* w = open();
    w->ex[0]->setCurrentIndex(0);
    w->ex[1]->setCurrentIndex(1);
    struct Case {
        QLineEdit* box;
        const char* typed;
    };
    const Case cases[] = {{w->x1, "abc"}, {w->x1, "1e"}, {w->y2, "5 cm"}, {w->x2, "--5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (QLineEdit* e : {w->x1, w->y1})
            e->setText("-5");
        for (QLineEdit* e : {w->x2, w->y2})
            e->setText("5");
        w->Command1->click();
        w->runner->runToEnd();
        int count = 0;
        drawnArea(w, &count);
        ASSERT_GT(count, 200);
        c.box->setFocus();
        c.box->selectAll();
        QTest::keyClicks(c.box, c.typed);
        w->Command1->click();
        EXPECT_FALSE(w->busy());
        w->runner->runToEnd();
        drawnArea(w, &count);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(c.box->text(), c.typed);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    w->close();
}

// u and v run from the first end to the second: an interval from 5 down to -5 is drawn, and is
// another curve than the one from -5 to 5 (u and v go in step); equal ends hold u at one value,
// which draws a line across at f(u).
TEST_F(GrFgWindow, IntervalsRunFromTheirFirstEnd)
{
    gr_fg* w = open();
    w->ex[0]->setCurrentIndex(0);
    w->ex[1]->setCurrentIndex(1);
    const auto draw = [&](const char* from, const char* to) {
        w->x1->setText(from);
        w->x2->setText(to);
        w->Command1->click();
        w->runner->runToEnd();
        return w->p->image();
    };
    const QImage forward = draw("-5", "5");
    const QImage reversed = draw("5", "-5");
    int count = 0;
    drawnArea(w, &count);
    EXPECT_GT(count, 200);
    EXPECT_NE(reversed, forward);
    draw("1", "1");
    const QRect area = drawnArea(w, &count);
    EXPECT_GT(count, 50);
    EXPECT_LE(area.width(), 3);  // x = f(1) for every point
    w->close();
}

TEST_F(GrFgWindow, SineAndCosineStayInTheMiddleHalf)
{
    gr_fg* w = open();
    w->ex[0]->setCurrentIndex(0);
    w->ex[1]->setCurrentIndex(1);
    w->trace_compose();
    w->runner->runToEnd();
    int count = 0;
    const QRect area = drawnArea(w, &count);
    const QSize inner = w->p->innerSize();
    EXPECT_GT(count, 200);
    EXPECT_GE(area.left(), inner.width() / 4 - 1);
    EXPECT_LE(area.right(), inner.width() * 3 / 4 + 1);
    EXPECT_GE(area.top(), inner.height() / 4 - 1);
    EXPECT_LE(area.bottom(), inner.height() * 3 / 4 + 1);
    w->close();
}

// Long work in the user's hand, with the window's own timers: "Tracer" pressed during a drawing
// starts it over and ends on the whole curve; Escape stops it and leaves no part of a curve;
// closing stops it.
TEST_F(GrFgWindow, ASecondPressStartsOverEscapeAndClosingStop)
{
    gr_fg* w = open();
    w->ex[0]->setCurrentIndex(7);
    w->Command1->click();
    w->runner->runToEnd();
    const QImage whole = w->p->image();

    w->Command1->click();
    ASSERT_TRUE(w->busy());
    w->p->startRecording();
    w->Command1->click();
    ASSERT_TRUE(w->busy());
    bool cleared = false;
    for (const auto& op : w->p->recorded())
        cleared = cleared || op.kind == platform::DrawOp::Cls;
    EXPECT_TRUE(cleared);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->busy(); }, 60000));
    EXPECT_EQ(w->p->image(), whole);

    w->Command1->click();
    ASSERT_TRUE(w->busy());
    QTest::keyClick(w->x1, Qt::Key_Escape);
    EXPECT_FALSE(w->busy());
    int count = 0;
    drawnArea(w, &count);
    EXPECT_EQ(count, 0);

    w->Command1->click();
    ASSERT_TRUE(w->busy());
    QSignalSpy finished(w->runner, &platform::StepRunner::finished);
    w->close();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GrFgWindow, ThreeDOpensTheComposedSurfaces)
{
    shell::register_window("csurf4", [] { return new shell::ToolWindow("csurf4", "Composé de fonctions"); });
    gr_fg* w = open();
    w->Command3->click();
    shell::ToolWindow* s = shell::open_window("csurf4");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(w->isVisible());
    s->close();
    w->close();
}

}  // namespace
