// The "Balls!" window: a group taken ball by ball on the removal timer with clicks ignored
// meanwhile, the score and the best under "init"/"balls", the cleared-grid bonus, F12,
// Shift+F11 and the new game.
#include "games/ui/balls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "games/ui/game_timer.h"
#include "games/ui/register_windows.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::balls;
using games::SameColourGame;

class BallsTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::set_son_actif(true);
        ASSERT_TRUE(QDir().mkpath(file("sounds")));
        QFile sound(file("sounds/BGDIE.WAV"));
        ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
        games::register_windows();
    }

    static balls* open()
    {
        auto* w = qobject_cast<balls*>(shell::show_window(QStringLiteral("balls")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static void click(balls* w, int k) { QTest::mouseClick(w, Qt::LeftButton, {}, balls::cellRect(k).center()); }

    // Fires the removal timer until the group is gone; the number of ticks.
    static int finishRemoval(balls* w)
    {
        int ticks = 0;
        while (w->removal->isEnabled() && ticks < 300) {
            w->removal->fire();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(BallsTest, GroupGoesBallByBallAndScores)
{
    shell::set_param("init", "balls", "2");
    balls* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Balls!");
    EXPECT_EQ(w->sc->text(), "0");
    EXPECT_EQ(w->hsc->text(), "2");
    EXPECT_EQ(std::count(w->game().cells.begin(), w->game().cells.end(), 'r'), 84);

    SameColourGame g;
    g.cells[9] = g.cells[8] = 'r';    // column 1, rows 9 and 8
    g.cells[19] = 'b';                // column 2: a lone blue, then a blue pair in column 3
    g.cells[29] = g.cells[28] = 'v';
    w->set_game(g);
    click(w, 19);  // no neighbour of its colour
    EXPECT_FALSE(w->removing());
    EXPECT_TRUE(testsupport::recorded().played.isEmpty());

    click(w, 9);
    ASSERT_TRUE(w->removing());
    ASSERT_EQ(testsupport::recorded().played.size(), 1);
    EXPECT_TRUE(testsupport::recorded().played[0].endsWith("BGDIE.WAV"));
    click(w, 29);  // ignored while the group goes
    EXPECT_EQ(testsupport::recorded().played.size(), 1);
    ASSERT_TRUE(w->removal->fire());
    EXPECT_EQ(w->game().cells[9], 0);  // the clicked ball first
    EXPECT_EQ(w->game().cells[8], 'r');
    EXPECT_EQ(w->sc->text(), "0");
    EXPECT_EQ(finishRemoval(w), 1);
    EXPECT_EQ(w->sc->text(), "3");
    EXPECT_EQ(w->hsc->text(), "3");
    EXPECT_EQ(shell::get_param("init", "balls"), "3");
    // Column 1 emptied: the blue and green columns moved left.
    EXPECT_EQ(w->game().cells[9], 'b');
    EXPECT_EQ(w->game().cells[19], 'v');

    EXPECT_FALSE(w->l1[0]->isVisible());
    QTest::keyClick(w, Qt::Key_F12);
    EXPECT_TRUE(w->l1[0]->isVisible());
    EXPECT_EQ(w->l1[0]->text(), "2 b");
    EXPECT_EQ(w->l1[1]->text(), "3 pts");

    QTest::keyClick(w, Qt::Key_F11, Qt::ShiftModifier);
    EXPECT_EQ(w->hsc->text(), "0");
    EXPECT_EQ(shell::get_param("init", "balls"), "0");

    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(w->sc->text(), "0");
    EXPECT_EQ(w->l1[0]->text(), "");
    EXPECT_EQ(w->l1[1]->text(), "");
    EXPECT_EQ(w->hsc->text(), "0");
}

TEST_F(BallsTest, ClearedGridAddsFiveHundredAndKeepsTheBest)
{
    balls* w = open();
    ASSERT_TRUE(w);
    SameColourGame g;
    for (int k = 0; k < 10; ++k)
        g.cells[k] = 'v';
    g.score = 40;
    w->set_game(g);
    EXPECT_EQ(w->sc->text(), "40");
    click(w, 5);
    EXPECT_EQ(finishRemoval(w), 10);
    EXPECT_EQ(w->sc->text(), "595");  // 40 + 55 + 500
    EXPECT_EQ(w->hsc->text(), "595");
    EXPECT_EQ(shell::get_param("init", "balls"), "595");
    // A new game does not lower the best.
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_EQ(w->hsc->text(), "595");
}

}  // namespace
