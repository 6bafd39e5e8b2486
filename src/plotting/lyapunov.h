// Markus-Lyapunov pictures: the exponent of the logistic map x <- r x (1 - x) whose parameter
// r follows a periodic word of the letters "a" and "b", over a rectangle of (a, b) values.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace plotting {

// A number drawn evenly from [0, 1).
double unit_random(std::mt19937& rng);

// Iteration counts from the slider "Max Itérations x 10" (5..200): warm-up Nw = Int(10v / 3),
// total N = 10v.
struct Iterations {
    int warmup = 66;
    int total = 200;
};
Iterations lyapunov_iterations(int slider);

// The parameter of iteration i (1..2000): 1 for "a", 2 for any other letter; iteration i
// reads the letter at position (i mod L) + 1 of the word, so "ab" starts with b. Index 0 is
// unused; an empty word gives a table of zeros (every iteration then uses b).
using SequenceTable = std::array<std::int16_t, 2001>;
SequenceTable sequence_table(std::string_view word);

// A random word of Int(span·rnd + 2) letters, each "a" when rnd <= 0.5, drawn again until it
// holds both letters: span 20 for the picture's random parameters, 10 for the double-click.
std::string random_word(std::mt19937& rng, int span);

struct LyapunovRanges {
    float a_min = 0, a_max = 0, b_min = 0, b_max = 0;
};
// a_max = 3.5 + 0.5 rnd, a_min = 3 + 0.5 rnd drawn again while a_min >= a_max; b the same.
LyapunovRanges random_ranges(std::mt19937& rng);

// The sum of ln(r |1 - 2x|) over iterations warm_end .. sum_end - 1 of the orbit from x = 0.5,
// iterations 1 .. warm_end - 1 being the warm-up; x in single (float) or double precision, the
// new x taken in each logarithm. A step whose x is not finite keeps the old x; a logarithm of 0
// (or of a value that is not finite) adds nothing. In single precision the sum is formed as
// the logarithm of the running product, kept in range by moving its binary exponent aside.
template <class X>
double lyapunov_log_sum(float a, float b, const SequenceTable& table, int warm_end, int sum_end);

// The exponent of the picture's main pass: x single precision, iterations 1 .. Nw - 1 of
// warm-up, Nw .. N - 1 summed, lambda = sum x (1 / 1.442695) / N in single precision. Not clipped.
float lyapunov_exponent(float a, float b, const SequenceTable& table, Iterations it);
// The same with x in double precision (the 3-D view's grid).
float lyapunov_exponent_double(float a, float b, const SequenceTable& table, Iterations it);
// The pre-pass's exponent: double precision, iterations 1 .. Nw of warm-up, Nw + 1 .. N summed,
// lambda = sum / N (no ln 2 factor). Not clipped.
double lyapunov_prepass_exponent(double a, double b, const SequenceTable& table, Iterations it);

// A picture's cells, both indices from 0 (first the row, then the column), 0 being black.
struct ColourBuffer {
    int rows = 0, columns = 0;  // highest indices
    std::vector<std::uint32_t> cells;

    ColourBuffer() = default;
    ColourBuffer(int r, int c) : rows(r), columns(c), cells(static_cast<std::size_t>(r + 1) * (c + 1), 0) {}
    std::uint32_t& at(int r, int c) { return cells[static_cast<std::size_t>(r) * (columns + 1) + c]; }
    std::uint32_t at(int r, int c) const { return cells[static_cast<std::size_t>(r) * (columns + 1) + c]; }
};

// The picture's pixels (pixel_width x pixel_height, row by row from the top, `back` where
// nothing lands): cell (r, c) for r = 1 .. Int(H), c = 1 .. Int(W) is set at (c, H - r + 1),
// so row 1 is at the bottom; cells outside the pixels are left out.
std::vector<std::uint32_t> place_cells(const ColourBuffer& buffer, double width, double height, int pixel_width,
                                       int pixel_height, std::uint32_t back);

struct LyapunovSetup {
    double width = 0, height = 0;  // the picture's size W x H, at most 1000 x 1000
    LyapunovRanges ranges;
    std::string word;
    Iterations it;
    int scheme = 0;  // C1..C4 as 0..3
};

// One Lyapunov picture: the exponents of the main pass (rows r = 1, 2, ... while r < H, columns
// likewise, a growing upwards by (a_max - a_min) / H per row and b to the right by
// (b_max - b_min) / W per column, in single precision), computed row by row in any order, then
// coloured in the pixels' order from the pre-pass's extremes.
class LyapunovImage {
public:
    explicit LyapunovImage(LyapunovSetup setup);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    const LyapunovSetup& setup() const { return m_setup; }

    // The pre-pass's extremes (lmin <= 0 <= lmax) over the coarse grid of step Int(H / 10)
    // (1 on a picture less than 10 high); exponents beyond +-2 count as 0.
    std::pair<double, double> prepass() const;

    // Computes row r (1 .. rows()); rows are independent of each other.
    void compute_row(int r);
    // Every row on `threads` threads; false when `stop` ended it. `done` counts the rows.
    bool compute(int threads, const std::atomic<bool>& stop, std::atomic<int>& done);

    // The exponent of cell (r, c), clipped: beyond +-2 it is 0.
    float exponent(int r, int c) const
    {
        return m_lambda[static_cast<std::size_t>(r - 1) * m_columns + (c - 1)];
    }
    float row_parameter(int r) const { return m_a[static_cast<std::size_t>(r)]; }
    float column_parameter(int c) const { return m_b[static_cast<std::size_t>(c)]; }

    // The colour buffer: cells (1..rows(), 1..columns()) coloured in row order, each exponent
    // widening the running extremes before its colour; the rest black.
    ColourBuffer colour() const;

private:
    LyapunovSetup m_setup;
    SequenceTable m_table;
    int m_rows = 0, m_columns = 0;
    std::vector<float> m_a, m_b;  // a of each row, b of each column (index 0 unused)
    std::vector<float> m_lambda;
};

// Zoom by drag on a finished picture of ranges `image` and present size W x H: the (a, b) under
// the picture point (x, y), a falling downwards and b growing to the right.
struct ZoomPoint {
    float a = 0, b = 0;
};
// The zoom works once a picture was completed: the sum of its four range values is not 0.
bool zoom_ready(const LyapunovRanges& image);
ZoomPoint zoom_point(const LyapunovRanges& image, double x, double y, double width, double height);
// The rectangle between press and release, each range in min/max order.
LyapunovRanges zoom_rectangle(ZoomPoint press, ZoomPoint release);

}  // namespace plotting
