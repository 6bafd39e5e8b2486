// Sliding tiles: 63 numbered tiles and a hole (tile 64) on an 8 x 8 board. Positions 1 to 64
// run down the screen columns: position p is in column (p - 1) / 8 + 1 and row
// p - 8 * (column - 1), both 1..8; in order, tile n stands at position n.
#pragma once

#include <array>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

inline constexpr int kTileSide = 8;
inline constexpr int kTileCount = 64;
inline constexpr int kHoleTile = 64;

struct TileRgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const TileRgb&) const = default;
};

// Tile n's colour for a deal's colour base (0..191) and mode (0..2): the rising part
// n - 1 + base in red, green or blue (mode 0, 1, 2), the falling part 256 - n in the other two.
TileRgb tile_colour(int tile, int base, int mode);

int tile_column(int position);  // 1..8
int tile_row(int position);     // 1..8

struct SlidingTiles {
    std::array<int, kTileCount + 1> pos_tuile{};  // position of tiles 1..64; [0] unused
    int colourBase = 0;
    int colourMode = 0;

    SlidingTiles() { ordonne(); }

    // A new deal: colour base and mode, then tiles drawn for positions 1 to 64 in turn; an
    // arrangement that cannot be brought into order gets tiles 1 and 2 exchanged, so every
    // solvable arrangement comes up alike.
    void melange(const platform::UniformDraw& rnd);
    // Tile n at position n; the colours stay.
    void ordonne();
    // The tile (1..63) at `position`; 0 at the hole.
    int lequel(int position) const;
    // A click on tile k: next to the hole it slides into it; in the hole's column or row, the
    // tiles between slide one place toward the hole, the one next to it first. The tiles
    // moved, in that order; none when the click moves nothing.
    std::vector<int> click(int k);
    // True when slides can bring the tiles into order.
    bool solvable() const;
};

}  // namespace games
