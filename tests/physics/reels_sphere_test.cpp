// Reels and the hollow sphere: capacity and winding examples, the cross-section's layout, the
// closed form and the summation (checked against scipy's dblquad of the same integral).
#include <algorithm>
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "physics/hollow_sphere.h"
#include "physics/reels.h"

namespace {

using namespace physics;

struct ReelCase {
    const char* what;
    ReelInputs in;
    long perLayer, layers;
    float maxLength;
    long reached;
    bool full;
};

TEST(Reels, CapacityAndWinding)
{
    const ReelCase cases[] = {
        {"values set on activation", {"8", "3", "5", "1", "1000"}, 50, 25, 215.9845f, 25, true},
        {"0.4 mm wire", {"8", "3", "5", "0.4", "1000"}, 125, 62, 1339.104f, 50, false},
        {"0,4 mm with a comma", {"8", "3", "5", "0,4", "1000"}, 125, 62, 1339.104f, 50, false},
        {"100 m of 1 mm wire", {"8", "3", "5", "1", "100"}, 50, 25, 215.9845f, 14, false},
        {"nothing wanted", {"8", "3", "5", "1", "0"}, 50, 25, 215.9845f, 0, false},
        {"drum as large as the flanges", {"8", "8", "5", "1", "10"}, 50, 0, 0, 0, true},
    };
    const ReelLayout lay = reelLayout(4500, 4500, 0.08, 0.05, 0.03);
    for (const ReelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto wound = windReel(c.in, lay);
        ASSERT_TRUE(wound);
        const ReelResult& r = *wound;
        EXPECT_EQ(r.turnsPerLayer, c.perLayer);
        EXPECT_EQ(r.layers, c.layers);
        EXPECT_FLOAT_EQ(r.maxLength, c.maxLength);
        EXPECT_EQ(r.layerReached, c.reached);
        EXPECT_EQ(r.full, c.full);
    }
    // A text that is not a number winds nothing (it is not 0); nor does a wire of no size, an
    // empty box, a wire whose counts no reel holds, a negative wanted length or a drum wider
    // than the flanges.
    for (const char* wire : {"abc", "1 2", "0.4mm", "0", "", "1E-300", "-1"})
        EXPECT_FALSE(windReel({"8", "3", "5", wire, "10"}, lay)) << wire;
    for (const char* wanted : {"x", "-5", ""})
        EXPECT_FALSE(windReel({"8", "3", "5", "1", wanted}, lay)) << wanted;
    for (const ReelInputs& reel : {ReelInputs{"8", "9", "5", "1", "10"}, ReelInputs{"0", "3", "5", "1", "10"},
                                   ReelInputs{"8", "-3", "5", "1", "10"}, ReelInputs{"8", "3", "0", "1", "10"}})
        EXPECT_FALSE(windReel(reel, lay)) << reel.de << " " << reel.di << " " << reel.l;
}

TEST(Reels, HalfTurnsAlternateAboveAndBelowTheDrum)
{
    const ReelLayout lay = reelLayout(4500, 3000, 0.08, 0.05, 0.03);
    ASSERT_TRUE(lay.valid);
    EXPECT_DOUBLE_EQ(lay.scale, 0.8 * 3000 / 0.08);
    EXPECT_DOUBLE_EQ(lay.x1 - lay.x0, lay.scale * 0.05);
    EXPECT_DOUBLE_EQ(lay.drumBottom - lay.drumTop, lay.scale * 0.03);
    EXPECT_DOUBLE_EQ((lay.drumTop + lay.drumBottom) / 2, (lay.y0 + lay.y1) / 2);

    const ReelResult full = *windReel({"8", "3", "5", "1", "1000"}, lay);
    EXPECT_EQ(full.circles.size(), 2u * 50 * 25);  // every layer drawn
    const double st = lay.scale * 0.001;
    EXPECT_DOUBLE_EQ(full.circleDiameter, st);
    // First half turn above the drum at the left, the second below it; the second layer runs back.
    EXPECT_NEAR(full.circles[0].x, lay.drumLeft + st / 2, 1e-9);
    EXPECT_NEAR(full.circles[0].y, lay.drumTop - st / 2, 1e-9);
    EXPECT_NEAR(full.circles[1].y, lay.drumBottom + st / 2, 1e-9);
    EXPECT_NEAR(full.circles[100].x, lay.drumLeft + lay.drumWidth - st / 2, 1e-9);
    EXPECT_NEAR(full.circles[100].y, lay.drumTop - st * 1.5, 1e-9);
    // Every circle stays between the flanges and inside the outer diameter.
    for (const WireCircle& c : full.circles) {
        EXPECT_GE(c.x - st / 2, lay.x0 - 1e-6);
        EXPECT_LE(c.x + st / 2, lay.x1 + 1e-6);
        EXPECT_GE(c.y - st / 2, lay.y0 - 1e-6);
        EXPECT_LE(c.y + st / 2, lay.y1 + 1e-6);
    }
    EXPECT_TRUE(windReel({"8", "3", "5", "1", "0"}, lay)->circles.empty());
    // A very fine wire is counted without drawing each half turn.
    const ReelResult fine = *windReel({"8", "3", "5", "0.001", "100000"}, lay);
    EXPECT_EQ(fine.turnsPerLayer, 50000);
    EXPECT_TRUE(fine.circles.empty());
    EXPECT_FALSE(fine.full);
    EXPECT_GT(fine.layerReached, 0);
    EXPECT_FALSE(reelLayout(4500, 3000, 0, 0, 0).valid);
}

TEST(HollowSphere, ClosedFormTermsAddUp)
{
    const SphereModel opening;
    const SphereResults r = sphereClosedForm(opening);
    ASSERT_TRUE(r.shell && r.core && r.rotation && r.total);
    EXPECT_EQ(*r.shell, 0);
    // Core: -m Vs / (Ri^2 (1 - m)) over (1 + m / (1 - m)) Vs / R^2 = -(R / Ri)^2 m = -0,3125.
    EXPECT_EQ(*r.core, -0.3125);
    EXPECT_EQ(*r.rotation, 0);  // 1,7E-09 at five decimals
    EXPECT_EQ(*r.total, -0.3125);

    SphereModel fast = opening;
    fast.turnsPerDay = 10;
    fast.decimals = 10;
    const SphereResults f = sphereClosedForm(fast);
    ASSERT_TRUE(f.rotation && f.total);
    EXPECT_GT(*f.rotation, 1e-7);
    EXPECT_NEAR(*f.shell + *f.core + *f.rotation, *f.total, 2e-10);

    SphereModel noCore;
    noCore.coreShare = 0;
    noCore.decimals = 10;
    const SphereResults n = sphereClosedForm(noCore);
    ASSERT_TRUE(n.core && n.total);
    EXPECT_EQ(*n.core, 0);
    EXPECT_EQ(*n.total, *n.rotation);

    SphereModel allCore;
    allCore.coreShare = 1;
    const SphereResults a = sphereClosedForm(allCore);
    EXPECT_FALSE(a.shell || a.core || a.rotation || a.total);

    SphereModel noCavity;
    noCavity.radiusRatio = 0;
    const SphereResults c = sphereClosedForm(noCavity);
    EXPECT_FALSE(c.core.has_value());
    EXPECT_FALSE(c.total.has_value());
    EXPECT_TRUE(c.shell.has_value());
}

TEST(HollowSphere, SummationAtTheOpeningValues)
{
    const SphereModel opening;
    ShellSummation sum = ShellSummation::forModel(opening);
    int rows = 1;
    while (sum.step())
        ++rows;
    EXPECT_EQ(rows, 1000);
    EXPECT_EQ(sum.row(), 1000);
    EXPECT_FALSE(sum.step());
    const double vs = shellVolume(0.8);
    EXPECT_NEAR(sum.pullAtFirst() / (-vs / 1e4), 1, 1e-4);
    const SphereResults r = sphereFromSummation(opening, sum);
    ASSERT_TRUE(r.shell && r.total);
    EXPECT_LT(std::fabs(*r.shell), 0.001);
    // The summation and the closed form agree to the summation's accuracy.
    const SphereResults closed = sphereClosedForm(opening);
    EXPECT_NEAR(*r.core, *closed.core, 1e-4);
    EXPECT_NEAR(*r.total, *closed.total, 1e-3);
    EXPECT_NEAR(*r.shell + *r.core + *r.rotation, *r.total, 1.5e-5);
}

TEST(HollowSphere, SummationMatchesScipyDblquad)
{
    const std::string script = R"(
import sys, math, warnings
from scipy.integrate import dblquad
warnings.simplefilter("ignore")
for line in sys.stdin:
    ri, r, a = map(float, line.split())
    def f(phi, rho):
        d2 = rho * rho + a * a - 2 * a * rho * math.cos(phi)
        return 2 * math.pi * rho * rho * math.sin(phi) * (rho * math.cos(phi) - a) / d2 ** 1.5
    print(repr(dblquad(f, ri, r, 0, math.pi, epsabs=1e-10, epsrel=1e-10)[0]))
)";
    struct Case {
        double ri, r, a, tolerance;  // tolerance in the pull's unit
    };
    // On the outer surface, outside, in the cavity, within the shell's thickness, thick shells.
    // Where the test point touches the shell the integrand is singular: looser tolerance.
    const Case cases[] = {{80, 100, 100, 0.02}, {80, 100, 150, 1e-3}, {80, 100, 40, 2e-3},
                          {80, 100, 90, 0.02},  {20, 100, 250, 1e-3}, {50, 100, 10, 1e-3}};
    std::vector<std::string> input;
    for (const Case& c : cases) {
        std::ostringstream l;
        l << c.ri << ' ' << c.r << ' ' << c.a;
        input.push_back(l.str());
    }
    SKIP_IF_ABSENT(reftool::absentPython({"scipy"}, "python3-scipy"));
    const auto out = reftool::runPython(script, input);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.a);
        ShellSummation s(c.ri, c.r, 1000, c.a, c.r + 1000);
        while (s.step()) {
        }
        EXPECT_NEAR(s.pullAtFirst(), std::stod((*out)[i]), c.tolerance);
    }
}

TEST(HollowSphere, CoreDiameterOfTheOpeningValues)
{
    EXPECT_NEAR(coreDiameterRatio(0.2, 0.8, 5) * 6000, 1740, 1);
    EXPECT_EQ(coreDiameterRatio(0, 0.8, 5), 0);
}

TEST(HollowSphere, CoreAtTheEdgesOfTheSliders)
{
    // All the mass in the core: it fills the cavity, whatever its density.
    EXPECT_EQ(std::min(coreDiameterRatio(1, 0.8, 5), 0.8), 0.8);
    EXPECT_GE(coreDiameterRatio(0.99, 0.8, 50), 0.8);
    // No wall: no mass, no core.
    EXPECT_EQ(coreDiameterRatio(0.2, 1, 5), 0);
    EXPECT_EQ(coreDiameterRatio(1, 1, 5), 0);
}

}  // namespace
