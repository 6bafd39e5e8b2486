// The double pendulum: its pose from a target, the start, accelerations, energy and Verlet
// step with the energy correction, checked against the Lagrangian equations (sympy) integrated
// by scipy, and the dotted trace.
#include "games/double_pendulum.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "mathlib/trigo.h"

namespace {

using games::DoublePendulum;
using games::PendulumPose;
using games::posePendulum;

using mathlib::kPi;
constexpr double kRod = 2000;

// The difference of two angles, brought into (-pi, pi].
double angleGap(double a, double b)
{
    double d = std::fmod(a - b, 2 * kPi);
    if (d > kPi)
        d -= 2 * kPi;
    if (d <= -kPi)
        d += 2 * kPi;
    return d;
}

DoublePendulum released(double phi1, double phi2)
{
    DoublePendulum p;
    p.release(phi1, phi2);
    return p;
}

TEST(DoublePendulum, HangingStraightDownStaysStill)
{
    DoublePendulum p = released(kPi / 2, kPi / 2);
    EXPECT_NEAR(p.E0, 10, 1e-12);
    for (int k = 0; k < 500; ++k)
        p.step();
    EXPECT_NEAR(angleGap(p.theta1, -kPi / 2), 0, 1e-9);
    EXPECT_NEAR(angleGap(p.theta2, -kPi / 2), 0, 1e-9);
    EXPECT_NEAR(p.omega1, 0, 1e-9);
    EXPECT_EQ(p.c, 0);
    EXPECT_GE(p.theta1, 0);  // brought into 0..6.3
    EXPECT_LE(p.theta1, 6.3);
}

TEST(DoublePendulum, ReleasedHorizontallyFirstAccelerations)
{
    DoublePendulum p = released(2 * kPi, 2 * kPi);  // `ang` gives 2 pi for +x
    EXPECT_NEAR(p.E0, 40, 1e-12);
    p.step();
    EXPECT_NEAR(p.alpha1, -10, 1e-12);
    EXPECT_NEAR(p.alpha2, 0, 1e-12);
    // From rest the first step moves by dt² alpha.
    EXPECT_NEAR(angleGap(p.theta1, 0), -0.004, 1e-12);
}

TEST(DoublePendulum, EnergyCorrectionOutsideTwoPercent)
{
    struct Case {
        double ratio, c;
    };
    const Case cases[] = {{1.01, 0}, {0.99, 0}, {1.03, 0.015}, {0.96, -0.02}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ratio);
        DoublePendulum p = released(0.3, 1.1);
        for (int s = 0; s < 20; ++s)
            p.step();
        DoublePendulum probe = p;
        probe.step();
        p.E0 = probe.energy() / k.ratio;
        p.step();
        EXPECT_NEAR(p.c, k.c, 1e-12);
    }
    // The factor takes its share off the next increment of both rods.
    DoublePendulum p = released(0.3, 1.1);
    for (int s = 0; s < 20; ++s)
        p.step();
    DoublePendulum plain = p;
    p.c = 0.015;
    plain.c = 0;
    const double t1 = p.theta1, t2 = p.theta2;
    p.step();
    plain.step();
    EXPECT_NEAR(angleGap(p.theta1, t1), 0.985 * angleGap(plain.theta1, t1), 1e-12);
    EXPECT_NEAR(angleGap(p.theta2, t2), 0.985 * angleGap(plain.theta2, t2), 1e-12);
    EXPECT_DOUBLE_EQ(p.omega1, plain.omega1);  // the speed comes from the uncorrected increment
}

TEST(DoublePendulum, IncrementsAcrossTheWrap)
{
    struct Case {
        double increment, taken;
    };
    const Case cases[] = {{-6.2, -6.2 + 2 * kPi}, {6.2, 6.2 - 2 * kPi}, {4.9, 4.9}, {-4.9, -4.9}};
    for (const Case& c : cases)
        EXPECT_NEAR(games::unwrappedIncrement(c.increment), c.taken, 1e-12) << c.increment;

    // A rod turning over keeps its speed as its angle wraps from about 6.3 to about 0.
    DoublePendulum p;
    p.theta1 = 6.29;
    p.previous1 = 6.25;
    p.theta2 = 6.29;
    p.previous2 = 6.25;
    p.E0 = p.energy();
    p.correction = false;
    p.step();
    EXPECT_LT(p.theta1, 0.1);
    p.step();
    EXPECT_GT(p.omega1, 1);
    EXPECT_LT(p.omega1, 3);
}

TEST(PendulumPose, RodsKeepTheirLength)
{
    // Targets on a grid round the pivot, also beyond reach and far beyond.
    for (double dx = -9000; dx <= 9000; dx += 450) {
        for (double dy = -9000; dy <= 9000; dy += 450) {
            if (dx == 0 && dy == 0)
                continue;  // the pivot: below
            const PendulumPose p = posePendulum(dx, dy, kRod);
            SCOPED_TRACE(testing::Message() << dx << ", " << dy);
            ASSERT_TRUE(std::isfinite(p.elbowX) && std::isfinite(p.elbowY) && std::isfinite(p.phi1) &&
                        std::isfinite(p.phi2));
            EXPECT_NEAR(std::hypot(p.elbowX, p.elbowY), kRod, 1e-6);
            EXPECT_GE(p.elbowY, 0);  // at or below the pivot
            if (dy > 0 && dx != 0) {
                EXPECT_NEAR(std::hypot(p.tipX - p.elbowX, p.tipY - p.elbowY), kRod, 1e-6);
            }
            const double d = std::hypot(dx, dy);
            const double reach = std::min(d, 2 * kRod) / d;
            EXPECT_NEAR(p.tipX, dx * reach, 1e-9);
            EXPECT_NEAR(p.tipY, dy * reach, 1e-9);
            // The posed angles point along the first rod to the tenth of a degree.
            EXPECT_NEAR(std::cos(p.phi1) * kRod, p.elbowX, 2000 * 0.0018);
            EXPECT_NEAR(std::sin(p.phi1) * kRod, p.elbowY, 2000 * 0.0018);
        }
    }
}

TEST(PendulumPose, PivotVerticalAndFarTargets)
{
    // The pivot itself: the elbow straight below, the tip at the pivot.
    PendulumPose p = posePendulum(0, 0, kRod);
    EXPECT_EQ(p.elbowX, 0);
    EXPECT_EQ(p.elbowY, kRod);
    EXPECT_EQ(p.tipX, 0);
    EXPECT_EQ(p.tipY, 0);
    // On the vertical: the elbow straight below, the second rod to the target.
    for (double dy : {-3000.0, 1000.0, 3000.0}) {
        p = posePendulum(0, dy, kRod);
        EXPECT_EQ(p.elbowX, 0) << dy;
        EXPECT_EQ(p.elbowY, kRod) << dy;
        EXPECT_EQ(p.tipY, dy) << dy;
    }
    // Far targets pulled in to two rods: the arm lies straight, never NaN (the root's argument
    // can come out a hair below 0 after the scaling).
    int straight = 0;
    for (int k = 0; k < 3600; ++k) {
        const double a = 2 * kPi * k / 3600;
        p = posePendulum(12345.678 * std::cos(a), 12345.678 * std::sin(a), kRod);
        ASSERT_TRUE(std::isfinite(p.elbowX) && std::isfinite(p.elbowY)) << k;
        if (std::sin(a) > 0.01) {
            EXPECT_NEAR(p.elbowX, p.tipX / 2, 1e-3) << k;
            EXPECT_NEAR(p.elbowY, p.tipY / 2, 1e-3) << k;
            ++straight;
        }
    }
    EXPECT_GT(straight, 1700);
}

TEST(DoublePendulum, AgreesWithTheLagrangianEquations)
{
    // The Lagrangian of unit masses on unit rods, angles from +x counter-clockwise with y up,
    // derived by sympy; the accelerations and energy at sample states, then each pose
    // integrated by scipy (DOP853) over the 50 steps.
    const std::string script = R"(
import sys
import numpy as np
import sympy as sp
from scipy.integrate import solve_ivp
t = sp.symbols('t')
g = 10
th1, th2 = sp.Function('th1')(t), sp.Function('th2')(t)
x1, y1 = sp.cos(th1), sp.sin(th1)
x2, y2 = x1 + sp.cos(th2), y1 + sp.sin(th2)
T = (sp.diff(x1, t)**2 + sp.diff(y1, t)**2 + sp.diff(x2, t)**2 + sp.diff(y2, t)**2) / 2
V = g * (y1 + y2)
L = T - V
q1, q2, w1, w2, a1, a2 = sp.symbols('q1 q2 w1 w2 a1 a2')
plain = {sp.diff(th1, t, 2): a1, sp.diff(th2, t, 2): a2}
speeds = {sp.diff(th1, t): w1, sp.diff(th2, t): w2}
angles = {th1: q1, th2: q2}
eqs = [(sp.diff(sp.diff(L, sp.diff(q, t)), t) - sp.diff(L, q)).subs(plain).subs(speeds).subs(angles)
       for q in (th1, th2)]
M, f = sp.linear_eq_to_matrix(eqs, [a1, a2])
mass = sp.lambdify((q1, q2, w1, w2), M, 'numpy')
force = sp.lambdify((q1, q2, w1, w2), f, 'numpy')
energy = sp.lambdify((q1, q2, w1, w2), (T + V).subs(speeds).subs(angles) + 4 * g, 'numpy')
def acc(*s):
    return np.linalg.solve(np.array(mass(*s), dtype=float), np.array(force(*s), dtype=float).ravel())
for line in sys.stdin:
    f = line.split()
    if f[0] == 'state':
        s = [float(v) for v in f[1:5]]
        print(*[repr(float(v)) for v in acc(*s)], repr(float(energy(*s))))
    else:
        start, steps, dt = [float(v) for v in f[1:5]], int(f[5]), float(f[6])
        ts = [dt * (k + 1) for k in range(steps)]
        r = solve_ivp(lambda _t, y: [y[2], y[3], *acc(*y)], (0, ts[-1]), start,
                      t_eval=ts, method='DOP853', rtol=1e-11, atol=1e-11)
        print(*[f'{float(a)!r} {float(b)!r}' for a, b in zip(r.y[0], r.y[1])])
)";
    struct State {
        double t1, t2, w1, w2;
    };
    const State states[] = {{0, 0, 0, 0}, {0.3, 1.2, 0.5, -0.7}, {-2.5, 4, 3, 1.5}, {5.9, 2.2, -4, 6}};
    // Poses as the mouse gives them: right and down, left and up, far right above the pivot.
    const PendulumPose poses[] = {posePendulum(1500, 1500, kRod), posePendulum(-3000, -500, kRod),
                                  posePendulum(3500, -800, kRod)};
    constexpr int kSteps = 50;
    std::vector<std::string> input;
    for (const State& s : states) {
        std::ostringstream l;
        l.precision(17);
        l << "state " << s.t1 << ' ' << s.t2 << ' ' << s.w1 << ' ' << s.w2;
        input.push_back(l.str());
    }
    // Each pose from rest, then with the speed the scheme's first step implies (it moves by
    // dt² alpha, as a start at dt alpha / 2 would).
    for (const PendulumPose& p : poses) {
        DoublePendulum start = released(p.phi1, p.phi2);
        double a1 = 0, a2 = 0;
        start.accelerations(a1, a2);
        for (const double k : {0.0, DoublePendulum::dt / 2}) {
            std::ostringstream l;
            l.precision(17);
            l << "run " << start.theta1 << ' ' << start.theta2 << ' ' << k * a1 << ' ' << k * a2 << ' ' << kSteps
              << ' ' << DoublePendulum::dt;
            input.push_back(l.str());
        }
    }
    SKIP_IF_ABSENT(reftool::absentPython({"numpy", "sympy", "scipy"}, "python3-numpy python3-sympy python3-scipy"));
    const auto out = reftool::runPython(script, input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), std::size(states) + 2 * std::size(poses));

    for (std::size_t i = 0; i < std::size(states); ++i) {
        SCOPED_TRACE(i);
        DoublePendulum p;
        p.theta1 = states[i].t1;
        p.theta2 = states[i].t2;
        p.omega1 = states[i].w1;
        p.omega2 = states[i].w2;
        double a1 = 0, a2 = 0, e = 0, r1 = 0, r2 = 0;
        std::istringstream ref((*out)[i]);
        ASSERT_TRUE(ref >> r1 >> r2 >> e);
        p.accelerations(a1, a2);
        EXPECT_NEAR(a1, r1, 1e-9);
        EXPECT_NEAR(a2, r2, 1e-9);
        EXPECT_NEAR(p.energy(), e, 1e-9);
    }
    // Position Verlet with dt = 0.02 s over one second, the correction idle.
    for (std::size_t i = 0; i < 2 * std::size(poses); ++i) {
        SCOPED_TRACE(i);
        const PendulumPose& pose = poses[i / 2];
        DoublePendulum p = released(pose.phi1, pose.phi2);
        std::istringstream ref((*out)[std::size(states) + i]);
        double worst = 0;
        for (int k = 0; k < kSteps; ++k) {
            p.step();
            EXPECT_EQ(p.c, 0) << k;
            double r1 = 0, r2 = 0;
            ASSERT_TRUE(ref >> r1 >> r2);
            worst = std::max({worst, std::abs(angleGap(p.theta1, r1)), std::abs(angleGap(p.theta2, r2))});
        }
        // From rest the first step's doubled move shows as a drift of up to 0.09 rad; from the
        // speed it implies the scheme stays within 0.006 rad.
        EXPECT_LT(worst, i % 2 == 0 ? 0.1 : 0.01);
    }
}

TEST(DoublePendulum, CorrectionHoldsTheEnergyOverLongRuns)
{
    // Poses as the game's layout draws them (targets within 4000 twips of the pivot). Over
    // 10,000 steps the correction keeps E/E0 within 0.75..1.25; without it every run started
    // above E0 = 40 more than doubles its energy.
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> u(0, 1);
    int high = 0;
    for (int run = 0; run < 16; ++run) {
        const PendulumPose pose = posePendulum(4000 - 8000 * u(rng), 4000 - 8000 * u(rng), kRod);
        SCOPED_TRACE(run);
        DoublePendulum kept = released(pose.phi1, pose.phi2);
        DoublePendulum free = kept;
        free.correction = false;
        double lo = 1, hi = 1, freeHi = 1;
        for (int k = 0; k < 10000; ++k) {
            kept.step();
            free.step();
            const double q = kept.energy() / kept.E0;
            lo = std::min(lo, q);
            hi = std::max(hi, q);
            freeHi = std::max(freeHi, free.energy() / free.E0);
        }
        EXPECT_GT(lo, 0.75);
        EXPECT_LT(hi, 1.25);
        if (kept.E0 > 40) {
            ++high;
            EXPECT_GT(freeHi, 2);
        }
    }
    EXPECT_GT(high, 0);  // the sample holds high poses
}

TEST(PendulumTrace, OnePointPerTwipAlongTheMove)
{
    std::vector<games::TracePoint> pts;
    games::traceSegment(10.5, 100, 0.5, 0, pts);
    ASSERT_EQ(pts.size(), 11u);
    for (std::size_t k = 0; k < pts.size(); ++k) {
        EXPECT_DOUBLE_EQ(pts[k].x, 0.5 + static_cast<double>(k));
        EXPECT_NEAR(pts[k].y, 10.0 * static_cast<double>(k), 1e-9);
    }
    // A vertical move: along y. A steep one keeps one point per twip of x (dotted).
    games::traceSegment(7, 30, 7, 20.5, pts);
    ASSERT_EQ(pts.size(), 10u);
    EXPECT_DOUBLE_EQ(pts.front().y, 20.5);
    EXPECT_DOUBLE_EQ(pts.back().y, 29.5);
    games::traceSegment(0, 0, 2, 500, pts);
    EXPECT_EQ(pts.size(), 3u);
    // No move a screen could show, no point.
    games::traceSegment(0, 0, std::nan(""), 5, pts);
    EXPECT_TRUE(pts.empty());
}

}  // namespace
