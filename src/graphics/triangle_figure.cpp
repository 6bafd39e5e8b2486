/*
 * Computes each element of the triangle explorer's drawing, and the readout texts, from the four
 * marker centres. The helpers meet, foot and divide feed tract. tract fills the readouts, then the
 * altitudes, medians, circumcentre, nine-point circle, bisectors and symmedians. After that it
 * snaps P onto the circumcircle and builds its pedal lines, then the outer equilateral triangles.
 * The order matters because later steps reuse H, O and the snapped P. An element is written only
 * when its values are finite, so one that cannot be computed keeps what the figure held before.
 */
#include "graphics/triangle_figure.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "platform/numtext.h"

namespace graphics {

namespace {

Pt operator+(Pt p, Pt q) { return {p.x + q.x, p.y + q.y}; }
Pt operator-(Pt p, Pt q) { return {p.x - q.x, p.y - q.y}; }
Pt operator*(Pt p, double k) { return {p.x * k, p.y * k}; }
double dot(Pt p, Pt q) { return p.x * q.x + p.y * q.y; }
double cross(Pt p, Pt q) { return p.x * q.y - p.y * q.x; }
double dist(Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y); }
Pt mid(Pt p, Pt q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2}; }

bool finite(double v) { return std::isfinite(v); }
bool finite(Pt p) { return finite(p.x) && finite(p.y); }

// The point where the line through p1 and p2 meets the line through p3 and p4.
std::optional<Pt> meet(Pt p1, Pt p2, Pt p3, Pt p4)
{
    // Finds the point p1 + t·d1 that lies on the second line, with t = cross(p3 - p1, d2) / det;
    // parallel lines give det 0. For (0,0)-(2,0) and (1,-1)-(1,1), det is 4 and t is 0.5, so the
    // lines meet at (1,0).
    const Pt d1 = p2 - p1, d2 = p4 - p3;
    const double det = cross(d1, d2);
    if (det == 0)
        return std::nullopt;
    const Pt at = p1 + d1 * (cross(p3 - p1, d2) / det);
    if (!finite(at))
        return std::nullopt;
    return at;
}

// Foot of the perpendicular from p on the line through u and v.
std::optional<Pt> foot(Pt p, Pt u, Pt v)
{
    const Pt d = v - u;
    // Projects p - u onto the direction d. When u equals v there is no line and no foot. The foot
    // can fall beyond the segment.
    const double len2 = dot(d, d);
    if (len2 == 0)
        return std::nullopt;
    const Pt f = u + d * (dot(p - u, d) / len2);
    if (!finite(f))
        return std::nullopt;
    return f;
}

// Point of segment u-w dividing it in the ratio wu : ww (weights of the far ends).
Pt divide(Pt u, double weightU, Pt w, double weightW)
{
    // A weighted mean, so each end's weight pulls the point toward that end: u (0,0) with weight 1
    // and w (3,0) with weight 2 give (2,0).
    return (u * weightU + w * weightW) * (1 / (weightU + weightW));
}

// Trims a fixed-notation text: trailing zeros after the separator, a lone leading zero.
std::string trimmedFixed(double x, int decimals, char sep)
{
    std::string t = platform::formatFixed(x, decimals, sep);
    if (t.empty())
        return t;
    const auto at = t.find(sep);
    // Drops only zeros after the separator, never the separator itself, so "90.0" becomes "90.". A
    // text with no separator is left whole.
    if (at != std::string::npos)
        while (t.size() > at + 1 && t.back() == '0')
            t.pop_back();
    // Removes a zero before the separator and keeps any minus sign: "0.500" ends as ".5" and
    // "-0.250" as "-.25".
    if (t.rfind("0", 0) == 0 && t.size() > 1 && t[1] == sep)
        t.erase(0, 1);
    else if (t.rfind("-0", 0) == 0 && t.size() > 2 && t[2] == sep)
        t.erase(1, 1);
    return t;
}

std::string wholeText(double v)
{
    const double w = std::floor(v);
    // The 9e15 limit keeps the value where doubles hold whole numbers exactly and the cast to long
    // long cannot overflow. floor rounds down, so -0.5 gives "-1".
    if (!finite(w) || std::fabs(w) >= 9e15)
        return {};
    return std::to_string(static_cast<long long>(w));
}

OptionElements makeOption(std::initializer_list<int> lines, std::initializer_list<int> points,
                          std::initializer_list<int> labels, std::initializer_list<int> circles,
                          bool pointP = false)
{
    OptionElements e;
    for (int i : lines)
        e.lines[static_cast<std::size_t>(i)] = true;
    for (int i : points)
        e.points[static_cast<std::size_t>(i)] = true;
    for (int i : labels)
        e.labels[static_cast<std::size_t>(i)] = true;
    for (int i : circles)
        e.circles[static_cast<std::size_t>(i)] = true;
    e.pointP = pointP;
    return e;
}

}  // namespace

const char* poolLabel(int point)
{
    // Only seven points carry a caption. The feet of P (6 to 8) and any other index get an empty
    // text.
    switch (point) {
    case kOrthocentre: return "H";
    case kCentroid: return "G";
    case kCircumcentre: return "O";
    case kNinePointCentre: return "W";
    case kIncentre: return "I";
    case kLemoine: return "L";
    case kFermat: return "F";
    default: return "";
    }
}

const OptionElements& optionElements(int option)
{
    // Option 0 is altitudes and orthocentre; 1 medians and centroid; 2 perpendicular bisectors and
    // circumcircle; 3 Euler line and nine-point circle; 4 bisectors and incircle; 5 symmedians and
    // Lemoine point; 6 P with its pedal lines and circumcircle; 7 the outer triangles and Fermat
    // point.
    static const std::array<OptionElements, kTriangleOptions> options = {
        makeOption({0, 1, 2}, {0}, {0}, {}),
        makeOption({3, 4, 5}, {1}, {1}, {}),
        makeOption({6, 7, 8}, {2}, {2}, {1}),
        makeOption({9}, {3}, {3}, {0}),
        makeOption({10, 11, 12}, {4}, {4}, {2}),
        makeOption({13, 14, 15}, {5}, {5}, {}),
        makeOption({16, 17, 18, 19, 20}, {6, 7, 8}, {}, {1}, true),
        makeOption({21, 22, 23, 24, 25, 26, 27, 28, 29}, {9}, {9}, {}),
    };
    // Out-of-range options are clamped, so -1 reads as option 0 and 9 as option 7.
    return options[static_cast<std::size_t>(std::clamp(option, 0, kTriangleOptions - 1))];
}

std::string angleDmsText(double degrees)
{
    const double d = std::floor(degrees);
    // Each part is truncated in turn: 30.5 gives d 30, m 30 and s 0, so the text is "30° 30' 0''".
    // If any part cannot be written, the whole text is empty.
    const double m = std::floor(60 * (degrees - d));
    const double s = std::floor(3600 * ((degrees - d) - m / 60));
    const std::string dt = wholeText(d), mt = wholeText(m), st = wholeText(s);
    if (dt.empty() || mt.empty() || st.empty())
        return {};
    return dt + "° " + mt + "' " + st + "''";
}

std::string angleDegreeText(double degrees, char decimalSep)
{
    const std::string t = trimmedFixed(degrees, 1, decimalSep);
    return t.empty() ? t : t + " °";
}

std::string angleRadianText(double radians, char decimalSep)
{
    const std::string t = trimmedFixed(radians, 3, decimalSep);
    return t.empty() ? t : t + " rd";
}

void tract(TriangleFigure& f, Pt A, Pt B, Pt C, Pt P, char sep)
{
    // The raw P is stored first and is replaced only when snapping succeeds. A degenerate triangle
    // therefore leaves f.P unsnapped.
    f.A = A;
    f.B = B;
    f.C = C;
    f.P = P;
    const auto setLine = [&](int i, Pt from, Pt to) {
        // A non-finite value leaves the pool entry as it was: empty, or from an earlier call.
        if (finite(from) && finite(to))
            f.dl[static_cast<std::size_t>(i)] = Segment{from, to};
    };
    const auto setPoint = [&](int i, Pt at) {
        if (finite(at))
            f.pl[static_cast<std::size_t>(i)] = at;
    };
    const auto setCircle = [&](int i, Pt centre, double r) {
        if (finite(centre) && finite(r))
            f.cl[static_cast<std::size_t>(i)] = CircleEl{centre, r};
    };

    // Lengths.
    const double c = dist(A, B), a = dist(B, C), b = dist(C, A);
    // Lengths are truncated to whole twips and written before the degenerate test, so they update
    // even for a flat triangle.
    f.tpos[9] = wholeText(c);
    f.tpos[10] = wholeText(b);
    f.tpos[11] = wholeText(a);

    // A triangle of no area has no angles, centres or circles: the drawing stays as it was.
    const double area2 = cross(B - A, C - A);
    // area2 is twice the signed area, compared against the squared sides so the test scales with
    // the triangle's size. Collinear A (0,0), B (100,0), C (200,0) give area2 0, which counts as
    // degenerate.
    f.degenerate = !finite(area2) || std::fabs(area2) <= 1e-9 * (a * a + b * b + c * c) || a == 0 || b == 0 ||
                   c == 0;
    if (f.degenerate) {
        // Only the nine angle readouts are cleared. The lengths stay, and every pool element keeps
        // its last value.
        for (int i = 0; i < 9; ++i)
            f.tpos[static_cast<std::size_t>(i)].clear();
        return;
    }

    // Angles from the sides' directions (exact for right angles, unlike the half-angle formula).
    const auto angleAt = [](Pt v, Pt u, Pt w) {
        const Pt p = u - v, q = w - v;
        // atan2 of |cross| and dot gives the angle between the rays, from 0 to pi. Rays (1,0) and
        // (0,1) give exactly pi/2.
        return std::atan2(std::fabs(cross(p, q)), dot(p, q));
    };
    const double angles[3] = {angleAt(A, B, C), angleAt(B, C, A), angleAt(C, A, B)};
    for (int k = 0; k < 3; ++k) {
        const double rad = angles[k];
        const double deg = rad * 180 / std::numbers::pi;
        const auto at = static_cast<std::size_t>(3 * k);
        f.tpos[at] = finite(rad) ? angleDmsText(deg) : std::string();
        f.tpos[at + 1] = finite(rad) ? angleDegreeText(deg, sep) : std::string();
        f.tpos[at + 2] = finite(rad) ? angleRadianText(rad, sep) : std::string();
    }

    // Altitudes: drawn to the feet truncated to whole twips; the orthocentre from the exact ones.
    const auto whole = [](Pt p) { return Pt{std::floor(p.x), std::floor(p.y)}; };
    const auto footB = foot(B, C, A), footA = foot(A, B, C), footC = foot(C, A, B);
    if (footB)
        setLine(kAltitudeB, B, whole(*footB));
    if (footA)
        setLine(kAltitudeA, A, whole(*footA));
    if (footC)
        setLine(kAltitudeC, C, whole(*footC));
    std::optional<Pt> H;
    // H is where the altitudes from A and C meet, using their unfloored feet. If either foot is
    // missing or the lines do not meet, H stays empty, and so does everything that needs it.
    if (footA && footC && (H = meet(A, *footA, C, *footC)))
        setPoint(kOrthocentre, *H);

    // Medians and centroid.
    setLine(kMedianB, B, mid(A, C));
    setLine(kMedianA, A, mid(B, C));
    setLine(kMedianC, C, mid(A, B));
    if (const auto G = meet(B, mid(A, C), A, mid(B, C)))
        setPoint(kCentroid, *G);

    // Circumcentre: equidistant from A, B and C.
    std::optional<Pt> O;
    double R = 0;
    {
        const Pt u = B - A, v = C - A;
        const double det = cross(u, v);
        const double ru = (dot(B, B) - dot(A, A)) / 2, rv = (dot(C, C) - dot(A, A)) / 2;
        // Cramer's rule on u·o = ru and v·o = rv, which put o as far from B and from C as from A.
        // For A (0,0), B (2,0), C (0,2), det is 4 and o is (1,1), so R is √2.
        const Pt o{(ru * v.y - rv * u.y) / det, (u.x * rv - v.x * ru) / det};
        if (det != 0 && finite(o)) {
            O = o;
            R = dist(o, A);
            setLine(kBisectorPerpAB, mid(A, B), o);
            setLine(kBisectorPerpBC, mid(B, C), o);
            setLine(kBisectorPerpCA, mid(C, A), o);
            setPoint(kCircumcentre, o);
            setCircle(kCircumcircle, o, R);
        }
    }

    // Nine-point circle and Euler line.
    if (H && O) {
        // The nine-point centre is the midpoint of H and O. Its radius is the distance to the
        // exact foot from B, a point on that circle.
        const Pt W = mid(*H, *O);
        setPoint(kNinePointCentre, W);
        if (footB)
            setCircle(kNinePointCircle, W, dist(W, *footB));
        setLine(kEulerLine, *H, *O);
    }

    // Internal bisectors cut the opposite side in the ratio of the sides around the vertex.
    const Pt bisB = divide(C, c, A, a), bisA = divide(B, b, C, c), bisC = divide(A, a, B, b);
    // For B the cut point D on CA has AD : DC = c : a, which divide gives with weight c on C and a
    // on A. The symmedians below use the squared ratio c² : a².
    setLine(kBisectorB, B, bisB);
    setLine(kBisectorA, A, bisA);
    setLine(kBisectorC, C, bisC);
    if (const auto I = meet(B, bisB, A, bisA)) {
        setPoint(kIncentre, *I);
        if (const auto onAB = foot(*I, A, B))
            setCircle(kIncircle, *I, dist(*I, *onAB));
    }

    // Symmedians: the median reflected in the bisector cuts the side in the squared ratio.
    const Pt symB = divide(C, c * c, A, a * a), symA = divide(B, b * b, C, c * c), symC = divide(A, a * a, B, b * b);
    setLine(kSymmedianB, B, symB);
    setLine(kSymmedianA, A, symA);
    setLine(kSymmedianC, C, symC);
    if (const auto L = meet(B, symB, A, symA))
        setPoint(kLemoine, *L);

    // P onto the circumcircle; a zero offset counts as positive so that P always lands on it.
    if (O && R > 0) {
        const auto sgn = [](double v) { return v < 0 ? -1.0 : 1.0; };
        // Outside the circle, P keeps its coordinate on the axis where it lies nearer to O. With O
        // (0,0), R 100 and P (30,200), x stays 30 and y moves to about 95.4. Inside the circle, x
        // is kept and y moves in the direction of dy.
        const double dx = P.x - O->x, dy = P.y - O->y;
        Pt snapped;
        if (std::hypot(dx, dy) > R) {
            if (std::fabs(dx) < std::fabs(dy)) {
                snapped.x = std::clamp(P.x, O->x - R, O->x + R);
                snapped.y = O->y + sgn(dy) * std::sqrt(std::max(0.0, R * R - (snapped.x - O->x) * (snapped.x - O->x)));
            } else {
                snapped.y = std::clamp(P.y, O->y - R, O->y + R);
                snapped.x = O->x + sgn(dx) * std::sqrt(std::max(0.0, R * R - (snapped.y - O->y) * (snapped.y - O->y)));
            }
        } else {
            snapped.x = P.x;
            snapped.y = O->y + sgn(dy) * std::sqrt(std::max(0.0, R * R - dx * dx));
        }
        // With no circumcircle, or a radius of 0, f.P stays the raw P.
        if (finite(snapped))
            f.P = snapped;
    }

    // Simson line: the feet of the perpendiculars from P on the three sides.
    const auto onAB = foot(f.P, A, B), onBC = foot(f.P, B, C), onCA = foot(f.P, C, A);
    // The feet use the snapped P. With P on the circumcircle the three feet are collinear, so the
    // two segments from the foot on AB draw the Simson line.
    if (onAB) {
        setLine(kPedalAB, f.P, *onAB);
        setPoint(kFootAB, *onAB);
    }
    if (onBC) {
        setLine(kPedalBC, f.P, *onBC);
        setPoint(kFootBC, *onBC);
    }
    if (onCA) {
        setLine(kPedalCA, f.P, *onCA);
        setPoint(kFootCA, *onCA);
    }
    if (onAB && onBC)
        setLine(kSimson1, *onAB, *onBC);
    if (onAB && onCA)
        setLine(kSimson2, *onAB, *onCA);

    // Outer equilateral triangles: the apex lies on the perpendicular bisector, s·√3/2 from
    // the midpoint, on the side away from the opposite vertex.
    const auto apex = [](Pt u, Pt v, Pt opposite) -> std::optional<Pt> {
        const Pt d = v - u;
        const double len = std::hypot(d.x, d.y);
        const Pt m = mid(u, v);
        // n is the side's unit normal, and side is the opposite vertex's signed offset along it.
        // The apex goes the other way, at len·√3/2. For u (0,0), v (2,0) and opposite (1,5), side
        // is 5 and the apex is (1, -√3).
        const Pt n{-d.y / len, d.x / len};
        const double side = dot(n, opposite - m);
        if (len == 0 || side == 0)
            return std::nullopt;
        const Pt q = m + n * ((side > 0 ? -1.0 : 1.0) * len * std::sqrt(3.0) / 2);
        if (!finite(q))
            return std::nullopt;
        return q;
    };
    const auto qAB = apex(A, B, C), qBC = apex(B, C, A), qCA = apex(C, A, B);
    if (qAB) {
        setLine(kApexAB1, A, *qAB);
        setLine(kApexAB2, B, *qAB);
        setLine(kFermatC, C, *qAB);
    }
    if (qBC) {
        setLine(kApexBC1, B, *qBC);
        setLine(kApexBC2, C, *qBC);
        setLine(kFermatA, A, *qBC);
    }
    if (qCA) {
        setLine(kApexCA1, C, *qCA);
        setLine(kApexCA2, A, *qCA);
        setLine(kFermatB, B, *qCA);
    }
    if (qAB && qBC)
        if (const auto F = meet(C, *qAB, A, *qBC))
            setPoint(kFermat, *F);
}

}  // namespace graphics
