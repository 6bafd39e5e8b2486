// The drawing windows: the reel's winding and its reset on activation, the hollow sphere's
// cross-section, results and summation on the runner, and the lens diagram's lines, labels and
// settings.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "physics/thin_lens.h"
#include "physics/ui/bobines.h"
#include "physics/ui/fmeta.h"
#include "physics/ui/optique.h"
#include "platform/ui/canvas.h"
#include "platform/ui/step_runner.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using namespace physics;

class FigureWindowsTest : public testsupport::ProgramFolderTest {
protected:
    template <class W>
    static W* open()
    {
        auto* w = new W();
        w->show();
        return w;
    }

    static void activate(QWidget* w)
    {
        QApplication::setActiveWindow(w);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    static void type(QLineEdit* e, const char* text)
    {
        e->clear();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }

    static int circles(const platform::Canvas* c)
    {
        int n = 0;
        for (const platform::DrawOp& op : c->recorded())
            n += op.kind == platform::DrawOp::Circle;
        return n;
    }
};

TEST_F(FigureWindowsTest, ReelWindsAndResetsItsInputsOnActivation)
{
    auto* w = open<bobines>();
    activate(w);
    EXPECT_EQ(w->dt->text(), "1");  // the design's 0.4 is replaced on activation
    w->Picture1->startRecording();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->nbsm->text(), "50");
    EXPECT_EQ(w->nbtm->text(), "25");
    EXPECT_EQ(w->lm->text(), "215.9845");
    EXPECT_EQ(w->nbt->text(), "25");
    EXPECT_EQ(w->lc->text(), "215.9845");  // 1000 m do not fit
    EXPECT_EQ(circles(w->Picture1), 2 * 50 * 25);
    // The flanges and the drum follow the reel: the drum is 3/8 of the flanges' height.
    const auto& lines = w->Picture1->lineElements();
    ASSERT_EQ(lines.size(), 5u);
    const auto& shapes = w->Picture1->shapeElements();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(shapes[0].height / (lines[0].y2 - lines[0].y1), 3.0 / 8, 1e-9);
    EXPECT_EQ(shapes[0].fillStyle, platform::FillStyle::UpwardDiagonal);

    type(w->dt, "0,4");
    w->Picture1->startRecording();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->nbsm->text(), "125");
    EXPECT_EQ(w->nbtm->text(), "62");
    EXPECT_EQ(w->lm->text(), "1339.104");
    EXPECT_EQ(w->nbt->text(), "50");
    EXPECT_EQ(w->lc->text(), "1000");

    type(w->ls, "0");
    w->Picture1->startRecording();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->nbt->text(), "0");
    EXPECT_EQ(circles(w->Picture1), 0);

    // Another window takes the focus; coming back resets the five inputs, and the reel wound
    // from the inputs before is no answer to them: its figures and its picture go.
    type(w->ls, "1000");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(w->lm->text(), "1339.104");
    w->Picture1->startRecording();
    auto* other = new QWidget();
    other->show();
    activate(other);
    activate(w);
    EXPECT_EQ(w->dt->text(), "1");
    EXPECT_EQ(w->ls->text(), "1000");
    for (QLineEdit* e : {w->lm, w->nbsm, w->nbt, w->nbtm, w->lc})
        EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
    // The reel of the inputs shown, without wire.
    const QImage reel = w->Picture1->image();
    int red = 0;
    for (int y = 0; y < reel.height(); ++y)
        for (int x = 0; x < reel.width(); ++x)
            red += reel.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(red, 0);
    EXPECT_EQ(w->Picture1->lineElements().size(), 5u);
    EXPECT_EQ(w->Picture1->shapeElements().size(), 1u);
    // Ok winds the reel of the inputs shown.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->lm->text(), "215.9845");
    delete other;
    w->close();
}

TEST_F(FigureWindowsTest, SphereCrossSectionFollowsTheSliders)
{
    auto* w = open<fmeta>();
    QTest::qWait(20);
    const auto shape = [w](int i) { return w->mc->shapeElements().at(static_cast<std::size_t>(i)); };
    EXPECT_EQ(shape(fmeta::kShell).width, 6000);
    EXPECT_NEAR(shape(fmeta::kCavity).width, 4800, 1e-9);
    // The core's circle is the smaller side of its box.
    EXPECT_NEAR(std::min(shape(fmeta::kCore).width, shape(fmeta::kCore).height), 1740, 1);
    EXPECT_TRUE(shape(fmeta::kCore).visible);
    EXPECT_NEAR(shape(fmeta::kInnerMass).left + shape(fmeta::kInnerMass).width,
                shape(fmeta::kCavity).left + shape(fmeta::kCavity).width, 1e-9);
    EXPECT_NEAR(shape(fmeta::kOuterMass).left, shape(fmeta::kShell).left + 6000, 1e-9);
    // The centre lies halfway between the first slider's bottom and the picture's bottom.
    const QRect s0(w->sl[0]->mapTo(w->mc, QPoint(0, 0)), w->sl[0]->size());
    EXPECT_NEAR(shape(fmeta::kShell).top + 3000, (w->mc->height() + s0.bottom() + 1) * 15 / 2.0, 1);

    w->sl[0]->setValue(0);
    EXPECT_FALSE(shape(fmeta::kCore).visible);
    w->sl[1]->setValue(50);
    EXPECT_NEAR(shape(fmeta::kCavity).width, 3000, 1e-9);
    w->sl[4]->setValue(3400);
    EXPECT_EQ(w->sl[4]->value(), 3000);
    w->sl[4]->setValue(3600);
    EXPECT_EQ(w->sl[4]->value(), 4000);
    w->close();
}

TEST_F(FigureWindowsTest, SphereResultsByBothMethods)
{
    auto* w = open<fmeta>();
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_EQ(w->r[5]->text(), "-1");
    EXPECT_EQ(w->r[0]->text(), "0");
    EXPECT_EQ(w->r[1]->text(), "-0.3125");
    EXPECT_EQ(w->r[2]->text(), "0");
    EXPECT_EQ(w->r[3]->text(), "-0.3125");
    EXPECT_FALSE(w->r[4]->isVisible());

    w->sl[4]->setValue(10000);  // long enough to click while it runs
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(w->runner->busy());
    EXPECT_TRUE(w->r[4]->isVisible());
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->r[4]->text().toInt() > 0; }, 10000));
    // The closed form pressed during the summation ends it and shows its own answers.
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_FALSE(w->runner->busy());
    EXPECT_FALSE(w->r[4]->isVisible());
    EXPECT_EQ(w->r[3]->text(), "-0.3125");
    EXPECT_NE(w->cursor().shape(), Qt::BusyCursor);

    for (QLineEdit* e : w->r)
        e->setText("?");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(w->runner->busy());
    w->runner->runToEnd();
    EXPECT_FALSE(w->runner->busy());
    EXPECT_FALSE(w->r[4]->isVisible());
    EXPECT_EQ(w->r[4]->text(), "9999");
    EXPECT_EQ(w->r[5]->text(), "-1");
    EXPECT_LT(std::fabs(w->r[0]->text().toDouble()), 0.001);
    EXPECT_NEAR(w->r[1]->text().toDouble(), -0.3125, 1e-4);
    EXPECT_NEAR(w->r[3]->text().toDouble(),
                w->r[0]->text().toDouble() + w->r[1]->text().toDouble() + w->r[2]->text().toDouble(), 1.5e-5);

    // All the mass in the core: nothing can be formed and no box keeps an earlier value.
    w->sl[0]->setValue(100);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    for (std::size_t i : {0, 1, 2, 3, 5})
        EXPECT_EQ(w->r[i]->text(), "") << i;
    w->close();
}

// The sliders are not kept from one opening to the next, so neither are the results they
// gave: a reopened window shows no result of a ratio its sliders no longer hold.
TEST_F(FigureWindowsTest, SphereResultsAreNotKeptWithoutTheirSliders)
{
    auto* w = open<fmeta>();
    activate(w);
    w->sl[1]->setValue(50);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    ASSERT_EQ(w->r[1]->text(), "-0.8");
    w->close();
    // Nor taken back from settings written before.
    shell::set_param("fmeta", "r(1)", QStringLiteral("-0.8"));
    shell::set_param("fmeta", "r", QStringLiteral("-0.8"));
    auto* again = open<fmeta>();
    activate(again);
    EXPECT_EQ(again->sl[1]->value(), 80);
    for (QLineEdit* e : again->r)
        EXPECT_EQ(e->text(), "") << e->property("index").toInt();
    again->close();
}

TEST_F(FigureWindowsTest, SphereWithNoWallAnswersNothing)
{
    // A radius ratio of 100 %: no wall, no mass, no pull at the outer surface to compare with.
    auto* w = open<fmeta>();
    w->sl[1]->setValue(100);
    w->sl[4]->setValue(1000);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    for (std::size_t i : {0, 1, 2, 3, 5})
        EXPECT_EQ(w->r[i]->text(), "") << i;
    for (std::size_t i : {0, 1, 2, 3, 5})
        w->r[i]->setText("?");
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->runner->busy(); }, 60000));
    for (std::size_t i : {0, 1, 2, 3, 5})
        EXPECT_EQ(w->r[i]->text(), "") << i;
    // One step inside the edge, every answer shows again.
    w->sl[1]->setValue(99);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    for (std::size_t i : {0, 1, 2, 3, 5})
        EXPECT_NE(w->r[i]->text(), "") << i;
    w->close();
}

// The summation runs on the window's own timers: pressed again with fewer steps it starts over
// and ends with their answers, those of the same press from an idle window; Escape stops it
// and leaves no sum.
TEST_F(FigureWindowsTest, SphereSummationRestartsAndStopsOnEscape)
{
    auto* w = open<fmeta>();
    activate(w);
    const auto shown = [w] {
        QStringList texts;
        for (QLineEdit* e : w->r)
            texts << e->text();
        return texts;
    };
    w->sl[4]->setValue(1000);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->runner->busy(); }, 60000));
    const QStringList fromIdle = shown();
    ASSERT_EQ(fromIdle[4], "999");

    for (QLineEdit* e : w->r)
        e->setText("?");
    w->sl[4]->setValue(10000);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->r[4]->text().toInt() > 0; }, 60000));
    ASSERT_TRUE(w->runner->busy());
    w->sl[4]->setValue(1000);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->runner->busy(); }, 60000));
    EXPECT_EQ(shown(), fromIdle);

    w->sl[4]->setValue(10000);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->r[4]->text().toInt() > 0; }, 60000));
    ASSERT_TRUE(w->runner->busy());
    QTest::keyClick(w->sl[0], Qt::Key_Escape);
    EXPECT_FALSE(w->runner->busy());
    EXPECT_FALSE(w->r[4]->isVisible());
    for (std::size_t i : {0, 1, 2, 3, 5})
        EXPECT_EQ(w->r[i]->text(), "") << i;
    w->close();
}

TEST_F(FigureWindowsTest, ClosingStopsTheSummation)
{
    auto* w = open<fmeta>();
    w->sl[4]->setValue(10000);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_TRUE(w->runner->busy());
    QPointer<platform::StepRunner> runner = w->runner;
    w->close();
    EXPECT_FALSE(runner && runner->busy());
}

TEST_F(FigureWindowsTest, LensLinesFollowEachCase)
{
    auto* w = open<optique>();
    EXPECT_EQ(w->df->value(), 30);
    EXPECT_EQ(w->da->value(), -20);
    EXPECT_EQ(w->db->value(), 20);
    EXPECT_TRUE(w->op[0]->isChecked());
    EXPECT_EQ(w->tda->text(), "-20");
    const auto line = [w](LensLine id) { return w->canvas->lineElements().at(id); };
    const LensFigure& g = w->figure();
    EXPECT_EQ(g.cx, w->width() * 15 / 2);
    EXPECT_NEAR(line(kImage).x1, g.cx - 0.6 * g.cx, 1e-9);
    EXPECT_EQ(line(kImage).style, platform::LineStyle::Dot);
    EXPECT_EQ(line(kFocal1).style, platform::LineStyle::Solid);

    // Diverging with the object on the left dots the focal ray...
    QTest::mouseClick(w->op[1], Qt::LeftButton);
    EXPECT_EQ(line(kFocal1).style, platform::LineStyle::Dot);
    EXPECT_TRUE(line(kFocal4).visible);
    // ...and the converging lens draws it solid again.
    QTest::mouseClick(w->op[0], Qt::LeftButton);
    EXPECT_EQ(line(kFocal1).style, platform::LineStyle::Solid);
    EXPECT_FALSE(line(kFocal4).visible);

    // The object in the focal plane: no image, no image labels.
    w->da->setValue(-30);
    EXPECT_FALSE(line(kImage).visible);
    EXPECT_FALSE(w->labels[kLabelAPrime]->isVisible());
    EXPECT_FALSE(w->labels[kLabelBPrime]->isVisible());
    w->da->setValue(-60);
    EXPECT_TRUE(line(kImage).visible);
    EXPECT_TRUE(w->labels[kLabelBPrime]->isVisible());
    // B' stands above the image's top end.
    EXPECT_EQ(w->labels[kLabelBPrime]->geometry().bottom() + 1, qRound(g.imageTopY / 15));

    // Resizing rescales the whole figure.
    const double before = w->figure().imageX / w->figure().cx;
    w->resize(w->width() + 300, w->height() + 200);
    QTest::qWait(20);
    EXPECT_EQ(w->figure().cx, w->width() * 15 / 2);
    EXPECT_NEAR(w->figure().imageX / w->figure().cx, before, 1e-9);
    w->close();
}

TEST_F(FigureWindowsTest, LensSettingsSurviveReopening)
{
    auto* w = open<optique>();
    w->df->setValue(45);
    w->da->setValue(12);
    w->db->setValue(70);
    QTest::mouseClick(w->op[1], Qt::LeftButton);
    w->close();
    EXPECT_EQ(shell::get_param("optique", "df"), "45");
    EXPECT_EQ(shell::get_param("optique", "da"), "12");
    EXPECT_EQ(shell::get_param("optique", "db"), "70");
    EXPECT_EQ(shell::get_param("optique", "op"), "1");

    auto* again = open<optique>();
    EXPECT_EQ(again->df->value(), 45);
    EXPECT_EQ(again->da->value(), 12);
    EXPECT_EQ(again->db->value(), 70);
    EXPECT_TRUE(again->op[1]->isChecked());
    EXPECT_EQ(again->kind(), LensKind::Diverging);
    again->close();

    // Unreadable values give 0; a stored "12,6" rounds to 13.
    shell::set_param("optique", "df", "abc");
    shell::set_param("optique", "da", "12,6");
    auto* third = open<optique>();
    EXPECT_EQ(third->df->value(), 0);
    EXPECT_EQ(third->da->value(), 13);
    third->close();

    // A value outside a bar's range is not written: the bar keeps the design's value.
    shell::set_param("optique", "df", "250");
    shell::set_param("optique", "da", "-101");
    shell::set_param("optique", "db", "-5");
    auto* fourth = open<optique>();
    EXPECT_EQ(fourth->df->value(), 30);
    EXPECT_EQ(fourth->da->value(), -20);
    EXPECT_EQ(fourth->db->value(), 20);
    fourth->close();
}

}  // namespace
