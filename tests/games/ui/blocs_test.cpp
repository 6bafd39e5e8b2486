// "Blocs" window: pause stops the mouse, rows score and beat the stored best, the level bar
// sets the fall interval, and the game-over sweep ends in a new game.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "games/program_random.h"
#include "games/ui/blocs.h"
#include "games/ui/game_timer.h"
#include "platform/ui/canvas.h"
#include "shell/ui/app_state.h"
#include "game_window_test.h"

namespace {

using games::BlockPos;
using games::FallingBlocks;

// Uses the shared game window fixture; each test reaches into the window's widgets, its timers and
// its game model directly.
class Blocs : public gametest::GameWindowTest {};

// The square over columns 5 and 6, rows 4 and 5.
void placeSquare(games::blocs& w)
{
    auto& g = w.game();
    g.blockType = 7;
    g.orientation = 0;
    // The piece is built as type 7 from column 5, then every block is moved five rows down, so it
    // hangs clear of the bottom before a test drops it.
    g.blocks = FallingBlocks::creation(7, 5);
    for (BlockPos& b : g.blocks)
        b.y += 5;
}

// Maps a 1-based cell to a pixel five pixels inside it; the product comes before the integer
// division, so column 5, row 8 gives (4*400/15+5, 7*400/15+5) = (111, 191).
QPoint cellPoint(int column, int row)
{
    return {(column - 1) * 400 / 15 + 5, (row - 1) * 400 / 15 + 5};
}

TEST_F(Blocs, PauseStopsSteeringTurningAndDropping)
{
    games::seed_program_source(7);
    games::blocs w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    placeSquare(w);
    const auto start = w.game().blocks;

    QTest::mouseClick(w.cmdPause, Qt::LeftButton);
    EXPECT_EQ(w.cmdPause->text(), "Continuer");
    EXPECT_FALSE(w.tmrFall->isEnabled());
    // While paused, neither the hover nor the right click may change the piece, so the blocks must
    // still equal the copy taken before the pause.
    gametest::hover(w.TetrisBoard, cellPoint(1, 10));
    QTest::mouseClick(w.TetrisBoard, Qt::RightButton, {}, cellPoint(1, 10));
    EXPECT_EQ(w.game().blocks, start);

    QTest::mouseClick(w.cmdPause, Qt::LeftButton);
    EXPECT_EQ(w.cmdPause->text(), "Pause");
    gametest::hover(w.TetrisBoard, cellPoint(2, 11));
    EXPECT_EQ(w.game().blocks[0].x, 4);  // one column towards the pointer
    // A right click drops the square to the floor, where it locks into columns 4 and 5 of rows 19
    // and 20.
    QTest::mouseClick(w.TetrisBoard, Qt::RightButton, {}, cellPoint(1, 10));
    EXPECT_EQ(w.game().grid[20][4], 7);  // dropped and locked
    EXPECT_EQ(w.game().grid[19][5], 7);
}

TEST_F(Blocs, RowsScoreAndBeatTheStoredBest)
{
    shell::set_param("init", "blocs", "50");
    games::blocs w;
    w.show();
    EXPECT_EQ(w.lhsc->text(), "50");
    auto& g = w.game();
    for (int c = 1; c <= FallingBlocks::kColumns; ++c)
        g.grid[20][c] = c == 5 || c == 6 ? 0 : 3;
    placeSquare(w);
    testsupport::recorded().played.clear();
    QTest::mouseClick(w.TetrisBoard, Qt::RightButton, {}, cellPoint(5, 8));
    EXPECT_EQ(played("BUMP.WAV"), 1);  // the next piece
    // The next fall clears the full row; its 100 points beat the stored 50, so the best score
    // shows 100 and is saved.
    w.tmrFall->fire();
    EXPECT_EQ(w.lblScore->text(), "100");
    EXPECT_EQ(w.lhsc->text(), "100");
    EXPECT_EQ(shell::get_param("init", "blocs"), "100");
    EXPECT_EQ(played("WILDEEP.WAV"), 1);
    EXPECT_EQ(played("MOVE.WAV"), 1);
}

TEST_F(Blocs, LevelBarSetsTheFallInterval)
{
    games::blocs w;
    EXPECT_EQ(w.tmrFall->interval(), 700);
    w.hs->setValue(9);
    EXPECT_EQ(w.tmrFall->interval(), 10);
    // The score is raised first, so the level bar and the next fall tick give different intervals.
    w.game().score = 5000;
    w.hs->setValue(1);
    EXPECT_EQ(w.tmrFall->interval(), 700);  // the table alone until the next fall
    w.tmrFall->fire();
    EXPECT_EQ(w.tmrFall->interval(), 600);
}

TEST_F(Blocs, GameOverSweepsTheBoardThenStartsAgain)
{
    games::blocs w;
    auto& g = w.game();
    // Column 6 is filled in every row, so the next piece cannot come down and the game ends.
    for (int r = 1; r <= FallingBlocks::kRows; ++r)
        g.grid[r][6] = 2;
    g.score = 300;
    w.tmrFall->fire();  // the new piece rests in row 0
    ASSERT_TRUE(g.over);
    EXPECT_FALSE(w.tmrFall->isEnabled());
    EXPECT_TRUE(w.tmrAnimate_Ending->isEnabled());
    // Twenty sweep ticks leave the game over; the twenty-first clears the board, resets the score
    // to 0 and restarts the fall timer.
    for (int tick = 0; tick < 20; ++tick)
        w.tmrAnimate_Ending->fire();
    EXPECT_TRUE(g.over);  // still sweeping
    w.tmrAnimate_Ending->fire();
    EXPECT_FALSE(g.over);
    EXPECT_TRUE(w.tmrFall->isEnabled());
    EXPECT_FALSE(w.tmrAnimate_Ending->isEnabled());
    EXPECT_EQ(g.grid[20][6], 0);
    EXPECT_EQ(w.lblScore->text(), "0");
}

}  // namespace
