// Hex: the computer's opening and rules on small positions, the turn (refusals, locks, markers)
// and the winner test, also against networkx's connectivity on random boards.
#include "games/hex.h"

#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

// Named: its using-directive stays out of the tests compiled in the same batch.
namespace hex_test {

using namespace games::hex;
using Cells = std::vector<std::pair<int, int>>;

// Flattens row i, column j into a row-major index: row i starts at kSide × i. The Python check
// below reads the same layout as 11 × i + j.
int at(int i, int j) { return kSide * i + j; }

// Starts from value-initialised cells, which equal kEmpty because new_game's board compares equal
// to Board{} and reads kEmpty. Blue is written after red, so a cell listed in both ends blue.
Board boardOf(const Cells& red, const Cells& blue)
{
    Board b{};
    for (const auto& [i, j] : red)
        b[static_cast<std::size_t>(at(i, j))] = kRed;
    for (const auto& [i, j] : blue)
        b[static_cast<std::size_t>(at(i, j))] = kBlue;
    return b;
}

// The last red stone is passed to choose as the move just played, and nb_coups is the move count
// choose is given.
struct ReplyCase {
    const char* what;
    Cells red;   // the last one is the stone just played
    Cells blue;
    int nb_coups;
    std::pair<int, int> reply;
};

TEST(HexPlayer, AnswersTheWorkedPositions)
{
    const ReplyCase cases[] = {
        {"opening on (0, 0) taken", {{0, 0}}, {}, 1, {10, 10}},
        {"opening", {{4, 7}}, {}, 1, {0, 0}},
        {"second answer", {{5, 5}, {3, 6}}, {{0, 0}}, 2, {4, 6}},
        {"second answer cell taken: the rules", {{4, 6}, {3, 6}}, {{0, 0}}, 2, {5, 7}},
        {"rule 1", {{4, 4}}, {{5, 5}, {4, 3}}, 3, {5, 4}},
        {"rule 1 against column 0", {{2, 0}}, {{3, 1}}, 3, {3, 0}},
        {"rule 3", {{4, 3}}, {{4, 4}, {5, 3}}, 3, {5, 4}},
        {"rule 3 from the upper stone", {{4, 5}}, {{4, 4}, {3, 5}}, 3, {3, 4}},
        {"rule 2 against column 10", {{2, 10}}, {{2, 9}}, 3, {3, 10}},
        {"rule 8 mirror below", {{6, 2}}, {}, 3, {9, 4}},
        {"rule 8 mirror above", {{7, 8}}, {}, 3, {2, 4}},
        {"rule 8 off the board: rule 11's corner", {{3, 0}}, {}, 3, {10, 0}},
        {"template 3 on row 0", {{0, 5}}, {}, 3, {1, 0}},
        {"template 2 gives no reply: rule 8", {{0, 5}}, {{1, 0}}, 3, {6, 10}},
        {"rule 9 before the mirror", {{3, 1}}, {}, 3, {2, 0}},
        {"rule 10 when the mirror cell is taken", {{6, 8}}, {{2, 3}, {3, 5}, {2, 5}}, 3, {2, 4}},
        {"rule 13 near red", {{5, 7}, {6, 8}}, {{2, 5}, {10, 0}}, 3, {3, 7}},
        {"rule 14 bridge step", {{6, 8}}, {{2, 5}, {10, 0}}, 3, {1, 3}},
    };
    for (const auto& c : cases) {
        const auto [hi, hj] = c.red.back();
        // choose is handed the board, the move count and the coordinates of red's last stone, and
        // must give a reply for every case here.
        const auto k = choose(boardOf(c.red, c.blue), c.nb_coups, hi, hj);
        ASSERT_TRUE(k.has_value()) << c.what;
        EXPECT_EQ(*k, at(c.reply.first, c.reply.second)) << c.what;
    }
}

TEST(HexPlayer, LowestEmptyCellLastAndNoMoveOnAFullBoard)
{
    Board b;
    b.fill(kRed);
    // Both tests below rely on `b.fill(kRed)` giving every cell a value first. This board is all
    // red except cells 57 and 90. No rule finds a reply, so choose falls back to the
    // lowest-indexed empty cell, 57, not 90.
    b[90] = kEmpty;
    b[57] = kEmpty;
    EXPECT_EQ(choose(b, 7, 3, 4), 57);
    // With no empty cell left, choose has nothing to return, so the optional is empty.
    b[57] = b[90] = kBlue;
    EXPECT_FALSE(choose(b, 7, 3, 4).has_value());
}

// Red takes (0, 0), and the computer answers at once on (10, 10). The answer is counted as move 1,
// and occupe is clear again, so red may play next.
TEST(HexGame, OpeningAnswersAndRefusals)
{
    Game g;
    ASSERT_TRUE(play(g, at(0, 0)));
    EXPECT_EQ(g.cells[static_cast<std::size_t>(at(10, 10))], kBlue);
    EXPECT_EQ(g.nb_coups, 1);
    EXPECT_FALSE(g.occupe);

    // Each refusal, whether on a red stone, a blue stone, or index -1 or kCells, must leave both
    // the board and the move count untouched.
    const Game before = g;
    EXPECT_FALSE(play(g, at(0, 0)));    // red stone
    EXPECT_FALSE(play(g, at(10, 10)));  // blue stone
    EXPECT_FALSE(play(g, -1));
    EXPECT_FALSE(play(g, kCells));
    EXPECT_EQ(g.cells, before.cells);
    EXPECT_EQ(g.nb_coups, 1);

    // The answer mirrors the row: (6, 3) gets (10 − 6, 3) = (4, 3)'s opposite, here (7, 3).
    ASSERT_TRUE(play(g, at(6, 3)));
    EXPECT_EQ(g.cells[static_cast<std::size_t>(at(7, 3))], kBlue);  // (10 - 3, 3)
    EXPECT_EQ(g.nb_coups, 2);

    new_game(g);
    // While occupe is set, play refuses every cell, even an empty one.
    g.occupe = true;  // answering
    EXPECT_FALSE(play(g, at(5, 5)));
    EXPECT_EQ(g.cells[static_cast<std::size_t>(at(5, 5))], kEmpty);
}

// Red holds column 4 on every row but 6. Playing (6, 4) joins row 0 to row 10. The win is found
// before the computer answers, so no blue stone is added, nb_coups stays at 10 and the game locks.
TEST(HexGame, RedWinLocksBeforeAnyBlueStone)
{
    Game g;
    for (int i = 0; i <= 10; ++i)
        if (i != 6)
            g.cells[static_cast<std::size_t>(at(i, 4))] = kRed;
    g.nb_coups = 10;
    const Board before = g.cells;
    ASSERT_TRUE(play(g, at(6, 4)));
    EXPECT_TRUE(g.red_marker);
    EXPECT_FALSE(g.blue_marker);
    EXPECT_TRUE(g.occupe);
    EXPECT_EQ(g.nb_coups, 10);
    int changed = 0;
    for (int k = 0; k < kCells; ++k)
        changed += g.cells[static_cast<std::size_t>(k)] != before[static_cast<std::size_t>(k)];
    EXPECT_EQ(changed, 1);  // the red stone alone
    EXPECT_FALSE(play(g, at(0, 0)));

    // new_game must clear the board, both markers, the lock and the count together.
    new_game(g);
    EXPECT_EQ(g.cells, Board{});
    EXPECT_FALSE(g.red_marker || g.blue_marker || g.occupe);
    EXPECT_EQ(g.nb_coups, 0);
}

// Blue already holds (5, 0) to (5, 9). bclick on (5, 10) completes the line across the columns and
// sets blue_marker at once. Red's later play is refused.
TEST(HexGame, BlueWinShowsRightAfterItsStoneAndLocks)
{
    Game g;
    for (int j = 0; j <= 9; ++j)
        g.cells[static_cast<std::size_t>(at(5, j))] = kBlue;
    g.occupe = true;
    bclick(g, 5, 10);
    EXPECT_TRUE(g.blue_marker);
    EXPECT_FALSE(g.red_marker);
    EXPECT_TRUE(g.occupe);
    EXPECT_FALSE(play(g, at(0, 0)));
}

// qui_gagne gives 1 for a red path from row 0 to row 10 and 2 for a blue path from column 0 to
// column 10. Adjacency runs through (i, j±1), (i±1, j) and (i±1, j±1) taken the same way. So (i,
// j) to (i+1, j−1) is no link.
TEST(HexWinner, ConnectionsFollowTheSixNeighbours)
{
    struct Case {
        const char* what;
        Cells red, blue;
        int red_result, blue_result;
    };
    Cells diagonal, antiDiagonal, rowZeroAlone, column;
    for (int i = 0; i <= 10; ++i) {
        diagonal.push_back({i, i});             // (i, j) touches (i+1, j+1)
        antiDiagonal.push_back({i, 10 - i});    // (i, j) does not touch (i+1, j-1)
        column.push_back({i, 3});
    }
    rowZeroAlone = {{0, 8}};
    // Row 1 is empty, so the stone on row 0 never joins the column 2 chain below it.
    for (int i = 2; i <= 10; ++i)
        rowZeroAlone.push_back({i, 2});  // a chain on row 10 that never reaches row 0
    const Case cases[] = {
        {"diagonal", diagonal, {}, 1, 0},
        {"anti-diagonal", antiDiagonal, {}, 0, 0},
        {"row 0 stone alone", rowZeroAlone, {}, 0, 0},
        {"straight column", column, {}, 1, 0},
        {"blue rows are no red win", {}, column, 0, 0},
        {"empty board", {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        const Board b = boardOf(c.red, c.blue);
        EXPECT_EQ(qui_gagne(b, kRed), c.red_result) << c.what;
        EXPECT_EQ(qui_gagne(b, kBlue), c.blue_result) << c.what;
    }
    // Blue across the columns, through (i, j) - (i+1, j+1) steps.
    Cells blueLine;
    // j / 2 gives (0,0), (0,1), (1,2), (1,3), (2,4) and so on. The steps alternate between a
    // sideways move and an (i+1, j+1) move.
    for (int j = 0; j <= 10; ++j)
        blueLine.push_back({j / 2, j});
    EXPECT_EQ(qui_gagne(boardOf({}, blueLine), kBlue), 2);
}

// Red plays random empty cells. After each play, every other cell must either be unchanged or have
// gone from empty to blue. Replaying a seed must give the same list of moves, so choose uses no
// hidden randomness.
TEST(HexGame, SeededGamesAlwaysAnswerOnAnEmptyCellAndRepeat)
{
    auto playOut = [](unsigned seed) {
        std::mt19937 rng(seed);
        Game g;
        std::vector<int> moves;
        // The loop ends when a win sets occupe or the board fills.
        while (!g.occupe) {
            std::vector<int> empty;
            for (int k = 0; k < kCells; ++k)
                if (g.cells[static_cast<std::size_t>(k)] == kEmpty)
                    empty.push_back(k);
            if (empty.empty())
                break;
            const int k = empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(rng)];
            const Board before = g.cells;
            EXPECT_TRUE(play(g, k));
            std::vector<int> blue;
            for (int c = 0; c < kCells; ++c) {
                const auto u = static_cast<std::size_t>(c);
                if (c != k) {
                    EXPECT_TRUE(g.cells[u] == before[u] || (before[u] == kEmpty && g.cells[u] == kBlue)) << c;
                }
                if (before[u] == kEmpty && g.cells[u] == kBlue)
                    blue.push_back(c);
            }
            // One blue answer whenever red has not won and a cell was left.
            EXPECT_EQ(blue.size(), g.red_marker || empty.size() == 1 ? 0u : 1u) << "seed " << seed;
            moves.push_back(k);
            moves.insert(moves.end(), blue.begin(), blue.end());
        }
        // Hex cannot end in a draw, so exactly one marker is set when the loop ends.
        EXPECT_TRUE(g.red_marker != g.blue_marker) << "seed " << seed;  // a finished Hex game has one winner
        return moves;
    };
    for (unsigned seed = 1; seed <= 60; ++seed)
        EXPECT_EQ(playOut(seed), playOut(seed)) << "seed " << seed;
}

TEST(HexWinner, AgreesWithNetworkxOnRandomBoards)
{
    SKIP_IF_ABSENT(reftool::absentPython({"networkx"}, "python3-networkx"));

    std::mt19937 rng(44);
    std::vector<std::string> lines;
    std::vector<std::pair<int, int>> ours;
    for (int n = 0; n < 400; ++n) {
        // Sparse to nearly full boards, leaning to red or to blue.
        const double fill = 0.4 + 0.55 * (n % 7) / 6.0;
        const double red = 0.3 + 0.4 * (n % 5) / 4.0;
        std::uniform_real_distribution<double> u(0, 1);
        Board b{};
        std::string text;
        for (auto& c : b) {
            c = u(rng) < fill ? (u(rng) < red ? kRed : kBlue) : kEmpty;
            // Each cell value is written as a character. The script matches 'r' and 'b' against
            // these characters and treats anything else as no stone.
            text += c == kEmpty ? '.' : c;
        }
        lines.push_back(text);
        ours.push_back({qui_gagne(b, kRed), qui_gagne(b, kBlue)});
    }
    // For each colour, the script links S to the near edge (row 0 for red, column 0 for blue) and
    // the far edge to T. Each stone is joined to its three forward neighbours, which covers each
    // undirected link once. The blue result is printed doubled to match qui_gagne's 2.
    const char* script = R"(
import sys
import networkx as nx
for line in sys.stdin:
    b = line.strip()
    out = []
    for colour, far in (('r', lambda i, j: i == 10), ('b', lambda i, j: j == 10)):
        g = nx.Graph()
        g.add_nodes_from(['S', 'T'])
        for i in range(11):
            for j in range(11):
                if b[11 * i + j] != colour:
                    continue
                g.add_node((i, j))
                near = (i == 0) if colour == 'r' else (j == 0)
                if near:
                    g.add_edge('S', (i, j))
                if far(i, j):
                    g.add_edge((i, j), 'T')
                for di, dj in ((0, 1), (1, 0), (1, 1)):
                    a, c = i + di, j + dj
                    if a <= 10 and c <= 10 and b[11 * a + c] == colour:
                        g.add_edge((i, j), (a, c))
        out.append(1 if nx.has_path(g, 'S', 'T') else 0)
    print(out[0], 2 * out[1])
)";
    const auto theirs = reftool::runPython(script, lines);
    ASSERT_TRUE(theirs.has_value());
    ASSERT_EQ(theirs->size(), lines.size());
    int redWins = 0, blueWins = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::istringstream in((*theirs)[n]);
        // The -1 defaults make a short or unreadable output line fail both comparisons.
        int red = -1, blue = -1;
        in >> red >> blue;
        EXPECT_EQ(ours[n].first, red) << lines[n];
        EXPECT_EQ(ours[n].second, blue) << lines[n];
        redWins += red;
        // Blue's 2 is halved back into a count of wins.
        blueWins += blue / 2;
    }
    // Each of the three outcomes must occur more than 20 times, so agreement is not trivially won
    // on one kind of board.
    EXPECT_GT(redWins, 20);  // the boards hold wins of both colours and boards with none
    EXPECT_GT(blueWins, 20);
    EXPECT_GT(static_cast<int>(lines.size()) - redWins - blueWins, 20);
}

TEST(HexBoard, HitTestFindsTheCellUnderThePointer)
{
    for (int k = 0; k < kCells; ++k) {
        const Point c = cell_centre(k);
        EXPECT_EQ(cell_at(c.x, c.y), k);
        // Offsets of 290 across and 235 up still lie inside the cell. The diagonal offset (200,
        // −235) crosses a slanted edge.
        EXPECT_EQ(cell_at(c.x + 290, c.y), k);        // inside the hexagon's side corners
        EXPECT_EQ(cell_at(c.x, c.y - 235), k);
        EXPECT_NE(cell_at(c.x + 200, c.y - 235), k);  // past the slanted edge: a neighbour or none
    }
    // The first and last indices sit at the diamond's top and bottom corners, and points off the
    // diamond give -1.
    EXPECT_EQ(cell_at(5400, 480), 0);     // top corner
    EXPECT_EQ(cell_at(5400, 5280), 120);  // bottom corner
    EXPECT_EQ(cell_at(600, 480), -1);     // outside the diamond
    EXPECT_EQ(cell_at(5400, 5600), -1);
}

}  // namespace hex_test
