// The plotting windows that draw or compute in timer steps, played as a user plays them: opened
// by name as the launcher opens them, driven with real clicks and keys, and left to their own
// timers until the trace, the sum, the needles, the drawing, the picture or the inverse is there.
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "platform/ui/canvas.h"
#include "platform/ui/gl_viewer.h"
#include "platform/ui/qt_helpers.h"
#include "platform/ui/step_runner.h"
#include "plotting/ui/aeml.h"
#include "plotting/ui/aeml3d.h"
#include "plotting/ui/fs.h"
#include "plotting/ui/fspi.h"
#include "plotting/ui/gr_fg.h"
#include "plotting/ui/lyapunov_panel.h"
#include "plotting/ui/matrices.h"
#include "plotting/ui/new_funct.h"
#include "plotting/ui/osc.h"
#include "plotting/ui/register_windows.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/window_registry.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

using testsupport::openByName;
using testsupport::waitFor;

class PlotPlayTest : public testsupport::ProgramFolderTest {
protected:
    // Placeholders are registered first and the plotting windows after them, so the names used by
    // openByName below reach the plotting classes. TearDown registers the placeholders again
    // before the base teardown.
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::register_placeholders();
        plotting::register_windows();
    }
    void TearDown() override
    {
        shell::register_placeholders();
        ProgramFolderTest::TearDown();
    }

    // Counts the operations of one kind in the canvas's recording, so only what was drawn since
    // startRecording is counted.
    static int drawn(const platform::Canvas* c, platform::DrawOp::Kind kind)
    {
        int n = 0;
        for (const platform::DrawOp& op : c->recorded())
            n += op.kind == kind;
        return n;
    }

    // Samples every third pixel in both directions and counts the distinct colours seen. A 300 x
    // 300 image gives 100 x 100 = 10000 samples; a picture of one flat colour counts 1.
    static int colours(const QImage& img)
    {
        QSet<QRgb> seen;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                seen.insert(img.pixel(x, y));
        return static_cast<int>(seen.size());
    }

    // Replaces the text of a box as a user does: select all, type.
    static void retype(QWidget* box, const QString& text)
    {
        // The click gives the box focus, and Ctrl+A selects its whole text, so the typed
        // characters replace the old text instead of being added to it.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
};

TEST_F(PlotPlayTest, OscilloscopeSweepsAWaveOnceFrequencyIsGiven)
{
    auto* w = openByName<plotting::osc>("osc");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->sweeping());
    // With focus on slider A, five PageUp presses raise its value above 0, which gives trace A a
    // frequency.
    w->s[0]->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(w->s[0], Qt::Key_PageUp);
    ASSERT_GT(w->s[0]->value(), 0);
    w->p->startRecording();
    const double centre = w->p->scaleHeight() / 2;
    // Any point or line with an end more than one unit away from the centre counts as a wave. A
    // trace without frequency stays on the centre line, so before the slider moves no drawing
    // would pass this check.
    EXPECT_TRUE(waitFor([&] {
        for (const platform::DrawOp& op : w->p->recorded())
            if ((op.kind == platform::DrawOp::Point || op.kind == platform::DrawOp::Line) &&
                (std::fabs(op.y1 - centre) > 1 || std::fabs(op.y2 - centre) > 1))
                return true;
        return false;
    }));
}

TEST_F(PlotPlayTest, SeriesSumRunsToItsValue)
{
    auto* w = openByName<plotting::fs>("fs");
    ASSERT_TRUE(w);
    // The sum of 1/n² over n = 1..N is π²/6 − 1/N + 1/(2N²) − 1/(6N³) + …; with N = 100000 the
    // dropped part is near 1.7e-16, far below the 1e-10 tolerance.
    retype(w->f1, "1/(n^2)");
    retype(w->n0, "1");
    retype(w->n, "100000");
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
    const auto sum = platform::readNumber(w->ss->toPlainText());
    ASSERT_TRUE(sum) << w->ss->toPlainText().toStdString();
    const double n = 100000;
    EXPECT_NEAR(*sum, M_PI * M_PI / 6 - 1 / n + 1 / (2 * n * n), 1e-10);
    // The last term is 1/N² = 1/100000² = 1e-10.
    EXPECT_EQ(w->s->toPlainText(), platform::fmt(1e-10));  // the last term
}

TEST_F(PlotPlayTest, NeedlesAreThrownOneByOneAndCounted)
{
    auto* w = openByName<plotting::fspi>("fspi");
    ASSERT_TRUE(w);
    // The slow throw is needed here: the first wait checks that the needle moves away from its
    // start before the run ends, so the throws are seen one at a time.
    ASSERT_FALSE(w->r->isChecked());  // the slow throw
    retype(w->nbl, "3");
    const plotting::Needle start = w->needle();
    QTest::mouseClick(w->Command7, Qt::LeftButton);
    EXPECT_TRUE(waitFor([&] { return w->needle().x1 != start.x1 || w->needle().y1 != start.y1; }));
    ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
    // After three throws the thrown count is 3, and the box that asked for them still holds the
    // typed 3.
    EXPECT_EQ(w->nlt->text(), "3");
    EXPECT_EQ(w->nbl->text(), "3");
}

TEST_F(PlotPlayTest, ComposedGraphIsDrawnToTheEnd)
{
    auto* w = openByName<plotting::gr_fg>("gr_fg");
    ASSERT_TRUE(w);
    // The Down key moves each list to its next entry; the assertion fails if a list was already at
    // its last entry.
    for (QComboBox* list : w->ex) {
        list->setFocus();
        const int before = list->currentIndex();
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), before + 1);
    }
    w->p->startRecording();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->busy());
    ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
    EXPECT_GT(drawn(w->p, platform::DrawOp::Line), 200);
}

TEST_F(PlotPlayTest, LyapunovPictureThenAttractorAppear)
{
    auto* w = openByName<plotting::aeml>("aeml");
    ASSERT_TRUE(w);
    // The first run fills the picture: more than 20 distinct colours among the sampled pixels show
    // it is drawn, not left blank.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_TRUE(w->busy());
    ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
    EXPECT_GT(colours(w->p->image()), 20);

    w->p->startRecording();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->busy());
    ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
    // The attractor runs 1000 steps for each unit of the fmxi setting, and its button is shown
    // again once the run is over.
    EXPECT_EQ(w->attractor().steps(), 1000 * w->fmxi->value());
    EXPECT_GT(drawn(w->p, platform::DrawOp::Point), 0);
    EXPECT_FALSE(w->Command1->isHidden());
}

TEST_F(PlotPlayTest, EllipticSurfaceIsDrawnToTheEnd)
{
    auto* w = openByName<plotting::new_funct>("new_funct");
    ASSERT_TRUE(w);
    w->gr->startRecording();
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
    // A full surface draws 2 x 52 x 51 − 80 = 5224 lines, so more than 1000 means the drawing ran
    // well past its first steps.
    EXPECT_GT(drawn(w->gr, platform::DrawOp::Line), 1000);
}

TEST_F(PlotPlayTest, RandomMatrixIsInvertedInSteps)
{
    auto* w = openByName<plotting::matrices>("matrices");
    ASSERT_TRUE(w);
    // The inverse is only requested once the random matrix and its determinant are in place.
    QTest::mouseClick(w->Command4, Qt::LeftButton);  // "Rnd": A and its determinant
    ASSERT_TRUE(waitFor([&] { return !w->busy(); }));
    ASSERT_FALSE(w->da->text().isEmpty());
    QTest::mouseClick(w->Command1, Qt::LeftButton);  // the inverse, then its determinant
    // The inverse's determinant comes after the inverse itself, so the wait also needs dv to be
    // filled.
    ASSERT_TRUE(waitFor([&] { return !w->busy() && !w->dv->text().isEmpty(); }));
    EXPECT_FALSE(w->pb->isVisible());
    // An unreadable cell is reported as a failure and counts as 0, so the product check below
    // still runs on every cell.
    const auto number = [](const QLineEdit* e) {
        const auto v = platform::readNumber(e->text());
        EXPECT_TRUE(v) << e->text().toStdString();
        return v.value_or(0);
    };
    // A x A^-1 = I.
    const int n = 8;
    // Multiplies the 8 x 8 matrix A by the shown inverse; each entry must be within 1e-6 of the
    // identity matrix.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            double s = 0;
            for (int k = 0; k < n; ++k)
                s += number(w->a[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)]) *
                     number(w->v[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)]);
            EXPECT_NEAR(s, r == c ? 1 : 0, 1e-6) << r << ", " << c;
        }
    // The determinants of A and of its inverse must multiply to 1.
    EXPECT_NEAR(number(w->da) * number(w->dv), 1, 1e-6);
}

TEST_F(PlotPlayTest, LyapunovFieldIsComputedThenTurnsIn3D)
{
    // The offscreen platform has no GL display, so the 3D view cannot be drawn there.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "no GL display (run under xvfb-run)";
    // The fractal window's "3D" opens it maximised.
    auto* w = openByName<plotting::aeml3d>("aeml3d", testsupport::Opened::Active, true);
    ASSERT_TRUE(w);
    QTest::mouseClick(w->panel->Command3, Qt::LeftButton);
    // Waits until the field is computed and the view's timer runs, which is what drives the
    // rotation.
    ASSERT_TRUE(waitFor([&] { return !w->computing() && w->view->timer()->isActive(); }));
    ASSERT_TRUE(waitFor([&] { return w->rotation() > 0; }));
    const double turned = w->rotation();
    const QImage first = w->view->grabFramebuffer();
    // A later rotation must give a frame that differs from the first one, which shows that the
    // view really turns.
    EXPECT_TRUE(waitFor([&] { return w->rotation() > turned; }));
    EXPECT_NE(w->view->grabFramebuffer(), first);
}

}  // namespace
