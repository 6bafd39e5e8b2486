// Numbers game: the tile and target draws, the calculation rows, the solver (its text, its
// first-found and shortest rules, and against an independent solver in Python) and the factor
// lines (against GNU factor).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "games/numbers_game.h"
#include "games/draws.h"

namespace {

using games::NumbersStep;

TEST(NumbersGame, TileAndTargetDraws)
{
    const struct {
        float r;
        int tile;
    } cases[] = {
        {0.0f, 1},
        {0.5f / 23, 1},          // 0.5 rounds to the even 0: entry 1
        {1.5f / 23, 3},          // 1.5 rounds to 2: entry 3
        {10.0f / 23, 1},         // entry 11 starts the second run of 1 to 10
        {22.5f / 23, 75},        // 22.5 rounds to 22: entry 23
        {0.99f, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(games::numbers_tile(c.r), c.tile) << c.r;
    EXPECT_EQ(games::numbers_target(0.0f), 100);
    EXPECT_EQ(games::numbers_target(0.9999f), 1000);

    // Draw order: six tiles, the count-up's two ends, then the target.
    const float draws[] = {0.0f, 0.99f, 1.5f / 23, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.25f};
    std::size_t next = 0;
    const auto d = games::draw_numbers([&] { return draws[next++]; }, true);
    EXPECT_EQ(d.tiles, (std::array<int, 6>{1, 100, 3, 1, 1, 1}));
    EXPECT_EQ(d.countFrom, 25);
    EXPECT_EQ(d.countTo, 550);
    EXPECT_EQ(d.target, 325);
    next = 0;
    EXPECT_EQ(games::draw_numbers([&] { return draws[next++]; }, false).target, 550);  // no count-up at load
}

TEST(NumbersGame, Rows)
{
    const struct {
        const char *first, *op, *second, *result;  // "" for an empty result
    } cases[] = {
        {"100", "+", "75", "175"}, {"3", "-", "5", "-2"}, {"25", "x", "4", "100"},
        {"8", "/", "2", "4"},      {"7", "/", "2", ""},  {"4", "/", "0", ""},
        {"x", "+", "1", ""},       {"", "+", "3", ""},   {"3", "", "3", ""},
        {"2,5", "x", "2", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + c.op + c.second);
        const auto v = games::numbers_row(c.first, c.op, c.second);
        if (*c.result == '\0')
            EXPECT_FALSE(v.has_value());
        else {
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(*v, std::stod(c.result));
        }
    }
}

TEST(NumbersGame, SolverTexts)
{
    const auto s = games::solve_numbers({100, 75, 50, 25, 10, 9}, 175);
    EXPECT_EQ(s.distance, 0);
    EXPECT_EQ(s.steps, (std::vector<NumbersStep>{{100, 75, '+', 175}}));
    EXPECT_EQ(games::numbers_solution_text(s), "\r\n 100 +  75 =  175");

    // A tile equal to the target: that tile alone.
    const auto tile = games::solve_numbers({3, 100, 7, 1, 2, 9}, 7);
    EXPECT_TRUE(tile.steps.empty());
    EXPECT_EQ(games::numbers_solution_text(tile), "\r\n7");

    // No computed value beats the nearest tile (target -1: every value is at least 1).
    const auto none = games::solve_numbers({1, 2, 3, 4, 5, 6}, -1);
    EXPECT_TRUE(none.steps.empty());
    EXPECT_EQ(none.distance, 2);
    EXPECT_EQ(games::numbers_solution_text(none), "\r\n1");
    // Of two tiles as near, the larger (first in decreasing order).
    EXPECT_EQ(games::solve_numbers({1, 1, 1, 1, 90, 110}, 100).nearestTile, 110);

    // Several steps, each written on its own line.
    const auto two = games::solve_numbers({1, 1, 1, 1, 1, 100}, 300);
    EXPECT_EQ(two.distance, 0);
    EXPECT_EQ(two.steps, (std::vector<NumbersStep>{{1, 1, '+', 2}, {2, 1, '+', 3}, {100, 3, '*', 300}}));
    EXPECT_EQ(games::numbers_solution_text(two), "\r\n 1 +  1 =  2\r\n 2 +  1 =  3\r\n 100 *  3 =  300");
}

TEST(NumbersGame, SolverAgreesWithAnIndependentSolver)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    std::ostringstream in;
    std::vector<games::NumbersSolution> ours;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const auto d = games::draw_numbers(games_test::sourceDraw(seed), false);
        // Every fourth target out of reach of the tiles, so that the nearest value counts.
        const long long target = seed % 4 == 3 ? 100000 + seed : d.target;
        std::array<long long, 6> tiles{};
        in << target;
        for (int k = 0; k < 6; ++k) {
            tiles[k] = d.tiles[k];
            in << ' ' << tiles[k];
        }
        in << '\n';
        ours.push_back(games::solve_numbers(tiles, target));
    }
    const auto out = reftool::run(std::string(reftool::kPython) + " " TOOLBOX_SOURCE_DIR "/tests/games/numbers_oracle.py", in.str());
    ASSERT_TRUE(out.has_value());
    std::istringstream lines(*out);
    int inexact = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        long long distance = -1, length = -1;
        ASSERT_TRUE(lines >> distance >> length);
        EXPECT_EQ(ours[i].distance, distance) << "draw " << i;
        EXPECT_EQ(static_cast<long long>(ours[i].steps.size()), length) << "draw " << i;
        inexact += distance > 0;
        // Each step's value follows from its operands, and the last is the best value.
        for (const NumbersStep& s : ours[i].steps) {
            const long long v = s.op == '+' ? s.first + s.second
                                : s.op == '-' ? s.first - s.second
                                : s.op == '*' ? s.first * s.second
                                              : s.first / s.second;
            EXPECT_EQ(s.value, v);
            EXPECT_GE(s.first, s.second);
        }
    }
    EXPECT_GT(inexact, 5);
}

TEST(NumbersGame, FactorLinesAgreeWithGnuFactor)
{
    EXPECT_EQ(games::factor_lines(360), (std::vector<std::string>{"2^3", "3^2", "5"}));
    EXPECT_EQ(games::factor_lines(97), (std::vector<std::string>{"97"}));
    EXPECT_EQ(games::factor_lines(1024), (std::vector<std::string>{"2^10"}));
    EXPECT_TRUE(games::factor_lines(1).empty());
    EXPECT_TRUE(games::factor_lines(0).empty());
    EXPECT_TRUE(games::factor_lines(-12).empty());
    SKIP_IF_ABSENT(reftool::absentProgram("factor", "coreutils"));
    const long long numbers[] = {2, 12, 999983, 1000000, 600851475143, 9007199254740881, 4294967297, 123456789012};
    std::string command = "factor";
    for (long long n : numbers)
        command += " " + std::to_string(n);
    const auto out = reftool::run(command);
    ASSERT_TRUE(out.has_value());
    std::istringstream lines(*out);
    for (long long n : numbers) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        // "12: 2 2 3" gathered into "2^2", "3".
        std::istringstream primes(line.substr(line.find(':') + 1));
        std::vector<std::string> expected;
        long long p, last = 0;
        int count = 0;
        const auto flush = [&] {
            if (count > 0)
                expected.push_back(std::to_string(last) + (count > 1 ? "^" + std::to_string(count) : ""));
        };
        while (primes >> p) {
            if (p != last) {
                flush();
                last = p;
                count = 0;
            }
            ++count;
        }
        flush();
        EXPECT_EQ(games::factor_lines(n), expected) << n;
    }
}

}  // namespace
