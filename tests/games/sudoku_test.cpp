// Sudoku generator and cell rules: givens per level, a hand-followed generation, qqwing's
// check of the solutions and of other completions, the entry rule, candidates and the win rule.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "calculator/outside_tool.h"
#include "games/sudoku.h"
#include "games/draws.h"

namespace {

using games::SudokuDigits;
using games::SudokuPuzzle;

int givenCount(const SudokuPuzzle& p)
{
    int n = 0;
    for (bool g : p.given)
        n += g;
    return n;
}

std::string oneLine(const SudokuDigits& d)
{
    std::string s;
    for (int v : d)
        s += v ? static_cast<char>('0' + v) : '.';
    return s;
}

SudokuDigits fromLine(const std::string& line)
{
    SudokuDigits d{};
    for (int k = 0; k < games::kSudokuCells && k < static_cast<int>(line.size()); ++k)
        d[k] = line[k] >= '1' && line[k] <= '9' ? line[k] - '0' : 0;
    return d;
}

TEST(Sudoku, GivensPerLevelOnCompleteGrids)
{
    constexpr int kGivens[] = {34, 30, 26, 21};
    for (int level = 1; level <= 4; ++level)
        for (std::uint32_t seed = 1; seed <= 25; ++seed) {
            const SudokuPuzzle p = games::make_sudoku(level, games_test::sourceDraw(seed * 7 + level));
            EXPECT_EQ(givenCount(p), kGivens[level - 1]) << "level " << level << " seed " << seed;
            EXPECT_TRUE(games::sudoku_complete(p.solution)) << oneLine(p.solution);
        }
}

// With every draw 0: mask 1, the level's extra givens on its first "0" characters, band and
// line swaps that come in pairs (so undone), and the relabelling d -> 10 - d.
TEST(Sudoku, GenerationFollowedByHandWithZeroDraws)
{
    const SudokuPuzzle p = games::make_sudoku(1, [] { return 0.0f; });
    // Column strings of the base grid: "468751293", "719243865", ...; 10 - d after relabelling.
    EXPECT_EQ(p.solution[0], 6);       // row 1, column 1: 4
    EXPECT_EQ(p.solution[1], 3);       // row 1, column 2: 7
    EXPECT_EQ(p.solution[9], 4);       // row 2, column 1: 6
    EXPECT_EQ(p.solution[80], 8);      // row 9, column 9: 2
    // Mask 1 starts "0010000101": character p (from 0) is column p / 9, row p % 9, so its
    // givens 2, 7 and 9 are rows 3 and 8 of column 1 and row 1 of column 2.
    EXPECT_TRUE(p.given[18]);
    EXPECT_TRUE(p.given[63]);
    EXPECT_TRUE(p.given[1]);
    EXPECT_FALSE(p.given[2]);
    EXPECT_EQ(givenCount(p), 34);
    // The 13 extra givens take the first 13 "0" characters: the rest of column 1 first.
    for (int row = 0; row < 9; ++row)
        EXPECT_TRUE(p.given[9 * row]) << "row " << row + 1;
}

TEST(Sudoku, QqwingConfirmsSolutionsAndOtherCompletionsWin)
{
    if (!outsidetool::installed("/usr/bin/qqwing"))
        GTEST_SKIP() << "qqwing not installed";
    std::vector<SudokuPuzzle> puzzles;
    for (int level = 1; level <= 4; ++level)
        for (std::uint32_t seed = 0; seed < 15; ++seed)
            puzzles.push_back(games::make_sudoku(level, games_test::sourceDraw(1000 + 31 * seed + level)));
    // First each solution with one cell blanked, then each puzzle's givens.
    std::ostringstream in;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        SudokuDigits blanked = puzzles[i].solution;
        blanked[(i * 37) % games::kSudokuCells] = 0;
        in << oneLine(blanked) << '\n';
    }
    for (const SudokuPuzzle& p : puzzles) {
        SudokuDigits givens{};
        for (int k = 0; k < games::kSudokuCells; ++k)
            givens[k] = p.given[k] ? p.solution[k] : 0;
        in << oneLine(givens) << '\n';
    }
    const auto path = std::filesystem::temp_directory_path() / ("sudoku_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(path) << in.str();
    const auto out = outsidetool::run("qqwing --solve --one-line < " + path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(out.has_value());
    std::istringstream lines(*out);
    std::string line;
    for (const SudokuPuzzle& p : puzzles) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_EQ(line, oneLine(p.solution));
    }
    int different = 0;
    for (const SudokuPuzzle& p : puzzles) {
        ASSERT_TRUE(std::getline(lines, line));
        const SudokuDigits completion = fromLine(line);
        ASSERT_TRUE(games::sudoku_complete(completion)) << line;
        EXPECT_TRUE(games::sudoku_solved(completion, p)) << line;
        different += completion != p.solution;
    }
    // Puzzles without a unique solution are usual: qqwing often completes them otherwise.
    EXPECT_GT(different, 0);
}

TEST(Sudoku, EntryRule)
{
    const struct {
        const char* text;
        int digit;  // 0: the cell empties
    } cases[] = {
        {"7", 7}, {"1", 1}, {"9", 9}, {" 4", 4}, {"3x", 3}, {"5 6", 0},  // blanks skipped: 56
        {"0", 0}, {"10", 0}, {"x", 0}, {"", 0}, {"-3", 0}, {"x5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(games::sudoku_entry(c.text).value_or(0), c.digit);
    }
}

TEST(Sudoku, CandidatesLeaveOutRowColumnAndBox)
{
    SudokuDigits cells{};
    cells[5] = 5;        // row 1, column 6
    cells[9 * 7] = 3;    // row 8, column 1
    cells[9 * 2 + 2] = 9;  // row 3, column 3: the first box
    EXPECT_EQ(games::sudoku_candidates(cells, 0), (std::vector<int>{1, 2, 4, 6, 7, 8}));
    // The cell's own digit does not count; digits outside its units neither.
    cells[0] = 2;
    cells[80] = 1;
    EXPECT_EQ(games::sudoku_candidates(cells, 0), (std::vector<int>{1, 2, 4, 6, 7, 8}));
}

TEST(Sudoku, WinRule)
{
    const SudokuPuzzle p = games::make_sudoku(4, games_test::sourceDraw(5));
    EXPECT_TRUE(games::sudoku_solved(p.solution, p));

    // Rows 1 and 2 swapped: another valid grid, which wins when those rows hold no given.
    SudokuDigits swappedRows = p.solution;
    for (int c = 0; c < 9; ++c)
        std::swap(swappedRows[c], swappedRows[9 + c]);
    EXPECT_TRUE(games::sudoku_complete(swappedRows));
    SudokuPuzzle noGivenInRows12 = p;
    for (int c = 0; c < 18; ++c)
        noGivenInRows12.given[c] = false;
    EXPECT_TRUE(games::sudoku_solved(swappedRows, noGivenInRows12));
    noGivenInRows12.given[0] = true;  // a changed given loses
    EXPECT_FALSE(games::sudoku_solved(swappedRows, noGivenInRows12));

    SudokuDigits empty = p.solution;
    empty[40] = 0;
    EXPECT_FALSE(games::sudoku_solved(empty, p));
    SudokuDigits twice = p.solution;
    twice[40] = twice[41];
    EXPECT_FALSE(games::sudoku_solved(twice, p));
}

}  // namespace
