// "Pouss Pouss": 63 numbered tiles and a hole on an 8 x 8 board, numbered down the columns.
// A click slides a tile next to the hole, or the run of tiles between the hole and the
// clicked tile; each deal colours the tiles by number from a random base. Shift+F12 lays the
// tiles out in order.
#pragma once

#include <array>

#include "games/sliding_tiles.h"
#include "shell/ui/tool_window.h"

class QFrame;
class QPushButton;

namespace platform {
class Canvas;
}

namespace games {

class pouss : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit pouss(QWidget* parent = nullptr);

    QFrame* Frame1;
    std::array<QPushButton*, kTileCount + 1> cmdNum{};  // tiles 1..64; [0] unused
    QPushButton* Command1;  // new deal
    QPushButton* cmdClose;  // "OFF"
    platform::Canvas* p2;   // decoration

    const SlidingTiles& board() const { return m_board; }
    // A position set up by hand (tests); the tiles are placed to match.
    void set_board(const SlidingTiles& board);

    void melange();
    void ordonne();
    void click_tile(int k);

private:
    void placeTile(int n);
    void paintColours();

    SlidingTiles m_board;
};

}  // namespace games
