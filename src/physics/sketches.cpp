/*
 * Builds the fixed pictures shown beside calculators. Each function fills a Sketch with a canvas
 * size and with shapes and texts in the order they are added, then returns it; y runs downwards.
 * Draw holds the Sketch under construction and gives short calls that fix the kind, colour and
 * width of each shape, while arc and mirrored produce point lists for it. Every coordinate is a
 * constant of its picture; only colletSketch changes with an argument.
 */
#include "physics/sketches.h"

#include <cmath>
#include <numbers>

namespace physics {

namespace {

using P = SketchPoint;

// Fixed colours shared by the pictures; their values go unchanged into each shape's colour or
// fill.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kSteel = 0xC8C8C8;
constexpr std::uint32_t kDarkSteel = 0x909090;
constexpr std::uint32_t kBody = 0xE0E0E0;
constexpr std::uint32_t kRed = 0x0000D0;
constexpr std::uint32_t kBlue = 0xC04000;
constexpr std::uint32_t kOrange = 0x0080FF;
constexpr std::uint32_t kOil = 0x60C0E0;  // amber
constexpr std::uint32_t kAxisColour = 0x606060;

// Builder with short calls for the pictures below.
struct Draw {
    Sketch s;
    Draw(double w, double h)
    {
        s.width = w;
        s.height = h;
    }
    // Returns the shape just added so callers can set fill or dashed at once. The reference is
    // valid only until the next push_back, which may reallocate shapes.
    SketchShape& add(SketchShape::Kind k, std::vector<P> pts, std::uint32_t colour = kBlack, double width = 1)
    {
        SketchShape sh;
        sh.kind = k;
        sh.points = std::move(pts);
        sh.colour = colour;
        sh.width = width;
        s.shapes.push_back(std::move(sh));
        return s.shapes.back();
    }
    void line(P a, P b, std::uint32_t c = kBlack, double w = 1) { add(SketchShape::Polyline, {a, b}, c, w); }
    void polyline(std::vector<P> pts, std::uint32_t c = kBlack, double w = 1)
    {
        add(SketchShape::Polyline, std::move(pts), c, w);
    }
    void polygon(std::vector<P> pts, std::int64_t fill, bool hatched = false, double w = 1)
    {
        // fill is set on the returned reference and hatched on back(); both are the same element,
        // since nothing is added in between.
        add(SketchShape::Polygon, std::move(pts), kBlack, w).fill = fill;
        s.shapes.back().hatched = hatched;
    }
    void rect(double x1, double y1, double x2, double y2, std::int64_t fill, bool hatched = false)
    {
        polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, fill, hatched);
    }
    void ellipse(double x1, double y1, double x2, double y2, std::int64_t fill, std::uint32_t c = kBlack,
                 double w = 1)
    {
        // An ellipse is stored as the two opposite corners of its bounding box; circle below
        // passes x ± r and y ± r.
        add(SketchShape::Ellipse, {{x1, y1}, {x2, y2}}, c, w).fill = fill;
    }
    void circle(double x, double y, double r, std::int64_t fill, std::uint32_t c = kBlack, double w = 1)
    {
        ellipse(x - r, y - r, x + r, y + r, fill, c, w);
    }
    void arrow(std::vector<P> pts, std::uint32_t c = kRed, double w = 2) { add(SketchShape::Arrow, std::move(pts), c, w); }
    void dimension(P a, P b, std::uint32_t c = kBlue) { add(SketchShape::Dimension, {a, b}, c, 1); }
    void axis(P a, P b) { add(SketchShape::Polyline, {a, b}, kAxisColour, 1).dashed = true; }
    void dashed(P a, P b, std::uint32_t c = kBlack) { add(SketchShape::Polyline, {a, b}, c, 1).dashed = true; }
    void text(P at, const char* t, std::uint32_t c = kBlack) { s.texts.push_back({at, t, c}); }
};

// An arc of radius r around (cx, cy) from a0 to a1 (radians, y downwards), as points.
std::vector<P> arc(double cx, double cy, double r, double a0, double a1, int n = 16)
{
    // n steps give n + 1 points, both ends included. With y downwards, angles between pi and 2 pi
    // lie above the centre, so the bolt's torque arc from 3.6 to 5.8 passes over the head.
    std::vector<P> pts;
    for (int i = 0; i <= n; ++i) {
        const double t = a0 + (a1 - a0) * i / n;
        pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return pts;
}

// Mirror of points about the horizontal line y = axisY.
std::vector<P> mirrored(std::vector<P> pts, double axisY)
{
    // Example: about axisY = 75, a point at y = 10 goes to 140.
    for (P& p : pts)
        p.y = 2 * axisY - p.y;
    return pts;
}

}  // namespace

Sketch boltSketch()
{
    Draw d(220, 200);
    // Two clamped plates, cut, with the bolt's hole.
    d.rect(20, 70, 94, 105, kBody, true);
    d.rect(126, 70, 200, 105, kBody, true);
    d.rect(20, 105, 94, 140, kBody, true);
    d.rect(126, 105, 200, 140, kBody, true);
    // Head (seen from the side: three faces) and shank.
    d.polygon({{72, 40}, {148, 40}, {148, 70}, {72, 70}}, kSteel, false, 1.5);
    d.line({92, 40}, {92, 70});
    d.line({128, 40}, {128, 70});
    d.rect(98, 70, 122, 170, kSteel);
    // Thread at the end, and the nut.
    for (double y = 142; y < 170; y += 5)
        d.line({98, y}, {122, y + 3}, kDarkSteel);
    // The thread lines above are 5 apart, each falling 3 across the shank, and the pv dimension
    // spans the same 5. The nut's top at 140 meets the lower plate's bottom edge.
    d.polygon({{78, 140}, {142, 140}, {142, 160}, {78, 160}}, kDarkSteel, false, 1.5);
    d.axis({110, 30}, {110, 182});
    // Torque on the head.
    d.arrow(arc(110, 40, 36, 3.6, 5.8));
    d.text({160, 14}, "mt", kRed);
    // Clamping forces on the plates.
    d.arrow({{46, 48}, {46, 68}});
    d.arrow({{174, 48}, {174, 68}});
    d.text({46, 40}, "fs", kRed);
    // Diameters.
    d.dimension({98, 185}, {122, 185});
    d.text({110, 195}, "dv", kBlue);
    d.dimension({72, 30}, {148, 30});
    d.text({60, 22}, "da", kBlue);
    // Pitch on the thread.
    d.dimension({130, 147}, {130, 152});
    d.text({158, 150}, "pv", kBlue);
    return d.s;
}

Sketch colletSketch(bool pushed)
{
    Draw d(260, 150);
    const double ax = 75;
    std::vector<P> body, collet;
    if (pushed) {
        // The collet is pushed forward into the nose's cone.
        body = {{30, 10}, {200, 10}, {200, 52}, {160, 52}, {130, 36}, {30, 36}};
        collet = {{40, 36}, {130, 36}, {160, 52}, {160, 62}, {40, 62}};
    } else {
        // The collet is pulled back into the spindle's cone.
        body = {{30, 10}, {200, 10}, {200, 22}, {170, 22}, {140, 44}, {30, 44}};
        collet = {{40, 44}, {140, 44}, {170, 22}, {176, 22}, {176, 62}, {40, 62}};
    }
    // Each half outline is drawn once as given and once mirrored about y = ax, giving a symmetric
    // section.
    for (const auto& half : {body, mirrored(body, ax)})
        d.polygon(half, kBody, true);
    for (const auto& half : {collet, mirrored(collet, ax)})
        d.polygon(half, kSteel, false, 1.5);
    // Slits of the collet.
    d.line({pushed ? 100.0 : 90.0, 62}, {pushed ? 160.0 : 176.0, 62}, kBlack, 2);
    // The workpiece.
    d.rect(20, 62, 250, 88, kDarkSteel);
    d.axis({10, ax}, {255, ax});
    if (pushed) {
        d.arrow({{6, 49}, {38, 49}});
        d.text({20, 40}, "FA", kRed);
        d.text({146, 34}, "A", kBlue);
        // Only the pushed state marks B, with an arc starting straight up from the cone's contact
        // corner at (160, 62).
        d.polyline(arc(160, 62, 14, -1.57, -0.9), kBlue);
        d.text({176, 40}, "B", kBlue);
    } else {
        // FA points left here and right in the pushed state.
        d.arrow({{38, 53}, {6, 53}});
        d.text({20, 44}, "FA", kRed);
        d.text({150, 26}, "A", kBlue);
    }
    d.arrow({{210, 100}, {248, 100}});
    d.text({230, 112}, "Fpce", kRed);
    return d.s;
}

Sketch clampSketch()
{
    Draw d(240, 190);
    // Workpiece and table, cut.
    d.rect(20, 150, 220, 180, kBody, true);
    d.rect(40, 128, 160, 150, kSteel);
    // Eccentric disc touching the workpiece, its pin, and the lever.
    const P pin{92, 72}, centre{92, 72 + 8};
    d.polygon({{120, 54}, {226, 8}, {232, 20}, {130, 76}}, kDarkSteel);
    // The disc's centre is 8 below the pin, which is the eccentricity re. With radius 48, its
    // lowest point at 80 + 48 = 128 touches the workpiece's top.
    d.circle(centre.x, centre.y, 48, kSteel, kBlack, 1.5);
    d.circle(pin.x, pin.y, 12, kBody, kBlack, 1.5);
    d.circle(pin.x, pin.y, 2, kBlack);
    d.circle(centre.x, centre.y, 2, kBlack);
    // Radii and eccentricity.
    d.dimension({centre.x, centre.y}, {centre.x - 34, centre.y + 34});
    d.text({64, 100}, "r1", kBlue);
    d.dimension({pin.x, pin.y}, {pin.x - 12, pin.y});
    d.text({70, 60}, "r2", kBlue);
    // Offset 16 to the right, spanning the 8 between the pin and the disc's centre.
    d.dimension({pin.x + 16, pin.y}, {pin.x + 16, centre.y});
    d.text({124, 76}, "re", kBlue);
    // Clamping force and torque on the lever.
    d.arrow({{100, 112}, {100, 126}});
    d.text({122, 118}, "FS", kRed);
    d.arrow(arc(92, 72, 70, -1.2, -0.5));
    d.text({140, 10}, "ms", kRed);
    return d.s;
}

Sketch heatingSketch()
{
    Draw d(240, 150);
    // A body heated by a resistor; heat leaves through its surface.
    d.rect(20, 40, 110, 120, kSteel);
    // A zigzag resistor inside the body, with leads down to y = 140, where pe is written.
    d.polyline({{30, 100}, {40, 90}, {50, 110}, {60, 90}, {70, 110}, {80, 90}, {90, 110}, {100, 100}}, kRed, 2);
    d.line({30, 100}, {30, 140}, kRed);
    d.line({100, 100}, {100, 140}, kRed);
    d.text({65, 140}, "pe", kRed);
    d.text({65, 60}, "m, c", kBlack);
    for (double x : {40.0, 65.0, 90.0})
        d.arrow({{x, 36}, {x, 14}}, kOrange);
    d.text({115, 20}, "a", kOrange);
    // Temperature step response: T rises to T infinity with the time constant tau.
    const double x0 = 140, y0 = 130, w = 90, h = 90;
    d.arrow({{x0, y0}, {x0 + w + 6, y0}}, kBlack, 1);
    d.arrow({{x0, y0}, {x0, y0 - h - 6}}, kBlack, 1);
    d.dashed({x0, y0 - h * 0.85}, {x0 + w, y0 - h * 0.85}, kAxisColour);
    std::vector<P> curve;
    for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0;
        // 1 - exp(-4t) over t in 0..1 has its time constant at t = 1/4, so the marker at x0 + w/4
        // reaches 1 - 1/e, about 63% of the rise.
        curve.push_back({x0 + w * t, y0 - h * 0.85 * (1 - std::exp(-t * 4))});
    }
    d.polyline(curve, kRed, 2);
    d.dashed({x0 + w / 4, y0}, {x0 + w / 4, y0 - h * 0.85 * (1 - std::exp(-1.0))}, kBlue);
    d.text({x0 + w / 4, y0 + 10}, "Tau", kBlue);
    d.text({x0 + w - 6, y0 - h * 0.85 - 9}, "dT", kBlack);
    return d.s;
}

Sketch expansionSketch()
{
    Draw d(240, 120);
    // The bar from 20 to 180 is l1; the dashed outline up to 210 is the growth dL, and l2 spans 20
    // to 210.
    d.rect(20, 40, 180, 62, kSteel);
    d.rect(180, 40, 210, 62, kNoFill);
    // back() is the rectangle just added, so only its outline is dashed.
    d.s.shapes.back().dashed = true;
    d.dimension({20, 80}, {180, 80});
    d.text({100, 90}, "l1", kBlue);
    d.dimension({20, 104}, {210, 104});
    d.text({115, 114}, "l2", kBlue);
    d.dimension({180, 26}, {210, 26});
    d.text({195, 14}, "dL", kBlue);
    // Extension lines at x 20, 180 and 210 reach down to the dimension lines that use them.
    d.line({20, 30}, {20, 108}, kBlue);
    d.line({180, 30}, {180, 84}, kBlue);
    d.line({210, 20}, {210, 108}, kBlue);
    // Heat brought into the bar.
    for (double x : {50.0, 90.0, 130.0})
        d.arrow({{x, 10}, {x, 36}}, kOrange);
    return d.s;
}

Sketch throttleSketch()
{
    Draw d(240, 120);
    // A pipe with an orifice; oil flows from the high pressure to the low one.
    d.rect(10, 20, 230, 34, kBody, true);
    d.rect(10, 86, 230, 100, kBody, true);
    d.rect(10, 34, 230, 86, kOil);
    // The two blocks leave a 16-high orifice between y 52 and 68 in the 34..86 bore.
    d.polygon({{114, 34}, {126, 34}, {126, 52}, {114, 52}}, kBody, true);
    d.polygon({{114, 68}, {126, 68}, {126, 86}, {114, 86}}, kBody, true);
    d.arrow({{30, 60}, {100, 60}}, kBlue);
    d.arrow({{140, 60}, {210, 60}}, kBlue);
    d.text({50, 48}, "P1", kBlack);
    d.text({190, 48}, "P2", kBlack);
    d.text({120, 112}, "dP = P1 - P2", kBlack);
    d.text({175, 76}, "T + dT", kRed);
    d.text({55, 76}, "T", kRed);
    return d.s;
}

Sketch spoolValveSketch()
{
    Draw d(240, 150);
    // Bore in the housing (cut) and the spool's land with its clearance drawn much too wide.
    d.rect(10, 10, 230, 36, kBody, true);
    d.rect(10, 114, 230, 140, kBody, true);
    d.rect(10, 36, 90, 114, kOil);
    d.rect(150, 36, 230, 114, 0xF0F0F0);
    // The land 90..150 stands in a 36..114 bore with 10 free on each side; the clearance s is
    // dimensioned from 36 to 46.
    d.rect(90, 46, 150, 104, kSteel);
    d.rect(40, 66, 90, 84, kSteel);
    d.rect(150, 66, 196, 84, kSteel);
    d.axis({5, 75}, {235, 75});
    d.dimension({90, 124}, {150, 124});
    d.text({120, 132}, "l", kBlue);
    d.dimension({214, 36}, {214, 114});
    d.text({224, 96}, "D", kBlue);
    d.dimension({120, 36}, {120, 46});
    d.text({120, 56}, "s", kBlue);
    d.arrow({{56, 52}, {84, 52}}, kRed);
    d.text({44, 52}, "P", kRed);
    // Q runs in the gap above the land, at y = 41, between 36 and 46.
    d.arrow({{94, 41}, {176, 41}}, kBlue, 1.5);
    d.text({186, 52}, "Q", kBlue);
    return d.s;
}

Sketch cylinderSketch()
{
    Draw d(230, 130);
    // A hollow cylinder seen at a slant: the near end's rings, the far end's outline.
    d.polygon({{50, 20}, {180, 20}, {180, 110}, {50, 110}}, kSteel);
    // The near ring at x 50 and the far ellipse at 180 are centred on the body's ends. The inner
    // ellipse spans 32..98, like the dashed bore lines and the d dimension.
    d.ellipse(160, 20, 200, 110, kSteel);
    d.ellipse(30, 20, 70, 110, kSteel, kBlack, 1.5);
    d.ellipse(36, 32, 64, 98, 0xFFFFFF);
    d.dashed({180, 32}, {50, 32});
    d.dashed({180, 98}, {50, 98});
    d.dimension({18, 20}, {18, 110});
    d.text({8, 65}, "D", kBlue);
    d.dimension({50, 32}, {50, 98});
    d.text({58, 65}, "d", kBlue);
    d.dimension({50, 122}, {180, 122});
    d.text({115, 113}, "l", kBlue);
    return d.s;
}

Sketch springSketch()
{
    Draw d(40, 100);
    d.rect(0, 0, 40, 4, kDarkSteel);
    std::vector<P> coil{{20, 4}, {20, 10}};
    // Ten coil points alternate between x 4 and 36, 8 apart from y 14 to 86. They lie between
    // straight ends that reach the plate at the top and y = 100 at the bottom.
    for (int i = 0; i < 10; ++i)
        coil.push_back({i % 2 == 0 ? 4.0 : 36.0, 14 + i * 8.0});
    coil.push_back({20, 92});
    coil.push_back({20, 100});
    d.polyline(coil, kBlack, 2);
    return d.s;
}

Sketch massSketch()
{
    Draw d(50, 40);
    // A hanger from 0 to 6, then the block from 6 to 38 with m centred on it.
    d.line({25, 0}, {25, 6}, kBlack, 2);
    d.rect(4, 6, 46, 38, kDarkSteel);
    d.text({25, 22}, "m", 0xFFFFFF);
    return d.s;
}

}  // namespace physics
