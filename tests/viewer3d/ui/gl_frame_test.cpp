// The GL view and the frame under a real display (Xvfb, Mesa): what one tick draws, read
// back from the framebuffer, our projection against the GL utility library's, and the
// fatal end when no context can be had.
#include <GL/gl.h>
#include <GL/glu.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/ui/gl_viewer.h"
#include "shell/ui/app_state.h"
#include "shell/ui/start_services.h"
#include "support/test_support.h"
#include "viewer3d/camera.h"
#include "viewer3d/ui/vue_3d.h"

namespace {

using viewer3d::GridPoint;

// A flat patch u, v in [1, 2] at evaluated z = 0: drawn in the display's x-z plane, away from
// the axes.
class SyntheticViewer : public viewer3d::vue_3d {
public:
    SyntheticViewer() : vue_3d(QStringLiteral("synthetic"), QStringLiteral("Synthetic"), viewer3d::FrameLook{})
    {
        makeRange(0.5);
        setPanel(1125, 0);
        resize(330, 75 + 300);
    }

protected:
    viewer3d::GridRanges ranges() override { return {1, 2, 1, 2}; }
    viewer3d::GridEvaluator evaluator() override
    {
        // Each grid vertex evaluates to itself with z = 0; e.g. (1.5, 1.6) gives (1.5, 1.6, 0),
        // which the view draws at (1.5, 0, 1.6).
        return [](double u, double v, GridPoint& p) { p = {u, v, 0}; };
    }
};

class GlFrameTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The offscreen platform gives no GL context, so every test here would fail rather than
        // test drawing.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "no GL display (run under xvfb-run)";
    }
    void TearDown() override
    {
        // Both hooks are static, and the no-context test replaces them; clearing them here keeps
        // that failing check from reaching the next test.
        platform::GlViewer::setContextCheck(nullptr);
        platform::setFatalSaver(nullptr);
        ProgramFolderTest::TearDown();
    }

    // Shows the window, waits for a valid context, then clicks draw, which starts the view's 100
    // ms timer, so callers start from one drawn frame.
    SyntheticViewer* openDrawn()
    {
        auto* w = new SyntheticViewer;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::qWait(20);
        EXPECT_TRUE(w->view->isValid());
        w->Command1_Click();
        return w;
    }

    // The pixel of window point (x, y from the bottom), or the nearest of the 3 x 3 around it
    // that matches `want`.
    static bool near(const QImage& img, double x, double y, QColor want, int tolerance = 40)
    {
        const int cx = static_cast<int>(std::lround(x));
        // GL window y counts up from the bottom while image rows count down from the top; with
        // height 300, y = 0 is row 299.
        const int cy = img.height() - 1 - static_cast<int>(std::lround(y));
        // The 3 x 3 search absorbs the rounding between the projected point and the pixel the
        // rasteriser lit.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p(cx + dx, cy + dy);
                // Neighbours of an edge pixel such as (329, 299) fall outside the image and are
                // skipped.
                if (!img.rect().contains(p))
                    continue;
                const QColor c = img.pixelColor(p);
                // Each colour channel must be within the tolerance; alpha is ignored.
                if (std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance &&
                    std::abs(c.blue() - want.blue()) <= tolerance)
                    return true;
            }
        return false;
    }
};

TEST_F(GlFrameTest, OneTickDrawsClearColourAxesAndTheSurface)
{
    SyntheticViewer* w = openDrawn();
    ASSERT_EQ(w->view->size(), QSize(330, 300));
    w->affiche();
    // One tick at the window's starting speed turns the drawing by 6 degrees.
    EXPECT_DOUBLE_EQ(w->rotation(), 6.0);
    const QImage img = w->view->grabFramebuffer();
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(330, 300));

    // Tolerance 3 covers the rounding of the float clear colour: 0.1 * 255 = 25.5, 0.3 * 255 =
    // 76.5, 0.2 * 255 = 51.
    const QColor clear(26, 77, 51);  // (0.1, 0.3, 0.2)
    EXPECT_TRUE(near(img, 0, 0, clear, 3));
    EXPECT_TRUE(near(img, 329, 299, clear, 3));

    // Rebuilds the matrices the tick used: angle 6 with axis arguments (0, 0, 100), which, as the
    // gluProject test shows, is a turn about GL's vertical y axis.
    const auto mv = viewer3d::frameModelView(6.0, 0, 0, 100);
    const auto pr = viewer3d::frameProjection();
    // Must match the view's 330 by 300 size, or projected points land on the wrong pixels.
    const std::array<int, 4> vp{0, 0, 330, 300};
    struct Sample {
        const char* what;
        viewer3d::Vec3 at;
        QColor colour;
    };
    const Sample axes[] = {
        {"red x axis", {-1.5, 0, 0}, QColor(255, 0, 0)},
        {"green y axis", {0, 1.5, 0}, QColor(0, 255, 0)},
        {"blue z axis", {0, 0, -1.5}, QColor(0, 0, 255)},
    };
    for (const Sample& s : axes) {
        SCOPED_TRACE(s.what);
        const auto p = viewer3d::project(s.at, mv, pr, vp);
        ASSERT_TRUE(p.has_value());
        EXPECT_TRUE(near(img, (*p)[0], (*p)[1], s.colour));
    }
    // Grid vertices: evaluated (u, v, 0) is drawn at (u, 0, v).
    for (double u : {1.2, 1.5, 1.8})
        for (double v : {1.2, 1.6, 2.0}) {
            SCOPED_TRACE(testing::Message() << "vertex " << u << ", " << v);
            const auto p = viewer3d::project({u, 0, v}, mv, pr, vp);
            ASSERT_TRUE(p.has_value());
            // The surface colour uses the default tolerance of 40.
            EXPECT_TRUE(near(img, (*p)[0], (*p)[1], QColor(255, 255, 128)));
        }
}

// A tick draws its frame before it returns, without waiting for the event loop.
TEST_F(GlFrameTest, ATickDrawsItsFrameAtOnce)
{
    QWidget window;
    window.resize(200, 150);
    auto* view = new platform::GlViewer(&window);
    view->setGeometry(0, 0, 200, 150);
    int drawn = 0;
    view->setContent([&drawn] { ++drawn; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    ASSERT_TRUE(view->isValid());
    view->start();
    // Stopping the timer leaves only the explicit calls below to draw, so the counter measures
    // exactly one draw per tick.
    view->timer()->stop();
    for (int tick = 1; tick <= 3; ++tick) {
        const int before = drawn;
        view->affiche();
        EXPECT_EQ(drawn, before + 1) << "tick " << tick;
    }
    // A tick that finds the view busy draws nothing.
    view->setBusy(true);
    const int before = drawn;
    view->affiche();
    EXPECT_EQ(drawn, before);
}

TEST_F(GlFrameTest, StillAtSpeedZeroTurningOtherwise)
{
    SyntheticViewer* w = openDrawn();
    // Speed 0: the tick neither turns nor changes the picture, so two grabs are equal.
    w->vit->setValue(0);
    w->affiche();
    const QImage a = w->view->grabFramebuffer();
    w->affiche();
    const QImage b = w->view->grabFramebuffer();
    EXPECT_EQ(a, b);
    EXPECT_DOUBLE_EQ(w->rotation(), 0.0);
    // From rotation 0, speed -100 turns -6 degrees in one tick and changes the picture.
    w->vit->setValue(-100);
    w->affiche();
    EXPECT_DOUBLE_EQ(w->rotation(), -6.0);
    EXPECT_NE(w->view->grabFramebuffer(), b);
}

TEST_F(GlFrameTest, NothingButTheClearColourBeforeTheFirstDraw)
{
    auto* w = new SyntheticViewer;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(20);
    const QImage img = w->view->grabFramebuffer();
    ASSERT_FALSE(img.isNull());
    // Before any draw button click the view shows only the clear colour, checked at its centre
    // with tolerance 1.
    EXPECT_TRUE(near(img, 165, 150, QColor(26, 77, 51), 1));
    EXPECT_FALSE(w->view->timer()->isActive());
    w->Command1_Click();
    EXPECT_TRUE(w->view->timer()->isActive());
    EXPECT_EQ(w->view->timer()->interval(), 100);
}

TEST_F(GlFrameTest, BusyTickDrawsNothing)
{
    SyntheticViewer* w = openDrawn();
    // The draw built its frame at once; a busy tick adds nothing to it.
    const std::vector<float> drawn = w->scene().vertices();
    w->view->setBusy(true);
    w->affiche();
    // The busy tick skipped the turn; the draw in openDrawn did not turn either.
    EXPECT_DOUBLE_EQ(w->rotation(), 0.0);
    EXPECT_EQ(w->scene().vertices(), drawn);
    EXPECT_EQ(w->grid().evaluations(), 2801);  // the draw's own frame
    w->view->setBusy(false);
    w->affiche();
    // A tick that is not busy reuses the built grid instead of evaluating it again.
    EXPECT_EQ(w->grid().evaluations(), 2801);
}

TEST_F(GlFrameTest, OurProjectionMatchesGluProject)
{
    SyntheticViewer* w = openDrawn();
    // The GL calls need the view's context current; it is released once the matrices are read.
    w->view->makeCurrent();
    glViewport(0, 0, 330, 300);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Aspect 1.1 is 330 / 300, the viewport's width over height.
    gluPerspective(90.0, 1.1, 0.1, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(5, 1, 5, 0, 0, 0, 0, 1, 0);
    const double angle = 123.0, vx = 10, vy = 20, vz = 30;
    // The axis goes in as (vx, vz, vy); frameModelView(angle, vx, vy, vz) must equal this order.
    glRotated(angle, vx, vz, vy);
    GLdouble mvGl[16], prGl[16];
    GLint vpGl[4] = {0, 0, 330, 300};
    glGetDoublev(GL_MODELVIEW_MATRIX, mvGl);
    glGetDoublev(GL_PROJECTION_MATRIX, prGl);
    w->view->doneCurrent();

    const auto mv = viewer3d::frameModelView(angle, vx, vy, vz);
    const auto pr = viewer3d::frameProjection();
    const viewer3d::Vec3 points[] = {{0, 0, 0}, {1, 2, 3}, {-4, 0.5, 2}, {2.5, -3, -1}, {0.1, 0.1, 4.5}};
    for (const auto& pt : points) {
        SCOPED_TRACE(testing::Message() << pt[0] << ", " << pt[1] << ", " << pt[2]);
        GLdouble wx, wy, wz;
        // gluProject returns GL_TRUE when the point projects.
        ASSERT_EQ(gluProject(pt[0], pt[1], pt[2], mvGl, prGl, vpGl, &wx, &wy, &wz), GL_TRUE);
        const auto ours = viewer3d::project(pt, mv, pr, {0, 0, 330, 300});
        ASSERT_TRUE(ours.has_value());
        EXPECT_NEAR((*ours)[0], wx, 1e-3);
        EXPECT_NEAR((*ours)[1], wy, 1e-3);
        // Window depth lies in [0, 1] while x and y are in pixels, hence the tighter tolerance.
        EXPECT_NEAR((*ours)[2], wz, 1e-6);
    }
}

TEST_F(GlFrameTest, NoContextShowsTheFatalMessageAndWritesTheSettings)
{
    shell::install_fatal_saver();
    // Every context check fails, so showing the window takes the fatal path.
    platform::GlViewer::setContextCheck([](platform::GlViewer&) { return false; });
    auto* w = new SyntheticViewer;
    // This value must appear in the settings written on the fatal end.
    w->tx->setText(QStringLiteral("2,5"));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::qWait(20);
    // Exactly one fatal end, whose first message is the pixel format error.
    ASSERT_EQ(testsupport::recorded().fatalEnds, 1);
    ASSERT_FALSE(testsupport::recorded().messages.isEmpty());
    EXPECT_EQ(testsupport::recorded().messages.first(), QString::fromUtf8("Erreur lors de la sélection du format des pixels"));
    QFile f(file(QStringLiteral("param_calc.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    // Settings lines are window name, key and value separated by tabs, here under the window name
    // "synthetic".
    EXPECT_TRUE(stored.contains("synthetic\ttx\t2,5")) << stored.toStdString();
    // The view is dead: a draw starts nothing.
    w->Command1_Click();
    // With no context, the draw button leaves the timer stopped.
    EXPECT_FALSE(w->view->timer()->isActive());
}

}  // namespace
