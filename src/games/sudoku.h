// Sudoku puzzles made by shuffling one solved grid, and the rules the Sudoku windows apply to
// their cells.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/uniform_source.h"

namespace games {

inline constexpr int kSudokuCells = 81;

// Cell k lies in row k / 9 and column k % 9 (0-based, rows from the top); 0 = empty.
using SudokuDigits = std::array<int, kSudokuCells>;

struct SudokuPuzzle {
    SudokuDigits solution{};
    std::array<bool, kSudokuCells> given{};
};

// Givens added to a mask's 21 at levels 1 to 4: 13, 9, 5 and 0.
int sudoku_extra_givens(int level);

// A new puzzle at `level` (1 to 4; other values count as 4): the base grid, one of four masks
// with the level's extra givens, ten band or stack swaps, twenty line swaps inside a band or
// stack, and a relabelling of the digits, drawn from `rnd` in that order; then
// sudoku_add_givens.
SudokuPuzzle make_sudoku(int level, const platform::UniformDraw& rnd);

// Adds givens from the solution until the puzzle has exactly one solution: each time a cell
// drawn from `rnd` among those where two completions of the givens differ (so each added
// given rules out at least one completion). Nothing changes when the puzzle has one already.
void sudoku_add_givens(SudokuPuzzle& puzzle, const platform::UniformDraw& rnd);

// The number of ways to complete `cells` (0 = empty) into a full grid, counted up to `limit`:
// 0 when the digits already clash or leave no way, `limit` when there are `limit` or more.
int sudoku_solutions(const SudokuDigits& cells, int limit = 2);

// The digit a cell's text stands for: its leading number, rounded to a whole number, when it
// lies in 1..9 ("7", "7 ", "7x"); none otherwise ("0", "10", "x", ""), and the cell empties.
std::optional<int> sudoku_entry(std::string_view text);

// The digits 1..9 that no other cell of k's row, column or 3 x 3 box holds, ascending.
std::vector<int> sudoku_candidates(const SudokuDigits& cells, int k);

// A complete grid: every cell holds a digit and each row, column and box holds each digit once.
bool sudoku_complete(const SudokuDigits& cells);

// The puzzle is won: `cells` is complete and holds the puzzle's digit on every given cell
// (any valid completion wins, not only the stored solution).
bool sudoku_solved(const SudokuDigits& cells, const SudokuPuzzle& puzzle);

}  // namespace games
