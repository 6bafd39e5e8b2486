// "Balls !" window: right clicks cycle the shooter's colour without firing, a shot aimed with
// the mouse makes a run and a stored best, and a resize starts a new game.
#include <QLabel>
#include <QTest>

#include "games/ui/balls1.h"
#include "games/ui/game_timer.h"
#include "games/ui/sprite.h"
#include "platform/ui/canvas.h"
#include "game_window_test.h"

namespace {

using games::ChainShooter;

class Balls1 : public gametest::GameWindowTest {};

QPoint pixel(double xTwips, double yTwips)
{
    return {qRound(xTwips / 15), qRound(yTwips / 15)};
}

TEST_F(Balls1, RightClicksCycleBlueRedGreenWithoutFiring)
{
    games::balls1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.game().shooterColour = 0;
    w.sync();
    for (int colour : {1, 2, 0, 1}) {
        QTest::mouseClick(w.field, Qt::RightButton, {}, QPoint(100, 100));
        EXPECT_EQ(w.game().shooterColour, colour);
        EXPECT_EQ(w.ib[0]->Color(), colour);
        EXPECT_FALSE(w.game().shotFlying);
        EXPECT_FALSE(w.Timer2->isRunning());
    }
}

TEST_F(Balls1, ShotMakesARunAndBeatsTheBest)
{
    shell::set_param("init", "balls1", "4");
    games::balls1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.hsc->text(), "4");
    auto& g = w.game();
    // A flat track along the top of the band, the head in the middle of the window.
    g.coef = {0, 0, 0, 0, 0, 1};
    g.fMin = 0;
    g.fMax = 1;
    g.headX = 6000;
    for (std::size_t i = 0; i < g.chain.size(); ++i)
        g.chain[i].colour = i < 2 ? 1 : 2 * (i % 2);  // red, red, then blue and green
    g.layout();
    g.shooterColour = 1;
    w.sync();
    const auto& head = g.chain[0];
    const QPoint target = pixel(head.x, head.y);
    QTest::mousePress(w.field, Qt::LeftButton, {}, target + QPoint(40, 40));
    QTest::mouseMove(w.field, target);
    EXPECT_TRUE(w.field->lineElements().at(0).visible);
    QTest::mouseRelease(w.field, Qt::LeftButton, {}, target);
    EXPECT_FALSE(w.field->lineElements().at(0).visible);
    ASSERT_TRUE(w.Timer2->isRunning());
    EXPECT_EQ(w.Timer2->interval(), 10);
    for (int tick = 0; tick < 400 && w.Timer2->isRunning(); ++tick)
        w.Timer2->fire();
    EXPECT_FALSE(w.Timer2->isRunning());
    EXPECT_EQ(g.score, 6);
    EXPECT_EQ(w.sc->text(), "6");
    EXPECT_EQ(w.hsc->text(), "6");
    EXPECT_EQ(shell::get_param("init", "balls1"), "6");
    EXPECT_EQ(g.chain.size(), std::size_t(ChainShooter::kChainStart - 2));
    // The removed places are hidden.
    for (std::size_t i = g.chain.size() + 1; i < w.ib.size(); ++i)
        EXPECT_FALSE(w.ib[i]->isVisibleTo(&w)) << i;
}

TEST_F(Balls1, ResizeStartsANewGameForTheNewSize)
{
    games::balls1 w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto& g = w.game();
    for (int tick = 0; tick < 20; ++tick)
        w.Timer1->fire();
    g.score = 21;
    const int restarts = g.restarts;
    w.resize(500, 420);
    EXPECT_EQ(g.restarts, restarts + 1);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.headX, 0);
    EXPECT_EQ(g.width, 500 * 15);
    EXPECT_EQ(g.height, 420 * 15);
    EXPECT_EQ(g.holeLeft, 500 * 15 - 1.5 * ChainShooter::kHole);
    EXPECT_EQ(w.sc->text(), "0");
}

}  // namespace
