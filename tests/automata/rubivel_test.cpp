// The red-cell puzzle: neighbours without wrap, the two rules and their minimum variants, the
// eleventh-cell refusal, random starts, "oth.dat", and generations beside scipy's convolve2d.
#include "automata/rubivel.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using automata::RubiBoard;
using automata::RubiRule;

// Sets each listed index to 1 on an otherwise all-white board, so boardOf({0, 11}) marks the
// top-left corner and the cell diagonally below it; cell k sits in row k / 10 and column k % 10,
// which the neighbour counts below bear out.
RubiBoard boardOf(std::initializer_list<int> red)
{
    RubiBoard b{};
    for (int k : red)
        b[static_cast<std::size_t>(k)] = 1;
    return b;
}

TEST(Rubivel, NeighboursStopAtTheEdges)
{
    RubiBoard full;
    full.fill(1);
    struct Case {
        int cell, neighbours;
    };
    // Corners (0, 9, 90, 99) have 3 neighbours, the other edge cells 5 (40 is row 4, column 0),
    // and an inner cell such as 55 has 8.
    for (const Case c : {Case{0, 3}, Case{9, 3}, Case{90, 3}, Case{99, 3}, Case{5, 5}, Case{40, 5}, Case{49, 5},
                         Case{95, 5}, Case{55, 8}})
        EXPECT_EQ(automata::red_neighbours(full, c.cell), c.neighbours) << c.cell;
    // Red cells on the opposite edge never count.
    EXPECT_EQ(automata::red_neighbours(boardOf({9, 90, 99, 19, 91}), 0), 0);
}

TEST(Rubivel, RulesDecideOnTheBoardAsItWas)
{
    struct Case {
        const char* what;
        RubiRule rule;
        RubiBoard start;
        int cell;
        int after;
    };
    // Field order, as printed below, is birth, death, birthAtLeast, deathAtLeast; the cases show
    // the default as birth 2, death 3, with exact counts.
    const RubiRule standard;
    const RubiRule birthMin{2, 3, true, false};
    const RubiRule deathMin{2, 3, false, true};
    // Cell 44 with red cells around it; 33, 34, 35, 43, 45 are its neighbours.
    const Case cases[] = {
        {"white with 2 turns red", standard, boardOf({33, 35}), 44, 1},
        {"white with 3 stays white", standard, boardOf({33, 34, 35}), 44, 0},
        {"red with 3 turns white", standard, boardOf({44, 33, 34, 35}), 44, 0},
        {"red with 4 stays red", standard, boardOf({44, 33, 34, 35, 43}), 44, 1},
        {"at least 2: white with 3 turns red", birthMin, boardOf({33, 34, 35}), 44, 1},
        {"at least 3: red with 4 turns white", deathMin, boardOf({44, 33, 34, 35, 43}), 44, 0},
        {"at least 3: red with 2 stays", deathMin, boardOf({44, 33, 35}), 44, 1},
        {"corner with its 3 neighbours", standard, boardOf({0, 1, 10, 11}), 0, 0},
        // 45 turns red in this generation, yet 55's count uses the old board: 44 and 46 only.
        {"births are not seen in the same generation", standard, boardOf({44, 46}), 55, 1},
        // 34 dies (3 neighbours) but still counts for 24, which sees 33, 34 and 35... stays white.
        {"deaths are not seen in the same generation", standard, boardOf({33, 34, 35, 44}), 24, 0},
    };
    // Each case reads one cell of the returned generation, so the rest of the board is free to
    // change.
    for (const Case& c : cases)
        EXPECT_EQ(automata::rubi_generation(c.start, c.rule)[static_cast<std::size_t>(c.cell)], c.after) << c.what;
    // Only the default rule counts as standard here; changing a minimum flag or a count makes
    // standard() false.
    EXPECT_TRUE(standard.standard());
    EXPECT_FALSE(birthMin.standard());
    EXPECT_FALSE((RubiRule{3, 3, false, false}.standard()));
}

TEST(Rubivel, AnEleventhRedCellIsRefused)
{
    automata::Rubivel p;
    // Cells 0, 7, ..., 63 are ten distinct cells, filling the limit exactly.
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(p.click(k * 7));
    // The refused click leaves the board untouched, as the next three checks show.
    EXPECT_FALSE(p.click(99));
    EXPECT_EQ(automata::red_count(p.board()), 10);
    EXPECT_EQ(p.board()[99], 0);
    EXPECT_EQ(p.start_cells(), p.board());
    // Turning a red cell white is still allowed at the limit, and the start cells follow the
    // board.
    EXPECT_TRUE(p.click(7));  // a red cell turns white
    EXPECT_EQ(automata::red_count(p.start_cells()), 9);
    // clear() empties the board only, so a later run can still begin from the 9 start cells.
    p.clear();
    EXPECT_EQ(automata::red_count(p.board()), 0);
    EXPECT_EQ(automata::red_count(p.start_cells()), 9);  // clearing keeps the start
}

TEST(Rubivel, RandomStarts)
{
    // A fixed seed keeps the 200 trials, and the refusal checked at the end, reproducible.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 200; ++trial) {
        automata::Rubivel plain, mirrored;
        EXPECT_TRUE(plain.random_start(rng, false, 10, false));
        const int n = automata::red_count(plain.board());
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 4);
        // A mirrored start pairs cell k with cell 99 - k, which is the point reflection through
        // the centre; no cell is its own pair, so the count is always even.
        EXPECT_TRUE(mirrored.random_start(rng, true, 10, false));
        const int m = automata::red_count(mirrored.board());
        EXPECT_TRUE(m == 2 || m == 4 || m == 6) << m;
        for (int k = 0; k < automata::kRubiCells; ++k)
            EXPECT_EQ(mirrored.board()[static_cast<std::size_t>(k)], mirrored.board()[static_cast<std::size_t>(99 - k)]);
        EXPECT_EQ(mirrored.start_cells(), mirrored.board());
    }
    // The largest budgets never ask for an eleventh cell; a larger one can, and then stops.
    bool refusedOnce = false;
    for (int trial = 0; trial < 200; ++trial) {
        automata::Rubivel a, b, c;
        EXPECT_TRUE(a.random_start(rng, false, automata::kRubiBudgetMax, true));
        EXPECT_TRUE(b.random_start(rng, true, automata::kRubiBudgetMaxSymmetric, true));
        // A budget of 200 can ask for more than ten cells; random_start then returns false and
        // keeps the ten it managed to place.
        if (!c.random_start(rng, false, 200, true)) {
            refusedOnce = true;
            EXPECT_EQ(automata::red_count(c.board()), 10);
        }
    }
    EXPECT_TRUE(refusedOnce);
}

class OthFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test runs that share a temp folder from overwriting one
        // another's file.
        m_path = std::filesystem::temp_directory_path() / ("oth_" + std::to_string(::getpid()) + ".dat");
    }
    void TearDown() override { std::filesystem::remove(m_path); }
    std::filesystem::path m_path;
};

TEST_F(OthFile, HundredLinesOfFiveBytes)
{
    const RubiBoard start = boardOf({0, 11, 99});
    const std::string text = automata::oth_text(start);
    // Each of the 100 cells takes a 5-byte line, a digit padded by spaces and ended with CRLF, in
    // index order, so cell 99 starts at byte 495.
    EXPECT_EQ(text.size(), 500u);
    EXPECT_EQ(text.substr(0, 15), " 1 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(text.substr(495), " 1 \r\n");
    ASSERT_TRUE(automata::write_oth(m_path, start));
    EXPECT_EQ(std::filesystem::file_size(m_path), 500u);
    // The write and read round-trip must give back the same board.
    EXPECT_EQ(automata::read_oth(m_path), start);
}

TEST_F(OthFile, MissingOrOddLinesAreWhite)
{
    EXPECT_FALSE(automata::read_oth(m_path).has_value());  // no file
    // Expected reading: "1", "-1", " 2 " and the unterminated "7" count as red, while " x ", "0"
    // and "1.5" are white; this gives cells 0, 2, 3 and 6.
    std::ofstream(m_path, std::ios::binary) << "1\r\n x \r\n-1\r\n 2 \r\n0\r\n1.5\r\n7";
    const auto got = automata::read_oth(m_path);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, boardOf({0, 2, 3, 6}));  // the rest of the 100 lines is missing
}

TEST(Rubivel, GenerationsMatchScipy)
{
    SKIP_IF_ABSENT(reftool::absentPython({"numpy", "scipy"}, "python3-numpy python3-scipy"));
    std::mt19937 rng(31);
    std::ostringstream input;
    std::vector<RubiBoard> boards;
    std::vector<RubiRule> rules;
    for (int i = 0; i < 300; ++i) {
        RubiBoard b{};
        // Densities step from 1/12 up to 10/12 as i % 10 runs from 0 to 9.
        const double density = (i % 10 + 1) / 12.0;
        for (auto& v : b)
            v = std::uniform_real_distribution<double>(0, 1)(rng) < density;
        // A braced list evaluates its elements left to right, so the four rng() draws come in a
        // fixed order; each count falls in 0..8.
        const RubiRule r{static_cast<double>(rng() % 9), static_cast<double>(rng() % 9), rng() % 2 == 1,
                         rng() % 2 == 1};
        boards.push_back(b);
        rules.push_back(r);
        // Each input line holds the rule, with the bools streamed as 0 or 1, followed by the
        // board's 100 digits.
        input << r.birth << ' ' << r.death << ' ' << r.birthAtLeast << ' ' << r.deathAtLeast << ' ';
        for (auto v : b)
            input << int(v);
        input << '\n';
    }
    const auto out = reftool::run(std::string(reftool::kPython) + " " TOOLBOX_SOURCE_DIR "/tests/automata/rubivel_steps.py",
                                  input.str());
    ASSERT_TRUE(out.has_value());
    const auto lines = reftool::lines(*out);
    // Line i of the script's output must be board i's next generation as 100 digits, so the counts
    // must agree before indexing.
    ASSERT_EQ(lines.size(), boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const std::string& line = lines[i];
        const RubiBoard ours = automata::rubi_generation(boards[i], rules[i]);
        std::string digits;
        for (auto v : ours)
            digits += static_cast<char>('0' + v);
        EXPECT_EQ(digits, line) << "board " << i;
    }
}

}  // namespace
