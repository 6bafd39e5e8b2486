// Life-like and Generations cellular automaton on a square torus of N x N cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/colours.h"

namespace automata {

// States, ages and state counts stop at this value instead of overflowing.
inline constexpr int kMaxState = 32767;

// A rule S/B/C: neighbour counts for survival and for birth (digits 0-8), and the number of
// states C (0 for a Life-like rule, 3 or more for a Generations rule).
struct Rule {
    std::string survive_rule = "23";
    std::string birth_rule = "3";
    int state_count = 0;

    // " Évolution ! Rule=S/B/C", the viewer windows' caption.
    std::string caption() const;
    bool operator==(const Rule&) const = default;
};

// The colour of a live cell: red 255, blue 0, green Int(state x 255 / C) when C > 0, else
// Int(255 / (state + 1)); a green above 255 counts as 255.
platform::VbColour cell_color(int state, int state_count);

// The colour the user paints a cell with, and a new cell of a Life-like rule.
inline constexpr platform::VbColour kNewCellColour = platform::vbRgb(255, 127, 0);

// The board and its planes. A cell is (x, y), x its column from the left and y its row from
// the top, each 0 to N - 1; the column after N - 1 is 0, and the same for rows.
class Automaton {
public:
    explicit Automaton(int n = 100);

    int size() const { return m_n; }
    int board_last_row() const { return m_n - 1; }
    int board_last_col() const { return m_n - 1; }

    // Sets the side N (at least 1) and empties every cell.
    void clear_board(int n);
    // clear_board, then the rule 23/3/0.
    void reset_automaton(int n);

    const Rule& rule() const { return m_rule; }
    void set_rule(const Rule& rule);

    // Live neighbours of (x, y); under a Generations rule only neighbours in state 1 count.
    int count_neighbours(int x, int y) const;

    // One synchronous generation; returns the number of live cells after it.
    int next_generation();

    // Planes of one cell (x and y taken modulo N).
    bool alive(int x, int y) const;
    int state(int x, int y) const;
    bool dying(int x, int y) const;
    bool dying_next(int x, int y) const;

    // A cell placed by the pattern reader: live, in `state` (saturated), and dying from state 2 on.
    void place_cell(int x, int y, int state);
    // Hand painting: only the live flag changes.
    void set_alive(int x, int y, bool on);

    // What a cell shows: cell_color(state) when live (a live cell still in state 0, painted by
    // hand, shows kNewCellColour), `dead` when empty.
    platform::VbColour shown_colour(int x, int y, platform::VbColour dead) const;

    int live_count() const;

private:
    std::size_t index(int x, int y) const;
    static bool bitAt(const std::vector<std::uint64_t>& plane, std::size_t word, int bit);
    std::size_t wordOf(std::size_t cell, int& bit) const;
    bool cleared(std::size_t cell) const;
    void buildBits();
    void enterLazy();
    void materialize();
    void countAndDecide();
    int commitLife();
    int commitGenerations();

    int m_n = 0;
    Rule m_rule;
    std::uint16_t m_surviveMask = 0;  // bit k: a live cell with k neighbours stays
    std::uint16_t m_birthMask = 0;    // bit k: an empty cell with k neighbours comes alive

    // Planes, row by row (index y * N + x). While m_lazy (Life-like rules, between generations)
    // the live cells are m_liveBits, a live cell's state is min(m_gen - m_stamp, kMaxState), and
    // a cell of m_cleared (it died since) has its dying flags off and, when empty, state 0;
    // m_alive is then out of date, and so are the other planes where those say otherwise.
    std::vector<std::uint8_t> m_alive;
    std::vector<std::int16_t> m_state;
    std::vector<std::uint8_t> m_dying;
    std::vector<std::uint8_t> m_dyingNext;
    bool m_lazy = false;
    std::int32_t m_gen = 0;
    std::vector<std::int32_t> m_stamp;
    std::vector<std::uint64_t> m_cleared;  // as m_liveBits

    // The same board 64 cells to a word (bit x % 64 of word x / 64 of a row; the bits past N
    // are 0): live cells, and the cells that neighbours count (state 1 under a Generations rule).
    // Kept from one generation to the next; any other change of the planes drops them.
    int m_words = 0;  // per row
    bool m_bitsValid = false;
    std::vector<std::uint64_t> m_liveBits;
    std::vector<std::uint64_t> m_voteBits;
    // Working words of one generation: per row, the sums of three votes along the row (bits 0
    // and 1) and of the two side votes; then the cells the rule keeps or makes alive.
    std::vector<std::uint64_t> m_three0, m_three1, m_two0, m_two1;
    std::vector<std::uint64_t> m_survives, m_born;
};

}  // namespace automata
