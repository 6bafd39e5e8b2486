// The automaton step: worked cases of Life-like and Generations rules, colours, saturation, and
// the fast step against a cell-by-cell rendering of the two-pass rule on random boards.
#include "automata/automaton.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using automata::Automaton;
using automata::Rule;
using platform::vbBlue;
using platform::vbGreen;
using platform::vbRed;

Rule rule(const char* s, const char* b, int c) { return Rule{s, b, c}; }

// Holds one displayed colour as its three channels; the defaulted equality lets a whole colour be
// checked in one EXPECT_EQ, with all three channels shown when it fails.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb rgb(platform::VbColour c) { return {vbRed(c), vbGreen(c), vbBlue(c)}; }
// Reads the colour the automaton shows at (x, y), passing 0 as the third argument, and splits it
// into channels.
Rgb shown(const Automaton& a, int x, int y) { return rgb(a.shown_colour(x, y, 0)); }

// Puts each listed cell on the board at the same state; the default of 1 is the state a newly born
// cell has in the other tests.
void place(Automaton& a, const std::vector<std::pair<int, int>>& cells, int state = 1)
{
    for (auto [x, y] : cells)
        a.place_cell(x, y, state);
}

// Every colour is full red and no blue, and only the green part varies. A count of 0 selects the
// Life-like formula.
TEST(CellColour, GreenPartFollowsStateAndRule)
{
    struct Case {
        int state, states, green;
    };
    // Worked values: 3 of 6 gives 3 x 255 / 6 = 127.5, cut to 127; age 2 under Life-like gives 255
    // / 3 = 85; age 255 gives 255 / 256, cut to 0.
    const Case cases[] = {
        // Generations: Int(state x 255 / C)
        {1, 4, 63}, {2, 4, 127}, {3, 4, 191},
        {1, 6, 42}, {2, 6, 85}, {3, 6, 127}, {4, 6, 170}, {5, 6, 212},
        {30, 6, 255},  // beyond the last state: capped
        // Life-like: Int(255 / (age + 1))
        {1, 0, 127}, {2, 0, 85}, {3, 0, 63}, {10, 0, 23}, {254, 0, 1}, {255, 0, 0}, {32767, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " of " + std::to_string(c.states));
        EXPECT_EQ(rgb(automata::cell_color(c.state, c.states)), (Rgb{255, c.green, 0}));
    }
}

// The middle cell survives every generation, so its age runs 1 to 5 and its green runs 255/2 to
// 255/6. The end cells swap between a row and a column, and each step returns the live count of 3.
TEST(LifeLike, BlinkerAgesItsMiddleAndRebornsItsEnds)
{
    Automaton a(20);
    place(a, {{9, 10}, {10, 10}, {11, 10}});
    const Rgb ages[] = {{255, 127, 0}, {255, 85, 0}, {255, 63, 0}, {255, 51, 0}, {255, 42, 0}};
    EXPECT_EQ(shown(a, 10, 10), ages[0]);
    for (int gen = 1; gen <= 4; ++gen) {
        SCOPED_TRACE(gen);
        EXPECT_EQ(a.next_generation(), 3);
        EXPECT_EQ(shown(a, 10, 10), ages[gen]);
        // After an odd number of steps the blinker stands as a column through (10, 10).
        const bool vertical = gen % 2 == 1;
        for (int d : {-1, 1}) {
            const int ex = vertical ? 10 : 10 + d, ey = vertical ? 10 + d : 10;
            const int gx = vertical ? 10 + d : 10, gy = vertical ? 10 : 10 + d;
            EXPECT_EQ(shown(a, ex, ey), (Rgb{255, 127, 0}));  // reborn at age 1
            EXPECT_EQ(a.state(ex, ey), 1);
            EXPECT_FALSE(a.alive(gx, gy));  // gone, its age cleared
            EXPECT_EQ(a.state(gx, gy), 0);
            EXPECT_EQ(shown(a, gx, gy), (Rgb{0, 0, 0}));
        }
    }
}

// The block never changes, so each cell ages by one each generation from state 1. After 253 steps
// the state is 254 and green is 255 / 255 = 1; one more step gives 255 and green 0. The further
// kMaxState steps show the age stopping at kMaxState while the cells stay alive and red.
TEST(LifeLike, BlockTurnsPureRedAtAge255AndAgesSaturate)
{
    Automaton a(10);
    place(a, {{4, 4}, {5, 4}, {4, 5}, {5, 5}});
    for (int gen = 0; gen < 253; ++gen)
        a.next_generation();
    EXPECT_EQ(a.state(4, 4), 254);
    EXPECT_EQ(shown(a, 5, 5), (Rgb{255, 1, 0}));
    a.next_generation();
    EXPECT_EQ(a.state(5, 4), 255);
    EXPECT_EQ(shown(a, 5, 4), (Rgb{255, 0, 0}));

    for (int gen = 0; gen < automata::kMaxState; ++gen)
        a.next_generation();
    EXPECT_EQ(a.state(4, 5), automata::kMaxState);
    EXPECT_EQ(a.live_count(), 4);
    EXPECT_EQ(shown(a, 4, 5), (Rgb{255, 0, 0}));
}

// A cell switched off by hand keeps its state; born again it goes on from there, saturated,
// and its next death clears it.
TEST(LifeLike, CellBornOverAKeptTopStateStaysAtTheTop)
{
    // A column at x = 2 turns into a row through (1, 2) and (3, 2). (1, 2) was left at kMaxState
    // by hand, so its birth adds one to a saturated state, while (3, 2) starts from 0 and comes in
    // at 1.
    Automaton a(5);
    place(a, {{2, 1}, {2, 2}, {2, 3}});
    a.place_cell(1, 2, automata::kMaxState);
    a.set_alive(1, 2, false);
    ASSERT_EQ(a.next_generation(), 3);
    EXPECT_TRUE(a.alive(1, 2));
    EXPECT_EQ(a.state(1, 2), automata::kMaxState);
    EXPECT_EQ(a.state(3, 2), 1);
    EXPECT_EQ(shown(a, 1, 2), (Rgb{255, 0, 0}));
    ASSERT_EQ(a.next_generation(), 3);
    EXPECT_FALSE(a.alive(1, 2));
    EXPECT_EQ(a.state(1, 2), 0);
    EXPECT_FALSE(a.dying(1, 2));
    EXPECT_FALSE(a.dying_next(1, 2));
}

// A glider moves one cell diagonally every four generations. After 20 steps it has moved 5 cells,
// and after 40 steps it has moved 10, a full board width on both axes, so wrapping brings it back
// onto its starting cells.
TEST(LifeLike, GliderCrossesTheEdgesOfTheSmallestBoard)
{
    Automaton a(10);
    const std::vector<std::pair<int, int>> glider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    place(a, glider);
    for (int gen = 1; gen <= 40; ++gen) {
        EXPECT_EQ(a.next_generation(), 5) << "generation " << gen;
        if (gen == 20) {  // half way: five cells down and right, the same shape
            for (auto [x, y] : glider)
                EXPECT_TRUE(a.alive(x + 5, y + 5));
        }
    }
    for (auto [x, y] : glider)
        EXPECT_TRUE(a.alive(x, y)) << x << "," << y;
    EXPECT_EQ(a.live_count(), 5);
}

// (4, 4), (6, 4) and (4, 6) are diagonal neighbours of (5, 5). The second board's pair gives each
// cell one neighbour, which is not in the survival list.
TEST(Generations, StateOneCellStaysOrAgesThroughTheDyingStates)
{
    // 345/2/4: a state-1 cell with three state-1 neighbours stays; with one it goes 2, 3, gone.
    Automaton stays(10);
    stays.set_rule(rule("345", "2", 4));
    place(stays, {{5, 5}, {4, 4}, {6, 4}, {4, 6}});
    EXPECT_EQ(stays.count_neighbours(5, 5), 3);
    stays.next_generation();
    EXPECT_TRUE(stays.alive(5, 5));
    EXPECT_EQ(stays.state(5, 5), 1);
    EXPECT_FALSE(stays.dying(5, 5));

    Automaton ages(10);
    ages.set_rule(rule("345", "2", 4));
    place(ages, {{5, 5}, {6, 5}});
    const int expected[] = {2, 3, 0};
    // A live cell that fails survival goes to state 2 and is dying. At state 2 its partner, also
    // dying, no longer counts, so it moves to state 3. State 3 reaches count minus one (3), so the
    // cell dies and its state becomes 0.
    for (int s : expected) {
        ages.next_generation();
        EXPECT_EQ(ages.state(5, 5), s);
        EXPECT_EQ(ages.alive(5, 5), s != 0);
        EXPECT_EQ(ages.dying(5, 5), s != 0);
    }
}

// Neighbours of (5, 5) sit at states 2, 3, 0 (hand-painted) and 1. Under a Generations rule only
// the state-1 cell counts.
TEST(Generations, DyingAndHandPaintedCellsAreNotCounted)
{
    Automaton a(10);
    a.set_rule(rule("345", "2", 4));
    a.place_cell(4, 4, 2);
    a.place_cell(6, 4, 3);
    a.set_alive(4, 6, true);  // painted by hand: state 0
    a.place_cell(6, 6, 1);
    EXPECT_EQ(a.count_neighbours(5, 5), 1);
    a.next_generation();
    EXPECT_FALSE(a.alive(5, 5));  // one counted neighbour is no birth under B2

    // Under a Life-like rule every live cell counts, hand-painted ones too.
    a.set_rule(rule("23", "3", 0));
    a.set_alive(4, 4, true);
    a.set_alive(6, 4, true);
    a.set_alive(4, 6, true);
    EXPECT_EQ(a.count_neighbours(5, 5), 4);
}

// Zero neighbours is in the survival list, so the lone cell survives each step without dying,
// keeps state 1 and stays the only live cell.
TEST(Generations, ZeroInTheSurvivalListKeepsAnIsolatedCell)
{
    Automaton a(10);
    a.set_rule(rule("03467", "25", 6));
    a.place_cell(3, 3, 1);
    for (int gen = 0; gen < 5; ++gen)
        EXPECT_EQ(a.next_generation(), 1);
    EXPECT_EQ(a.state(3, 3), 1);
}

// With a count of 4 the last state is 3. A cell there dies even though every neighbour count is in
// the survival list. (5, 6) counts no neighbour because (5, 5) is not at state 1, and it survives
// on the listed 0.
TEST(Generations, LastStateDiesWhateverItsNeighbours)
{
    Automaton a(10);
    a.set_rule(rule("012345678", "3", 4));
    a.place_cell(5, 5, 3);
    a.place_cell(5, 6, 1);
    a.next_generation();
    EXPECT_FALSE(a.alive(5, 5));
    EXPECT_EQ(a.state(5, 5), 0);
    EXPECT_FALSE(a.dying(5, 5));
    EXPECT_TRUE(a.alive(5, 6));  // survives on 0 neighbours
}

// reset_automaton resizes the board, drops the placed cell and puts back the default Rule, whose
// caption is checked as text.
TEST(Board, EmptyBoardHasNoLiveCellAfterAGeneration)
{
    Automaton a(10);
    EXPECT_EQ(a.next_generation(), 0);
    a.place_cell(2, 2, 1);
    a.reset_automaton(12);
    EXPECT_EQ(a.size(), 12);
    EXPECT_EQ(a.live_count(), 0);
    EXPECT_EQ(a.rule(), Rule());
    EXPECT_EQ(a.rule().caption(), " Évolution ! Rule=23/3/0");
}

// The two passes written out cell by cell, as the rule reads, on plain arrays.
struct Reference {
    int n;
    Rule r;
    // One entry per cell, stored at y x n + x. The Next arrays hold the first pass's decisions
    // until the second pass applies them.
    std::vector<int> alive, aliveNext, state, dying, dyingNext;

    // Wraps both coordinates onto the torus, including negative ones: with n = 5, x = -1 gives (-1
    // % 5 + 5) % 5 = 4.
    int at(int x, int y) const { return ((y % n + n) % n) * n + (x % n + n) % n; }
    static bool in(const std::string& digits, int k)
    {
        return digits.find(static_cast<char>('0' + k)) != std::string::npos;
    }
    // Life-like rules count every live neighbour, and Generations rules count only neighbours at
    // state 1. On a 1 x 1 board all eight offsets wrap to the cell itself, so a live cell counts
    // eight.
    int count(int x, int y) const
    {
        int c = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && (r.state_count == 0 || state[at(x + dx, y + dy)] == 1))
                    c += alive[at(x + dx, y + dy)];
        return c;
    }
    // The first pass decides every cell from the current arrays only. The second pass then applies
    // them, so no decision sees a cell that was already updated.
    void step()
    {
        const int c = r.state_count;
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                const int i = at(x, y), k = count(x, y);
                int ok = (alive[i] && in(r.survive_rule, k)) || (!alive[i] && in(r.birth_rule, k));
                // Under Generations a live cell that fails survival is not removed yet while its
                // state is below the count: it stays alive and is marked dying.
                if (c != 0 && alive[i] && !ok && state[i] < c) {
                    ok = 1;
                    dyingNext[i] = 1;
                }
                // At count minus one or above the cell cannot stay or be born. This also covers
                // dead cells, because a cell switched off by hand keeps its state.
                if (c != 0 && state[i] >= c - 1)
                    ok = 0;
                aliveNext[i] = ok;
            }
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                const int i = at(x, y);
                // A Generations cell that lives and is not dying resets to 1. Any other live cell
                // adds one, stopping at kMaxState. A death clears the state and both dying flags,
                // and a cell that stays dead keeps its state.
                if (aliveNext[i])
                    state[i] = c != 0 && !dyingNext[i] ? 1 : std::min(state[i] + 1, automata::kMaxState);
                else if (alive[i])
                    state[i] = dying[i] = dyingNext[i] = 0;
                alive[i] = aliveNext[i];
                dying[i] = dyingNext[i];
            }
    }
};

// Random boards with loaded states, hand-painted cells and cells switched off by hand, on sizes
// down to a single cell (whose neighbours are itself) and across the 64-cell words of the step;
// between generations cells are changed by hand and the rule is switched.
TEST(Board, FastStepMatchesTheCellByCellRule)
{
    const Rule rules[] = {rule("23", "3", 0),      rule("345", "2", 4),  rule("03467", "25", 6),
                          rule("1234", "34", 48), rule("", "1", 0),     rule("012345678", "", 3),
                          rule("2", "2", 2),       rule("5", "35", 1),   rule("23", "36", 0),
                          rule("12345678", "012345678", 0), rule("8", "8", 5), rule("23", "3", -2)};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 9);
    for (int n : {1, 2, 3, 5, 17, 40, 63, 64, 65, 127, 130}) {
        for (std::size_t r = 0; r < std::size(rules); ++r) {
            SCOPED_TRACE("N=" + std::to_string(n) + " rule" + rules[r].caption());
            Automaton fast(n);
            fast.set_rule(rules[r]);
            const std::size_t cells = static_cast<std::size_t>(n * n);
            Reference ref{n, rules[r], std::vector<int>(cells), std::vector<int>(cells), std::vector<int>(cells),
                          std::vector<int>(cells), std::vector<int>(cells)};
            // Mirrors place_cell on the reference: the cell becomes alive at the given state, and
            // states 2 and up are marked dying now and for the next step.
            auto load = [&](int x, int y, int state) {
                fast.place_cell(x, y, state);
                const int i = ref.at(x, y);
                ref.alive[i] = 1;
                ref.state[i] = state;
                if (state >= 2)
                    ref.dying[i] = ref.dyingNext[i] = 1;
            };
            // Mirrors set_alive: only the live flag changes; state and dying flags stay as they
            // were.
            auto paint = [&](int x, int y, bool on) {
                fast.set_alive(x, y, on);
                ref.alive[ref.at(x, y)] = on ? 1 : 0;
            };
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    const int roll = pick(rng);
                    // Rolls 0, 1 and 2 load states 1, 2 and 4, and roll 3 paints a live cell at
                    // state 0. Rolls 4 to 9, six in ten, leave the cell empty.
                    if (roll < 3)
                        load(x, y, roll + 1 + (roll == 2));  // state 1 to 4, dying from 2 on
                    else if (roll == 3)
                        paint(x, y, true);
                }
            // Boards wider than 64 run 6 generations, and the others run 12.
            const int generations = n > 64 ? 6 : 12;
            for (int gen = 0; gen < generations; ++gen) {
                // Cells painted, cells loaded, and the rule switched, each alone between two
                // generations.
                if (gen == 2)
                    for (int k = 0; k < n; ++k)
                        paint(pick(rng) * n / 10, k, pick(rng) < 5);
                if (gen == 3)
                    for (int k = 0; k < n; k += 2)
                        load(k, pick(rng) * n / 10, 1 + pick(rng) % 3);
                if (gen == 4) {
                    // Both sides move to the next rule in the list, and the last rule wraps to the
                    // first.
                    ref.r = rules[(r + 1) % std::size(rules)];
                    fast.set_rule(ref.r);
                }
                int live = 0;
                // The reference is stepped first and its live cells summed. The sum must match
                // both next_generation's return and live_count afterwards.
                ref.step();
                for (int v : ref.alive)
                    live += v;
                ASSERT_EQ(fast.next_generation(), live) << "generation " << gen;
                // Each cell is compared on all four views, and the first mismatch stops the test
                // with its coordinates.
                for (int y = 0; y < n; ++y)
                    for (int x = 0; x < n; ++x) {
                        const int i = ref.at(x, y);
                        ASSERT_EQ(fast.alive(x, y), ref.alive[i] != 0) << x << "," << y;
                        ASSERT_EQ(fast.state(x, y), ref.state[i]) << x << "," << y;
                        ASSERT_EQ(fast.dying(x, y), ref.dying[i] != 0) << x << "," << y;
                        ASSERT_EQ(fast.dying_next(x, y), ref.dyingNext[i] != 0) << x << "," << y;
                    }
                ASSERT_EQ(fast.live_count(), live);
            }
        }
    }
}

}  // namespace
