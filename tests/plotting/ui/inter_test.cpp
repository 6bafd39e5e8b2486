// The Bézier window: dragging markers, the lists of the curve, the 64-point cap, the area's
// units, a single point, and the lists handed to the analyser.
#include "plotting/ui/inter.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "plotting/series_list.h"
#include "plotting/ui/histo.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"
#include "support/typed_answers.h"

namespace {

using plotting::inter;

class InterWindow : public testsupport::ProgramFolderTest {
protected:
    inter* open()
    {
        auto* w = new inter();
        w->show();
        return w;
    }
    // Widget pixel of a point given in twips from the area's inner corner.
    static QPoint pixel(const inter* w, QPointF twips)
    {
        return (twips / 15).toPoint() + w->Picture1->contentsRect().topLeft();
    }
    // Drags marker i so that its corner lands on `to` (twips).
    static void drag(inter* w, int i, QPointF to)
    {
        const QPoint from = pixel(w, w->markerTwips(i) + QPointF(30, 30));
        QTest::mousePress(w->Picture1, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->Picture1, pixel(w, to));
        QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, pixel(w, to));
    }
    static std::vector<double> items(const QPlainTextEdit* list)
    {
        return plotting::parseSeriesList(list->toPlainText().toStdString());
    }
};

TEST_F(InterWindow, DragAndTwoPointSegment)
{
    inter* w = open();
    EXPECT_EQ(w->nb_points(), 1);
    EXPECT_EQ(w->l[2]->text(), "290");  // centre of the first marker
    // The grabbed marker's corner follows the pointer; its centre shows in l(2), l(3).
    drag(w, 0, {3000, 1500});
    EXPECT_EQ(w->l[2]->text(), "3050");
    EXPECT_EQ(w->l[3]->text(), "1550");
    EXPECT_EQ(w->point_saisi(), -1);

    w->Command1->click();
    EXPECT_EQ(w->lnbp->text(), "2");
    drag(w, 1, {7500, 6000});
    const auto xs = items(w->xt);
    const auto ys = items(w->yt);
    ASSERT_EQ(xs.size(), 1000u);
    ASSERT_EQ(ys.size(), 1000u);
    EXPECT_EQ(xs.front(), 3054);  // 3054.5, halves to even
    EXPECT_EQ(ys.front(), 1554);
    EXPECT_EQ(xs[499], 5300);
    EXPECT_EQ(xs.back(), 7550);
    EXPECT_EQ(ys.back(), 6050);
    for (std::size_t i = 1; i < xs.size(); ++i)
        ASSERT_GE(xs[i], xs[i - 1]);

    // A press beside every marker grabs nothing; the release redraws the same curve.
    const QString before = w->xt->toPlainText();
    QTest::mouseClick(w->Picture1, Qt::LeftButton, {}, pixel(w, {9000, 300}));
    EXPECT_EQ(w->xt->toPlainText(), before);
    EXPECT_EQ(w->markerTwips(1), QPointF(7500, 6000));
    w->close();
}

TEST_F(InterWindow, PlaceBoxesMoveTheGrabbedMarkerOnly)
{
    inter* w = open();
    w->l[2]->setText("5000");  // nothing grabbed: nothing moves
    EXPECT_EQ(w->markerTwips(0), QPointF(240, 240));
    // The user cannot type a place that no marker takes.
    w->l[2]->setText("290");
    w->l[2]->setFocus();
    QTest::keyClicks(w->l[2], "0");
    EXPECT_EQ(w->l[2]->text(), "290");
    w->close();
    // Reopened with its single marker, the place boxes show that marker's place, not the one
    // stored at the last closing.
    shell::set_param("inter", "l(2)", "5000");
    w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->l[2]->text(), "290");
    const QPoint at = pixel(w, {270, 270});
    QTest::mousePress(w->Picture1, Qt::LeftButton, {}, at);
    ASSERT_EQ(w->point_saisi(), 0);
    w->l[2]->setText("1050");
    EXPECT_EQ(w->markerTwips(0).x(), 1000);
    QTest::mouseRelease(w->Picture1, Qt::LeftButton, {}, at);
    w->close();
}

TEST_F(InterWindow, UnitsOfTheArea)
{
    inter* w = open();
    w->Command1->click();
    w->Command1->click();
    w->l[0]->setText("1000");
    w->l[1]->setText("500");
    w->Command3->click();
    EXPECT_EQ(w->Picture1->scaleWidth(), 1000);
    // The markers stay in place; their coordinates follow the units.
    EXPECT_EQ(w->markerTwips(0), QPointF(240, 240));
    EXPECT_NEAR(w->centre(0).x(), 290 * 1000 / (w->Picture1->innerSize().width() * 15.0), 1e-9);
    for (double x : items(w->xt)) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 1010);
    }
    for (double y : items(w->yt)) {
        EXPECT_GE(y, 0);
        EXPECT_LE(y, 510);
    }
    w->close();
}

// A size typed in the area's units redraws the place and the curve in those units; a size that
// is not a number above 0 ("1e" was read as 1, "0" as nothing) keeps the units and shows no
// place or curve of the earlier units, and the box keeps what was typed.
TEST_F(InterWindow, AreaSizeTypedOrRefused)
{
    inter* w = open();
    w->Command1->click();
    w->l[0]->setText("1000");
    const QString place = w->l[2]->text();
    EXPECT_EQ(place, platform::fmt(w->centre(0).x(), true));
    EXPECT_EQ(items(w->xt).size(), 1000u);
    for (double x : items(w->xt))
        EXPECT_LE(x, 1010);
    for (const char* typed : {"abc", "1e", "0", "-5", "", "2E15"}) {
        SCOPED_TRACE(typed);
        w->l[0]->setText(typed);
        EXPECT_EQ(w->Picture1->scaleWidth(), 1000);
        for (QWidget* answer : std::initializer_list<QWidget*>{w->l[2], w->l[3], w->xt, w->yt})
            EXPECT_EQ(testsupport::shownText(answer), "") << answer->objectName().toStdString();
        EXPECT_EQ(w->l[0]->text(), typed);
    }
    w->l[0]->setText("1000");
    EXPECT_EQ(w->l[2]->text(), place);
    EXPECT_EQ(items(w->xt).size(), 1000u);
    w->close();
}

TEST_F(InterWindow, AtMostSixtyFourPoints)
{
    inter* w = open();
    for (int i = 0; i < 63; ++i)
        w->Command1->click();
    EXPECT_EQ(w->lnbp->text(), "64");
    EXPECT_EQ(w->Picture1->shapeElements().size(), 64u);
    w->Command1->click();
    EXPECT_EQ(w->nb_points(), 64);
    EXPECT_EQ(w->lnbp->text(), "64");
    EXPECT_EQ(items(w->xt).size(), 1000u);

    // CLS: a single point, and no curve of the points taken away in the lists.
    w->Command2->click();
    EXPECT_EQ(w->nb_points(), 1);
    EXPECT_EQ(w->lnbp->text(), "1");
    EXPECT_EQ(w->Picture1->shapeElements().size(), 1u);
    EXPECT_EQ(w->xt->toPlainText(), "");
    EXPECT_EQ(w->yt->toPlainText(), "");
    // "Ok" on a single point only clears the area, and shows no earlier curve.
    w->xt->setPlainText("1;2");
    w->yt->setPlainText("1;2");
    w->Picture1->startRecording();
    w->Command3->click();
    EXPECT_EQ(w->xt->toPlainText(), "");
    EXPECT_EQ(w->yt->toPlainText(), "");
    ASSERT_EQ(w->Picture1->recorded().size(), 1u);
    EXPECT_EQ(w->Picture1->recorded()[0].kind, platform::DrawOp::Cls);
    w->close();
}

// Units so large that a point's coordinate leaves the 16-bit integers: no curve at all, never
// the curve of the points that fit; back in smaller units the curve comes back.
TEST_F(InterWindow, PointBeyondTheIntegersDrawsNoCurve)
{
    inter* w = open();
    w->Command1->click();
    drag(w, 0, {300, 300});
    drag(w, 1, {9000, 7000});
    w->l[0]->setText("100000");
    ASSERT_GT(w->centre(1).x(), 32767);
    ASSERT_LT(w->centre(0).x(), 32767);
    EXPECT_EQ(w->xt->toPlainText(), "");
    EXPECT_EQ(w->yt->toPlainText(), "");
    w->l[0]->setText("1000");
    EXPECT_EQ(items(w->xt).size(), 1000u);
    EXPECT_EQ(items(w->yt).size(), 1000u);
    w->close();
}

TEST_F(InterWindow, HistoAndCopier)
{
    shell::register_window("histo", [] { return new plotting::histo(); });
    inter* w = open();
    w->Command1->click();
    w->Command6->click();  // the y list to the analyser
    auto* h = qobject_cast<plotting::histo*>(shell::open_window("histo"));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->r->toPlainText(), w->yt->toPlainText());
    EXPECT_FALSE(h->ma->text().isEmpty());
    h->close();
    w->Command5->click();
    EXPECT_EQ(QApplication::clipboard()->text(), w->xt->toPlainText());
    w->close();
}

}  // namespace
