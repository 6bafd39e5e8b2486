// The double pendulum of the gravitation games: posed with the mouse (two rods of equal
// length joining the pivot to a target point), then integrated with a position Verlet step
// and a simple energy correction. Physics with unit masses and rods, g = 10, dt = 0.02 s.
#pragma once

#include <vector>

namespace games {

// A pose on the screen, relative to the pivot, in twips with y downwards.
struct PendulumPose {
    double elbowX = 0, elbowY = 0;
    double tipX = 0, tipY = 0;
    // Rod angles from +x turning towards the screen's downward direction, as `ang` gives them.
    double phi1 = 0, phi2 = 0;
};

// The two-link pose that puts the tip at (dx, dy) from the pivot with rods of `rod` twips.
// A target beyond reach is pulled in to 2 rods; the elbow always lies at or below the pivot's
// height, so the second rod keeps its length only for reachable targets below the pivot. A
// target on the vertical through the pivot (the pivot itself included) hangs the elbow
// straight down.
PendulumPose posePendulum(double dx, double dy, double rod);

// A Verlet increment taken across the angle wrap: below -5 gains 2 pi, above 5 loses it.
double unwrappedIncrement(double increment);

struct DoublePendulum {
    static constexpr double g = 10;
    static constexpr double dt = 0.02;

    // Angles from +x, counter-clockwise with y upwards (radians), speeds and accelerations.
    double theta1 = 0, theta2 = 0;
    double omega1 = 0, omega2 = 0;
    double alpha1 = 0, alpha2 = 0;
    // The Verlet history.
    double previous1 = 0, previous2 = 0;
    double previousAlpha1 = 0, previousAlpha2 = 0;
    double E0 = 0;  // energy at release
    double c = 0;   // correction factor of the next step
    bool correction = true;

    // Starts from rest in the posed angles (theta = -phi).
    void release(double phi1, double phi2);
    // Accelerations of the current angles and speeds.
    void accelerations(double& a1, double& a2) const;
    double energy() const;
    // One step of dt; the angles come back into 0..6.3.
    void step();
};

struct TracePoint {
    double x, y;
};

// The dotted trace from (xo, yo) to (xn, yn): one point per twip along x (along y for a
// vertical move), replacing the content of `points`.
void traceSegment(double xo, double yo, double xn, double yn, std::vector<TracePoint>& points);

}  // namespace games
