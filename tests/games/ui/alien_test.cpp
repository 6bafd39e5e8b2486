// "Aliens" window: keys and clicks wait for the start button, the start button begins a game,
// a beaten best is stored at the aliens' step, the step timer follows the game, and the box
// that holds the keyboard focus during play shows nothing.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "games/ui/alien.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "platform/ui/canvas.h"
#include "game_window_test.h"

namespace {

using games::AliensGame;

class Alien : public gametest::GameWindowTest {};

// Each key and the click on the field are sent before the start button is pressed, so any change
// in the ship's place, the points or the laser sound count would mean input was acted on too
// early.
TEST_F(Alien, KeysAndClicksWaitForTheStart)
{
    games::alien w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const double shipLeft = w.game().shipLeft;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right})
        QTest::keyClick(&w, key);
    QTest::mouseClick(w.field, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(w.game().shipLeft, shipLeft);
    EXPECT_EQ(w.game().points, 0);
    // The step timer stays off until the start button turns it on.
    EXPECT_FALSE(w.tmrMonster->isEnabled());
    EXPECT_EQ(played("LAZER.WAV"), 0);

    // The start button enables the step timer at 148 ms and hands the keyboard focus to Text1, so
    // the keys that follow go there.
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    EXPECT_TRUE(w.tmrMonster->isEnabled());
    EXPECT_EQ(w.tmrMonster->interval(), 148);
    EXPECT_EQ(w.focusWidget(), w.Text1);
    QTest::keyClick(w.Text1, Qt::Key_Left);
    // One Left key moves the ship 60 units.
    EXPECT_EQ(w.game().shipLeft, shipLeft - 60);
    // Text1 keeps no text from the keys it takes.
    EXPECT_TRUE(w.Text1->text().isEmpty());
    QTest::keyClick(w.Text1, Qt::Key_Space);
    QTest::mouseClick(w.field, Qt::LeftButton, {}, QPoint(300, 300));
    // Two shots, one by key and one by click, give two laser sounds and -2 points, so each shot
    // here costs one point.
    EXPECT_EQ(w.game().points, -2);
    EXPECT_EQ(played("LAZER.WAV"), 2);
    EXPECT_TRUE(w.R[0]->isVisible());
}

TEST_F(Alien, FocusBoxTakesTheKeysButDrawsNothing)
{
    games::alien w;
    w.show();
    w.activateWindow();
    // Activation, not just exposure, is needed so that a key sent to the window handle reaches the
    // focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 30000));
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    // A still picture: no step, no bullet.
    w.tmrMonster->setEnabled(false);
    w.tmrBulletsMove->setEnabled(false);
    ASSERT_EQ(QApplication::focusWidget(), w.Text1);
    const double shipLeft = w.game().shipLeft;
    // Sent to the window handle rather than to Text1, the key goes through the window system to
    // whatever holds the focus.
    QTest::keyClick(w.windowHandle(), Qt::Key_Left);  // through the window system, to the focus
    EXPECT_EQ(w.game().shipLeft, shipLeft - 60);

    const QRect box = w.Text1->geometry();
    ASSERT_FALSE(box.isEmpty());
    const QImage shown = w.grab(box).toImage();
    w.Text1->hide();
    const QImage without = w.grab(box).toImage();
    // The two grabs are equal only if Text1 draws nothing over the field.
    EXPECT_EQ(shown, without);
}

TEST_F(Alien, BeatenBestIsStoredAtTheStep)
{
    // The stored best of 40 is read when the window is built.
    shell::set_param("init", "alien", "40");
    games::alien w;
    EXPECT_EQ(w.lhsc->text(), "40");
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    w.game().points = 45;
    // The best is compared and stored when the step timer fires, not when the points change.
    w.tmrMonster->fire();
    EXPECT_EQ(w.lblPoints->text(), "45");
    EXPECT_EQ(w.lhsc->text(), "45");
    EXPECT_EQ(shell::get_param("init", "alien"), "45");
    // A lower score of 41 leaves the stored 45 in place.
    w.game().points = 41;
    w.tmrMonster->fire();
    EXPECT_EQ(shell::get_param("init", "alien"), "45");
}

TEST_F(Alien, LastLifeStopsTheSteps)
{
    games::alien w;
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    auto& g = w.game();
    g.lives = 1;
    // The bomb is placed relative to the ship so that one bullet timer step brings it onto the
    // ship, taking the last life.
    g.bombs[0] = {g.shipLeft + 100, g.shipTop - 60, true, true};
    w.tmrBulletsMove->fire();
    EXPECT_TRUE(g.gameOver);
    EXPECT_FALSE(w.tmrMonster->isEnabled());
    EXPECT_EQ(played("WHOP.WAV"), 1);
    // isVisibleTo checks against the window, so these checks hold although the window is never
    // shown.
    EXPECT_TRUE(w.SE->isVisibleTo(&w));
    for (auto* life : w.Lives)
        EXPECT_FALSE(life->isVisibleTo(&w));
}

}  // namespace
