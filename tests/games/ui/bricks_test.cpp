// "Bricks" window: the rally's pace on a test clock, pause and continue, the hidden keys and
// the level after 10, the speed bar and the stored best.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include "games/ui/bricks.h"
#include "games/ui/game_timer.h"
#include "platform/ui/canvas.h"
#include "game_window_test.h"

namespace {

using games::BricksGame;

class Bricks : public gametest::GameWindowTest {
protected:
    double m_now = 1000;
    std::function<double()> clock()
    {
        return [this] { return m_now; };
    }
    static void click(games::bricks& w)
    {
        QTest::mouseClick(w.field, Qt::LeftButton, {}, QPoint(300, 300));
    }
};

TEST_F(Bricks, RallyKeepsItsPaceOnTheTestClock)
{
    games::bricks w(clock());
    w.show();
    click(w);
    ASSERT_EQ(w.game().playState, 1);
    EXPECT_TRUE(w.rally->isEnabled());
    const double y = w.game().balls[0].y;
    w.rally->fire();  // no time has passed: no turn
    EXPECT_EQ(w.game().balls[0].y, y);
    m_now += 50;
    w.rally->fire();
    const double turns = 50 * BricksGame::kTurnsPerMs;
    EXPECT_EQ(w.game().balls[0].y, y - 150 * turns);
    // However often the timer ticks, the clock sets the pace.
    m_now += 10;
    for (int i = 0; i < 5; ++i)
        w.rally->fire();
    EXPECT_EQ(w.game().balls[0].y, y - 150 * (turns + 10 * BricksGame::kTurnsPerMs));
}

TEST_F(Bricks, PauseFreezesThePaddleAndContinueGoesOn)
{
    games::bricks w(clock());
    w.show();
    click(w);
    w.mnuGameStop->trigger();
    EXPECT_EQ(w.mnuGameStop->text(), "Continue");
    EXPECT_EQ(w.game().playState, 0);
    EXPECT_FALSE(w.rally->isEnabled());
    const double paddle = w.game().paddleLeft;
    gametest::hover(w.field, QPoint(100, 400));
    EXPECT_EQ(w.game().paddleLeft, paddle);
    const double y = w.game().balls[0].y;
    m_now += 10;
    w.mnuGameStop->trigger();
    EXPECT_EQ(w.mnuGameStop->text(), "Pause");
    EXPECT_TRUE(w.rally->isEnabled());
    m_now += 10;
    w.rally->fire();
    EXPECT_LT(w.game().balls[0].y, y);  // on from where it stopped
    gametest::hover(w.field, QPoint(200, 400));
    EXPECT_NE(w.game().paddleLeft, paddle);
}

TEST_F(Bricks, HiddenKeysAndTheLevelAfterTen)
{
    games::bricks w(clock());
    w.show();
    EXPECT_EQ(w.panels[1]->text(), "Level 1");
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(w.panels[1]->text(), "Level 10");
    QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(w.panels[1]->text(), "Level 1");
    QTest::keyClick(&w, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(w.panels[0]->text(), "Balls 4");
    QTest::keyClick(&w, Qt::Key_F11);  // without Shift: nothing
    EXPECT_EQ(w.panels[0]->text(), "Balls 4");
}

TEST_F(Bricks, SpeedBarIsStoredAndBestScoreKept)
{
    shell::set_param("brick", "maxdx", "300");
    shell::set_param("brick", "score", "5");
    games::bricks w(clock());
    EXPECT_EQ(w.hs->value(), 300);
    EXPECT_EQ(w.game().ballSpeed, 300);
    w.show();
    click(w);
    EXPECT_EQ(w.game().balls[0].dy, -300);
    w.hs->setValue(600);
    EXPECT_EQ(w.game().balls[0].dy, -600);
    EXPECT_EQ(shell::get_param("brick", "maxdx"), "600");

    // A brick struck in the ball's way beats the best.
    auto& g = w.game();
    g.balls[0].y = 21 * g.geo.brickHeight + 100;  // just under row 19
    const int brick = g.brickAt(g.balls[0].x, 21 * g.geo.brickHeight - 1);
    ASSERT_GE(brick, 0);
    auto& b = g.bricks[brick];
    b.shown = true;
    b.value = 9;
    b.left = (brick % 14 + 1) * g.geo.brickWidth;
    b.top = (brick / 14 + 2) * g.geo.brickHeight;
    m_now += 10;
    w.rally->fire();
    EXPECT_EQ(g.score, 9);
    EXPECT_TRUE(!b.shown || g.bonusBrick == brick);  // one struck brick in ten falls as a bonus
    EXPECT_EQ(shell::get_param("brick", "score"), "9");
    EXPECT_EQ(w.panels[3]->text(), "Score Max 9");
    EXPECT_GE(played("tac.wav"), 1);
}

TEST_F(Bricks, StoredSpeedOutsideTheBarIsTakenWithinIt)
{
    // The ball runs at the speed the bar shows, whatever the settings file holds.
    const struct {
        const char* stored;
        double speed;
    } cases[] = {{"1E300", 1000}, {"-300", 100}, {"5", 100}, {"abc", 150}};
    for (const auto& c : cases) {
        shell::set_param("brick", "maxdx", c.stored);
        games::bricks w(clock());
        EXPECT_EQ(w.game().ballSpeed, c.speed) << c.stored;
        EXPECT_EQ(w.hs->value(), c.speed) << c.stored;
    }
}

}  // namespace
