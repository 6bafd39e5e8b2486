// The two-planet window: its layout, aiming and launching, the score and the kept best, the
// crash and the restart 21 ticks later, zooms, dragged planets, the restart on the first
// activation after a restart, and the layout for the size it is shown at from the launcher.
#include "games/ui/jeux2.h"

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
#include "shell/launcher_table.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/sound_files.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::jeux2;

class Jeux2Test : public testsupport::ProgramFolderTest {
protected:
    jeux2* open()
    {
        auto* w = new jeux2(&m_source);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    // The canvas pixel of a point in scale units.
    static QPoint pixelOf(jeux2* w, double x, double y) { return w->area->toPixels(x, y).toPoint(); }

    // Aims from the satellite to (x, y) and releases.
    static void launchTowards(jeux2* w, double x, double y)
    {
        const QPoint from = pixelOf(w, x, y);
        QTest::mousePress(w->area, Qt::LeftButton, {}, from);
        QTest::mouseMove(w->area, from + QPoint(1, 0));
        QTest::mouseMove(w->area, from);
        QTest::mouseRelease(w->area, Qt::LeftButton, {}, from);
    }

    platform::UniformSource m_source{11, [n = 11u]() mutable { return ++n; }};
};

TEST_F(Jeux2Test, LayoutFollowsTheSlidersAndTheScale)
{
    jeux2* w = open();
    EXPECT_EQ(w->windowTitle(), "Jeux sur la Gravitation");
    EXPECT_EQ(w->s1->value(), 3);
    EXPECT_EQ(w->s2->value(), 2);
    const double sw = w->area->scaleWidth(), sh = w->area->scaleHeight();
    EXPECT_NEAR(sw, w->area->width() * 15.0, 1e-9);
    EXPECT_EQ(w->pl[0]->left(), sw / 4);
    EXPECT_EQ(w->pl[1]->left(), sw * 3 / 4);
    EXPECT_EQ(w->pl[1]->top(), sh / 2);
    EXPECT_NEAR(w->planetSide(0), 600 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(w->pl[0]->width(), 600 * std::sqrt(3.0) / 15, 1);
    // The satellite sits on the middle of the first planet's right edge.
    EXPECT_NEAR(w->sat1->left() + 157, w->pl[0]->left() + w->planetSide(0), 1e-9);
    EXPECT_EQ(w->lhsc->text(), "0");

    w->s2->setValue(5);  // a slider restarts with the new size
    EXPECT_NEAR(w->pl[1]->width(), 600 * std::sqrt(5.0) / 15, 1);

    // Zooming in: the scale shrinks by 0.9 and the layout follows it, so everything looks larger.
    const int pixelsBefore = w->pl[0]->width();
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    EXPECT_NEAR(w->area->scaleWidth(), sw * 0.9, 1e-6);
    EXPECT_NEAR(w->pl[0]->left(), sw * 0.9 / 4, 1e-6);
    EXPECT_NEAR(w->pl[0]->width(), pixelsBefore / 0.9, 1.5);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_NEAR(w->area->scaleWidth(), sw * 0.99, 1e-6);
    EXPECT_FALSE(w->Timer1->isRunning());
}

TEST_F(Jeux2Test, FlightCountsTicksAndKeepsTheBestAsSoonAsBeaten)
{
    shell::set_param("init", "sat2", "5.0");  // a best of 5, in a form the window would not write
    jeux2* w = open();
    EXPECT_EQ(w->lhsc->text(), "5");
    // Straight up, far from both planets.
    const double x = w->sat1->left() + 157, y = w->sat1->top() + 97;
    launchTowards(w, x, y - 200);
    ASSERT_TRUE(w->game.inFlight);
    EXPECT_TRUE(w->Timer1->isRunning());
    EXPECT_FALSE(w->aiming());
    for (int i = 0; i < 5; ++i)
        w->Timer1->fire();
    EXPECT_EQ(w->lblScore->text(), "5");
    EXPECT_EQ(shell::get_param("init", "sat2"), "5.0");  // equal: not stored
    w->Timer1->fire();
    EXPECT_EQ(w->lblScore->text(), "6");
    EXPECT_EQ(shell::get_param("init", "sat2"), "6");
    EXPECT_EQ(w->lhsc->text(), "6");
    // The satellite follows the flight.
    EXPECT_DOUBLE_EQ(w->sat1->left(), w->game.p.x - 157);
    // Pressing during the flight changes nothing.
    QTest::mousePress(w->area, Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_FALSE(w->aiming());

    QTest::mouseClick(w->Command1, Qt::LeftButton);  // reset the best
    EXPECT_EQ(w->lhsc->text(), "0");
    EXPECT_EQ(shell::get_param("init", "sat2"), "0");
}

TEST_F(Jeux2Test, TraceDrawsTheFlightAndAPressClearsIt)
{
    jeux2* w = open();
    w->tr_->setChecked(true);
    w->Timer2->setEnabled(false);
    launchTowards(w, w->sat1->left() + 157, w->sat1->top() - 500);
    w->area->startRecording();
    for (int i = 0; i < 3; ++i)
        w->Timer1->fire();
    int points = 0;
    for (const platform::DrawOp& op : w->area->recorded())
        if (op.kind == platform::DrawOp::Point) {
            ++points;
            EXPECT_EQ(op.colour, 0x00FF00u);
            EXPECT_EQ(op.x1, std::floor(op.x1));
        }
    EXPECT_EQ(points, 3);
    // A press out of flight clears the track.
    w->game.inFlight = false;
    w->area->startRecording();
    QTest::mousePress(w->area, Qt::LeftButton, {}, QPoint(5, 300));
    ASSERT_FALSE(w->area->recorded().empty());
    EXPECT_EQ(w->area->recorded().front().kind, platform::DrawOp::Cls);
    EXPECT_TRUE(w->aiming());
}

TEST_F(Jeux2Test, CrashShowsTheExplosionThenRestartsTwentyOneTicksLater)
{
    shell::build_sound_files();
    shell::set_son_actif(true);
    jeux2* w = open();
    w->Timer2->setEnabled(false);
    const double startLeft = w->sat1->left();
    // Into the first planet's centre.
    launchTowards(w, w->pl[0]->left() + w->planetSide(0) / 2, w->pl[0]->top() + w->planetSide(0) / 2);
    int ticks = 0;
    while (!w->expl->isVisible() && ticks < 2000) {
        w->Timer1->fire();
        ++ticks;
    }
    ASSERT_TRUE(w->expl->isVisible());
    EXPECT_FALSE(w->game.inFlight);
    ASSERT_EQ(testsupport::recorded().played.size(), 1);
    EXPECT_TRUE(testsupport::recorded().played[0].endsWith("HITFLOOR.WAV"));
    const QString score = w->lblScore->text();
    for (int i = 0; i < 20; ++i)
        w->Timer1->fire();
    EXPECT_TRUE(w->expl->isVisible());
    EXPECT_EQ(w->lblScore->text(), score);
    w->Timer1->fire();
    EXPECT_FALSE(w->expl->isVisible());
    EXPECT_FALSE(w->Timer1->isRunning());
    EXPECT_EQ(w->sat1->left(), startLeft);
    EXPECT_EQ(w->lblScore->text(), "0");
}

TEST_F(Jeux2Test, ADroppedPlanetPullsFromItsNewCentreAtTheNextLaunch)
{
    jeux2* w = open();
    games::UserControl3* planet = w->pl[1];
    const double side = w->planetSide(1);
    const QPoint grip(planet->width() / 2, planet->height() / 2);
    QTest::mousePress(planet, Qt::LeftButton, {}, grip);
    const QPoint dropPixel(120, 200);
    QTest::mouseRelease(planet, Qt::LeftButton, {}, planet->mapFrom(w->area, dropPixel));
    const QPointF at = w->area->fromPixels(dropPixel);
    EXPECT_EQ(planet->left(), std::floor(at.x() - side / 2));
    EXPECT_EQ(planet->top(), std::floor(at.y() - side / 2));
    EXPECT_FALSE(w->aiming());  // the drag aimed nothing
    // Dropped on the frame of controls or outside the window: it stays.
    for (const QPoint outside : {QPoint(300, 5), QPoint(-40, 200)}) {
        QTest::mousePress(planet, Qt::LeftButton, {}, grip);
        QTest::mouseRelease(planet, Qt::LeftButton, {}, planet->mapFrom(w, outside));
        EXPECT_EQ(planet->left(), std::floor(at.x() - side / 2));
    }

    launchTowards(w, w->sat1->left() + 157, w->sat1->top() - 300);
    EXPECT_NEAR(w->game.P2.x, planet->left() + side / 2, 1e-9);
    EXPECT_NEAR(w->game.P2.y, planet->top() + side / 2, 1e-9);
    EXPECT_NEAR(w->game.P1.x, w->pl[0]->left() + w->planetSide(0) / 2, 1e-9);
}

TEST_F(Jeux2Test, FirstActivationAfterARestartRestartsAgain)
{
    jeux2* w = open();
    QWidget other;
    other.show();
    const auto activate = [](QWidget* target) {
        QApplication::setActiveWindow(target);
        target->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(target));
    };
    activate(w);
    EXPECT_TRUE(w->firstActivation);
    // A flight survives later activations.
    launchTowards(w, w->sat1->left() + 157, w->sat1->top() - 300);
    w->Timer1->fire();
    activate(&other);
    activate(w);
    EXPECT_TRUE(w->game.inFlight);
    EXPECT_GE(w->game.score, 1);
    // After a restart, the next activation restarts once more (and stops the new flight).
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_FALSE(w->firstActivation);
    launchTowards(w, w->sat1->left() + 157, w->sat1->top() - 300);
    ASSERT_TRUE(w->game.inFlight);
    activate(&other);
    activate(w);
    EXPECT_FALSE(w->game.inFlight);
    EXPECT_TRUE(w->firstActivation);
}

// The planets stand at a quarter and three quarters of the drawing area's width, halfway down.
bool laidOutForItsSize(const jeux2* w)
{
    const QSize area = w->area->size();
    return std::abs(w->pl[0]->x() - area.width() / 4) <= 1 && std::abs(w->pl[1]->x() - area.width() * 3 / 4) <= 1 &&
           std::abs(w->pl[0]->y() - area.height() / 2) <= 1;
}

TEST_F(Jeux2Test, OpenedMaximisedFromTheLauncherItLaysOutForTheSizeItIsShownAt)
{
    shell::reset_startup_hooks();
    shell::register_placeholders();
    shell::register_shell_windows();
    games::register_windows();
    auto* main = new shell::Calculator;
    main->show();
    main->switch_size();
    const shell::LauncherButton* button = nullptr;
    for (const shell::LauncherButton& b : shell::launcher_buttons())
        if (b.window == "jeux2")
            button = &b;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->maximised);
    main->cjeux[static_cast<std::size_t>(button->index)]->click();
    auto* w = qobject_cast<jeux2*>(shell::open_window(QStringLiteral("jeux2")));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isMaximized());
    // Its first activation restarts the game at the size it has then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 30000));
    // The window manager answers the request to maximise (the test's display may have none).
    const QRect screen = w->screen()->availableGeometry();
    if (w->size() != screen.size())
        w->setGeometry(screen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->area->size() == screen.size(); }, 30000));
    EXPECT_TRUE(laidOutForItsSize(w));
    EXPECT_NEAR(w->sat1->left() + 157, w->pl[0]->left() + w->planetSide(0), 1e-9);

    // Made smaller again, it lays out for that size.
    w->showNormal();
    w->resize(900, 640);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->area->size() == QSize(900, 640); }, 30000));
    EXPECT_TRUE(laidOutForItsSize(w));

    // A resize during a flight leaves the flight alone; the restart takes the new size.
    launchTowards(w, w->sat1->left() + 157, w->sat1->top() - 300);
    ASSERT_TRUE(w->game.inFlight);
    const QPointF planet(w->pl[1]->left(), w->pl[1]->top());
    w->resize(1000, 700);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->area->size() == QSize(1000, 700); }, 30000));
    EXPECT_TRUE(w->game.inFlight);
    EXPECT_EQ(QPointF(w->pl[1]->left(), w->pl[1]->top()), planet);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_TRUE(laidOutForItsSize(w));
}

}  // namespace
