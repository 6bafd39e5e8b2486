// The five-in-a-row window: the user's click, the computer's answer as a later step (board
// disabled, hourglass), the beep on a taken cell, the winner's disc, a full board, and a new
// game or closing while the answer waits.
#include "games/ui/tictac.h"

#include <algorithm>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "games/program_random.h"
#include "games/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::tictac;
namespace five = games::five;

class TictacTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        games::register_windows();
        // Seeding the program's random source with 44 before each test makes the computer's choice
        // of reply the same on every run.
        games::seed_program_source(44);
    }

    // Shows the registered "tictac" window and waits until it is exposed; if the registry returns
    // something that is not a tictac, it returns null and records a failure.
    static tictac* open()
    {
        auto* w = qobject_cast<tictac*>(shell::show_window(QStringLiteral("tictac")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }

    static void clickCell(tictac* w, int r, int c)
    {
        // Board coordinates are (column, row) in cells, and the 0.5 aims at the cell's centre: row
        // 7, column 7 becomes (7.5, 7.5). The contents offset then moves the pixel past the
        // board's frame.
        const QPointF px = w->Board->toPixels(c + 0.5, r + 0.5) + w->Board->contentsRect().topLeft();
        QTest::mouseClick(w->Board, Qt::LeftButton, {}, px.toPoint());
    }

    static int count(tictac* w, std::uint8_t who)
    {
        return static_cast<int>(std::count(w->game().Cells.begin(), w->game().Cells.end(), who));
    }
    // Cells is row-major on a 15 by 15 board, so row 4, column 7 is index 4 * 15 + 7 = 67.
    static std::uint8_t cell(tictac* w, int r, int c) { return w->game().Cells[static_cast<std::size_t>(r * 15 + c)]; }

    static void place(tictac* w, int r, int c, std::uint8_t who)
    {
        w->game().Cells[static_cast<std::size_t>(r * 15 + c)] = who;
        // The stone is written directly, then EvaluateMove runs the game's own bookkeeping for
        // that cell, as a played move would.
        five::EvaluateMove(w->game(), r, c);
    }

    // The colour of the winner's disc at its centre, or nothing while the box is hidden.
    static std::optional<QColor> disc(tictac* w)
    {
        if (!w->gagne->isVisible())
            return std::nullopt;
        // Samples the middle of the winner's box; if that pixel yields no colour, the result is
        // nothing.
        const auto c = w->gagne->pixel(w->gagne->scaleWidth() / 2, w->gagne->scaleHeight() / 2);
        return c ? std::optional<QColor>(platform::toQColor(*c)) : std::nullopt;
    }
};

TEST_F(TictacTest, ClickThenTheComputersAnswerAsALaterStep)
{
    tictac* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "TicTacToe 5");
    EXPECT_FALSE(w->gagne->isVisible());

    w->Board->startRecording();
    clickCell(w, 7, 7);
    EXPECT_EQ(cell(w, 7, 7), five::kUser);
    EXPECT_EQ(w->game().PositionScore, 20);
    EXPECT_EQ(count(w, five::kComputer), 0);  // not inside the click
    EXPECT_TRUE(w->thinking());
    EXPECT_FALSE(w->Board->isEnabled());
    EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);

    // The pending answer is completed by an explicit call, after which the board must be enabled
    // again and the wait cursor gone.
    w->finishReply();
    EXPECT_EQ(count(w, five::kComputer), 1);
    EXPECT_FALSE(w->thinking());
    EXPECT_TRUE(w->Board->isEnabled());
    EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);

    // The last drawing: 14 + 14 grid lines, then the two stones, blue for the user and red for
    // the computer, of radius half a cell less two pixels.
    const auto& ops = w->Board->recorded();
    // Only the last full redraw counts. It is found by searching backwards for the last clear, and
    // base() points just past that clear, so the 30 operations exclude it.
    const auto cls = std::find_if(ops.rbegin(), ops.rend(), [](const auto& op) { return op.kind == platform::DrawOp::Cls; });
    ASSERT_NE(cls, ops.rend());
    std::vector<platform::DrawOp> last(cls.base(), ops.end());
    ASSERT_EQ(last.size(), 30u);
    EXPECT_TRUE(std::all_of(last.begin(), last.begin() + 28, [](const auto& op) {
        return op.kind == platform::DrawOp::Line && op.colour == 0 &&
               (op.x1 == op.x2 || op.y1 == op.y2);
    }));
    // The radius is in cells: two pixels equal 2 * 15 / width cells. A 450-pixel board has 30
    // pixels a cell, giving 0.5 - 0.0667 = 0.4333 cells, or 13 pixels.
    const double radius = 0.5 - 2 * 15.0 / w->Board->innerSize().width();
    for (const auto& op : {last[28], last[29]}) {
        EXPECT_EQ(op.kind, platform::DrawOp::Circle);
        EXPECT_NEAR(op.x2, radius, 1e-9);
        // Truncating the circle's centre gives its cell, and that cell's owner decides which of
        // the two colour values the circle must carry.
        const int k = static_cast<int>(op.y1) * 15 + static_cast<int>(op.x1);
        EXPECT_EQ(op.colour, w->game().Cells[static_cast<std::size_t>(k)] == five::kUser ? 0xFF0000u : 0x0000FFu);
    }

    // A taken cell beeps and changes nothing.
    const auto before = w->game().Cells;
    clickCell(w, 7, 7);
    EXPECT_EQ(w->beeps(), 1);
    EXPECT_EQ(w->game().Cells, before);
    EXPECT_FALSE(w->thinking());
}

TEST_F(TictacTest, FiveUserStonesShowTheBlueDiscAndDisableTheBoard)
{
    tictac* w = open();
    ASSERT_TRUE(w);
    for (int c = 3; c <= 6; ++c)
        place(w, 4, c, five::kUser);
    for (int c = 3; c <= 6; ++c)
        place(w, 10, c, five::kComputer);
    w->DrawBoard();
    // Column 7 completes the user's five in row 4, so the game ends within the click and no answer
    // is queued.
    clickCell(w, 4, 7);
    EXPECT_FALSE(w->thinking());
    EXPECT_TRUE(w->game().over);
    EXPECT_FALSE(w->Board->isEnabled());
    ASSERT_TRUE(disc(w));
    EXPECT_EQ(*disc(w), QColor(0, 0, 255));
    // After the end the board is disabled, so this click must leave the corner empty.
    clickCell(w, 0, 0);
    EXPECT_EQ(cell(w, 0, 0), five::kEmpty);

    w->NewButton->click();
    EXPECT_FALSE(w->gagne->isVisible());
    EXPECT_TRUE(w->Board->isEnabled());
    EXPECT_EQ(count(w, five::kUser), 0);
}

TEST_F(TictacTest, TheComputersFiveShowsTheRedDisc)
{
    tictac* w = open();
    ASSERT_TRUE(w);
    for (int c = 3; c <= 6; ++c)
        place(w, 10, c, five::kComputer);
    w->DrawBoard();
    // The corner click is far from row 10, where the computer's reply is expected to complete five
    // at column 2 or 7.
    clickCell(w, 0, 0);
    w->finishReply();
    EXPECT_TRUE(cell(w, 10, 2) == five::kComputer || cell(w, 10, 7) == five::kComputer);
    EXPECT_TRUE(w->game().over);
    EXPECT_FALSE(w->Board->isEnabled());
    ASSERT_TRUE(disc(w));
    EXPECT_EQ(*disc(w), QColor(255, 0, 0));
}

TEST_F(TictacTest, FullBoardEndsWithoutMarker)
{
    tictac* w = open();
    ASSERT_TRUE(w);
    // Every cell except the corner gets 1 or 2 in runs of two columns that swap each row. Row 0
    // reads _ 1 2 2 1 1 and row 1 reads 2 2 1 1 2 2.
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 15; ++c)
            if (r != 0 || c != 0)
                w->game().Cells[static_cast<std::size_t>(r * 15 + c)] = static_cast<std::uint8_t>(1 + (c / 2 + r) % 2);
    // With one move left, the user's corner click fills the board and ends the game without a
    // winner's disc.
    w->game().remaining = 1;
    w->DrawBoard();
    clickCell(w, 0, 0);
    EXPECT_TRUE(w->game().over);
    EXPECT_FALSE(w->thinking());
    EXPECT_FALSE(w->Board->isEnabled());
    EXPECT_FALSE(w->gagne->isVisible());
}

TEST_F(TictacTest, NewGameOrClosingWhileTheAnswerWaits)
{
    tictac* w = open();
    ASSERT_TRUE(w);
    clickCell(w, 5, 5);
    ASSERT_TRUE(w->thinking());
    w->NewButton->click();
    EXPECT_FALSE(w->thinking());
    EXPECT_TRUE(w->Board->isEnabled());
    EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);
    // The wait gives a reply that was cancelled by the new game a chance to run; the board must
    // still be empty afterwards.
    QTest::qWait(50);
    EXPECT_EQ(count(w, five::kUser) + count(w, five::kComputer), 0);  // empty, the user to move
    clickCell(w, 2, 2);
    EXPECT_EQ(cell(w, 2, 2), five::kUser);
    w->finishReply();
    EXPECT_EQ(count(w, five::kComputer), 1);

    clickCell(w, 3, 3);
    ASSERT_TRUE(w->thinking());
    // The guarded pointer becomes null once the window is deleted. Flushing the deferred deletes
    // proves that closing during a pending answer destroys the window.
    QPointer<tictac> closing(w);
    w->ExitButton->click();
    EXPECT_TRUE(w->isUnloaded());
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}

}  // namespace
