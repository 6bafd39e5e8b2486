/*
 * Keeps the grid of the same-colour game. new_grid deals the balls and group finds what a click
 * would take. Either play, or the caller's own emptying followed by finish, then removes the
 * group, scores it and packs the grid. Lower row numbers lie higher up, so a ball falls from k - 1
 * to k. score and lastGroup change only in new_grid and finish.
 */
#include "games/same_colour.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {

constexpr char kColours[3] = {'r', 'b', 'v'};

int column(int k) { return k / kGroupRows; }
int row(int k) { return k % kGroupRows; }

}  // namespace

void SameColourGame::new_grid(const platform::UniformDraw& rnd)
{
    cells.fill(0);
    for (int i = 0; i < kGroupCells; ++i) {
        // Ball i finds only i of the 250 cells taken, so the walk always reaches a free cell; the
        // clamp keeps a draw of 1 inside the grid.
        int k = std::clamp(static_cast<int>(std::floor(static_cast<double>(rnd()) * kGroupCells)), 0, kGroupCells - 1);
        while (cells[k] != 0)
            k = (k + 1) % kGroupCells;
        cells[k] = kColours[i % 3];
    }
    score = 0;
    lastGroup = 0;
}

std::vector<int> SameColourGame::group(int k) const
{
    std::vector<int> order;
    if (k < 0 || k >= kGroupCells || cells[k] == 0)
        return order;
    const char colour = cells[k];
    // Neighbours in the order above, below, left, right; -1 off the grid.
    const auto neighbour = [](int c, int dir) {
        switch (dir) {
        case 0: return row(c) > 0 ? c - 1 : -1;
        case 1: return row(c) < kGroupRows - 1 ? c + 1 : -1;
        case 2: return column(c) > 0 ? c - kGroupRows : -1;
        default: return column(c) < kGroupColumns - 1 ? c + kGroupRows : -1;
        }
    };
    bool alone = true;
    for (int dir = 0; dir < 4; ++dir) {
        const int n = neighbour(k, dir);
        if (n >= 0 && cells[n] == colour)
            alone = false;
    }
    if (alone)
        return order;
    // Depth first with an explicit stack of (cell, next direction), the order a recursive
    // removal would take.
    std::array<bool, kGroupCells> taken{};
    std::vector<std::pair<int, int>> stack{{k, 0}};
    taken[k] = true;
    order.push_back(k);
    while (!stack.empty()) {
        // dir is advanced before any push_back, because a push can move the frames and leave c and
        // dir bound to freed storage.
        auto& [c, dir] = stack.back();
        if (dir == 4) {
            stack.pop_back();
            continue;
        }
        const int n = neighbour(c, dir++);
        // taken keeps each cell to one visit, so a ring of balls cannot loop and no cell appears
        // twice in the order.
        if (n >= 0 && !taken[n] && cells[n] == colour) {
            taken[n] = true;
            order.push_back(n);
            stack.push_back({n, 0});
        }
    }
    return order;
}

void SameColourGame::finish(int n)
{
    lastGroup = n;
    // Example: a group of 4 scores 4 × 5 / 2 = 10.
    score += group_points(n);
    collapse();
    if (empty())
        score += kClearedBonus;
}

int SameColourGame::play(int k)
{
    const std::vector<int> g = group(k);
    if (g.empty())
        return 0;
    for (int c : g)
        cells[c] = 0;
    finish(static_cast<int>(g.size()));
    return static_cast<int>(g.size());
}

void SameColourGame::collapse()
{
    for (int pass = 0; pass < kGroupRows; ++pass)
        for (int k = kGroupCells - 1; k >= 0; --k)
            if (cells[k] == 0 && row(k) > 0) {
                cells[k] = cells[k - 1];
                cells[k - 1] = 0;
            }
    // Column 24 is never tested, having nothing to its right. Working leftward closes a run of
    // empty columns fully: once column 4 closes, column 3 is tested while holding what was column
    // 5.
    for (int col = kGroupColumns - 2; col >= 0; --col) {
        bool columnEmpty = true;
        for (int r = 0; r < kGroupRows; ++r)
            columnEmpty = columnEmpty && cells[col * kGroupRows + r] == 0;
        if (!columnEmpty)
            continue;
        for (int k = col * kGroupRows; k < kGroupCells - kGroupRows; ++k) {
            cells[k] = cells[k + kGroupRows];
            cells[k + kGroupRows] = 0;
        }
    }
}

bool SameColourGame::empty() const
{
    return std::all_of(cells.begin(), cells.end(), [](char c) { return c == 0; });
}

}  // namespace games
