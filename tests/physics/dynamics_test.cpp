// Dynamics: cylinder and centrifugal examples, the step responses against scipy's integration
// of the spring equation, and the spring animation's swing.
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "physics/dynamics.h"

namespace {

using namespace physics;

// The cylinder boxes hold D, d, l, ro, then m and J. With d = 8, m = 7850·π/4·(100 − 64)·10·1e-9 =
// 0.002219535. J = m·(100 + 64)/8·1e-6 = 4.550047E-08.
TEST(Dynamics, CylinderAndCentrifugalExamples)
{
    CylinderBoxes c{"10", "8", "10", "7850", "", ""};
    computeCylinder(c, '.');
    EXPECT_EQ(c.m, "0.002219535");
    EXPECT_EQ(c.J, "4.550047E-08");

    // With ',' as the separator, the inputs are read with a comma and the results are written with
    // one. Speed 100 gives w = 100·π/30 = 10,47198, and v = w·0,05 = 0,523599.
    CentrifugalBoxes f{"1", "0,05", "100", "", "", "", ""};
    computeCentrifugal(f, ',');
    EXPECT_EQ(f.w, "10,47198");
    EXPECT_EQ(f.acc, "5,483118");  // 10,47198 squared, not (100 pi / 30) squared
    EXPECT_EQ(f.force, "5,483118");
    EXPECT_EQ(f.v, "0,523599");

    // An unreadable radius empties what it feeds; the speed does not need it.
    CentrifugalBoxes j{"1", "r", "100", "", "5", "5", "0.5"};
    computeCentrifugal(j, '.');
    EXPECT_EQ(j.w, "10.47198");
    EXPECT_EQ(j.acc, "");
    EXPECT_EQ(j.force, "");
    EXPECT_EQ(j.v, "");
    CylinderBoxes bad{"10", "abc", "10", "7850", "0.002", "4E-08"};
    computeCylinder(bad, '.');
    EXPECT_EQ(bad.m, "");
    EXPECT_EQ(bad.J, "");
}

TEST(Dynamics, SpringFrequenciesOfTheExample)
{
    // The arguments are k, m, force and zeta. sqrt(1e8/100) = 1000 rad/s gives 1000/(2π) = 159.155
    // Hz. Damped: 159.155·sqrt(1 − 0.49) = 113.659. Static: 1000/1e8 m = 10 µm.
    const SpringFrequencies s = springFrequencies(1e8, 100, 1000, 0.7);
    ASSERT_TRUE(s.natural && s.damped && s.staticUm);
    EXPECT_NEAR(*s.natural, 159.155, 5e-4);
    EXPECT_NEAR(*s.damped, 113.659, 5e-4);
    EXPECT_DOUBLE_EQ(*s.staticUm, 10);
    EXPECT_EQ(springFrequencies(1e8, 100, 1000, 1).damped, 0.0);
    EXPECT_FALSE(springFrequencies(1e8, 100, 1000, 2).damped);  // over-damped: no swing
    EXPECT_FALSE(springFrequencies(-1, 100, 1000, 0.5).natural);
}

TEST(Dynamics, NoResultOutsideItsDomain)
{
    // A solid cylinder has no bore; a bore as wide as the cylinder or wider leaves no mass.
    CylinderBoxes solid{"10", "0", "10", "7850", "", ""};
    computeCylinder(solid, '.');
    EXPECT_EQ(solid.m, "0.006165375");
    // The rejected inputs are a bore equal to D, a bore wider than D, a negative D, d or l, and
    // zero density.
    for (const CylinderBoxes& bad : {CylinderBoxes{"10", "10", "10", "7850", "1", "1"}, CylinderBoxes{"8", "10", "10", "7850", "1", "1"},
                                     CylinderBoxes{"-10", "8", "10", "7850", "1", "1"}, CylinderBoxes{"10", "-8", "10", "7850", "1", "1"},
                                     CylinderBoxes{"10", "8", "-10", "7850", "1", "1"}, CylinderBoxes{"10", "8", "10", "0", "1", "1"}}) {
        CylinderBoxes c = bad;
        computeCylinder(c, '.');
        EXPECT_EQ(c.m, "") << bad.D << " " << bad.d << " " << bad.l << " " << bad.ro;
        // The output boxes were prefilled with "1", so an empty result means they were cleared.
        EXPECT_EQ(c.J, "");
    }

    // A mass on the axis feels nothing; a negative radius or a mass of nothing is no answer.
    CentrifugalBoxes axis{"1", "0", "100", "", "", "", ""};
    computeCentrifugal(axis, '.');
    EXPECT_EQ(axis.force, "0");
    CentrifugalBoxes back{"1", "0.05", "-100", "", "", "", ""};
    computeCentrifugal(back, '.');
    // The speed's sign reaches w, but the force uses w², so it keeps the forward value.
    EXPECT_EQ(back.w, "-10.47198");   // turning the other way
    EXPECT_EQ(back.force, "5.483118");
    CentrifugalBoxes inward{"1", "-0.05", "100", "", "", "", ""};
    computeCentrifugal(inward, '.');
    EXPECT_EQ(inward.acc, "");
    EXPECT_EQ(inward.v, "");
    CentrifugalBoxes massless{"0", "0.05", "100", "", "", "", ""};
    computeCentrifugal(massless, '.');
    // The acceleration needs no mass, so it still shows. Only the force, which multiplies by the
    // mass of 0, is refused.
    EXPECT_EQ(massless.acc, "5.483118");
    EXPECT_EQ(massless.force, "");

    // A negative damping or a duration of nothing: no curve, no damped frequency.
    EXPECT_FALSE(stepResponse(1e8, 100, 1000, -0.1, 10));
    EXPECT_FALSE(stepResponse(1e8, 100, 1000, 0.7, 0));
    EXPECT_FALSE(springFrequencies(1e8, 100, 1000, -0.1).damped);
    EXPECT_FALSE(springFrequencies(-1e8, 100, 1000, 0.7).staticUm);
    EXPECT_FALSE(springFrequencies(1e8, -100, 1000, 0.7).natural);
}

TEST(Dynamics, StepResponsesMatchScipyIntegration)
{
    // For each input line the script integrates m·x'' + c·x' + k·x = f from rest, with c =
    // 2·zeta·sqrt(k·m). It prints x at t = dt·i/100000 for i = 1..100.
    const std::string script = R"(
import sys
import numpy as np
from scipy.integrate import solve_ivp
for line in sys.stdin:
    k, m, f, z, dt = map(float, line.split())
    c = 2 * z * (k * m) ** 0.5
    t = [dt * i / 100000 for i in range(1, 101)]
    sol = solve_ivp(lambda s, y: [y[1], (f - c * y[1] - k * y[0]) / m], (0, t[-1]), [0, 0],
                    t_eval=t, method='DOP853', rtol=1e-11, atol=1e-16)
    print(' '.join(repr(v) for v in sol.y[0]))
)";
    const double zetas[] = {0, 0.7, 0.99, 1, 2, 5};
    std::vector<std::string> input;
    for (double z : zetas) {
        std::ostringstream l;
        // These are the same k, m, force and duration that stepResponse gets below, so both sample
        // the same times.
        l << "1e8 100 1000 " << z << " 10";
        input.push_back(l.str());
    }
    SKIP_IF_ABSENT(reftool::absentPython({"numpy", "scipy"}, "python3-numpy python3-scipy"));
    const auto out = reftool::runPython(script, input);
    ASSERT_TRUE(out);
    // One printed line is expected for each zeta, in input order.
    ASSERT_EQ(out->size(), std::size(zetas));
    for (std::size_t s = 0; s < std::size(zetas); ++s) {
        SCOPED_TRACE(zetas[s]);
        const auto x = stepResponse(1e8, 100, 1000, zetas[s], 10);
        ASSERT_TRUE(x.has_value());
        std::istringstream ref((*out)[s]);
        // Each value of stepResponse is paired in order with the next printed number. ASSERT_TRUE
        // fails if the script printed fewer.
        for (double v : *x) {
            double r = 0;
            ASSERT_TRUE(ref >> r);
            EXPECT_NEAR(v, r, 1e-10);  // m; the static displacement is 1e-5
        }
    }
}

TEST(Dynamics, CriticalAndOverDampedRiseMonotonicallyToTheStaticDisplacement)
{
    // At or above critical damping, every sample exceeds the one before and stays below the static
    // 1e-5 m. Only with duration 200 does the last one come within 1e-9.
    for (const double zeta : {1.0, 2.0, 50.0}) {
        SCOPED_TRACE(zeta);
        const auto x = stepResponse(1e8, 100, 1000, zeta, 10);
        ASSERT_TRUE(x.has_value());
        for (std::size_t i = 1; i < x->size(); ++i)
            EXPECT_GT((*x)[i], (*x)[i - 1]);
        EXPECT_LT(x->back(), 1e-5);
    }
    EXPECT_NEAR(stepResponse(1e8, 100, 1000, 1, 200)->back(), 1e-5, 1e-9);
    // Undamped: between 0 and twice the static displacement.
    const auto undamped = stepResponse(1e8, 100, 1000, 0, 10);
    // lo starts above and hi below any sample, so the first sample sets both.
    double lo = 1, hi = 0;
    for (double v : *undamped) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1e-18);
    // Undamped, x = xs·(1 − cos ωt) peaks at 2·xs = 2e-5 m. The 1e-7 tolerance allows for the 1e-4
    // s sample spacing missing the exact peak.
    EXPECT_NEAR(hi, 2e-5, 1e-7);
    EXPECT_FALSE(stepResponse(0, 100, 1000, 0.7, 10).has_value());
    EXPECT_FALSE(stepResponse(1e8, -1, 1000, 0.7, 10).has_value());
}

TEST(Dynamics, SpringSwingsBetweenHalfAndFullHeight)
{
    // In every pose checked, massTop sits 180 below springHeight: 930 gives 750 and 465 gives 285.
    const SpringPose start = springPose(930, 0);
    EXPECT_DOUBLE_EQ(start.springHeight, 930);
    EXPECT_DOUBLE_EQ(start.massTop, 750);
    EXPECT_NEAR(springPose(930, 180).springHeight, 465, 1e-9);
    EXPECT_NEAR(springPose(930, 180).massTop, 285, 1e-9);
    EXPECT_NEAR(springPose(930, 360).springHeight, 930, 1e-9);  // 36 ticks of 10 degrees
}

}  // namespace
