/*
 * Builds the drawing data for the seven cross-section shapes in a fixed 100 x 100 box: outline
 * polygons and, when detailed, dimension and extension lines, labels, centroidal axes and centroid
 * offsets. The outlines are fixed proportions, since sectionFigure takes no dimensions. Builder
 * appends to the figure it wraps. sectionFigure picks the outline, takes the centroid of the first
 * outline through polygonCentroid, then adds the axes, moves crowded labels and adds the offsets.
 */
#include "physics/section_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/section_inertia.h"

namespace physics {

namespace {

using P = FigurePoint;

// 72 vertices, one every 5 degrees, so a circle is a polygon like the other outlines and
// polygonCentroid finds its centre.
std::vector<P> circle(P c, double r)
{
    std::vector<P> pts;
    for (int k = 0; k < 72; ++k) {
        const double t = 2 * std::numbers::pi * k / 72;
        pts.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
    }
    return pts;
}

class Builder {
public:
    // Holds a reference, so it must not outlive the figure it fills.
    explicit Builder(SectionFigure& f) : m_f(f) {}

    // A dimension line with its label beside it.
    void dimension(P a, P b, const std::string& text, P labelOffset)
    {
        m_f.segments.push_back({a, b, FigureSegment::Dimension});
        m_f.labels.push_back({{(a.x + b.x) / 2 + labelOffset.x, (a.y + b.y) / 2 + labelOffset.y}, text});
    }
    void extension(P a, P b) { m_f.segments.push_back({a, b, FigureSegment::Extension}); }
    // Horizontal dimension at height y, with extension lines down or up to the shape.
    void horizontal(double x1, double x2, double y, const std::string& text, double fromY)
    {
        extension({x1, fromY}, {x1, y});
        extension({x2, fromY}, {x2, y});
        dimension({x1, y}, {x2, y}, text, {0.0, y > fromY ? 4.0 : -4.0});
    }
    void vertical(double y1, double y2, double x, const std::string& text, double fromX)
    {
        extension({fromX, y1}, {x, y1});
        extension({fromX, y2}, {x, y2});
        dimension({x, y1}, {x, y2}, text, {x > fromX ? 5.0 : -5.0, 0.0});
    }

private:
    SectionFigure& m_f;
};

}  // namespace

// a sums twice the signed area, so dividing by 3a is the usual division by 6A, and the winding
// direction cancels. Example: the square (0,0), (2,0), (2,2), (0,2) gives a = 8, sums of 24 and
// 24, and centroid (1, 1). A zero area returns the first vertex, or the origin for an empty list.
FigurePoint polygonCentroid(const std::vector<FigurePoint>& poly)
{
    double a = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const P& p = poly[i];
        const P& q = poly[(i + 1) % poly.size()];
        const double cross = p.x * q.y - q.x * p.y;
        a += cross;
        cx += (p.x + q.x) * cross;
        cy += (p.y + q.y) * cross;
    }
    if (a == 0)
        return poly.empty() ? P{} : poly.front();
    return {cx / (3 * a), cy / (3 * a)};
}

SectionFigure sectionFigure(int shape, bool detailed)
{
    SectionFigure f;
    Builder d(f);
    switch (shape) {
    case kCircle:
        f.outlines.push_back(circle({50, 50}, 33));
        if (detailed)
            d.dimension({50 - 33 * std::cos(0.6), 50 - 33 * std::sin(0.6)},
                        {50 + 33 * std::cos(0.6), 50 + 33 * std::sin(0.6)}, "d", {-6, 4});
        break;
    case kISection:
        // Flanges 60 x 10 at top and bottom, web 10 wide and 50 high.
        f.outlines.push_back({{20, 15}, {80, 15}, {80, 25}, {55, 25}, {55, 75}, {80, 75}, {80, 85},
                              {20, 85}, {20, 75}, {45, 75}, {45, 25}, {20, 25}});
        if (detailed) {
            d.horizontal(20, 80, 93, "b", 85);
            d.vertical(25, 75, 89, "d", 80);
            d.vertical(75, 85, 11, "e1", 20);
            d.horizontal(45, 55, 8, "e2", 15);
        }
        break;
    case kRegularPolygon: {
        // A hexagon resting on its bottom side.
        const int n = 6;
        // For side 34, r is the inradius and R the circumradius. Placing the centre at 20 + r puts
        // the side between pts[0] and pts[1] on y = 20, which the b dimension measures.
        const double side = 34, r = side / (2 * std::tan(std::numbers::pi / n));
        const double R = side / (2 * std::sin(std::numbers::pi / n));
        const P c{50, 20 + r};
        std::vector<P> pts;
        for (int k = 0; k < n; ++k) {
            const double t = -std::numbers::pi / 2 - std::numbers::pi / n + 2 * std::numbers::pi * k / n;
            pts.push_back({c.x + R * std::cos(t), c.y + R * std::sin(t)});
        }
        f.outlines.push_back(pts);
        if (detailed) {
            d.horizontal(pts[0].x, pts[1].x, 10, "b", 20);
            f.labels.push_back({{20, 92}, "n côtés"});
        }
        break;
    }
    case kRectangle:
        f.outlines.push_back({{15, 27}, {85, 27}, {85, 73}, {15, 73}});
        if (detailed) {
            d.horizontal(15, 85, 18, "b", 27);
            d.vertical(27, 73, 93, "h", 85);
        }
        break;
    case kTSection:
        // Flange 70 x 12 on top, web 12 wide and 52 high below.
        f.outlines.push_back({{44, 16}, {56, 16}, {56, 68}, {85, 68}, {85, 80}, {15, 80}, {15, 68}, {44, 68}});
        if (detailed) {
            d.horizontal(15, 85, 90, "b", 80);
            d.vertical(16, 68, 80, "d", 56);
            d.vertical(68, 80, 8, "e1", 15);
            d.horizontal(44, 56, 8, "e2", 16);
        }
        break;
    case kTriangle:
        // Base 70 long, height 56, apex 20 from the right end of the base.
        f.outlines.push_back({{12, 22}, {82, 22}, {62, 78}});
        if (detailed) {
            d.horizontal(12, 82, 12, "b", 22);
            d.vertical(22, 78, 90, "d", 62);
            d.horizontal(62, 82, 87, "a", 78);
        }
        break;
    case kUSection:
        // Base 70 x 12 on top, legs 12 wide and 46 high below.
        f.outlines.push_back({{15, 22}, {27, 22}, {27, 68}, {73, 68}, {73, 22}, {85, 22}, {85, 80}, {15, 80}});
        if (detailed) {
            d.horizontal(15, 85, 90, "b", 80);
            d.vertical(22, 68, 93, "d", 85);
            d.vertical(68, 80, 7, "e1", 15);
            d.horizontal(73, 85, 12, "e2", 22);
        }
        break;
    default:
        // Returns before the centroid is taken, since front() on the empty outlines would be
        // undefined.
        return f;
    }
    f.centroid = polygonCentroid(f.outlines.front());
    if (!detailed)
        return f;

    const P c = f.centroid;
    f.segments.push_back({{4, c.y}, {96, c.y}, FigureSegment::Axis});
    f.segments.push_back({{c.x, 4}, {c.x, 97}, FigureSegment::Axis});
    // Dimension labels beside the ends of the x axis move clear of its labels.
    for (FigureLabel& l : f.labels)
        if ((l.at.x < 12 || l.at.x > 88) && std::fabs(l.at.y - c.y) < 8)
            l.at.y = l.at.y >= c.y ? c.y + 8 : c.y - 8;
    f.labels.push_back({{97, c.y + 4}, "x'"});
    f.labels.push_back({{3, c.y + 4}, "x"});
    f.labels.push_back({{c.x + 7, 97}, "y"});
    f.labels.push_back({{c.x + 7, 3}, "y'"});
    f.labels.push_back({{c.x + 8, c.y - 5}, "zz'"});
    // Distances of the centroid from the references the results are measured from.
    const auto& o = f.outlines.front();
    switch (shape) {
    case kISection:
    case kTSection:
    case kUSection: {
        // left and top start at the box's far bounds, so any vertex replaces them; top is the
        // largest y because y runs upward. xc is thus measured from the left edge and yc down from
        // the top edge, the references computeSection uses for these sections.
        double left = 100, top = 0;
        for (const P& p : o) {
            left = std::min(left, p.x);
            top = std::max(top, p.y);
        }
        d.dimension({left, c.y - 3}, {c.x, c.y - 3}, "xc", {0, -4});
        d.dimension({c.x - 3, c.y}, {c.x - 3, top}, "yc", {-6, 0});
        break;
    }
    case kTriangle:
        // The triangle's xc starts at its left base vertex o[0], and yc ends on its apex's line
        // o[2].y.
        d.dimension({o[0].x, c.y - 3}, {c.x, c.y - 3}, "xc", {0, -4});
        d.dimension({c.x - 3, c.y}, {c.x - 3, o[2].y}, "yc", {-5, 0});
        break;
    default:
        break;
    }
    return f;
}

}  // namespace physics
