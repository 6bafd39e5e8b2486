/*
 * Runs the 10 x 10 red-cell puzzle: neighbour counts, one generation under a RubiRule, the Rubivel
 * board with its start memory, random starts and the "oth.dat" text. Hand changes go through
 * Rubivel::click, which keeps the ten-red cap and copies the board into m_start. random_start is
 * built from clicks, so the cap holds there too. generation moves only m_board, so m_start still
 * holds the last clicked or loaded start.
 */
#include "automata/rubivel.h"

#include <algorithm>
#include <charconv>

#include "platform/text_util.h"
#include "platform/textfile.h"

namespace automata {

// Cells off the board add nothing (no wrap), and the cell itself is skipped. Index 0 is row 0,
// column 0, so only cells 1, 10 and 11 are read.
int red_neighbours(const RubiBoard& board, int index)
{
    const int row = index / kRubiSide, col = index % kRubiSide;
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int r = row + dy, c = col + dx;
            if ((dy || dx) && r >= 0 && r < kRubiSide && c >= 0 && c < kRubiSide)
                n += board[static_cast<std::size_t>(r * kRubiSide + c)];
        }
    return n;
}

int red_count(const RubiBoard& board)
{
    return static_cast<int>(std::count(board.begin(), board.end(), std::uint8_t{1}));
}

RubiBoard rubi_generation(const RubiBoard& board, const RubiRule& rule)
{
    // Starts as a copy, so a cell that meets neither count keeps its state.
    RubiBoard next = board;
    for (int k = 0; k < kRubiCells; ++k) {
        const int n = red_neighbours(board, k);
        const auto i = static_cast<std::size_t>(k);
        // Both tests read `board`, never `next`, so a birth cannot feed a neighbour's count in the
        // same generation. Under the standard rule, a white cell with exactly 2 red neighbours
        // turns red and a red cell with exactly 3 turns white.
        if (board[i] == 0 && (rule.birthAtLeast ? n >= rule.birth : n == rule.birth))
            next[i] = 1;
        else if (board[i] == 1 && (rule.deathAtLeast ? n >= rule.death : n == rule.death))
            next[i] = 0;
    }
    return next;
}

bool Rubivel::click(int k)
{
    const auto i = static_cast<std::size_t>(k);
    m_board[i] ^= 1;
    // Only a white cell turned red can pass the cap: at 10 red, it makes 11, and resetting it
    // brings the count back to 10.
    const bool refused = red_count(m_board) > kRubiMaxStart;
    if (refused)
        m_board[i] = 0;
    m_start = m_board;
    return !refused;
}

int Rubivel::generation(const RubiRule& rule)
{
    m_board = rubi_generation(m_board, rule);
    return red_count(m_board);
}

void Rubivel::load_start(const RubiBoard& start)
{
    m_start = start;
    m_board = start;
}

bool Rubivel::random_start(std::mt19937& rng, bool symmetric, int budget, bool endOnRefusal)
{
    std::uniform_int_distribution<int> cell(0, kRubiCells - 1);
    bool accepted = true;
    int total = 0;
    while (total < budget) {
        const int k = cell(rng);
        // The mirror of k is 99 - k. It never equals k, because 99 is odd.
        for (int c : {k, kRubiCells - 1 - k}) {
            if (!click(c)) {
                accepted = false;
                if (endOnRefusal)
                    return false;
            }
            if (!symmetric)
                break;
        }
        // The count after each draw is added, not the number of cells drawn.
        total += red_count(m_board);
    }
    return accepted;
}

std::string oth_text(const RubiBoard& start)
{
    std::string text;
    text.reserve(5 * kRubiCells);
    for (std::uint8_t v : start)
        text += v ? " 1 \r\n" : " 0 \r\n";
    return text;
}

bool write_oth(const std::filesystem::path& path, const RubiBoard& start)
{
    return platform::writeFileAtomic(path, oth_text(start));
}

std::optional<RubiBoard> read_oth(const std::filesystem::path& path)
{
    const auto lines = platform::readTextLines(path);
    if (!lines)
        return std::nullopt;
    RubiBoard start{};
    // Lines past the hundredth are ignored. Cells with no line stay white from the zeroed board.
    for (std::size_t k = 0; k < start.size() && k < lines->size(); ++k) {
        const std::string t = platform::trimSpaces((*lines)[k]);
        long value = 0;
        const char* end = t.data() + t.size();
        // The offset skips one leading '+', because from_chars does not accept it.
        const auto [p, ec] = std::from_chars(t.data() + (!t.empty() && t[0] == '+'), end, value);
        // Red only when the whole trimmed line parses as a nonzero integer. "1" and "-3" give red.
        // "1.0", an empty line and an out-of-range number give white.
        start[k] = ec == std::errc() && p == end && value != 0 ? 1 : 0;
    }
    return start;
}

}  // namespace automata
