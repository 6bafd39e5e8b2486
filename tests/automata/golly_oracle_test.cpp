// The automaton beside bgolly (Debian's golly): seeded soups on a 50 x 50 torus run for 200
// generations by both, compared cell by cell and state by state. bgolly writes the bounding
// box of the result without its place, so the boards are compared under the one shift of the
// torus that lines them up. Skipped when bgolly is not installed.
#include "automata/automaton.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "automata/golly_rle.h"

namespace {

using automata::Automaton;
using automata::Rule;
using gollyrle::Grid;
using gollyrle::fromRle;

constexpr int kSide = 50;
constexpr int kGenerations = 200;

// A state in golly's RLE: "." or "b" empty, "o" or "A".."X" states 1 to 24, a prefix "p".."y"
// adding 24 per letter step.
std::string rleState(int state, bool twoStates)
{
    if (twoStates)
        return state ? "o" : "b";
    if (state == 0)
        return ".";
    std::string s;
    if (state > 24)
        s += static_cast<char>('p' + (state - 25) / 24);
    s += static_cast<char>('A' + (state - 1) % 24);
    return s;
}

std::string toRle(const Grid& g, const std::string& rule, bool twoStates)
{
    std::ostringstream out;
    out << "x = " << kSide << ", y = " << kSide << ", rule = " << rule << ":T" << kSide << "," << kSide << "\n";
    int column = 0;
    for (std::size_t y = 0; y < g.size(); ++y) {
        for (int v : g[y]) {
            const std::string cell = rleState(v, twoStates);
            out << cell;
            column += static_cast<int>(cell.size());
            if (column > 68) {
                out << "\n";
                column = 0;
            }
        }
        out << (y + 1 < g.size() ? "$" : "!\n");
    }
    return out.str();
}

struct OracleCase {
    const char* name;
    Rule rule;
    const char* gollyRule;
    unsigned seed;
};

void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

class GollyOracle : public ::testing::TestWithParam<OracleCase> {};

TEST_P(GollyOracle, SoupAfter200GenerationsMatchesBgolly)
{
    SKIP_IF_ABSENT(gollyrle::absentBgolly());
    const OracleCase& c = GetParam();
    const bool life = c.rule.state_count == 0;

    // A soup: 30 % state 1 and, under a Generations rule, 15 % in the dying states.
    std::mt19937 rng(c.seed);
    std::uniform_real_distribution<double> roll(0, 1);
    Grid start(kSide, std::vector<int>(kSide, 0));
    Automaton ours(kSide);
    ours.set_rule(c.rule);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double r = roll(rng);
            int s = 0;
            if (r < 0.30)
                s = 1;
            else if (!life && r < 0.45)
                s = 2 + static_cast<int>(rng() % static_cast<unsigned>(c.rule.state_count - 2));
            if (s) {
                ours.place_cell(x, y, s);
                start[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = s;
            }
        }

    const auto dir = std::filesystem::temp_directory_path() / ("golly_oracle_" + std::string(c.name) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto in = dir / "start.rle", out = dir / "end.rle";
    std::ofstream(in) << toRle(start, c.gollyRule, life);
    std::filesystem::remove(out);
    const std::string command = std::string("bgolly -q -q ") + (life ? "" : "-a Generations ") + "-m " +
                                std::to_string(kGenerations) + " -o '" + out.string() + "' '" + in.string() + "'";
    ASSERT_TRUE(reftool::run(command));
    std::ifstream file(out);
    ASSERT_TRUE(file) << "bgolly wrote no result";
    std::stringstream text;
    text << file.rdbuf();
    const Grid theirs = fromRle(text.str());
    std::filesystem::remove_all(dir);

    for (int gen = 0; gen < kGenerations; ++gen)
        ours.next_generation();
    Grid mine(kSide, std::vector<int>(kSide, 0));
    int ourLive = 0, theirLive = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (ours.alive(x, y)) {
                mine[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = life ? 1 : ours.state(x, y);
                ++ourLive;
            }
    for (const auto& row : theirs)
        for (int v : row)
            theirLive += v != 0;
    ASSERT_EQ(ourLive, theirLive);
    ASSERT_GT(ourLive, 0) << "the soup died out: pick another seed";

    // The shift that lays their box onto our board, cell by cell.
    bool matched = false;
    for (int dy = 0; dy < kSide && !matched; ++dy)
        for (int dx = 0; dx < kSide && !matched; ++dx) {
            bool same = true;
            for (std::size_t y = 0; y < theirs.size() && same; ++y)
                for (std::size_t x = 0; x < theirs[y].size() && same; ++x)
                    same = theirs[y][x] == mine[(y + static_cast<std::size_t>(dy)) % kSide]
                                               [(x + static_cast<std::size_t>(dx)) % kSide];
            matched = same;
        }
    EXPECT_TRUE(matched) << "no shift of the torus lines our board up with bgolly's";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GollyOracle,
    ::testing::Values(OracleCase{"S23_B3", {"23", "3", 0}, "B3/S23", 11},
                      OracleCase{"S345_B2_C4", {"345", "2", 4}, "345/2/4", 12},
                      OracleCase{"S03467_B25_C6", {"03467", "25", 6}, "03467/25/6", 13},
                      OracleCase{"S1234_B34_C48", {"1234", "34", 48}, "1234/34/48", 14}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
