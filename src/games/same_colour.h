// Same-colour groups: 25 columns of 10 balls of three colours. A ball touching one of its
// colour takes its whole 4-connected group away for n(n + 1)/2 points; the balls above fall,
// empty columns close towards the left, and an empty grid adds 500.
#pragma once

#include <array>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

inline constexpr int kGroupColumns = 25;
inline constexpr int kGroupRows = 10;
inline constexpr int kGroupCells = kGroupColumns * kGroupRows;  // cell k: column k / 10, row k % 10
inline constexpr long long kClearedBonus = 500;

// Cell tags: 'r' red, 'b' blue, 'v' green, 0 empty.
struct SameColourGame {
    std::array<char, kGroupCells> cells{};
    long long score = 0;
    int lastGroup = 0;  // size of the last group taken

    // Balls in turn, colours red, blue, green, each on the first empty cell from a drawn one
    // upward (wrapping): 84 red, 83 blue and 83 green. The score goes back to 0.
    void new_grid(const platform::UniformDraw& rnd);
    // The group that a click on k takes, in the order its balls go (k, then the cells above,
    // below, left and right of each, depth first); empty when k is empty or has no neighbour
    // of its colour.
    std::vector<int> group(int k) const;
    // After the group's cells were emptied: scores n(n + 1)/2, lets the balls fall, closes the
    // empty columns and adds the bonus when the grid is empty.
    void finish(int n);
    // A whole move at once: the group's size, 0 when nothing is taken.
    int play(int k);
    // Ten passes letting each ball down into an empty cell below, then the empty columns
    // closed from the right.
    void collapse();
    bool empty() const;
};

inline constexpr long long group_points(long long n) { return n * (n + 1) / 2; }

}  // namespace games
