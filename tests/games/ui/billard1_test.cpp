// The "Le Retz" window: the set-up, the game 2 squares and their setting, shooting and sliding
// the ball to play, the turn of the balls, the end of a round and its points, the help box and
// the return to the window.
#include "games/ui/billard1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/state_change.h"
#include "support/test_support.h"

namespace {

using games::billard1;

class RetzWindowTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        games::register_windows();
    }

    static billard1* open()
    {
        auto* w = qobject_cast<billard1*>(shell::show_window(QStringLiteral("billard1")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static void shoot(billard1* w, double dx, double dy)
    {
        const auto& ball = w->retz().b[static_cast<std::size_t>(w->retz().cur_ball)];
        emit w->table->mouseDown(Qt::LeftButton, 0, ball.x, ball.y);
        emit w->table->mouseMove(Qt::LeftButton, 0, ball.x + dx, ball.y + dy);
        emit w->table->mouseUp(Qt::LeftButton, 0, ball.x + dx, ball.y + dy);
    }

    static int roll(billard1* w)
    {
        for (int k = 1; k <= 50000; ++k) {
            w->Timer1->fire();
            if (!w->Timer1->isRunning())
                return k;
        }
        return -1;
    }

    // Plays the ball in turn where it lies, by a shot without power after laying it at (x, y).
    static void lay(billard1* w, double x, double y)
    {
        auto& ball = w->retz().b[static_cast<std::size_t>(w->retz().cur_ball)];
        ball.x = static_cast<float>(x);
        ball.y = static_cast<float>(y);
        w->sli[2]->setValue(0);
        shoot(w, 100, 0);
        EXPECT_EQ(roll(w), 1);
    }
};

TEST_F(RetzWindowTest, SetUpStartsARoundWithBallOneAtTheLeftEdge)
{
    shell::set_param("init", "billard2", "12");  // written, never read back
    billard1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Billard \"Le Retz\"");
    EXPECT_EQ(w->lhsc[0]->text(), "0");
    EXPECT_EQ(w->lhsc[1]->text(), "0");
    const auto& t = w->retz();
    EXPECT_EQ(t.cur_ball, 1);
    EXPECT_EQ(t.band, 891);
    EXPECT_TRUE(w->ib[0]->isVisible());
    EXPECT_TRUE(w->ib[1]->isVisible());
    for (int i = 2; i < 7; ++i)
        EXPECT_FALSE(w->ib[static_cast<std::size_t>(i)]->isVisible()) << i;
    EXPECT_DOUBLE_EQ(w->ib[1]->left(), 0);
    EXPECT_DOUBLE_EQ(w->ib[1]->top(), 3120 - 195);
    EXPECT_TRUE(w->ib[7]->isVisible());
    EXPECT_FALSE(w->ib[8]->isVisible());
    EXPECT_GE(t.b[0].x, 0.5 * 12495 - 195);  // the right half
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(w->sh(i).visible);
        EXPECT_FALSE(w->lsh[static_cast<std::size_t>(i)]->isVisible());
    }
    EXPECT_TRUE(w->Label2->text().isEmpty());
}

TEST_F(RetzWindowTest, GameTwoShowsTheSquaresAndIsStored)
{
    billard1* w = open();
    ASSERT_TRUE(w);
    w->lhsc[0]->setText("3");
    w->g->click();
    EXPECT_EQ(shell::get_param("billard1", "g"), "1");
    EXPECT_TRUE(w->retz().game2);
    const char* letters[] = {"B", "R", "R", "B"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w->sh(i).visible);
        EXPECT_TRUE(w->lsh[static_cast<std::size_t>(i)]->isVisible());
        EXPECT_EQ(w->lsh[static_cast<std::size_t>(i)]->text(), letters[i]);
    }
    EXPECT_DOUBLE_EQ(w->sh(3).left, 12495 / 2.0);
    EXPECT_DOUBLE_EQ(w->sh(3).top, 6240 / 2.0);
    EXPECT_EQ(w->sh(0).backColour, 0xFFFFC0u);  // blue squares light cyan
    EXPECT_EQ(w->sh(1).backColour, 0xC0C0FFu);  // red ones light pink
    EXPECT_LT(w->retz().b[0].y + 195, 3120 + 0.01);  // the target in the upper half
    EXPECT_EQ(w->lhsc[0]->text(), "3");  // a new round keeps the scores
    w->close();
    // The next opening starts in game 2.
    w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->g->isChecked());
    EXPECT_TRUE(w->sh(0).visible);
    w->g->click();
    EXPECT_EQ(shell::get_param("billard1", "g"), "0");
    EXPECT_FALSE(w->sh(0).visible);
}

// Ticked without a click (a screen reader's toggle action, the space bar), the game box does
// what a click does: the squares come or go, a new round starts and the game is stored.
TEST_F(RetzWindowTest, GameBoxActsOnAnyChangeOfItsValue)
{
    for (const auto way : {testsupport::StateChange::Accessibility, testsupport::StateChange::Keyboard}) {
        SCOPED_TRACE(testsupport::stateChangeName(way));
        billard1* w = open();
        ASSERT_TRUE(w);
        ASSERT_FALSE(w->g->isChecked());
        w->lhsc[1]->setText("5");
        // One ball played: the round is under way.
        w->sli[2]->setValue(0);
        shoot(w, 100, 0);
        ASSERT_GT(roll(w), 0);
        ASSERT_EQ(w->retz().cur_ball, 2);
        ASSERT_TRUE(w->ib[1]->isVisible());

        testsupport::flipWithoutTheMouse(w->g, way);
        EXPECT_TRUE(w->retz().game2);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(w->sh(i).visible) << i;
            EXPECT_TRUE(w->lsh[static_cast<std::size_t>(i)]->isVisible()) << i;
        }
        EXPECT_EQ(w->retz().cur_ball, 1);  // a new round: ball 1 at the left edge, blue to play
        EXPECT_TRUE(w->ib[1]->isVisible());
        EXPECT_FLOAT_EQ(w->retz().b[1].x, 195);
        EXPECT_FALSE(w->ib[2]->isVisible());
        EXPECT_TRUE(w->ib[7]->isVisible());
        EXPECT_LT(w->retz().b[0].y + 195, 3120 + 0.01);  // game 2's target in the upper half
        EXPECT_EQ(w->lhsc[1]->text(), "5");
        EXPECT_EQ(shell::get_param("billard1", "g"), "1");

        shoot(w, 100, 0);
        ASSERT_GT(roll(w), 0);
        ASSERT_EQ(w->retz().cur_ball, 2);
        testsupport::flipWithoutTheMouse(w->g, way);
        EXPECT_FALSE(w->retz().game2);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(w->sh(i).visible) << i;
            EXPECT_FALSE(w->lsh[static_cast<std::size_t>(i)]->isVisible()) << i;
        }
        EXPECT_EQ(w->retz().cur_ball, 1);
        EXPECT_EQ(shell::get_param("billard1", "g"), "0");
        w->close();
    }
}

TEST_F(RetzWindowTest, ShotsRefusedWhileABallRolls)
{
    billard1* w = open();
    ASSERT_TRUE(w);
    shoot(w, 3000, 0);
    ASSERT_TRUE(w->Timer1->isRunning());
    const float speed = w->retz().b[1].speed;
    ASSERT_GT(speed, 0);
    w->Timer1->fire();
    emit w->table->mouseDown(Qt::LeftButton, 0, 2000, 2000);
    emit w->table->mouseMove(Qt::LeftButton, 0, 2500, 2000);
    EXPECT_FALSE(w->lb().visible);
    const float now = w->retz().b[1].speed;
    emit w->table->mouseUp(Qt::LeftButton, 0, 2500, 2000);
    EXPECT_EQ(w->retz().b[1].speed, now);
    // Nor does the right button move it.
    const float y = w->retz().b[1].y;
    emit w->table->mouseMove(Qt::RightButton, 0, 100, 2000);
    EXPECT_EQ(w->retz().b[1].y, y);
}

TEST_F(RetzWindowTest, TheRightButtonSlidesTheBallBetweenTheBands)
{
    billard1* w = open();
    ASSERT_TRUE(w);
    emit w->table->mouseDown(Qt::RightButton, 0, 100, 3000);
    EXPECT_FALSE(w->lb().visible);
    emit w->table->mouseMove(Qt::RightButton, 0, 100, 2000);
    EXPECT_FLOAT_EQ(w->retz().b[1].y, 2000);
    EXPECT_DOUBLE_EQ(w->ib[1]->top(), 2000 - 195);
    emit w->table->mouseMove(Qt::RightButton, 0, 100, 500);  // in the band: stays
    EXPECT_FLOAT_EQ(w->retz().b[1].y, 2000);
    emit w->table->mouseUp(Qt::RightButton, 0, 100, 500);
    EXPECT_FALSE(w->Timer1->isRunning());
}

TEST_F(RetzWindowTest, BallsComeInTurnAndTheRoundScoresOnce)
{
    billard1* w = open();
    ASSERT_TRUE(w);
    w->lhsc[1]->setText("10");
    const auto& t = w->retz();
    const double gx = t.b[0].x, gy = t.b[0].y;
    // A real shot first, short of the target: the ball rolls, stops and the next one comes.
    w->sli[2]->setValue(20);
    shoot(w, 1500, 0);
    ASSERT_GT(roll(w), 1);
    ASSERT_LT(t.b[1].x, gx - 2000);
    EXPECT_EQ(t.cur_ball, 2);
    EXPECT_TRUE(w->ib[2]->isVisible());
    EXPECT_FLOAT_EQ(t.b[2].x, 195);
    EXPECT_FALSE(w->ib[7]->isVisible());
    EXPECT_TRUE(w->ib[8]->isVisible());
    EXPECT_EQ(w->sct->text(), "1");  // blue, the only ball
    // The red balls laid nearest the target: red scores 3.
    for (int ball = 2; ball <= 6; ++ball) {
        if (ball % 2 == 0)
            lay(w, gx - 400 - 10 * ball, gy);
        else
            lay(w, gx - 900 - 10 * ball, gy);
        if (ball < 6) {
            EXPECT_EQ(w->ib[7]->isVisible(), (ball + 1) % 2 == 1);
            EXPECT_EQ(w->sct->styleSheet().contains("192, 0, 0"), true);  // red leads
        }
    }
    EXPECT_EQ(t.cur_ball, 7);
    EXPECT_EQ(w->lhsc[1]->text(), "13");
    EXPECT_EQ(shell::get_param("init", "billard3"), "13");
    EXPECT_EQ(w->lhsc[0]->text(), "0");
    EXPECT_FALSE(w->ib[7]->isVisible());
    EXPECT_FALSE(w->ib[8]->isVisible());
    EXPECT_TRUE(w->sct->text().isEmpty());
    // The table ignores the mouse until a new round.
    emit w->table->mouseDown(Qt::LeftButton, 0, 2000, 2000);
    emit w->table->mouseMove(Qt::LeftButton, 0, 3000, 2000);
    EXPECT_FALSE(w->lb().visible);
    emit w->table->mouseUp(Qt::LeftButton, 0, 3000, 2000);
    EXPECT_FALSE(w->Timer1->isRunning());
    EXPECT_EQ(w->lhsc[1]->text(), "13");
    w->Command4->click();
    EXPECT_EQ(t.cur_ball, 1);
    EXPECT_TRUE(w->ib[7]->isVisible());
    EXPECT_EQ(w->lhsc[1]->text(), "13");
    // The star starts the match again.
    w->Command1->click();
    EXPECT_EQ(w->lhsc[1]->text(), "0");
}

TEST_F(RetzWindowTest, TheHelpBoxOpensAndAClickClosesIt)
{
    billard1* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->hlp1->isVisible());
    w->Command6->click();
    ASSERT_TRUE(w->hlp1->isVisible());
    EXPECT_TRUE(w->hlp1->toPlainText().startsWith("Les grands côtés de ce billard sont arrondis.\n"));
    EXPECT_TRUE(w->hlp1->toPlainText().endsWith("Cliquer pour fermer.\nClick to close."));
    QTest::mouseClick(w->hlp1->viewport(), Qt::LeftButton);
    EXPECT_FALSE(w->hlp1->isVisible());
}

TEST_F(RetzWindowTest, ComingBackKeepsTheMatch)
{
    billard1* w = open();
    ASSERT_TRUE(w);
    w->sli[2]->setValue(0);
    shoot(w, 100, 0);
    roll(w);
    w->lhsc[0]->setText("4");
    ASSERT_EQ(w->retz().cur_ball, 2);
    const auto before = w->retz().b;
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->retz().cur_ball, 2);
    EXPECT_EQ(w->lhsc[0]->text(), "4");
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(w->retz().b[i].x, before[i].x) << i;
}

}  // namespace
