/*
 * Deals, moves and checks the sliding-tile board, kept in pos_tuile as the position of each tile,
 * with the hole as tile 64. melange draws a tile for each position, then uses solvable to fix the
 * parity. click moves tiles by exchanging them with the hole, using lequel to turn a position back
 * into its tile by search. tile_column and tile_row map positions onto the board, and tile_colour
 * colours a tile from the deal's base and mode.
 */
#include "games/sliding_tiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace games {

namespace {

int pick(const platform::UniformDraw& rnd, int n)
{
    // The clamp keeps the index within 0..n - 1 even for a draw of 1 or beyond.
    return std::clamp(static_cast<int>(std::floor(static_cast<double>(rnd()) * n)), 0, n - 1);
}

bool neighbours(int p, int h)
{
    const int dc = std::abs(tile_column(p) - tile_column(h)), dr = std::abs(tile_row(p) - tile_row(h));
    return dc + dr == 1;
}

}  // namespace

TileRgb tile_colour(int tile, int base, int mode)
{
    // Example: with base 191, tile 1 gets rising 191 and falling 255, and tile 64 gets rising 254
    // and falling 192, so every part stays within 0..255.
    const int rising = tile - 1 + base, falling = 256 - tile;
    switch (mode) {
    case 1: return {falling, rising, falling};
    case 2: return {falling, falling, rising};
    default: return {rising, falling, falling};
    }
}

int tile_column(int position) { return (position - 1) / kTileSide + 1; }
// Example: position 9 is column 2, row 1; position 64 is column 8, row 8.
int tile_row(int position) { return position - kTileSide * (tile_column(position) - 1); }

void SlidingTiles::melange(const platform::UniformDraw& rnd)
{
    colourBase = pick(rnd, 192);
    colourMode = pick(rnd, 3);
    pos_tuile.fill(0);
    // i is the position and k the tile drawn for it; after 100000 failed draws k walks on, 64
    // wrapping to 1, to a free tile, which exists since fewer than 64 are placed.
    for (int i = 1; i <= kTileCount; ++i) {
        int k = pick(rnd, kTileCount) + 1;
        // A draw that keeps failing (a constant test draw) takes the first free tile.
        for (int tries = 0; pos_tuile[k] != 0; ++tries)
            k = tries < 100000 ? pick(rnd, kTileCount) + 1 : k % kTileCount + 1;
        pos_tuile[k] = i;
    }
    // Exchanging tiles 1 and 2 flips the permutation's parity without moving the hole, which turns
    // an unsolvable deal into a solvable one.
    if (!solvable())
        std::swap(pos_tuile[1], pos_tuile[2]);
}

void SlidingTiles::ordonne()
{
    for (int n = 1; n <= kTileCount; ++n)
        pos_tuile[n] = n;
}

int SlidingTiles::lequel(int position) const
{
    for (int n = 1; n < kHoleTile; ++n)
        if (pos_tuile[n] == position)
            return n;
    return 0;
}

std::vector<int> SlidingTiles::click(int k)
{
    std::vector<int> moved;
    // The hole and any number outside 1..63 move nothing.
    if (k < 1 || k >= kHoleTile)
        return moved;
    const int p = pos_tuile[k], h = pos_tuile[kHoleTile];
    if (neighbours(p, h)) {
        pos_tuile[k] = h;
        pos_tuile[kHoleTile] = p;
        moved.push_back(k);
        return moved;
    }
    // Along a column positions differ by 1, along a row by 8.
    int step = 0;
    if (tile_column(p) == tile_column(h))
        step = p > h ? 1 : -1;
    else if (tile_row(p) == tile_row(h))
        step = p > h ? kTileSide : -kTileSide;
    if (step == 0)
        return moved;
    // The hole walks from its place towards the clicked tile, each tile met sliding back into it.
    // Example: hole at 3 and tile at 6 in one column gives step 1, and the tiles at 4, 5 and 6
    // move in that order.
    for (int q = h + step;; q += step) {
        const int tile = lequel(q);
        std::swap(pos_tuile[tile], pos_tuile[kHoleTile]);
        moved.push_back(tile);
        if (q == p)
            break;
    }
    return moved;
}

bool SlidingTiles::solvable() const
{
    // Each slide exchanges the hole with a neighbour: it changes the parity of the arrangement
    // (as a permutation of 64) and of the hole's distance from position 64 together.
    std::array<int, kTileCount + 1> tileAt{};
    for (int n = 1; n <= kTileCount; ++n) {
        const int p = pos_tuile[n];
        // A position out of range or used twice makes the arrangement count as unsolvable.
        if (p < 1 || p > kTileCount || tileAt[p] != 0)
            return false;
        tileAt[p] = n;
    }
    int transpositions = 0;
    std::array<bool, kTileCount + 1> seen{};
    for (int p = 1; p <= kTileCount; ++p) {
        int length = 0;
        // A cycle of length L needs L - 1 exchanges; a tile in place is a cycle of 1 and adds
        // nothing.
        for (int q = p; !seen[q]; q = tileAt[q]) {
            seen[q] = true;
            ++length;
        }
        if (length > 0)
            transpositions += length - 1;
    }
    const int h = pos_tuile[kHoleTile];
    const int distance = (kTileSide - tile_column(h)) + (kTileSide - tile_row(h));
    // Example: the ordered board has 0 exchanges and the hole at distance 0, so it is solvable;
    // swapping tiles 1 and 2 alone gives 1 exchange against distance 0, so it is not.
    return transpositions % 2 == distance % 2;
}

}  // namespace games
