// The Hex window: clicks on the painted cells, the computer's answer, refusals, the red and
// blue win markers, the lock after a win and the new game.
#include "games/ui/fhex.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "games/ui/register_windows.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_helpers.h"
#include "shell/ui/app_state.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::fhex;
namespace hex = games::hex;

class FhexTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Windows must be registered before show_window can build one by name.
        games::register_windows();
    }

    static fhex* open()
    {
        // Null when the name builds no window or the window is not an fhex.
        auto* w = qobject_cast<fhex*>(shell::show_window(QStringLiteral("fhex")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }

    // A click on the middle of cell (i, j), through the canvas.
    static void clickCell(fhex* w, int i, int j)
    {
        // Cells are numbered row by row, kSide to a row; the centre in twips becomes canvas
        // pixels, shifted by the contents rectangle's corner to leave out the frame.
        const hex::Point c = hex::cell_centre(hex::kSide * i + j);
        const QPointF px = w->Image1->toPixels(c.x, c.y) + w->Image1->contentsRect().topLeft();
        QTest::mouseClick(w->Image1, Qt::LeftButton, {}, px.toPoint());
    }

    // What the canvas shows at a point (twips): 'r' reddish, 'b' bluish, '-' neither.
    static char shownAt(fhex* w, double x, double y)
    {
        // The point is in twips; no colour comes back for a point off the canvas, shown as '?'.
        const auto colour = w->Image1->pixel(x, y);
        if (!colour)
            return '?';
        const QColor c = platform::toQColor(*colour);
        // A colour counts as red or blue only when that component is over twice each of the
        // others.
        if (c.red() > 2 * c.blue() && c.red() > 2 * c.green())
            return 'r';
        if (c.blue() > 2 * c.red() && c.blue() > 2 * c.green())
            return 'b';
        return '-';
    }
    static char stoneShown(fhex* w, int i, int j)
    {
        const hex::Point c = hex::cell_centre(hex::kSide * i + j);
        return shownAt(w, c.x, c.y);
    }
    static char markerShown(fhex* w, int which)  // 0 red marker, 1 blue marker
    {
        // A point 232 twips inside each marker's corner: the red marker at x 1192, the blue at x
        // 1792, both at y 5512.
        return shownAt(w, 960 + 600 * which + 232, 5280 + 232);
    }
    // The raw value of cell (i, j) in the game's board, without going through the canvas.
    static char cell(fhex* w, int i, int j) { return w->game().cells[static_cast<std::size_t>(hex::kSide * i + j)]; }
};

TEST_F(FhexTest, ClickPlacesRedAndTheComputerAnswersAtOnce)
{
    fhex* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Hex !");
    EXPECT_EQ(w->Label1->text(), "Relier les côtés rouges par une ligne continue !");
    EXPECT_EQ(stoneShown(w, 5, 5), '-');

    clickCell(w, 5, 5);
    EXPECT_EQ(cell(w, 5, 5), hex::kRed);
    // The computer's first answer is cell (0, 0).
    EXPECT_EQ(cell(w, 0, 0), hex::kBlue);
    EXPECT_EQ(stoneShown(w, 5, 5), 'r');
    EXPECT_EQ(stoneShown(w, 0, 0), 'b');
    // The computer has finished its answer before the click returns.
    EXPECT_FALSE(w->game().occupe);

    // Taken cells, keys and clicks outside the board change nothing.
    const hex::Board before = w->game().cells;
    clickCell(w, 5, 5);
    clickCell(w, 0, 0);
    QTest::keyClick(w, Qt::Key_Space);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::mouseClick(w->Image1, Qt::LeftButton, {}, w->Image1->toPixels(600, 600).toPoint());
    EXPECT_EQ(w->game().cells, before);
    // Only the one exchange was counted.
    EXPECT_EQ(w->game().nb_coups, 1);
    EXPECT_TRUE(w->isVisible());

    // The second answer.
    clickCell(w, 2, 7);
    EXPECT_EQ(cell(w, 3, 7), hex::kBlue);
    EXPECT_EQ(markerShown(w, 0), '-');
    EXPECT_EQ(markerShown(w, 1), '-');
}

TEST_F(FhexTest, RedWinShowsItsMarkerLocksAndNewGameClears)
{
    fhex* w = open();
    ASSERT_TRUE(w);
    // Red holds column 6 in every row but row 4, so the click on (4, 6) joins the top and bottom
    // edges.
    for (int i = 0; i <= 10; ++i)
        if (i != 4)
            w->game().cells[static_cast<std::size_t>(hex::kSide * i + 6)] = hex::kRed;
    w->game().nb_coups = 10;
    // Repaints so the canvas shows the stones set directly in the board.
    w->paint();

    clickCell(w, 4, 6);
    EXPECT_TRUE(w->game().red_marker);
    EXPECT_EQ(markerShown(w, 0), 'r');
    EXPECT_EQ(markerShown(w, 1), '-');
    int blue = 0;
    for (int k = 0; k < hex::kCells; ++k)
        blue += w->game().cells[static_cast<std::size_t>(k)] == hex::kBlue;
    EXPECT_EQ(blue, 0);  // no answer after red's win
    // After the win the board is locked: the click places nothing.
    clickCell(w, 8, 8);
    EXPECT_EQ(cell(w, 8, 8), hex::kEmpty);

    w->Command6->click();
    // The new game empties the board and takes the marker and stones off the canvas.
    EXPECT_EQ(w->game().cells, hex::Board{});
    EXPECT_EQ(markerShown(w, 0), '-');
    EXPECT_EQ(stoneShown(w, 0, 6), '-');
    clickCell(w, 8, 8);
    EXPECT_EQ(cell(w, 8, 8), hex::kRed);
}

TEST_F(FhexTest, BlueWinShowsItsMarkerRightAfterItsStone)
{
    fhex* w = open();
    ASSERT_TRUE(w);
    // Blue holds row 6 but (6, 4); the second answer (10 - hj, hj) completes it.
    for (int j = 0; j <= 10; ++j)
        if (j != 4)
            w->game().cells[static_cast<std::size_t>(hex::kSide * 6 + j)] = hex::kBlue;
    // One exchange played, so the next red click gets the second answer.
    w->game().nb_coups = 1;
    w->paint();
    clickCell(w, 2, 4);  // second answer: (10 - 4, 4) = (6, 4)
    EXPECT_EQ(cell(w, 6, 4), hex::kBlue);
    EXPECT_TRUE(w->game().blue_marker);
    EXPECT_EQ(markerShown(w, 1), 'b');
    EXPECT_EQ(markerShown(w, 0), '-');
    clickCell(w, 9, 9);
    EXPECT_EQ(cell(w, 9, 9), hex::kEmpty);
}

TEST_F(FhexTest, OffClosesTheWindow)
{
    fhex* w = open();
    ASSERT_TRUE(w);
    // Command2 unloads the window.
    w->Command2->click();
    EXPECT_TRUE(w->isUnloaded());
}

}  // namespace
