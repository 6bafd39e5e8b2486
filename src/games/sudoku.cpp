#include "games/sudoku.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "platform/numtext.h"

namespace games {

namespace {

// The solved grid every puzzle starts from, one string per column, read from the top.
constexpr std::string_view kBaseColumns[9] = {"468751293", "719243865", "325698147", "592817634", "146329578",
                                              "873465921", "251934786", "684572319", "937186452"};

// Given masks of 21 givens: character p (0-based) stands for column p / 9 and row p % 9.
constexpr std::string_view kMasks[4] = {
    "001000010100001000000110001"
    "100011000000100010001000100"
    "000010100001000001011100000",
    "000011001010100000001010100"
    "011100000000010100000000001"
    "001000010100000010010100001",
    "100000000100001010010100001"
    "000001010010100000001000100"
    "001100001000000110010001010",
    "010010001000100000010001100"
    "001001011100000001000110000"
    "000000000010001100100010001",
};

// Int(Rnd * n), kept below n whatever the draw.
int pick(const platform::UniformDraw& rnd, int n)
{
    const int v = static_cast<int>(std::floor(static_cast<double>(rnd()) * n));
    return std::clamp(v, 0, n - 1);
}

int cellOf(int column, int row) { return 9 * row + column; }

// Swaps two whole columns (asColumns) or rows, 0-based, in the solution and the givens alike.
void swapLines(SudokuPuzzle& p, int a, int b, bool asColumns)
{
    for (int i = 0; i < 9; ++i) {
        const int ka = asColumns ? cellOf(a, i) : cellOf(i, a);
        const int kb = asColumns ? cellOf(b, i) : cellOf(i, b);
        std::swap(p.solution[ka], p.solution[kb]);
        std::swap(p.given[ka], p.given[kb]);
    }
}

bool unitsHoldEachDigitOnce(const SudokuDigits& cells)
{
    for (int unit = 0; unit < 27; ++unit) {
        unsigned seen = 0;
        for (int i = 0; i < 9; ++i) {
            int k;
            if (unit < 9)
                k = cellOf(i, unit);  // row
            else if (unit < 18)
                k = cellOf(unit - 9, i);  // column
            else {
                const int box = unit - 18;
                k = cellOf(3 * (box % 3) + i % 3, 3 * (box / 3) + i / 3);
            }
            seen |= 1u << cells[k];
        }
        if (seen != 0x3FEu)  // bits 1 to 9
            return false;
    }
    return true;
}

// Counts completions by trying, in the empty cell with the fewest digits left, each of them.
class SolutionCounter {
public:
    explicit SolutionCounter(int limit) : m_limit(limit) {}

    // False when two digits of a unit clash.
    bool place(int k, int d)
    {
        const unsigned bit = 1u << d;
        const int r = k / 9, c = k % 9, b = 3 * (r / 3) + c / 3;
        if ((m_rows[r] | m_columns[c] | m_boxes[b]) & bit)
            return false;
        m_rows[r] |= bit;
        m_columns[c] |= bit;
        m_boxes[b] |= bit;
        m_cells[k] = d;
        return true;
    }

    int count()
    {
        search();
        return m_found;
    }

    // The first two completions found, when there were that many.
    const std::array<SudokuDigits, 2>& firstTwo() const { return m_firstTwo; }

private:
    unsigned freeDigits(int k) const
    {
        const int r = k / 9, c = k % 9;
        return ~(m_rows[r] | m_columns[c] | m_boxes[3 * (r / 3) + c / 3]) & 0x3FEu;
    }

    void search()
    {
        int best = -1, fewest = 10;
        for (int k = 0; k < kSudokuCells && fewest > 1; ++k) {
            if (m_cells[k])
                continue;
            const int n = std::popcount(freeDigits(k));
            if (n == 0)
                return;
            if (n < fewest) {
                fewest = n;
                best = k;
            }
        }
        if (best < 0) {
            if (m_found < 2)
                m_firstTwo[static_cast<std::size_t>(m_found)] = m_cells;
            ++m_found;
            return;
        }
        const int r = best / 9, c = best % 9, b = 3 * (r / 3) + c / 3;
        for (unsigned left = freeDigits(best); left && m_found < m_limit; left &= left - 1) {
            const unsigned bit = left & -left;
            m_rows[r] |= bit;
            m_columns[c] |= bit;
            m_boxes[b] |= bit;
            m_cells[best] = std::countr_zero(bit);
            search();
            m_rows[r] &= ~bit;
            m_columns[c] &= ~bit;
            m_boxes[b] &= ~bit;
        }
        m_cells[best] = 0;
    }

    int m_limit;
    int m_found = 0;
    SudokuDigits m_cells{};
    std::array<SudokuDigits, 2> m_firstTwo{};
    unsigned m_rows[9] = {}, m_columns[9] = {}, m_boxes[9] = {};
};

}  // namespace

int sudoku_solutions(const SudokuDigits& cells, int limit)
{
    if (limit <= 0)
        return 0;
    SolutionCounter counter(limit);
    for (int k = 0; k < kSudokuCells; ++k)
        if (cells[k] >= 1 && cells[k] <= 9 && !counter.place(k, cells[k]))
            return 0;
    return counter.count();
}

int sudoku_extra_givens(int level)
{
    switch (level) {
    case 1: return 13;
    case 2: return 9;
    case 3: return 5;
    default: return 0;
    }
}

SudokuPuzzle make_sudoku(int level, const platform::UniformDraw& rnd)
{
    SudokuPuzzle p;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            p.solution[cellOf(c, r)] = kBaseColumns[c][r] - '0';

    std::string mask(kMasks[pick(rnd, 4)]);
    for (int extra = sudoku_extra_givens(level); extra > 0; --extra) {
        int s = pick(rnd, kSudokuCells);
        while (mask[s] != '0')
            s = (s + 1) % kSudokuCells;
        mask[s] = '1';
    }
    for (int q = 0; q < kSudokuCells; ++q)
        p.given[cellOf(q / 9, q % 9)] = mask[q] == '1';

    // Two whole bands or stacks.
    for (int n = 0; n < 10; ++n) {
        const int b = pick(rnd, 3);
        const int a = (b + 1 + pick(rnd, 2)) % 3;
        const bool asColumns = pick(rnd, 2) == 0;
        for (int j = 0; j < 3; ++j)
            swapLines(p, j + 3 * b, j + 3 * a, asColumns);
    }
    // Two lines of one band or stack (1-based b as drawn).
    for (int n = 0; n < 20; ++n) {
        const int b = 1 + pick(rnd, 9);
        int a;
        if (b % 3 == 0)
            a = b - 1 - pick(rnd, 2);
        else if (b % 3 == 1)
            a = b + 1 + pick(rnd, 2);
        else
            a = b - 1 + 2 * pick(rnd, 2);
        swapLines(p, b - 1, a - 1, pick(rnd, 2) == 0);
    }
    // Relabelling: map(n) is drawn from the digits left, n = 9 down to 1.
    std::string left = "123456789";
    int map[10] = {};
    for (int n = 9; n >= 1; --n) {
        const int q = pick(rnd, n);
        map[n] = left[q] - '0';
        left.erase(static_cast<std::size_t>(q), 1);
    }
    for (int& d : p.solution)
        d = map[d];

    // Swaps and relabelling keep the number of solutions, so givens are added back last.
    sudoku_add_givens(p, rnd);
    return p;
}

void sudoku_add_givens(SudokuPuzzle& p, const platform::UniformDraw& rnd)
{
    SudokuDigits clues{};
    for (int k = 0; k < kSudokuCells; ++k)
        clues[k] = p.given[k] ? p.solution[k] : 0;
    for (;;) {
        SolutionCounter counter(2);
        for (int k = 0; k < kSudokuCells; ++k)
            if (clues[k])
                counter.place(k, clues[k]);
        if (counter.count() < 2)
            return;
        // A cell where two solutions differ: its digit rules out at least one of them.
        const auto& [a, b] = counter.firstTwo();
        std::vector<int> split;
        for (int k = 0; k < kSudokuCells; ++k)
            if (a[k] != b[k])
                split.push_back(k);
        const int k = split[static_cast<std::size_t>(pick(rnd, static_cast<int>(split.size())))];
        p.given[k] = true;
        clues[k] = p.solution[k];
    }
}

std::optional<int> sudoku_entry(std::string_view text)
{
    // A typed cell is read whole: one digit from 1 to 9, blanks around it.
    const auto v = platform::readNumber(text);
    if (!v || !(*v >= 1 && *v <= 9) || *v != std::floor(*v))
        return std::nullopt;
    return static_cast<int>(*v);
}

std::vector<int> sudoku_candidates(const SudokuDigits& cells, int k)
{
    const int row = k / 9, column = k % 9;
    const int top = 3 * (row / 3), left = 3 * (column / 3);
    bool used[10] = {};
    const auto take = [&](int other) {
        if (other != k && cells[other] >= 1 && cells[other] <= 9)
            used[cells[other]] = true;
    };
    for (int i = 0; i < 9; ++i) {
        take(cellOf(i, row));
        take(cellOf(column, i));
        take(cellOf(left + i % 3, top + i / 3));
    }
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d)
        if (!used[d])
            out.push_back(d);
    return out;
}

bool sudoku_complete(const SudokuDigits& cells)
{
    for (int d : cells)
        if (d < 1 || d > 9)
            return false;
    return unitsHoldEachDigitOnce(cells);
}

bool sudoku_solved(const SudokuDigits& cells, const SudokuPuzzle& puzzle)
{
    for (int k = 0; k < kSudokuCells; ++k)
        if (puzzle.given[k] && cells[k] != puzzle.solution[k])
            return false;
    return sudoku_complete(cells);
}

}  // namespace games
