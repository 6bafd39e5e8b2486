/*
 * Poses and integrates the double pendulum and lays out its dotted trace. posePendulum turns a
 * target point into rod angles, and release() negates those into the integrator's y-up angles and
 * seeds the Verlet history. Each step() then advances both angles from accelerations(), wraps them
 * into 0..6.3 and compares energy() with E0 to set the correction c that the following step
 * applies.
 */
#include "games/double_pendulum.h"

#include <algorithm>
#include <cmath>

#include "games/ang.h"

namespace games {

namespace {

constexpr double kTwoPi = 2 * 3.14159265358979323846;

double sgn(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

PendulumPose posePendulum(double dx, double dy, double rod)
{
    // Squared reach of both rods laid end to end; a farther target is scaled onto that circle,
    // e.g. rod 100 and target (300, 0) become (200, 0).
    const double reach2 = 4 * rod * rod;
    double d2 = dx * dx + dy * dy;
    if (d2 > reach2) {
        const double f = 2 * rod / std::sqrt(d2);
        dx *= f;
        dy *= f;
        d2 = dx * dx + dy * dy;
    }
    // After the scaling rounding can leave the root's argument a hair below 0: the arm lies
    // straight. At the pivot itself any k gives the same elbow.
    double k = 0;
    if (d2 > 0)
        k = std::sqrt(std::max(reach2 / d2 - 1, 0.0));
    PendulumPose pose;
    // Worked: rod 100 and target (100, 100) give d2 20000, k 1, elbow x (100 − 100) / 2 = 0 and
    // elbow y 100, so both rods are 100 long. When dx is 0, sgn gives 0 and the elbow sits at (0,
    // rod).
    pose.elbowX = (dx - sgn(dx) * dy * k) / 2;
    // The non-negative root keeps the elbow at or below the pivot.
    pose.elbowY = std::sqrt(std::abs(rod * rod - pose.elbowX * pose.elbowX));
    pose.tipX = dx;
    pose.tipY = dy;
    pose.phi1 = ang(pose.elbowX / rod, pose.elbowY / rod);
    pose.phi2 = ang((dx - pose.elbowX) / rod, (dy - pose.elbowY) / rod);
    return pose;
}

double unwrappedIncrement(double increment)
{
    if (increment < -5)
        return increment + kTwoPi;
    if (increment > 5)
        return increment - kTwoPi;
    return increment;
}

void DoublePendulum::release(double phi1, double phi2)
{
    // Negating turns the screen's y-down angles into y-up ones.
    theta1 = -phi1;
    theta2 = -phi2;
    omega1 = omega2 = alpha1 = alpha2 = 0;
    E0 = energy();
    c = 0;
    // With zero speed and acceleration the previous angle equals the current one, which is a start
    // from rest.
    previous1 = theta1 - dt * omega1 - dt * dt * alpha1 / 2;
    previous2 = theta2 - dt * omega2 - dt * dt * alpha2 / 2;
    previousAlpha1 = alpha1;
    previousAlpha2 = alpha2;
}

void DoublePendulum::accelerations(double& a1, double& a2) const
{
    const double delta = theta2 - theta1;
    const double s = std::sin(delta), co = std::cos(delta);
    // d = 1 + sin² delta is at least 1, so neither division can fail.
    const double d = 1 + s * s;
    const double c1 = std::cos(theta1), c2 = std::cos(theta2);
    a1 = (omega1 * omega1 * s * co + omega2 * omega2 * s - g * (2 * c1 - co * c2)) / d;
    a2 = -(2 * omega1 * omega1 * s + omega2 * omega2 * s * co - 2 * g * (co * c1 - c2)) / d;
}

double DoublePendulum::energy() const
{
    const double vx = omega1 * std::sin(theta1) + omega2 * std::sin(theta2);
    const double vy = omega1 * std::cos(theta1) + omega2 * std::cos(theta2);
    // The constant 4 lifts the potential: 2 sin θ1 + sin θ2 is at least −3, so the energy is at
    // least g = 10 and the ratio in step() never divides by zero.
    return omega1 * omega1 / 2 + (vx * vx + vy * vy) / 2 + g * (4 + 2 * std::sin(theta1) + std::sin(theta2));
}

void DoublePendulum::step()
{
    // Both accelerations come from the angles before either moves, so theta1's update does not
    // leak into theta2's.
    accelerations(alpha1, alpha2);
    const auto advance = [this](double& theta, double& previous, double& omega, double alpha, double& previousAlpha) {
        const double predicted = 2 * theta - previous + dt * dt * alpha;
        // Across a wrap, e.g. theta 0.03 with previous 6.25, predicted − theta is about −6.22 and
        // becomes about 0.06.
        const double increment = unwrappedIncrement(predicted - theta);
        // A positive c shortens the step by that fraction of the increment; a negative c lengthens
        // it.
        double next = predicted - c * increment;
        omega = increment / dt + dt / 6 * (5 * alpha - 2 * previousAlpha);
        if (next > 6.3)
            next -= kTwoPi;
        else if (next < 0)
            next += kTwoPi;
        previous = theta;
        theta = next;
        previousAlpha = alpha;
    };
    advance(theta1, previous1, omega1, alpha1, previousAlpha1);
    advance(theta2, previous2, omega2, alpha2, previousAlpha2);
    const double q = energy() / E0;
    // Outside a 2% band the next step is scaled: q 1.04 gives c 0.02, so each increment is cut by
    // 2%; inside the band c is 0.
    c = correction && (q < 0.98 || q > 1.02) ? 0.5 * (q - 1) : 0;
}

void traceSegment(double xo, double yo, double xn, double yn, std::vector<TracePoint>& points)
{
    points.clear();
    // A move no screen shows (or a value that is not finite) leaves no trace.
    constexpr double kFar = 1e6;
    // Written as a negated test so that NaN, which fails every comparison, also leaves the list
    // empty.
    if (!(std::abs(xn - xo) < kFar && std::abs(yn - yo) < kFar))
        return;
    if (xn == xo) {
        const double lo = std::min(yo, yn);
        // Points run from lo in whole steps towards the far end, e.g. y from 3.5 to 6.2 gives 3.5,
        // 4.5 and 5.5; a zero-length move gives one point.
        const int n = static_cast<int>(std::floor(std::max(yo, yn) - lo));
        for (int k = 0; k <= n; ++k)
            points.push_back({xn, lo + k});
        return;
    }
    // Worked: (0, 0) to (2, 4) gives m 2 and the points (0, 0), (1, 2) and (2, 4).
    const double m = (yo - yn) / (xo - xn);
    const double lo = std::min(xo, xn);
    const int n = static_cast<int>(std::floor(std::max(xo, xn) - lo));
    for (int k = 0; k <= n; ++k) {
        const double x = lo + k;
        points.push_back({x, yn + m * (x - xn)});
    }
}

}  // namespace games
