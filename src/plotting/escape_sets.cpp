/*
 * Fills a colour buffer for a Julia or Mandelbrot picture row by row, possibly on several threads
 * through parallel_rows. Each cell holds either a packed colour or one of two markers, and colour
 * resolves the markers in a single pass in row order. compute, or compute_row for every row, must
 * run before colour, which only reads the stored cells. The escape step and the final |z|^2 from
 * iterate choose the hue band and its levels.
 */
#include "plotting/escape_sets.h"

#include <algorithm>
#include <cmath>

#include "plotting/fractal_colours.h"
#include "plotting/parallel_rows.h"

namespace plotting {

namespace {

constexpr std::uint32_t kPrevious = 0xFFFFFFFFu;  // the cell takes the previous colour
constexpr std::uint32_t kFailed = 0xFFFFFFFEu;    // the colour could not be made: black

// Iterates from z until |z|^2 > 4 (the step then) or `limit` steps (0 then).
int iterate(Complex z, Complex c, int limit, double* last)
{
    // Set before the loop so that a zero limit still reports the starting |z|^2.
    double n2 = z.re * z.re + z.im * z.im;
    for (int m = 1; m <= limit; ++m) {
        // The new real part goes into a temporary because the update of z.im still needs the old
        // z.re.
        const double re = z.re * z.re - z.im * z.im + c.re;
        z.im = 2 * z.re * z.im + c.im;
        z.re = re;
        n2 = z.re * z.re + z.im * z.im;
        if (n2 > 4) {
            if (last)
                *last = n2;
            return m;
        }
    }
    if (last)
        *last = n2;
    return 0;
}

}  // namespace

Complex julia_aleatoire(std::mt19937& rng, double height)
{
    Complex c;
    c.im = unit_random(rng) - 0.5;
    const bool upwards = unit_random(rng) - 0.5 < 0;
    const double h2 = height / 2;
    // Scans rows 1..floor(height). With a height below 1 the loop never runs and c.re stays 0.
    const int last = static_cast<int>(std::floor(height));
    for (int k = 1; k <= last; ++k) {
        const int m = upwards ? k : last - k + 1;
        // Example: height 100 gives h2 = 50, so m = 1 maps to re = -1.96 and m = 100 maps to re =
        // 2. The guard keeps a zero h2 from being used as a divisor.
        c.re = h2 != 0 ? 2 * (m - h2) / h2 : 0;
        if (iterate({0, 0}, c, 20, nullptr) == 0)
            return c;
    }
    return c;
}

// Sizes are clamped to 0..1000 and the limit is kept at least 1. The buffer takes floor(height)
// rows and floor(width) columns.
EscapeImage::EscapeImage(EscapeKind kind, double width, double height, int limit, Complex c)
    : m_kind(kind), m_width(std::clamp(width, 0.0, 1000.0)), m_height(std::clamp(height, 0.0, 1000.0)),
      m_limit(std::max(limit, 1)), m_c(c),
      m_buffer(static_cast<int>(std::floor(m_height)), static_cast<int>(std::floor(m_width)))
{
}

int EscapeImage::escape(int r, int k, double* last) const
{
    const double w2 = m_width / 2, h2 = m_height / 2;
    if (m_kind == EscapeKind::Julia)
        return iterate({2 * (k - w2) / w2, 2 * (r - h2) / h2}, m_c, m_limit, last);
    // For the Mandelbrot set the row sets the real part of c, shifted by -1, and the column sets
    // the imaginary part, scaled by 1.5.
    return iterate({0, 0}, {2 * (r - h2) / h2 - 1, 1.5 * (k - w2) / w2}, m_limit, last);
}

void EscapeImage::compute_row(int r)
{
    if (r < 1 || r > m_buffer.rows)
        return;
    for (int k = 1; k <= m_buffer.columns; ++k) {
        double n2 = 0;
        const int m = escape(r, k, &n2);
        // Example with limit 100: a point escaping at step 50 gets t = 3 on levels 0..128; a point
        // that never escapes with a last |z|^2 of 2 gets t = 3 on levels 200..255. An empty ramp
        // leaves the kPrevious marker.
        const auto rgb = m > 0 ? hue_ramp(6.0 * m / m_limit, 0, 128) : hue_ramp(6 * n2 / 4, 200, 255);
        std::uint32_t cell = kPrevious;
        if (rgb)
            cell = to_colour(*rgb).value_or(kFailed);
        m_buffer.at(r, k) = cell;
    }
}

bool EscapeImage::compute(int threads, const std::atomic<bool>& stop, std::atomic<int>& done)
{
    // parallel_rows hands out zero-based indices, while compute_row expects rows 1..rows().
    return parallel_rows(m_buffer.rows, threads, stop, done, [this](int k) { compute_row(k + 1); });
}

ColourBuffer EscapeImage::colour() const
{
    ColourBuffer out(m_buffer.rows, m_buffer.columns);
    // Starts at 0, so a kPrevious marker met before any real colour comes out black.
    std::uint32_t previous = 0;
    for (int r = 1; r <= m_buffer.rows; ++r)
        for (int k = 1; k <= m_buffer.columns; ++k) {
            const std::uint32_t cell = m_buffer.at(r, k);
            if (cell == kPrevious)
                out.at(r, k) = previous;
            else if (cell == kFailed)
                out.at(r, k) = 0;
            else
                out.at(r, k) = previous = cell;
        }
    return out;
}

}  // namespace plotting
