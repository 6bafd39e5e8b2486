/*
 * Plays five in a row against the computer. user_move and computer_move place a stone, fold its
 * effect into PositionScore through EvaluateMove and close the turn with endTurn. endTurn runs the
 * full VictoryCheck and counts down the free cells. computer_move chooses its cell with
 * SearchMove, which tries cells in move_order's centre-first sequence. SearchMove places and
 * removes trial stones on the same Game and restores PositionScore after each one.
 */
#include "games/five.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace games::five {

namespace {

constexpr bool onBoard(int r, int c) { return r >= 0 && r <= BoardLast && c >= 0 && c <= BoardLast; }

std::uint8_t at(const Game& g, int r, int c) { return g.Cells[static_cast<std::size_t>(r * kSide + c)]; }

// The four directions: along the column, along the row, and the two diagonals.
constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};

// End of a turn: a line of five ends the game with its owner, as does the last free cell.
void endTurn(Game& g)
{
    // A full-board scan; when the last cell fills without a five, winner stays 0.
    if (const int w = VictoryCheck(g)) {
        g.winner = w;
        g.over = true;
    }
    // remaining still counts the stone just placed, so 1 means the board is now full.
    if (g.remaining == 1)
        g.over = true;
    --g.remaining;
}

}  // namespace

const std::array<int, kCells>& move_order()
{
    // Built once on the first call and shared by every later call.
    static const std::array<int, kCells> order = [] {
        std::array<int, kCells> o{};
        for (int k = 0; k < kCells; ++k)
            o[static_cast<std::size_t>(k)] = k;
        // The key grows with distance from the centre: the centre (7, 7) has 1 and a corner has
        // 64; stable_sort keeps row-major order among equal keys.
        const auto key = [](int k) { return (std::abs(k / kSide - 7) + 1) * (std::abs(k % kSide - 7) + 1); };
        std::stable_sort(o.begin(), o.end(), [&](int a, int b) { return key(a) < key(b); });
        return o;
    }();
    return order;
}

void EvaluateMove(Game& game, int row, int column)
{
    // The stone must already stand on the cell, because its colour is read back here.
    const int s = at(game, row, column);
    const int opponent = 3 - s;
    std::int32_t sum = 0;
    for (const auto& d : kDirections) {
        for (int back = 4; back >= 0; --back) {
            // Each window of five through the stone starts `back` cells before it; windows that
            // run off the board are skipped.
            const int r0 = row - back * d[0], c0 = column - back * d[1];
            if (!onBoard(r0, c0) || !onBoard(r0 + 4 * d[0], c0 + 4 * d[1]))
                continue;
            int o = 0, x = 0;
            for (int n = 0; n < RunLength; ++n) {
                if (n == back)
                    continue;  // the new stone
                const int v = at(game, r0 + n * d[0], c0 + n * d[1]);
                o += v == s;
                x += v == opponent;
            }
            // A window without opponent stones gains the step from o to o + 1 own stones, e.g. 2 →
            // 3 adds 111 − 11 = 100. A window that becomes five sets the score to ±kFive outright
            // and ends the evaluation.
            if (x == 0) {
                if (o + 1 == RunLength) {
                    game.PositionScore = s == kComputer ? -kFive : kFive;
                    return;
                }
                sum += RunWeights[static_cast<std::size_t>(o + 1)] - RunWeights[static_cast<std::size_t>(o)];
            } else if (o == 0) {
                sum += RunWeights[static_cast<std::size_t>(x)];
            }
        }
    }
    // The sum is seen from the placing side, while the score is kept in the user's favour.
    game.PositionScore += s == kUser ? sum : -sum;
}

std::int32_t SearchMove(Game& game, int depth, std::int32_t bound, int player, int& best,
                        const platform::UniformDraw& draw)
{
    if (depth == 0)
        return game.PositionScore;
    const bool minimise = player == kComputer;
    // Starts at the worst value for the mover.
    std::int32_t result = minimise ? kFive : -kFive;
    for (const int k : move_order()) {
        auto& cell = game.Cells[static_cast<std::size_t>(k)];
        if (cell != kEmpty)
            continue;
        cell = static_cast<std::uint8_t>(player);
        const std::int32_t kept = game.PositionScore;
        EvaluateMove(game, k / kSide, k % kSide);
        std::int32_t f = game.PositionScore;
        // A five ends this line of play. Otherwise the reply is searched with this level's best so
        // far as its bound, and the reply's own choice of cell is discarded in scratch.
        if (std::abs(f) != kFive) {
            int scratch = -1;
            f = SearchMove(game, depth - 1, result, 3 - player, scratch, draw);
        }
        // Undone in reverse, so the board and the score are as they were on entry.
        game.PositionScore = kept;
        cell = kEmpty;

        // Ties are broken at random before the comparisons below, ties with the starting value
        // included.
        if (f == result && static_cast<double>(draw()) < 0.3)
            best = k;
        if (minimise) {
            if (f < result) {
                best = k;
                result = f;
            }
            // A minimising value below the bound means the maximising parent, which already holds
            // `bound`, will not pick this branch, so the remaining cells are skipped; the
            // maximiser mirrors this. In the top call the bound −kFive never triggers.
            if (f < bound)
                break;
        } else {
            if (f > result) {
                best = k;
                result = f;
            }
            if (f > bound)
                break;
        }
    }
    return result;
}

int VictoryCheck(const Game& game)
{
    for (int r = 0; r <= BoardLast; ++r) {
        for (int c = 0; c <= BoardLast; ++c) {
            static constexpr int kLines[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
            for (const auto& d : kLines) {
                if (!onBoard(r + 4 * d[0], c + 4 * d[1]))
                    continue;
                int colour = 0, count = 0;
                for (int n = 0; n < RunLength; ++n) {
                    const int v = at(game, r + n * d[0], c + n * d[1]);
                    // Empty cells are skipped without counting, so only five stones of one colour
                    // reach 5, and a second colour drops the count to 0.
                    if (v == kEmpty)
                        continue;
                    if (colour == 0)
                        colour = v;
                    if (v != colour) {
                        count = 0;
                        break;
                    }
                    ++count;
                }
                // Lines are found in row-major order of their first cell, and the first one found
                // decides.
                if (count == RunLength)
                    return colour;
            }
        }
    }
    return 0;
}

bool user_move(Game& game, int row, int column)
{
    if (game.over || !onBoard(row, column) || at(game, row, column) != kEmpty)
        return false;
    game.Cells[static_cast<std::size_t>(row * kSide + column)] = kUser;
    EvaluateMove(game, row, column);
    endTurn(game);
    return true;
}

int computer_move(Game& game, const platform::UniformDraw& draw)
{
    if (game.over)
        return -1;
    // The first free cell stands until the search picks one, so that a search where every
    // move loses still plays on a free cell.
    int best = -1;
    for (const int k : move_order())
        if (game.Cells[static_cast<std::size_t>(k)] == kEmpty) {
            best = k;
            break;
        }
    if (best < 0)
        return -1;
    // The search leaves the board as it was, so the chosen cell is still free.
    SearchMove(game, SearchDepth, -kFive, kComputer, best, draw);
    game.Cells[static_cast<std::size_t>(best)] = kComputer;
    EvaluateMove(game, best / kSide, best % kSide);
    endTurn(game);
    return best;
}

}  // namespace games::five
