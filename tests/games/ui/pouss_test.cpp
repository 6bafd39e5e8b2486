// The "Pouss Pouss" window: a deal's tiles and tooltips, clicks sliding one tile or a run,
// Shift+F12 and the colours.
#include "games/ui/pouss.h"

#include <QPushButton>
#include <QTest>

#include "games/ui/register_windows.h"
#include "platform/colours.h"
#include "shell/ui/window_registry.h"
#include "support/test_support.h"

namespace {

using games::pouss;

class PoussTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        games::register_windows();
    }

    static pouss* open()
    {
        auto* w = qobject_cast<pouss*>(shell::show_window(QStringLiteral("pouss")));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    static QPushButton* tile(pouss* w, int n) { return w->cmdNum[static_cast<std::size_t>(n)]; }

    // Each tile's button stands where its position says: 500 twips a tile, 100 twips from the top.
    static void expectPlaced(pouss* w)
    {
        for (int n = 1; n <= games::kTileCount; ++n) {
            const int p = w->board().pos_tuile[static_cast<std::size_t>(n)];
            const QPoint at(platform::twipsToPixels(500 * (games::tile_column(p) - 1)),
                            platform::twipsToPixels(100 + 500 * (games::tile_row(p) - 1)));
            EXPECT_EQ(tile(w, n)->pos(), at) << "tile " << n;
        }
    }
};

TEST_F(PoussTest, DealShowsSolvablePermutation)
{
    pouss* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Pouss Pouss");
    for (int n = 1; n <= games::kTileCount; ++n) {
        EXPECT_EQ(tile(w, n)->text(), QString::number(n));
        EXPECT_EQ(tile(w, n)->toolTip(), QString::number(n));
        EXPECT_EQ(tile(w, n)->isVisible(), n != games::kHoleTile);
    }
    EXPECT_TRUE(w->board().solvable());
    expectPlaced(w);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_TRUE(w->board().solvable());
    expectPlaced(w);
}

TEST_F(PoussTest, ShiftF12AndClicks)
{
    pouss* w = open();
    ASSERT_TRUE(w);
    const QColor before = tile(w, 1)->palette().color(QPalette::Button);
    QTest::keyClick(w, Qt::Key_F12);  // F12 alone does nothing
    QTest::keyClick(w, Qt::Key_F12, Qt::ShiftModifier);
    for (int n = 1; n <= games::kTileCount; ++n)
        EXPECT_EQ(w->board().pos_tuile[static_cast<std::size_t>(n)], n);
    expectPlaced(w);
    EXPECT_EQ(tile(w, 1)->palette().color(QPalette::Button), before);  // colours stay

    // The hole at 64 (column 8, row 8); a click on tile 57 (top of column 8) slides 57..63 down.
    QTest::mouseClick(tile(w, 57), Qt::LeftButton);
    EXPECT_EQ(w->board().pos_tuile[games::kHoleTile], 57);
    for (int n = 57; n <= 63; ++n)
        EXPECT_EQ(w->board().pos_tuile[static_cast<std::size_t>(n)], n + 1);
    expectPlaced(w);
    // Tile 8 (bottom of column 1) shares neither column nor row with the hole at 57.
    QTest::mouseClick(tile(w, 8), Qt::LeftButton);
    EXPECT_EQ(w->board().pos_tuile[8], 8);
    // Tile 1 (top of column 1) is in its row: tiles 49, 41, ..., 1 slide right.
    QTest::mouseClick(tile(w, 1), Qt::LeftButton);
    EXPECT_EQ(w->board().pos_tuile[games::kHoleTile], 1);
    EXPECT_EQ(w->board().pos_tuile[1], 9);
    EXPECT_EQ(w->board().pos_tuile[49], 57);
    expectPlaced(w);
}

TEST_F(PoussTest, HoleAtTenAndColours)
{
    pouss* w = open();
    ASSERT_TRUE(w);
    games::SlidingTiles b;
    b.pos_tuile[10] = 64;
    b.pos_tuile[games::kHoleTile] = 10;
    b.colourBase = 0;
    b.colourMode = 0;
    w->set_board(b);
    QTest::mouseClick(tile(w, 9), Qt::LeftButton);  // above the hole: moves down
    EXPECT_EQ(w->board().pos_tuile[9], 10);
    w->set_board(b);
    QTest::mouseClick(tile(w, 16), Qt::LeftButton);  // bottom of column 2: 11..16 move up
    for (int n = 11; n <= 16; ++n)
        EXPECT_EQ(w->board().pos_tuile[static_cast<std::size_t>(n)], n - 1);
    EXPECT_EQ(w->board().pos_tuile[games::kHoleTile], 16);
    expectPlaced(w);

    EXPECT_EQ(tile(w, 1)->palette().color(QPalette::Button), QColor(0, 255, 255));
    EXPECT_EQ(tile(w, 63)->palette().color(QPalette::Button), QColor(62, 193, 193));
}

}  // namespace
