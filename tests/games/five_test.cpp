// Five in a row: the move order, the incremental evaluation against a whole-board count, the
// victory scan, the computer's forced answers, its seeded tie-breaks, and the search with
// cut-offs against a plain two-ply search on random positions.
#include "games/five.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Named: its using-directive stays out of the tests compiled in the same batch.
namespace five_test {

using namespace games::five;

int cellOf(int r, int c) { return r * kSide + c; }

// Places stones one by one as a game would, keeping the score up to date.
void place(Game& g, int r, int c, std::uint8_t who)
{
    g.Cells[static_cast<std::size_t>(cellOf(r, c))] = who;
    EvaluateMove(g, r, c);
}

// A random position of `stones` stones without a line of five.
Game randomPosition(std::mt19937& rng, int stones)
{
    for (;;) {
        Game g;
        std::uniform_int_distribution<int> any(0, kCells - 1);
        for (int n = 0; n < stones;) {
            const int k = any(rng);
            if (g.Cells[static_cast<std::size_t>(k)] != kEmpty)
                continue;
            place(g, k / kSide, k % kSide, static_cast<std::uint8_t>(1 + n % 2));
            ++n;
        }
        if (VictoryCheck(g) == 0 && std::abs(g.PositionScore) != kFive)
            return g;
    }
}

// The score from scratch: every window of five cells holding stones of one side only counts
// +RunWeights(n) for the user's n stones, -RunWeights(n) for the computer's.
std::int32_t wholeBoardScore(const Game& g)
{
    std::int32_t score = 0;
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            for (const auto& d : dirs) {
                const int r4 = r + 4 * d[0], c4 = c + 4 * d[1];
                if (r4 > BoardLast || c4 < 0 || c4 > BoardLast)
                    continue;
                int user = 0, computer = 0;
                for (int n = 0; n < 5; ++n) {
                    const int v = g.Cells[static_cast<std::size_t>(cellOf(r + n * d[0], c + n * d[1]))];
                    user += v == kUser;
                    computer += v == kComputer;
                }
                if (computer == 0)
                    score += RunWeights[static_cast<std::size_t>(user)];
                else if (user == 0)
                    score -= RunWeights[static_cast<std::size_t>(computer)];
            }
    return score;
}

// The longest run of one colour's stones in any line.
int longestRun(const Game& g, int who)
{
    int best = 0;
    const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            for (const auto& d : dirs) {
                int n = 0;
                for (int rr = r, cc = c; rr >= 0 && rr < kSide && cc >= 0 && cc < kSide &&
                                         g.Cells[static_cast<std::size_t>(cellOf(rr, cc))] == who;
                     rr += d[0], cc += d[1])
                    ++n;
                best = std::max(best, n);
            }
    return best;
}

// Plain two-ply value of the computer playing k: the user's best reply, five ending the line.
std::int32_t twoPlyValue(Game g, int k)
{
    g.Cells[static_cast<std::size_t>(k)] = kComputer;
    EvaluateMove(g, k / kSide, k % kSide);
    if (g.PositionScore == -kFive)
        return -kFive;
    std::int32_t best = -kFive;
    for (int r = 0; r < kCells; ++r) {
        if (g.Cells[static_cast<std::size_t>(r)] != kEmpty)
            continue;
        Game reply = g;
        reply.Cells[static_cast<std::size_t>(r)] = kUser;
        EvaluateMove(reply, r / kSide, r % kSide);
        best = std::max(best, reply.PositionScore);
    }
    return best;
}

platform::UniformDraw fiveDraw(unsigned seed)
{
    auto rng = std::make_shared<std::mt19937>(seed);
    return [rng] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(*rng); };
}

TEST(FiveOrder, CentreFirstThenByKeyInRowMajorOrder)
{
    const std::vector<int> prefix = {112, 97, 111, 113, 127, 82, 110, 114, 142, 67, 96, 98, 109, 115, 126, 128, 157};
    const auto& order = move_order();
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), order.begin()));
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), static_cast<std::size_t>(kCells));
    EXPECT_EQ(std::set<int>(order.end() - 4, order.end()), (std::set<int>{0, 14, 210, 224}));  // key 64
}

TEST(FiveEvaluation, FirstStonesAndWholeBoardAgreement)
{
    const struct {
        int r, c;
        std::int32_t score;
    } firsts[] = {{7, 7, 20}, {0, 0, 3}, {14, 14, 3}, {0, 14, 3}, {0, 7, 8}};
    for (const auto& f : firsts) {
        Game g;
        place(g, f.r, f.c, kUser);
        EXPECT_EQ(g.PositionScore, f.score) << f.r << "," << f.c;
        Game h;
        place(h, f.r, f.c, kComputer);
        EXPECT_EQ(h.PositionScore, -f.score);
    }

    // Stone by stone, the running score is the whole-board count, whatever the order.
    std::mt19937 rng(5);
    for (int game = 0; game < 40; ++game) {
        Game g = randomPosition(rng, 10 + game * 2);
        EXPECT_EQ(g.PositionScore, wholeBoardScore(g)) << "game " << game;
    }
}

TEST(FiveVictory, LinesOfFiveAndNotBrokenOnes)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> user, computer;
        int winner;
    };
    const Case cases[] = {
        {"row", {{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}, {}, 1},
        {"column at the edge", {}, {{10, 14}, {11, 14}, {12, 14}, {13, 14}, {14, 14}}, 2},
        {"diagonal", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}, {}, 1},
        {"anti-diagonal", {}, {{2, 10}, {3, 9}, {4, 8}, {5, 7}, {6, 6}}, 2},
        {"six", {{9, 0}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}}, {}, 1},
        {"broken by the other colour", {{3, 2}, {3, 3}, {3, 5}, {3, 6}, {3, 7}}, {{3, 4}}, 0},
        {"broken by a gap", {{3, 2}, {3, 3}, {3, 5}, {3, 6}, {3, 7}}, {}, 0},
        {"four", {{5, 5}, {6, 6}, {7, 7}, {8, 8}}, {}, 0},
    };
    for (const auto& c : cases) {
        Game g;
        for (const auto& [r, col] : c.user)
            place(g, r, col, kUser);
        for (const auto& [r, col] : c.computer)
            place(g, r, col, kComputer);
        EXPECT_EQ(VictoryCheck(g), c.winner) << c.what;
        if (c.winner != 0) {
            EXPECT_EQ(g.PositionScore, c.winner == 1 ? kFive : -kFive) << c.what;
        }
    }

    // On random fillings the scan finds a five exactly when a colour has a run of five or more.
    std::mt19937 rng(8);
    std::bernoulli_distribution fill(0.55), coin(0.5);
    for (int n = 0; n < 300; ++n) {
        Game g;
        for (auto& cell : g.Cells)
            cell = fill(rng) ? (coin(rng) ? kUser : kComputer) : kEmpty;
        const bool user = longestRun(g, kUser) >= 5, computer = longestRun(g, kComputer) >= 5;
        const int w = VictoryCheck(g);
        EXPECT_EQ(w != 0, user || computer) << n;
        EXPECT_TRUE(w != 1 || user) << n;
        EXPECT_TRUE(w != 2 || computer) << n;
    }
}

TEST(FiveGame, TurnsEndOnFiveOrAFullBoard)
{
    Game g;
    for (int c = 0; c < 4; ++c)
        ASSERT_TRUE(user_move(g, 7, c));
    EXPECT_FALSE(user_move(g, 7, 0));  // taken
    EXPECT_FALSE(g.over);
    ASSERT_TRUE(user_move(g, 7, 4));
    EXPECT_TRUE(g.over);
    EXPECT_EQ(g.winner, 1);
    EXPECT_FALSE(user_move(g, 8, 8));
    EXPECT_EQ(computer_move(g, fiveDraw(1)), -1);

    // A full board without five: the game ends with no winner.
    Game full;
    const auto colour = [](int r, int c) { return static_cast<std::uint8_t>(1 + (c / 2 + r) % 2); };
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            if (r != 0 || c != 0)
                full.Cells[static_cast<std::size_t>(cellOf(r, c))] = colour(r, c);
    full.remaining = 1;
    ASSERT_EQ(colour(0, 0), kUser);
    ASSERT_TRUE(user_move(full, 0, 0));
    EXPECT_TRUE(full.over);
    EXPECT_EQ(full.winner, 0);
    EXPECT_EQ(VictoryCheck(full), 0);
}

TEST(FiveComputer, CompletesItsFourAndBlocksAHalfOpenFour)
{
    // The user's four is blocked at one end; the computer takes the other.
    Game block;
    for (int c = 3; c <= 6; ++c)
        place(block, 7, c, kUser);
    place(block, 7, 2, kComputer);
    place(block, 2, 2, kComputer);
    EXPECT_EQ(computer_move(block, fiveDraw(2)), cellOf(7, 7));
    EXPECT_FALSE(block.over);

    // With its own four it wins instead, at either end.
    Game win;
    for (int c = 3; c <= 6; ++c)
        place(win, 7, c, kUser);
    place(win, 7, 2, kComputer);
    for (int r = 9; r <= 12; ++r)
        place(win, r, 4, kComputer);
    for (unsigned seed = 1; seed <= 5; ++seed) {
        Game g = win;
        const int k = computer_move(g, fiveDraw(seed));
        EXPECT_TRUE(k == cellOf(8, 4) || k == cellOf(13, 4)) << k;
        EXPECT_EQ(g.winner, 2);
        EXPECT_TRUE(g.over);
    }
}

TEST(FiveComputer, PlaysAFreeCellWhenEveryMoveLoses)
{
    // An open four: whatever the computer plays, the user makes five. No tie-break fires (draws
    // of 0.99), and the first free cell in the search order is played.
    Game g;
    for (int c = 5; c <= 8; ++c)
        place(g, 7, c, kUser);
    place(g, 0, 0, kComputer);
    place(g, 0, 14, kComputer);
    place(g, 14, 0, kComputer);
    const int k = computer_move(g, [] { return 0.99f; });
    EXPECT_EQ(k, 97);
    EXPECT_EQ(g.Cells[97], kComputer);
    EXPECT_EQ(std::count(g.Cells.begin(), g.Cells.end(), kComputer), 4);
    EXPECT_EQ(std::count(g.Cells.begin(), g.Cells.end(), kUser), 4);
}

TEST(FiveComputer, SeededTieBreaksRepeatAndVary)
{
    // The same user moves and the same seed give the same game.
    auto playOut = [](unsigned seed) {
        Game g;
        std::mt19937 user(99);
        std::vector<int> moves;
        const auto draw = fiveDraw(seed);
        while (!g.over && moves.size() < 30) {
            int k;
            do
                k = std::uniform_int_distribution<int>(60, 164)(user);
            while (g.Cells[static_cast<std::size_t>(k)] != kEmpty);
            user_move(g, k / kSide, k % kSide);
            moves.push_back(computer_move(g, draw));
        }
        return moves;
    };
    std::set<std::vector<int>> games;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const auto first = playOut(seed);
        EXPECT_EQ(first, playOut(seed)) << "seed " << seed;
        games.insert(first);
    }
    EXPECT_GT(games.size(), 1u);  // ties are broken by the draw
}

TEST(FiveComputer, ChoiceScoresAsAPlainTwoPlySearch)
{
    std::mt19937 rng(17);
    for (int n = 0; n < 24; ++n) {
        Game g = randomPosition(rng, 4 + 6 * n);
        std::int32_t plain = kFive;
        for (int k = 0; k < kCells; ++k)
            if (g.Cells[static_cast<std::size_t>(k)] == kEmpty)
                plain = std::min(plain, twoPlyValue(g, k));
        const Game before = g;
        int best = -1;
        const std::int32_t value = SearchMove(g, SearchDepth, -kFive, kComputer, best, fiveDraw(static_cast<unsigned>(n)));
        EXPECT_EQ(g.Cells, before.Cells);
        EXPECT_EQ(g.PositionScore, before.PositionScore);
        EXPECT_EQ(value, plain) << "position " << n;
        ASSERT_GE(best, 0);
        EXPECT_EQ(g.Cells[static_cast<std::size_t>(best)], kEmpty);
        EXPECT_EQ(twoPlyValue(g, best), plain) << "position " << n;
    }
}

}  // namespace five_test
