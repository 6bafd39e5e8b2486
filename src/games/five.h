// Five in a row on 15 x 15 against the computer: the centre-first move order, the incremental
// evaluation over the five-cell windows through each new stone, the two-ply minimax with
// cut-offs and random tie-breaks, and the victory scan.
#pragma once

#include <array>
#include <cstdint>

#include "platform/uniform_source.h"

namespace games::five {

inline constexpr int BoardLast = 14;
inline constexpr int kSide = BoardLast + 1;
inline constexpr int kCells = kSide * kSide;
inline constexpr int SearchDepth = 2;
inline constexpr int RunLength = 5;
inline constexpr std::int32_t kFive = 1000000000;  // the score once a side has five

// Cell states.
inline constexpr std::uint8_t kEmpty = 0;
inline constexpr std::uint8_t kUser = 1;
inline constexpr std::uint8_t kComputer = 2;

// RunWeights: 0, 1, 11, 111, 1111, 11111.
inline constexpr std::array<std::int32_t, 6> RunWeights = {0, 1, 11, 111, 1111, 11111};

// The cell numbers (row * 15 + column) in search order: by (|row - 7| + 1) (|column - 7| + 1)
// ascending, row-major among equal keys.
const std::array<int, kCells>& move_order();

struct Game {
    std::array<std::uint8_t, kCells> Cells{};  // row * 15 + column
    std::int32_t PositionScore = 0;  // in the user's favour; +-kFive once a side has five
    int remaining = kCells;          // turns left before the board is full
    int winner = 0;                  // 1 user, 2 computer, once the game is over
    bool over = false;
};

// Adds the effect of the stone just placed at (row, column) to PositionScore.
void EvaluateMove(Game& game, int row, int column);

// Minimax over the free cells in move order: player 2 minimises, player 1 maximises; a level
// stops once a value passes `bound`; a value equal to the best so far replaces it when draw()
// is below 0.3. `best` receives the chosen cell. The board is left as it was.
std::int32_t SearchMove(Game& game, int depth, std::int32_t bound, int player, int& best,
                        const platform::UniformDraw& draw);

// The owner of a line of five (1 or 2), 0 when there is none.
int VictoryCheck(const Game& game);

// The user's stone at (row, column), then the end-of-turn test. False, and nothing changes, on a
// taken cell or a finished game.
bool user_move(Game& game, int row, int column);

// The computer's stone from the search, then the end-of-turn test; the cell, or -1 when the
// game is over.
int computer_move(Game& game, const platform::UniformDraw& draw);

}  // namespace games::five
