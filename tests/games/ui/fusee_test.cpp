// The lander window: held keys (auto-repeat included) drive the thrust, space pauses, a landing
// or a crash pauses before the next flight and moves the kept score.
#include "games/ui/fusee.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

using games::fusee;

class FuseeTest : public testsupport::ProgramFolderTest {
protected:
    fusee* open()
    {
        // No event loop runs: the ticks come from the test alone.
        auto* w = new fusee(&m_source);
        w->show();
        return w;
    }

    static void autoRepeat(QWidget* w, Qt::Key key)
    {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w, &release);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w, &press);
    }

    // Puts the ship on the pad, `speed` as the last speed shown.
    static void overThePad(fusee* w, int speed)
    {
        w->game.left = w->game.padX1 + 100;
        w->game.top = w->game.padY - w->game.height;
        w->game.speed = speed;
    }

    platform::UniformSource m_source{3, [n = 3u]() mutable { return ++n; }};
};

TEST_F(FuseeTest, OpensWithTheKeptScoreAndAFlight)
{
    shell::set_param("fusee", "ls", "-4");
    auto* w = new fusee(&m_source);  // checked before any tick
    EXPECT_EQ(w->windowTitle(), "Rocket");
    EXPECT_EQ(w->ls->text(), "-4");
    EXPECT_EQ(w->lc->text(), "500");
    EXPECT_EQ(w->lv->text(), "0");
    EXPECT_EQ(w->game.top, 240);
    EXPECT_GE(w->game.left, 1000);
    EXPECT_LT(w->game.left, 11400);
    EXPECT_EQ(w->game.padX2 - w->game.padX1, 1000);
    EXPECT_TRUE(w->Timer1->isEnabled());
    ASSERT_EQ(w->area->lineElements().size(), 1u);
    EXPECT_EQ(w->area->lineElements()[0].x1, w->game.padX1);
    EXPECT_EQ(w->area->lineElements()[0].y1, 8100);
    EXPECT_EQ(w->imgShip->top(), 240);
}

TEST_F(FuseeTest, HeldAndAutoRepeatedKeysKeepTheThrustSteady)
{
    fusee* w = open();
    QTest::keyPress(w, Qt::Key_Up);
    std::vector<int> ay;
    for (int i = 0; i < 4; ++i) {
        w->Timer1->fire();
        ay.push_back(w->game.ay);
        EXPECT_TRUE(w->imgRea->isVisible());
        autoRepeat(w, Qt::Key_Up);  // the keyboard's repeat between ticks
    }
    EXPECT_EQ(ay, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(w->lc->text(), "496");
    QTest::keyRelease(w, Qt::Key_Up);
    w->Timer1->fire();
    EXPECT_FALSE(w->imgRea->isVisible());
    EXPECT_EQ(w->game.ay, 5);
    // Right wins over left.
    QTest::keyPress(w, Qt::Key_Left);
    QTest::keyPress(w, Qt::Key_Right);
    w->Timer1->fire();
    EXPECT_EQ(w->game.tx, 1);
}

TEST_F(FuseeTest, SpacePausesAndResumes)
{
    fusee* w = open();
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_FALSE(w->Timer1->isEnabled());
    const int top = w->game.top;
    QTest::qWait(120);
    EXPECT_EQ(w->game.top, top);
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_TRUE(w->Timer1->isEnabled());
}

TEST_F(FuseeTest, LandingAndCrashPauseThenMoveTheKeptScore)
{
    shell::set_param("fusee", "ls", "5");
    fusee* w = open();
    QTest::keyPress(w, Qt::Key_Up);
    overThePad(w, 30);
    w->Timer1->fire();
    EXPECT_TRUE(w->waiting());
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_EQ(w->ls->text(), "5");  // counted after the pause
    w->wait->fire();
    EXPECT_FALSE(w->waiting());
    EXPECT_EQ(w->ls->text(), "6");
    EXPECT_EQ(shell::get_param("fusee", "ls"), "6");
    EXPECT_TRUE(w->Timer1->isEnabled());
    EXPECT_EQ(w->game.top, 240);  // the next flight
    EXPECT_EQ(w->lc->text(), "500");
    // The new flight forgets the keys; a key still held comes back with its next repeat.
    EXPECT_FALSE(w->keys.held(Qt::Key_Up));
    autoRepeat(w, Qt::Key_Up);
    EXPECT_TRUE(w->keys.held(Qt::Key_Up));
    QTest::keyRelease(w, Qt::Key_Up);

    // Too fast: no crash while above the level, then a crash with the explosion during the pause.
    overThePad(w, 35);
    w->game.vy = 35;
    w->game.top -= 10;
    w->Timer1->fire();
    EXPECT_FALSE(w->waiting());
    w->Timer1->fire();
    ASSERT_TRUE(w->waiting());
    EXPECT_TRUE(w->imgExplod->isVisible());
    EXPECT_EQ(w->imgExplod->top() + w->imgExplod->heightUnits(), w->game.top + w->game.height);
    // Space during the pause: the next flight starts paused.
    QTest::keyClick(w, Qt::Key_Space);
    w->wait->fire();
    EXPECT_FALSE(w->imgExplod->isVisible());
    EXPECT_EQ(w->ls->text(), "5");
    EXPECT_EQ(shell::get_param("fusee", "ls"), "5");
    EXPECT_FALSE(w->Timer1->isEnabled());
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_TRUE(w->Timer1->isEnabled());

    // The score comes back with the window.
    w->close();
    fusee* again = open();
    EXPECT_EQ(again->ls->text(), "5");
}

TEST_F(FuseeTest, SpeedShownGreenBelowThirtyAndRedFromThirty)
{
    fusee* w = open();
    w->game.vy = 29;
    w->Timer1->fire();
    EXPECT_EQ(w->lv->text(), "29");
    EXPECT_EQ(w->lv->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    w->Timer1->fire();
    EXPECT_EQ(w->lv->text(), "34");
    EXPECT_EQ(w->lv->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

}  // namespace
