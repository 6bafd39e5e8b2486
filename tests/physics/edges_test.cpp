// Answers at the edges of the physics formulas: where a denominator, a wall, a frequency or a
// friction coefficient reaches 0, an answer that is infinite or has no meaning shows nothing
// (never rounding noise such as 1E+16, nor a value standing in for it), and the others show
// their value.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "physics/beam.h"
#include "physics/dynamics.h"
#include "physics/edge_math.h"
#include "physics/elec_formulas.h"
#include "physics/heat.h"
#include "physics/hollow_sphere.h"
#include "physics/molar_mass.h"
#include "physics/statics.h"
#include "physics/thin_lens.h"
#include "platform/numtext.h"

namespace {

using Edge = std::optional<double>;

// An answer text against what it should show: nothing, 0 exactly (never rounding noise), or a
// value within a relative 1E-6.
void expectEdge(const std::string& text, Edge want, const std::string& what)
{
    SCOPED_TRACE(what + ": \"" + text + "\"");
    if (!want) {
        EXPECT_EQ(text, "");
        return;
    }
    const auto v = platform::readNumber(text);
    ASSERT_TRUE(v.has_value());
    if (*want == 0) {
        EXPECT_EQ(*v, 0.0);
    } else {
        EXPECT_NEAR(*v, *want, 1e-6 * std::fabs(*want));
    }
}

void expectEdge(Edge got, Edge want, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(got.has_value(), want.has_value()) << (got ? std::to_string(*got) : "nothing");
    if (want && *want == 0) {
        EXPECT_EQ(*got, 0.0);
    } else if (want) {
        EXPECT_NEAR(*got, *want, 1e-6 * std::fabs(*want));
    }
}

TEST(EdgeMath, RightAnglesAreExactAndCancelledSumsAreNothing)
{
    for (const double deg : {0.0, 90.0, 180.0, 270.0, 360.0, -90.0, -180.0, 450.0, 3600.0}) {
        SCOPED_TRACE(deg);
        EXPECT_EQ(std::fabs(physics::sinDeg(deg)) + std::fabs(physics::cosDeg(deg)), 1.0);
    }
    EXPECT_EQ(physics::sinDeg(-90), -1.0);
    EXPECT_EQ(physics::cosDeg(180), -1.0);
    EXPECT_DOUBLE_EQ(physics::sinDeg(30), 0.5);
    EXPECT_DOUBLE_EQ(physics::cosDeg(-60), 0.5);
    // cos 45 + cos 135 leaves one unit in the last place: nothing.
    EXPECT_EQ(physics::settledSum({physics::cosDeg(45), physics::cosDeg(135)}), 0.0);
    EXPECT_EQ(physics::settledSum({1e6, -1e6 * (1 + 1e-15)}), 0.0);
    EXPECT_NEAR(physics::settledSum({1e6, -1e6 * (1 + 1e-9)}), -1e-3, 1e-9);
    EXPECT_EQ(physics::settledSum({2, 3, -1}), 4.0);
}

// Hollow sphere: the shell's inner and outer radii, and the core's share of the mass.
TEST(FormulaEdges, HollowSphere)
{
    struct Row {
        const char* what;
        double coreShare, radiusRatio;
        Edge shell, core, rotation, total;
    };
    const Edge none;
    const Row rows[] = {
        // No wall: no mass, no pull at the outer surface to be relative to.
        {"k = 1", 0.2, 1.0, none, none, none, none},
        {"k = 1 without core", 0.0, 1.0, none, none, none, none},
        // The core all the mass: a core of infinite mass in the model.
        {"m = 1", 1.0, 0.8, none, none, none, none},
        // No cavity: the test mass at the centre feels no shell and no rotation; a core there
        // would pull it infinitely.
        {"k = 0", 0.2, 0.0, 0.0, none, 0.0, none},
        {"k = 0 without core", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        physics::SphereModel m;
        m.coreShare = r.coreShare;
        m.radiusRatio = r.radiusRatio;
        m.steps = 40;
        const physics::SphereResults closed = physics::sphereClosedForm(m);
        physics::ShellSummation sum = physics::ShellSummation::forModel(m);
        while (sum.step()) {
        }
        const physics::SphereResults summed = physics::sphereFromSummation(m, sum);
        for (const physics::SphereResults& res : {closed, summed}) {
            expectEdge(res.shell, r.shell, "shell");
            expectEdge(res.core, r.core, "core");
            expectEdge(res.rotation, r.rotation, "rotation");
            expectEdge(res.total, r.total, "total");
        }
    }
    // Just inside the edge every term shows.
    physics::SphereModel thin;
    thin.radiusRatio = 0.99;
    const physics::SphereResults near = physics::sphereClosedForm(thin);
    EXPECT_TRUE(near.shell && near.core && near.rotation && near.total);
}

physics::BeamTexts edgeBeam(int caseNo, const physics::BeamInputs& in)
{
    physics::BeamTexts t;
    physics::solveBeam(caseNo, in, t, ',');
    return t;
}

// True when a law text holds a term whose coefficient is 0 ("0 x", "-0", "+0 x3"), the law "0"
// itself apart.
bool hasZeroTermAtEdge(const std::string& law)
{
    if (law == "0")
        return false;
    for (std::size_t i = 0; i < law.size(); ++i) {
        const bool starts = law[i] == '0' && (i == 0 || law[i - 1] == ' ' || law[i - 1] == '-' || law[i - 1] == '+');
        const bool ends = i + 1 == law.size() || law[i + 1] == ' ' || law[i + 1] == 'x';
        if (starts && ends)
            return true;
    }
    return false;
}

TEST(FormulaEdges, BeamLawsAreThePolynomialsTheyAre)
{
    const physics::BeamBox laws[] = {physics::BeamBox::t1, physics::BeamBox::t2, physics::BeamBox::m1,
                                     physics::BeamBox::m2, physics::BeamBox::defo1, physics::BeamBox::defo2};
    for (int k = 0; k < physics::kBeamCaseCount; ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        // With every input empty, no answer shows.
        EXPECT_EQ(edgeBeam(k, {"", "", "", "", "", ""}), physics::BeamTexts{});
        // A load of nothing: every law is 0, written "0".
        for (const physics::BeamBox b : laws) {
            const std::string law = box(edgeBeam(k, {"1000", "0", "300", "0", "210000", "1000000"}), b);
            if (!law.empty()) {
                EXPECT_EQ(law, "0") << "box " << static_cast<int>(b);
            }
        }
        // The load at either end: the terms it cancels are left out.
        for (const char* a : {"0", "1000"})
            for (const physics::BeamBox b : laws) {
                const std::string law = box(edgeBeam(k, {"1000", "7", a, "50000", "210000", "1000000"}), b);
                EXPECT_FALSE(hasZeroTermAtEdge(law)) << "a = " << a << ", box " << static_cast<int>(b) << ": " << law;
            }
    }
    // What is left reads as written.
    struct Row {
        int caseNo;
        physics::BeamInputs in;
        physics::BeamBox b;
        const char* text;
    };
    const Row rows[] = {
        {0, {"1000", "7", "0", "", "210000", "1000000"}, physics::BeamBox::m1, "7 x"},
        {0, {"1000", "7", "0", "", "210000", "1000000"}, physics::BeamBox::defo1, "5,55555555555556E-12 x3"},
        {0, {"1000", "7", "0", "", "210000", "1000000"}, physics::BeamBox::defo2, "0"},
        {1, {"1000", "7", "0", "", "210000", "1000000"}, physics::BeamBox::m1, "7 x"},
        {1, {"1000", "7", "0", "", "210000", "1000000"}, physics::BeamBox::m2, "0"},
        {18, {"1000", "", "1000", "50000", "210000", "1000000"}, physics::BeamBox::m1, "0"},
        {18, {"1000", "", "1000", "50000", "210000", "1000000"}, physics::BeamBox::m2, "-50000"},
        {4, {"1000", "0", "", "", "210000", "1000000"}, physics::BeamBox::m1, "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("case " + std::to_string(r.caseNo));
        EXPECT_EQ(box(edgeBeam(r.caseNo, r.in), r.b), r.text);
    }
}

// Electricity formula k from its input texts, as computed (before the display rounding).
physics::ElecTexts edgeElec(int k, const std::vector<std::string>& in)
{
    physics::ElecTexts inputs{}, out{};
    for (std::size_t i = 0; i < in.size(); ++i)
        inputs[i] = in[i];
    physics::computeElec(k, inputs, out, '.');
    return out;
}

TEST(FormulaEdges, ElectricityFormulas)
{
    const double pi = 3.14159265358979323846;
    // F at resonance for L = 1 uH and C = 100 pF: w = 100 (in the formulas' units).
    const std::string resonance = "15.915494309189533";
    const double xl = 2 * pi * 7 * 10, xc = 159155 / (7.0 * 100);
    struct Row {
        const char* what;
        int k;
        std::vector<std::string> in;
        std::vector<Edge> out;
    };
    const Edge none;
    const Row rows[] = {
        {"capacitor at F = 0: infinite", 7, {"100", "0"}, {none}},
        {"inductance at F = 0: a short", 6, {"10", "0"}, {0.0}},
        {"Q without resistance: infinite", 12, {"50", "0"}, {none}},
        {"Q of no reactance", 12, {"0", "5"}, {0.0}},
        {"resonant impedance without resistance", 13, {"50", "0"}, {none}},
        {"resonant impedance without resistance (F, L)", 15, {"7", "10", "0"}, {none}},
        {"resonant impedance without resistance (L, C)", 16, {"10", "100", "0"}, {none}},
        {"one plate: no gap, no capacitance", 5, {"1", "5", "10", "0.1"}, {0.0}},
        {"series RLC at F = 0: the capacitor is open", 18, {"0", "5", "10", "100"}, {none, none}},
        {"series LC without resistance: a pure reactance", 18, {"7", "0", "10", "100"}, {xl - xc, 90.0}},
        {"parallel LC at F = 0: the inductance shorts it", 19, {"0", "10", "100"}, {0.0}},
        {"parallel LC at resonance: infinite", 19, {resonance, "1", "100"}, {none}},
        {"parallel reactances equal: infinite", 20, {"50", "50"}, {none}},
        {"parallel reactances of nothing: a short", 20, {"0", "0"}, {0.0}},
        {"one reactance of nothing: a short", 20, {"0", "50"}, {0.0}},
        {"coil and capacitor at F = 0: the coil's resistance", 21, {"0", "10", "100", "5"}, {5.0, 0.0}},
        {"lossless coil and capacitor at resonance", 21, {resonance, "1", "100", "0"}, {none, none}},
        {"two-wire line, overlapping conductors", 29, {"1", "2"}, {none}},
        {"two-wire line, conductors touching", 29, {"2", "2"}, {276 * std::log10(2.0)}},
        {"two-wire line (exact), conductors touching", 30, {"2", "2", "1"}, {0.0}},
        {"coaxial cable, inner wider than outer", 31, {"1", "2", "1"}, {none}},
        {"coaxial cable, no gap", 31, {"2", "2", "1"}, {0.0}},
        {"wire in the ground", 32, {"0.4", "1"}, {none}},
        {"divider of two shorts", 33, {"10", "0", "0"}, {none}},
        {"divider with a short above", 33, {"10", "0", "5"}, {10.0}},
        {"potentiometer's part beyond its whole", 34, {"10", "100", "150"}, {none}},
        {"potentiometer's whole", 34, {"10", "100", "100"}, {10.0}},
        {"current divider of two shorts", 35, {"1", "0", "0"}, {none, none}},
        {"current divider with a short: all through it", 35, {resonance, "0", "1"}, {15.915494309189533, 0.0}},
        {"quarter-wave feeder: Z0^2 / Z", 36, {"50", "1", "1", "75", "100", "0", "0"}, {25.0, 0.0, 25.0, 0.0}},
        {"quarter-wave feeder shorted: infinite", 36, {"50", "1", "1", "75", "0", "0", "0"}, {none, none, none, none}},
        {"eighth-wave feeder on X = Z0: infinite", 36, {"50", "1", "1", "37.5", "0", "50", "0"}, {none, none, none, none}},
        {"eighth-wave feeder on a short: a pure reactance", 36, {"50", "1", "1", "37.5", "0", "0", "0"},
         {0.0, 50.0, 50.0, 90.0}},
        {"grid dip, equal frequencies: no finite Cb", 40, {"10", "10", "100"}, {none, none}},
        {"grid dip, equal frequencies: nothing added", 41, {"10", "10", "100"}, {25330 / (100.0 * 100), 0.0}},
        {"grid dip, equal frequencies: no capacitance added", 42, {"10", "10", "100"}, {0.0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.what) + " (formula " + std::to_string(r.k) + ")");
        const physics::ElecTexts out = edgeElec(r.k, r.in);
        for (std::size_t j = 0; j < r.out.size(); ++j)
            expectEdge(out[j], r.out[j], "result " + std::to_string(j));
        for (std::size_t j = r.out.size(); j < out.size(); ++j)
            EXPECT_EQ(out[j], "");
    }
}

TEST(FormulaEdges, ColletAndClamp)
{
    struct Row {
        const char* what;
        bool pushed;
        physics::ColletBoxes in;
        Edge fp, r, fr;
    };
    const Edge none;
    // Holding force per unit of axial force and friction with the design's angles: r = 1 / (mp g).
    const double g = 284.9731 / (1000 * 0.12);
    const Row rows[] = {
        {"front face at a right angle, no friction", true, {"1000", "0.12", "0", "15", "90", "", "", ""}, none, none, none},
        {"body angle of 0, no friction", true, {"1000", "0.12", "0", "0", "0", "", "", ""}, none, none, none},
        {"pulled, body angle of 180, no friction", false, {"1000", "0.12", "0", "180", "", "", "", ""}, none, none, none},
        {"pulled at a right angle: nothing held", false, {"1000", "0.12", "0", "90", "", "", "", ""}, 0.0, none, 0.0},
        {"the two cones cancel: nothing held", true, {"1000", "0.12", "0", "-165", "-75", "", "", ""}, 0.0, none, 0.0},
        {"no friction on the workpiece", true, {"1000", "0", "0.12", "15", "0", "", "", ""}, 0.0, none, 1000 * g},
        {"no axial force", true, {"0", "0.12", "0.12", "15", "0", "", "", ""}, 0.0, 1 / (0.12 * g), 0.0},
        // A holding force below nothing: the cones lock, nothing follows from it.
        {"pushed, cones locked by the spindle friction", true, {"1000", "0.12", "1", "15", "0", "", "", ""}, none, none, none},
        {"pulled, cones locked by a body angle below nothing", false, {"1000", "0.12", "0.12", "-15", "", "", "", ""},
         none, none, none},
        {"cones locked, no axial force", true, {"0", "0.12", "1", "15", "0", "", "", ""}, none, none, none},
        {"cones locked, no friction on the workpiece", true, {"1000", "0", "1", "15", "0", "", "", ""}, none, none, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        physics::ColletBoxes c = row.in;
        physics::computeCollet(c, row.pushed, '.');
        expectEdge(c.fp, row.fp, "fp");
        expectEdge(c.r, row.r, "r");
        // The radial force keeps 5 digits of the holding force shown.
        if (row.fr && *row.fr != 0) {
            const auto fr = platform::readNumber(c.fr);
            ASSERT_TRUE(fr.has_value());
            EXPECT_NEAR(*fr, *row.fr, 1e-3 * *row.fr);
        } else {
            expectEdge(c.fr, row.fr, "fr");
        }
    }

    // A clamp without friction at 180 degrees: a lever of nothing, no finite force; the
    // loosening torque is 0 there, not rounding noise.
    const auto sweep = physics::clampSweep({8, 5, 7, 0, 0, 10});
    ASSERT_TRUE(sweep.has_value());
    EXPECT_FALSE((*sweep)[179].fs.has_value());
    EXPECT_EQ((*sweep)[179].cd, 0.0);
    EXPECT_EQ((*sweep)[179].ir, 0);
    EXPECT_NEAR(*(*sweep)[89].fs, 10.0 / 7, 1e-12);
    // An eccentricity beyond the radii gives a lever below nothing at small angles: no force.
    const auto wide = physics::clampSweep({8, 5, 20, 0.12, 0.15, 10});
    ASSERT_TRUE(wide.has_value());
    EXPECT_FALSE((*wide)[0].fs.has_value());
    EXPECT_TRUE((*wide)[89].fs.has_value());
}

TEST(FormulaEdges, ThrottleAndSpring)
{
    // No pressure difference: no heating, and a kelvin still takes d cte / 1E5 bar.
    physics::ThrottleBoxes t{"0", "870", "1700", "", ""};
    physics::computeThrottle(t, '.');
    expectEdge(t.ev, 0.0, "ev");
    expectEdge(t.di, 14.79, "di");

    // Critical damping: the mass no longer swings (0); over-damped: no damped frequency.
    expectEdge(physics::springFrequencies(1e8, 100, 1000, 1).damped, 0.0, "zeta = 1");
    expectEdge(physics::springFrequencies(1e8, 100, 1000, 1.5).damped, std::nullopt, "zeta = 1.5");
    expectEdge(physics::springFrequencies(1e8, 100, 1000, 1.5).natural, 1000 / (2 * 3.14159265358979323846),
                "natural, zeta = 1.5");
}

TEST(FormulaEdges, LensOfNoFocalDistance)
{
    // Both focal points on the lens: no image, no ray through a focal point.
    for (const physics::LensKind kind : {physics::LensKind::Converging, physics::LensKind::Diverging})
        for (const int oa : {-20, 40}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " OA " + std::to_string(oa));
            const physics::LensFigure g = physics::lensFigure(12000, 8000, 135, 0, oa, 20, kind);
            EXPECT_FALSE(g.imageShown);
            EXPECT_FALSE(g.labels[physics::kLabelAPrime].visible);
            EXPECT_FALSE(g.labels[physics::kLabelBPrime].visible);
            for (const physics::LensLine id : {physics::kImage, physics::kParallel1, physics::kParallel4, physics::kFocal1,
                                               physics::kFocal2, physics::kFocal3, physics::kFocal4})
                EXPECT_FALSE(g.lines[id].visible) << physics::kLensLineNames[id];
            EXPECT_TRUE(g.lines[physics::kObject].visible);
            EXPECT_TRUE(g.lines[physics::kCentralRay].visible);
        }
}

TEST(FormulaEdges, MolarMassOfNoElement)
{
    for (const char* f : {"", "()", "(())2", "."}) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(physics::molarMass(f).has_value());
    }
}

}  // namespace
