// The carrom window: the board at load, aiming and a shot played in timer steps, what is ignored
// while it runs, the turn and scores after it, the striker's drag and drop, the end of a game
// and the scores kept from one opening to the next.
#include "games/ui/billard2.h"

#include <cmath>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "games/ui/sprite.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::billard2;

class CarromWindowTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        games::register_windows();
    }

    static billard2* open()
    {
        auto* w = qobject_cast<billard2*>(shell::show_window(QStringLiteral("billard2")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    // Aims from the striker by (dx, dy) and releases.
    static void shoot(billard2* w, double dx, double dy)
    {
        const auto& s = w->carrom().d[10];
        emit w->table->mouseDown(Qt::LeftButton, 0, s.x + 10, s.y + 10);
        emit w->table->mouseMove(Qt::LeftButton, 0, s.x + dx, s.y + dy);
        emit w->table->mouseUp(Qt::LeftButton, 0, s.x + dx, s.y + dy);
    }

    static int play(billard2* w)
    {
        for (int k = 1; k <= 100000; ++k) {
            w->shot_timer->fire();
            if (!w->shot_timer->isRunning())
                return k;
        }
        return -1;
    }

    // The window point (pixels) of a board point (twips).
    static QPoint at(billard2* w, double x, double y)
    {
        return w->table->mapTo(w, (w->table->toPixels(x, y) + w->table->contentsRect().topLeft()).toPoint());
    }
};

TEST_F(CarromWindowTest, TheBoardAtLoad)
{
    billard2* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Billard indien \"Carrom\"");
    const auto& c = w->carrom();
    EXPECT_DOUBLE_EQ(w->ib[0]->centreX(), 4395);
    EXPECT_DOUBLE_EQ(w->ib[0]->centreY(), 4455);
    EXPECT_DOUBLE_EQ(w->ib[10]->centreX(), 4455);
    EXPECT_DOUBLE_EQ(w->ib[10]->centreY(), 7455);
    EXPECT_EQ(w->ib[0]->Color(), 2);
    EXPECT_EQ(w->ib[10]->Color(), 3);
    EXPECT_EQ(w->ib[5]->Color(), 1);
    EXPECT_EQ(w->ib[15]->Color(), 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(w->ib[static_cast<std::size_t>(i)]->isVisible()) << i;
    EXPECT_TRUE(w->ib[20]->isVisible());
    EXPECT_FALSE(w->ib[21]->isVisible());
    EXPECT_EQ(c.player, 0);
    EXPECT_DOUBLE_EQ(c.table_w, 8835);
    EXPECT_DOUBLE_EQ(c.table_h, 8880);
    EXPECT_DOUBLE_EQ(w->Shape2(3).left, 8835 - 615);
    EXPECT_DOUBLE_EQ(w->Shape2(3).width, 615);
    EXPECT_EQ(w->lhsc[0]->text(), "0");
    EXPECT_EQ(w->rg->value(), 50);
}

TEST_F(CarromWindowTest, AShotRunsInStepsAndIgnoresTheBoardMeanwhile)
{
    billard2* w = open();
    ASSERT_TRUE(w);
    auto& c = w->carrom();
    // Away from the group, into nothing: the turn passes.
    c.d[10].x = 1500;
    c.d[10].y = 7000;
    w->moveSprites();
    shoot(w, 0, -300);
    ASSERT_TRUE(w->shot_timer->isRunning());
    EXPECT_FALSE(w->lb().visible);
    EXPECT_FLOAT_EQ(c.d[10].speed, 3000);
    w->shot_timer->fire();
    EXPECT_LT(c.d[10].y, 7000);
    EXPECT_DOUBLE_EQ(w->ib[10]->top(), std::floor(c.d[10].y - 195));
    // Meanwhile: no aiming, no new game, no drag.
    emit w->table->mouseDown(Qt::LeftButton, 0, 3000, 3000);
    EXPECT_FALSE(w->lb().visible);
    w->lhsc[0]->setText("2");
    w->Command1->click();
    EXPECT_EQ(w->lhsc[0]->text(), "2");
    EXPECT_TRUE(c.shot_running);
    ASSERT_GT(play(w), 1);
    EXPECT_FALSE(c.busy());
    EXPECT_EQ(c.player, 1);
    EXPECT_FALSE(w->ib[20]->isVisible());
    EXPECT_TRUE(w->ib[21]->isVisible());
    EXPECT_EQ(w->lhsc[0]->text(), "2");
}

TEST_F(CarromWindowTest, PocketsScoreInTheBoxes)
{
    billard2* w = open();
    ASSERT_TRUE(w);
    auto& c = w->carrom();
    // An own disc by the bottom left pocket, the striker behind it.
    c.d[3].x = 700;
    c.d[3].y = 8180;
    c.d[10].x = 1400;
    c.d[10].y = 7480;
    w->moveSprites();
    shoot(w, -300, 300);
    ASSERT_GT(play(w), 0);
    EXPECT_FALSE(w->ib[3]->isVisible());
    EXPECT_EQ(w->lhsc[0]->text(), "1");
    EXPECT_EQ(c.player, 0);  // an own disc keeps the turn
    EXPECT_TRUE(w->ib[10]->isVisible());
}

TEST_F(CarromWindowTest, AZeroLengthReleasePassesTheTurn)
{
    billard2* w = open();
    ASSERT_TRUE(w);
    const auto& s = w->carrom().d[10];
    // Pressed on the board, released over the striker's centre.
    emit w->table->mouseDown(Qt::LeftButton, 0, 2000, 2000);
    emit w->table->mouseMove(Qt::LeftButton, 0, s.x, s.y);
    emit w->table->mouseUp(Qt::LeftButton, 0, s.x, s.y);
    ASSERT_TRUE(w->shot_timer->isRunning());
    EXPECT_EQ(play(w), 1);
    EXPECT_EQ(w->carrom().player, 1);
    EXPECT_FLOAT_EQ(s.x, 4455);
    EXPECT_FLOAT_EQ(s.y, 7455);
    EXPECT_TRUE(std::isfinite(s.heading));
    EXPECT_EQ(w->lhsc[0]->text(), "0");
}

TEST_F(CarromWindowTest, TheStrikerIsDraggedAndDropped)
{
    billard2* w = open();
    ASSERT_TRUE(w);
    const auto& s = w->carrom().d[10];
    QWindow* window = w->windowHandle();
    const QPoint from = at(w, 4455, 7455);
    // Onto another disc: nothing.
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, at(w, 4395, 4455));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(w, 4395, 4455));
    EXPECT_FLOAT_EQ(s.x, 4455);
    EXPECT_FALSE(w->drag_outline().visible);
    // Onto the board.
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, at(w, 2000, 7000));
    EXPECT_TRUE(w->drag_outline().visible);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(w, 2000, 7000));
    EXPECT_NEAR(s.x, 2000, 15);
    EXPECT_NEAR(s.y, 7000, 15);
    EXPECT_EQ(s.x - 195, std::floor(s.x - 195));  // whole twips
    EXPECT_DOUBLE_EQ(w->ib[10]->left(), s.x - 195);
    EXPECT_FALSE(w->drag_outline().visible);
    // Outside the board (onto the panel): nothing.
    QTest::mousePress(window, Qt::LeftButton, {}, at(w, s.x, s.y));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(w, 3000, 9500));
    EXPECT_NEAR(s.x, 2000, 15);
    // Not while a shot runs.
    shoot(w, 0, -300);
    ASSERT_TRUE(w->shot_timer->isRunning());
    w->shot_timer->fire();
    QTest::mousePress(window, Qt::LeftButton, {}, at(w, s.x, s.y));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(w, 6000, 6000));
    EXPECT_NEAR(s.x, 2000, 15);
    EXPECT_LT(s.y, 7000);
}

TEST_F(CarromWindowTest, AFinishedGameLocksTheBoardUntilANewGame)
{
    billard2* w = open();
    ASSERT_TRUE(w);
    auto& c = w->carrom();
    // Player 0's last disc by a pocket, the rest already down.
    for (int i = 0; i <= 9; ++i)
        c.shown[static_cast<std::size_t>(i)] = i == 9;
    c.d[9].x = 700;
    c.d[9].y = 8180;
    c.d[10].x = 1400;
    c.d[10].y = 7480;
    w->moveSprites();
    shoot(w, -300, 300);
    ASSERT_GT(play(w), 0);
    EXPECT_TRUE(c.game_over);
    EXPECT_EQ(w->lhsc[0]->text(), "1");
    emit w->table->mouseDown(Qt::LeftButton, 0, 3000, 3000);
    EXPECT_FALSE(w->lb().visible);
    w->Command1->click();
    EXPECT_FALSE(c.busy());
    EXPECT_EQ(w->lhsc[0]->text(), "0");
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(w->ib[static_cast<std::size_t>(i)]->isVisible()) << i;
}

TEST_F(CarromWindowTest, ScoresCarryOverBetweenOpenings)
{
    billard2* w = open();
    ASSERT_TRUE(w);
    w->lhsc[0]->setText("7");
    w->lhsc[1]->setText("12");
    w->Command2->click();
    w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lhsc[0]->text(), "7");
    EXPECT_EQ(w->lhsc[1]->text(), "12");
    EXPECT_EQ(w->carrom().player, 0);  // but a new game on the board
}

}  // namespace
