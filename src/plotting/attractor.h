// Strange attractors of random quadratic maps of the plane: a search for a coefficient set
// whose orbit stays bounded, keeps moving and stretches (a positive Lyapunov sum), then the
// orbit drawn point by point in a frame that grows with it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace plotting {

// One point of the drawing: where it lands in a W x H picture (y downwards) and its colour.
struct AttractorPoint {
    double x = 0, y = 0;
    std::uint32_t colour = 0;
};

class Attractor {
public:
    static constexpr int kSearchSteps = 1000;

    // The map's coefficients (only 1..6 and 251..256 are read at order 2).
    std::array<double, 505> coef{};
    int ordre = 2;

    // x' = sum of coef(1 + t) x^i y^j over the terms i = 0..ordre, j = ordre - i .. 0 in this
    // order (t the term's number); y' the same from coef(251). 0^0 counts as 1; a term that is
    // not finite is left out.
    double polx(double x, double y) const { return poly_from(0, x, y); }
    double poly(double x, double y) const { return poly_from(250, x, y); }

    // A fresh random set: coef(k) = 2.5 rnd - 1.25 for k = 0..504; the orbit, offset,
    // Lyapunov sum, step count and bounds restart.
    void new_set(std::mt19937& rng);
    // The same restart with the present coefficients (a set given by hand).
    void restart();

    // One search step; true when the set is dropped: |x2| + |y2| > 1e6, the orbit standing
    // still (|x - x2| + |y - y2| < 1e-6), or after 100 steps a Lyapunov sum below 0.005 per
    // step, or a test that cannot be evaluated.
    bool search_step();

    // Searches until a set survives 1000 steps (a set dropped at its 1000th step is not kept),
    // drawing new sets as needed, for at most `budget` steps. True when found.
    bool search(std::mt19937& rng, long budget);

    // One drawing step in a W x H picture, out of `nmax`: the point before it moves, placed in
    // the present bounds widened by a tenth on each side, coloured ((x - XL) k, (y - YL) k, k)
    // with k = 255 - 255 N / nmax. Empty when a channel is beyond the 16-bit range or the
    // point cannot be placed (the point is left out).
    std::optional<AttractorPoint> draw_step(double width, double height, int nmax);

    int steps() const { return m_n; }
    bool needs_new_set() const { return m_needNew; }
    std::int32_t somme_lyap() const { return m_somme; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    double xmin() const { return m_xmin; }
    double xmax() const { return m_xmax; }
    double ymin() const { return m_ymin; }
    double ymax() const { return m_ymax; }

private:
    double poly_from(int counter, double x, double y) const;
    // The step common to the search and the drawing; false when the new point is not finite.
    void advance(double& x2, double& y2, double& D);

    double m_x = 0, m_y = 0, m_dx = 1e-6, m_dy = 1e-6;
    double m_xmin = 0, m_xmax = 0, m_ymin = 0, m_ymax = 0;
    std::int32_t m_somme = 0;
    int m_n = 0;
    bool m_needNew = true;
};

}  // namespace plotting
