// Julia and Mandelbrot sets: each pixel iterates z <- z^2 + c until |z|^2 > 4 or n steps,
// coloured by the hue ramp (escaping points by their step, the others by their last |z|^2).
#pragma once

#include <atomic>
#include <cstdint>
#include <random>

#include "plotting/lyapunov.h"

namespace plotting {

struct Complex {
    double re = 0, im = 0;
};

// The random Julia parameter: im = rnd - 0.5; a second draw picks the direction of a scan of
// the picture's height, m = 1 .. H or H .. 1, re = 2 (m - H/2) / (H/2); the first re whose
// orbit from z = 0 keeps |z|^2 <= 4 for 20 steps is taken (the last one tried when none does).
Complex julia_aleatoire(std::mt19937& rng, double height);

// Which set a picture shows.
enum class EscapeKind { Julia, Mandelbrot };

// One Julia or Mandelbrot picture of W x H, rows r = 1 .. Int(H), columns k = 1 .. Int(W):
// Julia z0 = 2 (k - W/2) / (W/2) + i 2 (r - H/2) / (H/2) with the parameter c; Mandelbrot
// z0 = 0, c = 2 (r - H/2) / (H/2) - 1 + i 1.5 (k - W/2) / (W/2) (the real part grows upwards).
class EscapeImage {
public:
    EscapeImage(EscapeKind kind, double width, double height, int limit, Complex c = {});

    int rows() const { return m_buffer.rows; }
    int columns() const { return m_buffer.columns; }

    // The step at which the point of cell (r, k) escapes, or 0 when it never does within the
    // limit; `last` gets its final |z|^2.
    int escape(int r, int k, double* last = nullptr) const;

    void compute_row(int r);  // 1 .. rows()
    bool compute(int threads, const std::atomic<bool>& stop, std::atomic<int>& done);

    // The colour buffer: escaping points t = 6m / n with lo 0, hi 128; the others
    // t = 6 |z|^2 / 4 with lo 200, hi 255; a band outside 0..5 takes the previous colour in
    // row order.
    ColourBuffer colour() const;

private:
    EscapeKind m_kind;
    double m_width, m_height;
    int m_limit;
    Complex m_c;
    ColourBuffer m_buffer;  // per cell its colour, or kPrevious
};

}  // namespace plotting
