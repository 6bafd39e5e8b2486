// The ballistic window: shots from a click on the area or on the target, flights in timer
// steps, the impact with its sound and its second on screen, the hit rate and its settings.
#include "games/ui/ballistic.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "shell/ui/app_state.h"
#include "shell/ui/sound_files.h"
#include "support/test_support.h"

namespace {

using games::ballistic;

// SetUp builds the sound files and turns sound on, so the impact sounds are recorded and lastSound
// can report them.
class BallisticTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::build_sound_files();
        shell::set_son_actif(true);
    }

    // No event loop runs: the target stays still and ticks come from the test.
    ballistic* open()
    {
        // The window draws its random values from m_source, whose lambda returns 22, 23, 24 and so
        // on, the same sequence in every run.
        auto* w = new ballistic(&m_source);
        w->show();
        // With no wind the flight depends only on the aim and the drop, which the hit test below
        // computes by hand.
        w->game.windStrength = 0;
        return w;
    }

    // Fires the flight timer until it is disabled and returns the number of ticks; the cap of 1000
    // ends the loop if a flight never stops.
    static int flyToTheEnd(ballistic* w)
    {
        int ticks = 0;
        while (w->flight->isEnabled() && ticks < 1000) {
            w->flight->fire();
            ++ticks;
        }
        return ticks;
    }

    // The file name of the last sound played, or an empty string when none was played.
    static QString lastSound()
    {
        const QStringList& played = testsupport::recorded().played;
        return played.isEmpty() ? QString() : played.last().section('/', -1);
    }

    platform::UniformSource m_source{21, [n = 21u]() mutable { return ++n; }};
};

// A kept 3 hits in 7 shots is 42.9 %, shown as "42 %", so the fraction is dropped.
TEST_F(BallisticTest, OpensWithTheKeptRate)
{
    shell::set_param("ballistic", "hs", "3");
    shell::set_param("ballistic", "hn", "7");
    ballistic* w = open();
    EXPECT_EQ(w->windowTitle(), "Ballistic 3D");
    EXPECT_EQ(w->sc->text(), "42 %");
    EXPECT_EQ(w->d->value(), w->game.distance);
    EXPECT_EQ(w->game.targetSize, 400 - 2.5 * w->game.distance);
    // The target sprite's width in pixels is the target size divided by 15, rounded.
    EXPECT_EQ(w->sat->width(), qRound(w->game.targetSize / 15));
    EXPECT_TRUE(w->sat->isVisible());
    // "CLS" zeroes the statistics.
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(w->sc->text(), "0 %");
    EXPECT_EQ(shell::get_param("ballistic", "hs"), "0");
    EXPECT_EQ(shell::get_param("ballistic", "hn"), "0");
}

TEST_F(BallisticTest, AMissKeepsTheTargetAndIgnoresClicksUntilCleared)
{
    ballistic* w = open();
    const double left = w->game.targetLeft, top = w->game.targetTop;
    const int distance = w->game.distance;
    // Far from the target.
    const double x = left > 5000 ? 500 : 9500, y = top > 4000 ? 800 : 7000;
    QTest::mouseClick(w->area, Qt::LeftButton, {}, w->area->toPixels(x, y).toPoint());
    EXPECT_TRUE(w->game.shotRunning);
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
    QTest::mouseClick(w->area, Qt::LeftButton, {}, QPoint(5, 5));  // during the flight
    // The aim comes back from pixels to area units, so it matches to within one pixel's 15 units.
    EXPECT_NEAR(w->game.aimX, x, 15);  // to the pixel
    EXPECT_EQ(w->game.steps, 5000 + 50 * distance);
    // Adding kStepsPerTick - 1 rounds the division up, so a last partial tick of steps still
    // counts as a tick.
    EXPECT_EQ(flyToTheEnd(w), (5000 + 50 * distance + ballistic::kStepsPerTick - 1) / ballistic::kStepsPerTick);
    EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(w->ex->isVisible());
    EXPECT_EQ(lastSound(), "BOING.WAV");
    EXPECT_EQ(w->game.shots, 1);
    // After the impact the explosion stays for one second on tmr.
    EXPECT_TRUE(w->tmr->isRunning());
    EXPECT_EQ(w->tmr->interval(), 1000);
    // This click, and the one during the flight, start no new shot.
    QTest::mouseClick(w->area, Qt::LeftButton, {}, QPoint(5, 5));  // while the explosion shows
    EXPECT_FALSE(w->flight->isEnabled());
    w->tmr->fire();
    EXPECT_FALSE(w->ex->isVisible());
    EXPECT_FALSE(w->tmr->isRunning());
    // One miss in one shot gives "0 %"; the target and its distance stay.
    EXPECT_EQ(w->sc->text(), "0 %");
    EXPECT_EQ(w->game.targetLeft, left);
    EXPECT_EQ(w->game.distance, distance);
    EXPECT_FALSE(w->game.shotRunning);
}

TEST_F(BallisticTest, AHitDrawsANewTargetAndTheRateIsKept)
{
    ballistic* w = open();
    // A click on the target aims at that point of the window.
    const QPoint onTarget(w->sat->width() / 2, w->sat->height() / 2);
    QTest::mouseClick(w->sat, Qt::LeftButton, {}, onTarget);
    ASSERT_TRUE(w->game.shotRunning);
    // A click inside the target sprite is turned into area units from the sprite's left edge, 15
    // per pixel.
    EXPECT_NEAR(w->game.aimX, w->game.targetLeft + onTarget.x() * 15, 1e-9);
    flyToTheEnd(w);
    w->tmr->fire();
    // Aimed above the centre by the drop: a hit.
    const double n = w->game.steps;
    // n(n+1)(2n+1)/6 is the sum of the squares 1 to n, so this is 1e-8 times half that sum, the
    // drop over n steps.
    const double drop = 1e-8 * n * (n + 1) * (2 * n + 1) / 12;
    const double left = w->game.targetLeft;
    // Aiming the drop's height above the centre makes the shot fall onto the centre.
    w->shoot(left + w->game.targetSize / 2, w->game.targetTop + w->game.targetSize / 2 - drop);
    flyToTheEnd(w);
    EXPECT_EQ(lastSound(), "HITFLOOR.WAV");
    EXPECT_FALSE(w->sat->isVisible());
    EXPECT_EQ(w->game.hits, 1);
    EXPECT_EQ(w->game.shots, 2);
    w->tmr->fire();
    EXPECT_TRUE(w->sat->isVisible());
    EXPECT_NE(w->game.targetLeft, left);
    // One hit in two shots gives "50 %".
    EXPECT_EQ(w->sc->text(), "50 %");

    // Closing stores the hits and shots, and the next window opens with that rate.
    w->close();
    EXPECT_EQ(shell::get_param("ballistic", "hs"), "1");
    EXPECT_EQ(shell::get_param("ballistic", "hn"), "2");
    ballistic* again = open();
    EXPECT_EQ(again->sc->text(), "50 %");
}

TEST_F(BallisticTest, NewTargetButtonAndDrift)
{
    ballistic* w = open();
    const double left = w->game.targetLeft;
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_NE(w->game.targetLeft, left);
    EXPECT_EQ(w->sat->left(), w->game.targetLeft);
    w->game.driftX = 40;
    w->game.driftY = -30;
    const double x = w->game.targetLeft, y = w->game.targetTop;
    w->tsat->fire();
    // A step of tsat moves the target by minus the drift: 40 to the left and 30 down.
    EXPECT_DOUBLE_EQ(w->sat->left(), x - 40);
    EXPECT_DOUBLE_EQ(w->sat->top(), y + 30);
    w->Timer1->fire();
    // Each firing of Timer1 gives it a new interval between 2000 and 8000 ms.
    EXPECT_GE(w->Timer1->interval(), 2000);
    EXPECT_LE(w->Timer1->interval(), 8000);
}

}  // namespace
