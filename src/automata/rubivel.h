// The red-cell puzzle on a 10 x 10 board without wrap: a white cell turns red when it touches
// a given number of red cells, a red cell turns white when it touches another given number.
// The best start is kept in "oth.dat": 100 lines " 1 " (red) or " 0 " (white), CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace automata {

inline constexpr int kRubiSide = 10;
inline constexpr int kRubiCells = kRubiSide * kRubiSide;
inline constexpr int kRubiMaxStart = 10;  // red cells a start may hold

// Cell index row * 10 + column, row 0 at the top; 1 red, 0 white.
using RubiBoard = std::array<std::uint8_t, kRubiCells>;

struct RubiRule {
    double birth = 2;           // red neighbours that turn a white cell red
    double death = 3;           // red neighbours that turn a red cell white
    bool birthAtLeast = false;  // the count is a minimum
    bool deathAtLeast = false;

    // 2 and 3, both exact: the only rule under which records count.
    bool standard() const { return birth == 2 && death == 3 && !birthAtLeast && !deathAtLeast; }
};

// Red cells among the neighbours on the board (3 at a corner, 5 on an edge, 8 inside).
int red_neighbours(const RubiBoard& board, int index);
int red_count(const RubiBoard& board);

// One synchronous generation: births and deaths are both decided on the board as it was.
RubiBoard rubi_generation(const RubiBoard& board, const RubiRule& rule);

// The puzzle's board and start memory.
class Rubivel {
public:
    const RubiBoard& board() const { return m_board; }
    const RubiBoard& start_cells() const { return m_start; }

    // Toggles cell k and copies the board into the start memory. A click that leaves more than
    // ten red cells is refused: cell k ends white (also in the start memory); false then.
    bool click(int k);
    // Every cell white; the start memory stays.
    void clear() { m_board.fill(0); }
    // One generation; the red count after it.
    int generation(const RubiRule& rule);
    // "Meilleur": the start memory and the board both become `start`.
    void load_start(const RubiBoard& start);

    // A random start on the current board: draws a cell (and its mirror 99 - k when
    // `symmetric`) and clicks it, adding the red count after each draw to a total, until the
    // total reaches `budget`. A refused click ends the draws when `endOnRefusal`; false when
    // a click was refused.
    bool random_start(std::mt19937& rng, bool symmetric, int budget, bool endOnRefusal);

private:
    RubiBoard m_board{};
    RubiBoard m_start{};
};

// The largest search budget that never asks for an eleventh red cell: 1 + 2 + ... + 10
// draws of single cells, 2 + 4 + ... + 10 of mirrored pairs.
inline constexpr int kRubiBudgetMax = 55;
inline constexpr int kRubiBudgetMaxSymmetric = 30;

// The text of "oth.dat" for a start: 500 bytes.
std::string oth_text(const RubiBoard& start);
// Written through a temporary file; false when it fails (the old file stays).
bool write_oth(const std::filesystem::path& path, const RubiBoard& start);
// Line k gives cell k - 1: red when it reads as a nonzero integer; a missing line or one that
// is not an integer gives white. Empty when the file cannot be read.
std::optional<RubiBoard> read_oth(const std::filesystem::path& path);

}  // namespace automata
