// Gravity inside a rotating hollow sphere with a central core: the pull on a small mass resting
// on the shell's inner surface, relative to the pull at the outer surface (taken as -1;
// negative values point inwards). Outer radius 100, shell density 1, attraction constant 1.
#pragma once

#include <optional>

namespace physics {

struct SphereModel {
    double coreShare = 0.2;   // m: the core's share of the total mass (0..1)
    double radiusRatio = 0.8; // k: inner radius over outer radius (0..1)
    double turnsPerDay = 1;
    int steps = 1000;         // N of the summation
    int decimals = 5;         // of the results, rounded halves to even
};

inline constexpr double kSphereRadius = 100;

// The four results as shown: shell, core, rotation, total (total = sum of the three terms
// before rounding). A term that cannot be formed (m = 1, or the core term at k = 0) is empty,
// and so is every term that depends on it. Without a pull inwards at the outer surface (a
// shell with no wall, k = 1, has no mass) nothing is relative to it: all four are empty.
struct SphereResults {
    std::optional<double> shell, core, rotation, total;
};

// Shell volume 4 pi (R^3 - Ri^3) / 3.
double shellVolume(double radiusRatio);

// Closed form: a shell pulls nothing inside itself, so the shell term is 0; the outer surface
// feels -Vs/R^2 from the shell.
SphereResults sphereClosedForm(const SphereModel& model);

// Axial pull of a uniform shell Ri..R (density 1) at two test points on its axis, at distances
// `first` and `second` from the centre: N x N midpoint steps over rho in [Ri, R] and the polar
// angle in [0, pi], ring mass 2 pi rho^2 sin(phi) drho dphi, pull (rho cos(phi) - a) / d^3.
// Rows are the angular steps.
class ShellSummation {
public:
    ShellSummation(double innerRadius, double outerRadius, int steps, double first, double second);
    // The model's shell with its test points at the outer (first) and inner (second) surface.
    static ShellSummation forModel(const SphereModel& model);

    // Adds the next angular row; false once all rows are done.
    bool step();
    int row() const { return m_row; }  // rows done
    int rows() const { return m_n; }
    bool done() const { return m_row >= m_n; }

    double pullAtFirst() const { return m_first; }
    double pullAtSecond() const { return m_second; }

private:
    double m_ri, m_r;
    int m_n;
    double m_a1, m_a2;
    int m_row = 0;
    double m_first = 0, m_second = 0;
};

// The results of a finished summation made by ShellSummation::forModel(model).
SphereResults sphereFromSummation(const SphereModel& model, const ShellSummation& sum);

// Core diameter over the shell's for core density `densityRatio` times the shell's: the drawn
// core's diameter is min(c, k) times the shell's. 0 without a wall (k = 1: no mass at all); 1,
// the whole sphere, when the core holds all the mass (m = 1): the drawn core fills the cavity.
double coreDiameterRatio(double coreShare, double radiusRatio, double densityRatio);

}  // namespace physics
