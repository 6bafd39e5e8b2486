// MCell pattern files: the rule text, the run-length grammar of the cell lines, centring,
// wrapping, files read from disk with either line end, and files of other families refused.
#include "automata/mcell.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

using automata::Automaton;
using automata::PatternLoad;
using automata::Rule;

// A cell as these tests see it; the defaulted comparison orders by x, then y, then state, so cells
// can sit in a std::set and two boards compare with EXPECT_EQ whatever order they were scanned in.
struct Cell {
    int x, y, state;
    auto operator<=>(const Cell&) const = default;
};

// Scans the whole n by n board and keeps each cell the automaton reports alive, with its state; a
// cell that is not alive never appears, whatever its state holds.
std::set<Cell> liveCells(const Automaton& a)
{
    std::set<Cell> cells;
    for (int y = 0; y < a.size(); ++y)
        for (int x = 0; x < a.size(); ++x)
            if (a.alive(x, y))
                cells.insert({x, y, a.state(x, y)});
    return cells;
}

TEST(MCellRule, ValidRulesAreTakenAsWritten)
{
    struct Case {
        const char* text;
        Rule rule;
    };
    // Each text gives survival digits, birth digits and state count in that order, the count being
    // 0 when the third part is absent or empty; outer spaces are trimmed and a count past the
    // limit is clamped to kMaxState.
    const Case cases[] = {
        {"345/2/4", {"345", "2", 4}},
        {"03467/25/6", {"03467", "25", 6}},
        {"1234/34/48", {"1234", "34", 48}},
        {"23/3", {"23", "3", 0}},
        {"23/3/5", {"23", "3", 5}},
        {"23/36", {"23", "36", 0}},
        {"/2/3", {"", "2", 3}},
        {"0/2/3", {"0", "2", 3}},
        {"36/23/", {"36", "23", 0}},
        {"/", {"", "", 0}},
        {"  345/2/4 ", {"345", "2", 4}},
        {"23/3/99999999", {"23", "3", automata::kMaxState}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(automata::parse_rule(c.text), c.rule);
    }
}

TEST(MCellRule, AnythingElseFallsBackToLife)
{
    // Each of these must give the default Rule, not a partial parse: a lone part, B/S notation, a
    // digit 9, a non-numeric, negative or fractional count, inner spaces and a fourth part.
    const char* const texts[] = {"", "23", "B3/S23", "29/3", "23/3/x", "23/3/-1", "2 3/3", "23/3/4/5", "23/3/4.5"};
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        EXPECT_EQ(automata::parse_rule(t), Rule());
    }
}

TEST(MCellGrammar, CellStreamPlacesCellsFromTheStart)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::set<Cell> cells;  // relative to the start that trouve gives
    };
    // A run of 100 must place all 100 cells, so a count of three digits is read whole.
    std::set<Cell> hundred;
    for (int x = 0; x < 100; ++x)
        hundred.insert({x, 0, 1});
    // "A1" ends one line and "2A" opens the next, making one count of 12, so the first A plus
    // twelve more fill columns 0 to 12.
    std::set<Cell> thirteen = {{0, 0, 1}};
    for (int x = 1; x <= 12; ++x)
        thirteen.insert({x, 0, 1});
    // In "2zA? .A" the z and ? are skipped and the 2 carries to A, giving columns 0 and 1; the dot
    // then leaves column 2 empty and the last A lands on column 3. "# L 5A" places nothing because
    // of its space.
    const Case cases[] = {
        {"a count ending in 0 moves ten columns", {"#L 10.A"}, {{10, 0, 1}}},
        {"a hundred cells", {"#L 100A"}, hundred},
        {"twenty row ends", {"#L A20$A"}, {{0, 0, 1}, {0, 20, 1}}},
        {"two cells in one column, a row apart", {"#L .A$$.A"}, {{1, 0, 1}, {1, 2, 1}}},
        {"a row end goes back to the left edge", {"#L A$$A"}, {{0, 0, 1}, {0, 2, 1}}},
        {"a count split over two lines", {"#L A1", "#L 2A"}, thirteen},
        {"empty cell lines", {"#L ", "#L A", "#L", "#L    "}, {{0, 0, 1}}},
        {"states by letter", {"#L ABX"}, {{0, 0, 1}, {1, 0, 2}, {2, 0, 24}}},
        {"a lower-case letter multiplies, the count carries over", {"#L 3cB"}, {{0, 0, 6}, {1, 0, 6}, {2, 0, 6}}},
        {"multipliers saturate", {"#L xxxxA"}, {{0, 0, automata::kMaxState}}},
        {"other characters are skipped", {"#L 2zA? .A"}, {{0, 0, 1}, {1, 0, 1}, {3, 0, 1}}},
        {"headers and description lines change nothing",
         {"#MCell 4.00", "#GAME Life", "#BOARD 800x300", "#SPEED 20", "#WRAP 0", "#CCOLORS 16", "#D A$A",
          "#L .A", "# L 5A", "#N name"},
         {{1, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Automaton board(200);
        automata::load_pattern(c.lines, board);
        // trouve gets the same lines and size as load_pattern, so its start is the one the loader
        // used and the offsets above become board places.
        const auto start = automata::trouve(c.lines, 200);
        std::set<Cell> expected;
        for (const Cell& cell : c.cells)
            expected.insert({start.col + cell.x, start.row + cell.y, cell.state});
        EXPECT_EQ(liveCells(board), expected);
    }
}

TEST(MCellGrammar, LoadedStatesCarryTheDyingFlags)
{
    Automaton board(100);
    // AB places state 1 then state 2 in one row, and under a rule of 4 states state 2 is one of
    // the dying states.
    automata::load_pattern({"#RULE 345/2/4", "#L AB"}, board);
    EXPECT_EQ(board.rule(), (Rule{"345", "2", 4}));
    EXPECT_EQ(board.rule().caption(), " Évolution ! Rule=345/2/4");
    // Two cells side by side on a board of 100 start at row 49, column 48, so A lands on (48,49)
    // and B on (49,49).
    EXPECT_EQ(board.state(48, 49), 1);
    EXPECT_FALSE(board.dying(48, 49));
    EXPECT_EQ(board.state(49, 49), 2);
    EXPECT_TRUE(board.dying(49, 49));
    EXPECT_TRUE(board.dying_next(49, 49));
    // Only the green channel of the dying cell's shown colour is checked here.
    EXPECT_EQ(platform::vbGreen(board.shown_colour(49, 49, 0)), 127);
}

TEST(MCellGrammar, StartCentresThePattern)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int n, row, col;
    };
    // "5A$$A" spans three rows and five columns, so on a board of 10 it starts at row 3, column 2;
    // a pattern wider than the board starts at column 0, and a file with no cell line starts as a
    // single cell would.
    const Case cases[] = {
        {"one cell", {"#L A"}, 100, 49, 49},
        {"two cells side by side", {"#L AA"}, 100, 49, 48},
        {"two cells one above the other", {"#L A$A"}, 100, 49, 49},
        {"three rows, five columns", {"#L 5A$$A"}, 10, 3, 2},
        {"trailing empty cells and row ends count", {"#L A4.$2$"}, 10, 3, 2},
        {"wider than the board", {"#L 300A$A"}, 100, 49, 0},
        {"no cell line", {"#RULE 23/3"}, 100, 49, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = automata::trouve(c.lines, c.n);
        EXPECT_EQ(s.row, c.row);
        EXPECT_EQ(s.col, c.col);
    }
}

TEST(MCellGrammar, RunsWrapAroundTheBoard)
{
    // On a board of 10, a run of 25 covers the row once; the start column is 0 (the pattern is
    // wider than the board) and the start row 4.
    Automaton board(10);
    automata::load_pattern({"#L 25A$12.B"}, board);
    std::set<Cell> expected;
    for (int x = 0; x < 10; ++x)
        expected.insert({x, 4, 1});
    // After the row end, twelve empty cells from column 0 go once round a row of 10 and reach
    // column 2, where B is placed.
    expected.insert({2, 5, 2});
    EXPECT_EQ(liveCells(board), expected);

    // Counts far beyond any board, in thousands of digits, end without overflow.
    Automaton big(10);
    // Both counts are read to the end of their digits without overflow, and the live count must
    // stay at ten, one full row.
    automata::load_pattern({"#L " + std::string(2000, '9') + "A" + std::string(300, '7') + ".B"}, big);
    EXPECT_EQ(big.live_count(), 10);
}

class MCellFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the run's random seed and the test's name, so each test of the
        // fixture writes in its own folder, which TearDown removes with all it holds.
        m_dir = std::filesystem::temp_directory_path() /
                ("mcell_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Written in binary so CR LF line ends reach the reader byte for byte.
    std::filesystem::path write(const std::string& name, const std::string& bytes)
    {
        const auto path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path m_dir;
};

TEST_F(MCellFileTest, EitherLineEndReadsTheSame)
{
    const std::string lines[] = {"#MCell 4.00", "#GAME Generations", "#RULE 345/2/4", "#BOARD 50x50",
                                 "#WRAP 1", "#L .A$2A$.B"};
    std::string crlf, lf;
    for (const std::string& l : lines) {
        crlf += l + "\r\n";
        lf += l + "\n";
    }
    Automaton a(100), b(100);
    ASSERT_EQ(automata::lec_file(write("crlf.mcl", crlf), a), PatternLoad::Loaded);
    ASSERT_EQ(automata::lec_file(write("lf.mcl", lf + "#L A"), b), PatternLoad::Loaded);  // last line without an end
    // ".A$2A$.B" is three rows by two columns, so on a board of 100 it starts at row 48, column
    // 48.
    const std::set<Cell> expected = {{49, 48, 1}, {48, 49, 1}, {49, 49, 1}, {49, 50, 2}};
    EXPECT_EQ(liveCells(a), expected);
    EXPECT_EQ(a.rule(), (Rule{"345", "2", 4}));
    // The extra "#L A" continues the cell stream right after B, so its cell lands at (50,50).
    auto withLast = expected;
    withLast.insert({50, 50, 1});
    EXPECT_EQ(liveCells(b), withLast);
}

TEST_F(MCellFileTest, NoRuleLineOrNoFileGivesLife)
{
    Automaton board(100);
    board.set_rule({"345", "2", 4});
    // Setting a Generations rule first shows that a file with no #RULE line resets the board to
    // Life rather than keeping the old rule.
    ASSERT_EQ(automata::lec_file(write("1 cell.mcl", "#MCell 4.00\r\n#GAME Life\r\n#L A\r\n"), board),
              PatternLoad::Loaded);
    EXPECT_EQ(board.rule(), Rule());
    EXPECT_EQ(board.rule().caption(), " Évolution ! Rule=23/3/0");
    EXPECT_EQ(liveCells(board), (std::set<Cell>{{49, 49, 1}}));
    EXPECT_EQ(board.shown_colour(49, 49, 0), automata::kNewCellColour);

    board.set_rule({"345", "2", 4});
    // An unreadable file still resets the rule to Life but leaves the board's cells untouched.
    EXPECT_EQ(automata::lec_file(m_dir / "missing.mcl", board), PatternLoad::Unreadable);
    EXPECT_EQ(board.rule(), Rule());
    EXPECT_EQ(liveCells(board), (std::set<Cell>{{49, 49, 1}}));  // cells left as they were
}

// Only Life and Generations files are read; a file of another family changes nothing, as
// does one whose family line comes after its rule and cells.
TEST_F(MCellFileTest, FilesOfOtherFamiliesAreRefused)
{
    struct Case {
        const char* game;  // the "#GAME" line, or null for none
        const char* refused;  // the family named, or "" when the file is read
    };
    // Case and extra spaces do not matter for Life and Generations, a #GAME line with no name is
    // read, and "#GAMELife" without a space is not taken as a family line.
    const Case cases[] = {
        {nullptr, ""},
        {"#GAME Life", ""},
        {"#GAME Generations", ""},
        {"#GAME life", ""},
        {"#GAME  GENERATIONS ", ""},
        {"#GAME", ""},
        {"#GAME   ", ""},
        {"#GAME Larger than Life", "Larger than Life"},
        {"#GAME Rules table", "Rules table"},
        {"#GAME Weighted Life", "Weighted Life"},
        {"#GAME Vote for Life", "Vote for Life"},
        {"#GAME Cyclic CA", "Cyclic CA"},
        {"#GAME 1-D totalistic", "1-D totalistic"},
        {"#GAME Special rules", "Special rules"},
        {"#GAME Life 2", "Life 2"},
        {"#GAMELife", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game ? c.game : "no #GAME line");
        std::string text = "#MCell 4.00\r\n";
        if (c.game)
            text += std::string(c.game) + "\r\n";
        text += "#RULE 345/2/4\r\n#L 3A\r\n";
        const auto path = write("f.mcl", text);
        // read_pattern_file reports the family it refuses, the empty string when it reads the
        // file.
        EXPECT_EQ(automata::read_pattern_file(path).otherFamily, c.refused);

        Automaton board(100);
        // A one-cell board under another rule shows what a refused file leaves untouched.
        board.set_rule({"1", "1", 0});
        board.place_cell(5, 5, 1);
        const bool refused = *c.refused != '\0';
        EXPECT_EQ(automata::lec_file(path, board), refused ? PatternLoad::OtherFamily : PatternLoad::Loaded);
        if (refused) {
            EXPECT_EQ(board.rule(), (Rule{"1", "1", 0}));
            EXPECT_EQ(liveCells(board), (std::set<Cell>{{5, 5, 1}}));
        } else {
            EXPECT_EQ(board.rule(), (Rule{"345", "2", 4}));
            // Loading adds cells without clearing the board: the earlier cell at (5,5) stays
            // beside the three A cells centred at row 49, columns 48 to 50.
            EXPECT_EQ(liveCells(board), (std::set<Cell>{{5, 5, 1}, {48, 49, 1}, {49, 49, 1}, {50, 49, 1}}));
        }
    }

    // The first family line decides, wherever it stands.
    EXPECT_EQ(automata::other_family({"#RULE 23/3", "#L A", "#GAME Margolus", "#GAME Life"}), "Margolus");
    // Once a family line has been seen, later ones are ignored, so Life here hides the Margolus
    // after it.
    EXPECT_EQ(automata::other_family({"#GAME Life", "#GAME Margolus"}), "");
}

}  // namespace
