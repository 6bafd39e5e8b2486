// Sudoku generator and cell rules: givens per level and one solution per puzzle, a
// hand-followed generation, the solution counter on fixtures and beside qqwing's count, the
// entry rule, candidates and the win rule.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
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

// A solved grid. Cells 1, 8, 19 and 26 hold 7 and 9 in a rectangle over two boxes, so
// emptied they can be filled two ways; so can 27, 34, 36 and 43 (7 and 5).
constexpr const char* kSolvedGrid = "473518269612947583895263147726834951549126378138795426281659734964372815357481692";

SudokuDigits givensOf(const SudokuPuzzle& p)
{
    SudokuDigits d{};
    for (int k = 0; k < games::kSudokuCells; ++k)
        d[k] = p.given[k] ? p.solution[k] : 0;
    return d;
}

// qqwing's rows for the grids given one per line: `--csv` prints a header, then a row of
// comma-separated fields per grid it can read.
std::vector<std::vector<std::string>> qqwingRows(const std::vector<SudokuDigits>& grids, const std::string& options)
{
    std::ostringstream in;
    for (const SudokuDigits& g : grids)
        in << oneLine(g) << '\n';
    const auto out = reftool::run("qqwing --solve --csv " + options, in.str());
    std::vector<std::vector<std::string>> rows;
    if (!out)
        return rows;
    std::istringstream lines(*out);
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string field; std::getline(cells, field, ',');)
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// Puzzles of every level from many draws. Each must have one solution by our count before
// qqwing sees it: qqwing counts every solution, which takes hours on a grid with millions.
std::vector<SudokuPuzzle> drawnPuzzles(int perLevel)
{
    std::vector<SudokuPuzzle> puzzles;
    for (int level = 1; level <= 4; ++level)
        for (int i = 0; i < perLevel; ++i) {
            puzzles.push_back(games::make_sudoku(level, games_test::sourceDraw(1000 + 31 * i + level)));
            if (games::sudoku_solutions(givensOf(puzzles.back())) != 1) {
                ADD_FAILURE() << "several solutions: " << oneLine(givensOf(puzzles.back()));
                return {};
            }
        }
    return puzzles;
}

TEST(Sudoku, GivensPerLevelOnCompleteGridsWithOneSolution)
{
    constexpr int kGivens[] = {34, 30, 26, 21};
    for (int level = 1; level <= 4; ++level)
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            const SudokuPuzzle p = games::make_sudoku(level, games_test::sourceDraw(seed * 7 + level));
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            EXPECT_GE(givenCount(p), kGivens[level - 1]);
            EXPECT_TRUE(games::sudoku_complete(p.solution)) << oneLine(p.solution);
            EXPECT_EQ(games::sudoku_solutions(givensOf(p)), 1) << oneLine(givensOf(p));
        }
}

// With every draw 0: mask 1, the level's extra givens on its first "0" characters, band and
// line swaps that come in pairs (so undone), the relabelling d -> 10 - d, then givens added
// until the puzzle has one solution.
TEST(Sudoku, GenerationFollowedByHandWithZeroDraws)
{
    const SudokuPuzzle p = games::make_sudoku(1, [] { return 0.0f; });
    // Column strings of the base grid: "468751293", "719243865", ...; 10 - d after relabelling.
    EXPECT_EQ(p.solution[0], 6);       // row 1, column 1: 4
    EXPECT_EQ(p.solution[1], 3);       // row 1, column 2: 7
    EXPECT_EQ(p.solution[9], 4);       // row 2, column 1: 6
    EXPECT_EQ(p.solution[80], 8);      // row 9, column 9: 2

    // The level's 34 givens: mask 1 with its first 13 "0" characters made "1"; character q
    // (from 0) stands for column q / 9 and row q % 9.
    std::string mask = "001000010100001000000110001"
                       "100011000000100010001000100"
                       "000010100001000001011100000";
    for (int extra = 13, q = 0; extra > 0; ++q)
        if (mask[q] == '0') {
            mask[q] = '1';
            --extra;
        }
    SudokuPuzzle masked = p;
    for (int q = 0; q < games::kSudokuCells; ++q)
        masked.given[9 * (q % 9) + q / 9] = mask[q] == '1';
    EXPECT_TRUE(masked.given[18]);  // mask 1's "0010000101": rows 3 and 8 of column 1 ...
    EXPECT_TRUE(masked.given[63]);
    EXPECT_TRUE(masked.given[1]);   // ... and row 1 of column 2
    for (int row = 0; row < 9; ++row)
        EXPECT_TRUE(masked.given[9 * row]) << "row " << row + 1;  // the rest of column 1 first
    EXPECT_GT(games::sudoku_solutions(givensOf(masked)), 1);

    // Those givens stay, and the ones added make the solution unique.
    for (int k = 0; k < games::kSudokuCells; ++k) {
        if (masked.given[k]) {
            EXPECT_TRUE(p.given[k]) << k;
        }
    }
    EXPECT_GT(givenCount(p), 34);
    EXPECT_EQ(games::sudoku_solutions(givensOf(p)), 1);
    // Adding to the level's givens with the same draws gives the same puzzle.
    games::sudoku_add_givens(masked, [] { return 0.0f; });
    EXPECT_EQ(masked.given, p.given);
}

// Givens added to a solved grid with cells left open: only cells where two completions differ
// are drawn, and the adding stops at the first unique puzzle.
TEST(Sudoku, GivensAddedWhereCompletionsDiffer)
{
    const SudokuDigits solved = fromLine(kSolvedGrid);
    const auto puzzleOpenAt = [&solved](std::initializer_list<int> cells) {
        SudokuPuzzle p;
        p.solution = solved;
        p.given.fill(true);
        for (int k : cells)
            p.given[k] = false;
        return p;
    };
    const auto added = [](const SudokuPuzzle& before, const SudokuPuzzle& after) {
        std::vector<int> cells;
        for (int k = 0; k < games::kSudokuCells; ++k)
            if (after.given[k] && !before.given[k])
                cells.push_back(k);
        return cells;
    };
    // Cell 0 is forced; the rectangle 1, 8, 19, 26 has two ways. Drawn first or last of the
    // rectangle, one of its cells is enough.
    for (const auto& [draw, cell] : {std::pair{0.0f, 1}, std::pair{0.99f, 26}}) {
        const SudokuPuzzle before = puzzleOpenAt({0, 1, 8, 19, 26});
        SudokuPuzzle p = before;
        games::sudoku_add_givens(p, [draw = draw] { return draw; });
        EXPECT_EQ(added(before, p), std::vector<int>{cell}) << draw;
    }
    // Two rectangles: one cell of each.
    const SudokuPuzzle before = puzzleOpenAt({1, 8, 19, 26, 27, 34, 36, 43});
    SudokuPuzzle p = before;
    games::sudoku_add_givens(p, games_test::sourceDraw(3));
    const std::vector<int> cells = added(before, p);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0] == 1 || cells[0] == 8 || cells[0] == 19 || cells[0] == 26) << cells[0];
    EXPECT_TRUE(cells[1] == 27 || cells[1] == 34 || cells[1] == 36 || cells[1] == 43) << cells[1];
    // A unique puzzle: nothing drawn, nothing added.
    SudokuPuzzle unique = puzzleOpenAt({0, 40});
    int draws = 0;
    games::sudoku_add_givens(unique, [&draws] { return ++draws, 0.0f; });
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(added(puzzleOpenAt({0, 40}), unique), std::vector<int>{});
}

TEST(Sudoku, SolutionCounterFixtures)
{
    const std::string solved = kSolvedGrid;
    const auto blanked = [&solved](std::initializer_list<int> cells) {
        SudokuDigits d = fromLine(solved);
        for (int k : cells)
            d[k] = 0;
        return d;
    };
    SudokuDigits clash = fromLine(solved);
    clash[0] = clash[1];  // two 7s in row 1
    SudokuDigits noWay{};
    for (int c = 0; c < 8; ++c)
        noWay[c] = c + 1;  // row 1: 1..8, so its last cell needs a 9
    noWay[9 * 4 + 8] = 9;  // which column 9 already holds
    const struct {
        const char* what;
        SudokuDigits cells;
        int limit, count;
    } cases[] = {
        {"solved", fromLine(solved), 2, 1},
        {"one cell empty", blanked({40}), 2, 1},
        {"one rectangle", blanked({1, 8, 19, 26}), 10, 2},
        {"two rectangles", blanked({1, 8, 19, 26, 27, 34, 36, 43}), 10, 4},
        {"two rectangles, counted to 3", blanked({1, 8, 19, 26, 27, 34, 36, 43}), 3, 3},
        {"clash", clash, 2, 0},
        {"a cell with no digit left", noWay, 2, 0},
        {"empty grid, counted to 50", SudokuDigits{}, 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(games::sudoku_solutions(c.cells, c.limit), c.count);
    }
}

TEST(Sudoku, QqwingConfirmsTheSolutionsAndOneSolutionPerPuzzle)
{
    SKIP_IF_ABSENT(reftool::absentProgram("qqwing", "qqwing"));
    const std::vector<SudokuPuzzle> puzzles = drawnPuzzles(60);
    ASSERT_FALSE(puzzles.empty());
    // Each puzzle's givens: qqwing finds our solution and counts no other.
    std::vector<SudokuDigits> grids;
    for (const SudokuPuzzle& p : puzzles)
        grids.push_back(givensOf(p));
    const auto rows = qqwingRows(grids, "--count-solutions");
    ASSERT_EQ(rows.size(), puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        SCOPED_TRACE(oneLine(grids[i]));
        ASSERT_EQ(rows[i].size(), 2u);
        EXPECT_EQ(rows[i][0], oneLine(puzzles[i].solution));
        EXPECT_EQ(rows[i][1], "1");
    }
}

// Our counter and qqwing's on puzzles with a few givens taken away (several solutions).
TEST(Sudoku, SolutionCounterAgreesWithQqwing)
{
    SKIP_IF_ABSENT(reftool::absentProgram("qqwing", "qqwing"));
    constexpr int kLimit = 100000;
    const std::vector<SudokuPuzzle> puzzles = drawnPuzzles(15);
    ASSERT_FALSE(puzzles.empty());
    std::vector<SudokuDigits> grids;
    std::mt19937 rng(7);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        SudokuDigits g = givensOf(puzzles[i]);
        std::vector<int> given;
        for (int k = 0; k < games::kSudokuCells; ++k)
            if (g[k])
                given.push_back(k);
        std::shuffle(given.begin(), given.end(), rng);
        for (std::size_t n = 0; n < 1 + i % 4; ++n)
            g[given[n]] = 0;
        grids.push_back(g);
    }
    const auto rows = qqwingRows(grids, "--count-solutions --nosolution");
    ASSERT_EQ(rows.size(), grids.size());
    int several = 0;
    for (std::size_t i = 0; i < grids.size(); ++i) {
        SCOPED_TRACE(oneLine(grids[i]));
        ASSERT_EQ(rows[i].size(), 1u);
        const int theirs = std::stoi(rows[i][0]);
        EXPECT_EQ(games::sudoku_solutions(grids[i], kLimit), std::min(theirs, kLimit));
        several += theirs > 1;
    }
    EXPECT_GT(several, 0);
}

TEST(Sudoku, EntryRule)
{
    const struct {
        const char* text;
        int digit;  // 0: the cell empties
    } cases[] = {
        {"7", 7}, {"1", 1}, {"9", 9}, {" 4", 4}, {"3x", 0}, {"5 6", 0}, {"2,5", 0}, {"1e", 0},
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
