// The crystal viewer's projection, back-face test, drawing order, animation steps and the
// random choices of a form.
#include "crystals/crystal_view.h"
#include "crystals/shared_table.h"

#include <cmath>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

namespace {

using crystals::CrystalTable;
using crystals::CrystalView;

using crystals_test::table;

// A loaded view: centre 3540 twips (a client area of 7080), 10 units to the top edge.
CrystalView loadedView()
{
    CrystalView v;
    // The second argument is what the view turns into facteur_deg = π/180, as the load test
    // checks. The centre is half of 7080.
    v.load(7080, std::numbers::pi);
    return v;
}

// The seeded draw picks the form's colour and angles. The angles are then overwritten, so only the
// geometry and the colour come from the draw.
CrystalView viewOf(const char* form, float inclinaison, float azimut)
{
    CrystalView v = loadedView();
    // A fixed seed keeps every use of viewOf repeatable.
    std::mt19937 rng(1);
    v.choose(table(), form, rng);
    v.inclinaison = inclinaison;
    v.azimut = azimut;
    return v;
}

TEST(CrystalView, LoadCentresOnHalfTheOuterHeight)
{
    struct Case {
        double outer;
        int centre;
    };
    // Halves round to the even neighbour.
    for (const Case& c : {Case{7080, 3540}, Case{7081, 3540}, Case{7083, 3542}, Case{7530, 3765}}) {
        CrystalView v;
        v.load(c.outer, std::numbers::pi);
        EXPECT_EQ(v.centre, c.centre) << c.outer;
        // The scale of 10 model units to the top edge does not depend on the height.
        EXPECT_EQ(v.echelle, 10);
        EXPECT_DOUBLE_EQ(v.facteur_deg, std::numbers::pi / 180);
    }
}

TEST(CrystalView, ProjectionAtKnownPoints)
{
    // Worked example: (2, 0, 0) with no tilt or spin lands √2 units right, at X = 3540 +
    // 1.41421·354 ≈ 4040.6.
    const double s = 354.0;  // twips per model unit: centre / echelle
    const double r2 = std::sqrt(2.0);
    struct Case {
        const char* what;
        float inclinaison, azimut;
        double x, y, z;
        double X, Y;
    };
    // Screen Y grows downwards, so +z moves a point up, to a smaller Y. With no spin, x and y each
    // contribute half-diagonally to the horizontal, and (1, -1, 0) points straight into the
    // screen.
    const Case cases[] = {
        {"origin at the centre", 0, 0, 0, 0, 0, 3540, 3540},
        {"right is (1, 1, 0)", 0, 0, 1, 1, 0, 3540 + r2 * s, 3540},
        {"up is z", 0, 0, 0, 0, 1, 3540, 3540 - s},
        {"depth (1, -1, 0) is not drawn", 0, 0, 1, -1, 0, 3540, 3540},
        {"x axis half to the right", 0, 0, 2, 0, 0, 3540 + r2 * s, 3540},
        // Spin 90 turns the form clockwise seen from above: the far side comes to the right.
        {"spin 90 turns (1, 1, 0) into the depth", 0, 90, 1, 1, 0, 3540, 3540},
        {"spin 90 brings (-1, 1, 0) to the right", 0, 90, -1, 1, 0, 3540 + r2 * s, 3540},
        {"spin 90, y half to the right", 0, 90, 0, 2, 0, 3540 + r2 * s, 3540},
        // Tilt 90 looks along z from below: z is depth, (-1, 1, 0) goes down the screen.
        {"tilt 90, z is depth", 90, 0, 0, 0, 1, 3540, 3540},
        {"tilt 90, far side goes down", 90, 0, -1, 1, 0, 3540, 3540 + r2 * s},
        {"tilt -30 raises the far side", -30, 0, -1, 1, 0, 3540, 3540 - r2 * s * 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CrystalView v = loadedView();
        v.inclinaison = c.inclinaison;
        v.azimut = c.azimut;
        double X = 0, Y = 0;
        v.cvt(c.x, c.y, c.z, X, Y);
        // A tolerance of 1e-9 twips treats the projection as exact double arithmetic.
        EXPECT_NEAR(X, c.X, 1e-9);
        EXPECT_NEAR(Y, c.Y, 1e-9);
    }
}

TEST(CrystalView, BackFaceTestOnTheScreenCrossProduct)
{
    // y runs downwards: counterclockwise on the screen is front.
    EXPECT_FALSE(crystals::isBackFace(0, 0, 0, 10, 10, 10));
    EXPECT_TRUE(crystals::isBackFace(10, 10, 0, 10, 0, 0));
    // A zero cross product counts as back. Faces seen edge-on, or collapsed to a point, are
    // therefore never drawn as front.
    EXPECT_TRUE(crystals::isBackFace(0, 0, 5, 5, 10, 10));  // in line: edge-on
    EXPECT_TRUE(crystals::isBackFace(3, 3, 3, 3, 3, 3));     // one point
}

TEST(CrystalView, CubeFacesFrontAndBack)
{
    // Cube faces: x = 4, y = 4, z = -4, y = -4, x = -4, z = 4.
    struct Case {
        const char* what;
        float inclinaison, azimut;
        // Indexed by local face number minus one, in the order listed in the comment above.
        std::vector<bool> back;
    };
    const Case cases[] = {
        {"seen from above, front faces x = 4, y = -4, z = 4", -30, 0, {false, true, true, false, true, false}},
        {"seen from below", 30, 0, {false, true, false, false, true, true}},
        {"horizontal view: top and bottom edge-on count as back", 0, 0, {false, true, true, false, true, true}},
        {"spin 45: y = -4 edge-on as well", 0, 45, {false, true, true, true, true, true}},
        {"spin 180 turns the other side", -30, 180, {true, false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const crystals::Drawing d = viewOf("Cube", c.inclinaison, c.azimut).dessine(table());
        EXPECT_EQ(d.backFaces, c.back);
    }
    const crystals::Drawing d = viewOf("Cube", -30, 0).dessine(table());
    // A cube seen from a general direction shows exactly three faces.
    EXPECT_EQ(std::count(d.backFaces.begin(), d.backFaces.end(), false), 3);
}

TEST(CrystalView, BackEdgesFirstThenEachFaceClosedOnItsFirstVertex)
{
    const CrystalView v = viewOf("Cube", -30, 0);
    const crystals::Drawing d = v.dessine(table());
    // Edges are drawn per face, so each cube edge appears twice: 6 faces of 4 edges give 24
    // segments, not 12.
    ASSERT_EQ(d.segments.size(), 24u);  // 6 faces of 4 edges
    // Three hidden faces give the first 12 segments. All back segments come before any front one.
    for (std::size_t k = 0; k < d.segments.size(); ++k)
        EXPECT_EQ(d.segments[k].back, k < 12) << k;
    // The first front face is face 1 (1 2 3 4): 2 to 1, 3 to 2, 4 to 3, then 1 to 4.
    const int order[4][2] = {{2, 1}, {3, 2}, {4, 3}, {1, 4}};
    for (int k = 0; k < 4; ++k) {
        const crystals::Segment& s = d.segments[static_cast<std::size_t>(12 + k)];
        // The cube's local vertex numbers are turned into table rows so the expected ends can be
        // projected with the same cvt.
        const int row1 = table().runs("Cube").firstVertex + order[k][0] - 1;
        const int row2 = table().runs("Cube").firstVertex + order[k][1] - 1;
        double X1, Y1, X2, Y2;
        const auto& a = table().sommets[static_cast<std::size_t>(row1)];
        const auto& b = table().sommets[static_cast<std::size_t>(row2)];
        v.cvt(a.x, a.y, a.z, X1, Y1);
        v.cvt(b.x, b.y, b.z, X2, Y2);
        // Each segment starts at the later vertex of the pair, (x1, y1), and ends at the earlier
        // one.
        EXPECT_DOUBLE_EQ(s.x1, X1) << k;
        EXPECT_DOUBLE_EQ(s.y1, Y1) << k;
        EXPECT_DOUBLE_EQ(s.x2, X2) << k;
        EXPECT_DOUBLE_EQ(s.y2, Y2) << k;
    }
}

TEST(CrystalView, EveryFormDrawsOneSegmentPerFaceEdge)
{
    for (const std::string& name : table().names) {
        SCOPED_TRACE(name);
        CrystalView v = loadedView();
        std::mt19937 rng(7);
        v.choose(table(), name, rng);
        const crystals::FormRuns r = table().runs(name);
        std::size_t edges = 0;
        for (int f = r.firstFace; f <= r.lastFace; ++f)
            edges += static_cast<std::size_t>(table().faces[static_cast<std::size_t>(f)].idx[1]);
        const crystals::Drawing d = v.dessine(table());
        EXPECT_EQ(d.backFaces.size(), static_cast<std::size_t>(r.faceCount()));
        EXPECT_EQ(d.segments.size(), edges);
        // A convex solid shows at least one face and hides at least one.
        EXPECT_GT(std::count(d.backFaces.begin(), d.backFaces.end(), false), 0);
        EXPECT_GT(std::count(d.backFaces.begin(), d.backFaces.end(), true), 0);
        // Everything stays inside a drawing of 10 units from the centre.
        for (const crystals::Segment& s : d.segments)
            for (double c : {s.x1, s.y1, s.x2, s.y2}) {
                // With 10 units to the top edge and forms that stay within that radius, every end
                // lies strictly inside 0 to 2·centre = 7080.
                EXPECT_GT(c, 0);
                EXPECT_LT(c, 2 * v.centre);
            }
    }
}

TEST(CrystalView, BeforeAnyChoiceOnlyAPointAtTheCentre)
{
    // With no form chosen the drawing is one zero-length back segment at the centre, and a single
    // back-face entry.
    const crystals::Drawing d = loadedView().dessine(table());
    ASSERT_EQ(d.segments.size(), 1u);
    EXPECT_EQ(d.backFaces, std::vector<bool>{true});
    const crystals::Segment& s = d.segments[0];
    EXPECT_TRUE(s.back);
    EXPECT_EQ(s.x1, 3540);
    EXPECT_EQ(s.y1, 3540);
    EXPECT_EQ(s.x2, 3540);
    EXPECT_EQ(s.y2, 3540);
}

TEST(CrystalView, AnimationTickWrapsOnlyAbove360)
{
    struct Case {
        float start;
        int step;
        float afterOne, afterTwo;
    };
    // A value wraps only when it goes past 360, by subtracting 360. For example, 359 + 2 = 361
    // becomes 1, but 358 + 2 stays at 360 and wraps on the next tick to 2. Negative angles never
    // wrap.
    const Case cases[] = {
        {359, 2, 1, 3},
        {358, 2, 360, 2},
        {0, -2, -2, -4},
        {1, -2, -1, -3},
        {-720, 2, -718, -716},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        CrystalView v = loadedView();
        v.inclinaison = c.start;
        v.azimut = c.start;
        v.pas_inclinaison = c.step;
        v.pas_azimut = c.step;
        v.tick();
        EXPECT_EQ(v.inclinaison, c.afterOne);
        EXPECT_EQ(v.azimut, c.afterOne);
        v.tick();
        EXPECT_EQ(v.inclinaison, c.afterTwo);
        EXPECT_EQ(v.azimut, c.afterTwo);
    }
}

TEST(CrystalView, StepsArePlusTwoTwiceAsOftenAsMinusTwo)
{
    CrystalView v;
    // drawSteps needs no loaded view. The fixed seed makes the frequencies below repeatable.
    std::mt19937 rng(2024);
    const int draws = 6000;
    int plusTilt = 0, plusSpin = 0, both = 0;
    for (int k = 0; k < draws; ++k) {
        v.drawSteps(rng);
        ASSERT_TRUE(v.pas_inclinaison == 2 || v.pas_inclinaison == -2) << v.pas_inclinaison;
        ASSERT_TRUE(v.pas_azimut == 2 || v.pas_azimut == -2) << v.pas_azimut;
        // Counted separately and jointly, so a draw that tied the two steps together would fail
        // the 4/9 check.
        plusTilt += v.pas_inclinaison > 0;
        plusSpin += v.pas_azimut > 0;
        both += v.pas_inclinaison > 0 && v.pas_azimut > 0;
    }
    // 2/3 each, drawn independently (4/9 together); 5 standard deviations is about 0.03.
    EXPECT_NEAR(plusTilt / double(draws), 2.0 / 3, 0.03);
    EXPECT_NEAR(plusSpin / double(draws), 2.0 / 3, 0.03);
    EXPECT_NEAR(both / double(draws), 4.0 / 9, 0.03);
}

TEST(CrystalView, ChoiceLoadsTheFormWithRandomColourAndAngles)
{
    std::set<int> colours;
    std::set<float> tilts;
    for (unsigned seed = 0; seed < 300; ++seed) {
        CrystalView v = loadedView();
        std::mt19937 rng(seed);
        v.choose(table(), "Cuivre 1", rng);
        // Colour indices run from 1 to 5, the same range that paletteColour covers.
        ASSERT_GE(v.couleur, 1);
        ASSERT_LE(v.couleur, 5);
        for (float a : {v.inclinaison, v.azimut}) {
            ASSERT_GE(a, 0);
            ASSERT_LE(a, 179);
            // Angles are whole degrees.
            ASSERT_EQ(a, std::floor(a));
        }
        colours.insert(v.couleur);
        tilts.insert(v.inclinaison);
    }
    EXPECT_EQ(colours, (std::set<int>{1, 2, 3, 4, 5}));
    // The angles take at most 180 values. Over 300 seeds, more than 100 distinct tilts, with the
    // minimum near 0 and the maximum near 179, show the whole range is drawn.
    EXPECT_GT(tilts.size(), 100u);
    EXPECT_LE(*tilts.begin(), 5);
    EXPECT_GE(*tilts.rbegin(), 174);

    // The same draws give the same choice; the form's vertices land in slots 1 to 32.
    CrystalView a = loadedView(), b = loadedView();
    std::mt19937 ra(5), rb(5);
    a.choose(table(), "Cuivre 1", ra);
    b.choose(table(), "Cuivre 1", rb);
    // The choice depends only on the generator's state, so equal seeds give equal colour and
    // angles.
    EXPECT_EQ(a.couleur, b.couleur);
    EXPECT_EQ(a.inclinaison, b.inclinaison);
    EXPECT_EQ(a.azimut, b.azimut);
    // The face bounds are Cuivre 1's run, 124-141, copied from the table.
    EXPECT_EQ(a.face_debut, 124);
    EXPECT_EQ(a.face_fin, 141);
    // sz[7] is Cuivre 1 vertex 7, whose stored z is 1.6667f as in StoredDecimals. Slot 32 is the
    // form's last vertex.
    EXPECT_EQ(a.sz[7], 1.6667f);
    EXPECT_EQ(a.sz[32], -5.0f);
    // Cuivre 1 has 32 vertices, so slot 33 stays zero after the choice.
    EXPECT_EQ(a.sx[33], 0.0f);  // nothing beyond the form
}

TEST(CrystalView, PaletteOfFiveDarkColours)
{
    // Each colour mixes only 0 and 128 components, for indices 1 to 5 in turn.
    EXPECT_EQ(crystals::paletteColour(1), platform::vbRgb(0, 0, 128));
    EXPECT_EQ(crystals::paletteColour(2), platform::vbRgb(0, 128, 0));
    EXPECT_EQ(crystals::paletteColour(3), platform::vbRgb(0, 128, 128));
    EXPECT_EQ(crystals::paletteColour(4), platform::vbRgb(128, 0, 0));
    EXPECT_EQ(crystals::paletteColour(5), platform::vbRgb(128, 0, 128));
}

}  // namespace
