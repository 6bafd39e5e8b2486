/*
 * Builds the two drawings of a beam case as plain data in figure units: the loaded beam with its
 * supports, load and dimensions, and the deflected beam with its deflections marked. beamShape
 * runs solveBeam once with fixed sample inputs, reads the deflection law texts back through
 * parseLaw and samples them into a curve scaled to a peak magnitude of 1. beamShapeFigure
 * multiplies that curve by kSag about kShapeY. The helpers in the anonymous namespace only append
 * strokes, circles and labels to the BeamFigure they are given, so the figure's contents follow
 * the order of the calls.
 */
#include "physics/beam_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/beam.h"
#include "physics/beam_law.h"

namespace physics {

namespace {

constexpr double kSpan = kFigureB - kFigureA;
constexpr double kLoadY = 24;   // beam axis of the load figure
constexpr double kShapeY = 26;  // unloaded axis of the shape figure
constexpr double kSag = 9;      // largest deflection drawn
constexpr double kLoadHeight = 9;

using Stroke = std::vector<FigurePoint>;

double xAt(double t) { return kFigureA + kSpan * t; }

// Draws an open V whose point is at tip. The base sits size back along the direction, and the arms
// spread size/2 to each side. Example: tip (0,0), direction (0,-1), size 1.8 gives (0.9,1.8),
// (0,0) and (-0.9,1.8).
void arrowHead(BeamFigure& f, FigurePoint tip, double dx, double dy, double size = 1.8)
{
    // (dx, dy): unit direction of travel.
    const double bx = tip.x - dx * size, by = tip.y - dy * size;
    const double nx = -dy * size * 0.5, ny = dx * size * 0.5;
    f.strokes.push_back({{bx + nx, by + ny}, tip, {bx - nx, by - ny}});
}

// The ground line is 8 wide, with five ticks at x0-3, -1.5, 0, +1.5 and +3, each slanting down to
// the left.
void hatchGround(BeamFigure& f, double x0, double y)
{
    f.strokes.push_back({{x0 - 4, y}, {x0 + 4, y}});
    for (double x = x0 - 3; x <= x0 + 4.01; x += 1.5)
        f.strokes.push_back({{x, y}, {x - 1.5, y - 1.8}});
}

// side: -1 at A (the support's outer side is on the left), +1 at B.
void support(BeamFigure& f, Support kind, double x0, double y, double side)
{
    // Fixed draws a wall 14 high. Its six ticks run from y-6 to y+7 in steps of 2.6, and the 0.01
    // slack keeps the last tick despite rounding. The ticks point outward by side.
    switch (kind) {
    case Support::Fixed:
        f.strokes.push_back({{x0, y - 7}, {x0, y + 7}});
        for (double v = y - 6; v <= y + 7.01; v += 2.6)
            f.strokes.push_back({{x0, v}, {x0 + side * 2, v - 2}});
        break;
    case Support::Pin:
        f.strokes.push_back({{x0, y}, {x0 - 2.5, y - 5}, {x0 + 2.5, y - 5}, {x0, y}});
        hatchGround(f, x0, y - 5);
        break;
    // The wheel centres are 4.7 below the beam with radius 0.7, so each wheel touches the
    // triangle's base at 4.0 and the ground at 5.4.
    case Support::Roller:
        f.strokes.push_back({{x0, y}, {x0 - 2.5, y - 4}, {x0 + 2.5, y - 4}, {x0, y}});
        f.circles.push_back({{x0 - 1.3, y - 4.7}, 0.7});
        f.circles.push_back({{x0 + 1.3, y - 4.7}, 0.7});
        hatchGround(f, x0, y - 5.4);
        break;
    case Support::Free:
        break;
    }
}

void supports(BeamFigure& f, const BeamCase& k, double y)
{
    support(f, k.supportA, kFigureA, y, -1);
    support(f, k.supportB, kFigureB, y, 1);
    f.labels.push_back({{kFigureA - 4, y + 3}, "A"});
    f.labels.push_back({{kFigureB + 4, y + 3}, "B"});
}

// Height of a distributed load at t in [0, 1], peak 1.
double profile(BeamLoad load, double t)
{
    // Point and Couple have no profile and give 0. Triangular peaks at mid-span, for example t =
    // 0.25 gives 0.5.
    switch (load) {
    case BeamLoad::Uniform: return 1;
    case BeamLoad::Falling: return 1 - t;
    case BeamLoad::Rising: return t;
    case BeamLoad::Triangular: return 1 - std::fabs(2 * t - 1);
    default: return 0;
    }
}

// A line from x1 to x2 with an arrowhead pointing outward at each end and the name 1.9 above its
// middle.
void dimension(BeamFigure& f, double x1, double x2, double y, const std::string& name)
{
    f.strokes.push_back({{x1, y}, {x2, y}});
    arrowHead(f, {x1, y}, -1, 0, 1.5);
    arrowHead(f, {x2, y}, 1, 0, 1.5);
    f.labels.push_back({{(x1 + x2) / 2, y + 1.9}, name});
}

}  // namespace

std::vector<double> beamShape(int caseNo, int n)
{
    const BeamCase& k = beamCase(caseNo);
    n = std::max(n, 1);
    // The split between defo1 and defo2 is taken at a, so a must match the place given in the
    // texts on the next line.
    const double l = 1000, a = l * kFigureLoadAt;
    BeamInputs in{"1000", "1", "350", "1000", "1", "1"};
    BeamTexts texts;
    solveBeam(caseNo, in, texts, '.');
    const auto left = parseLaw(box(texts, BeamBox::defo1));
    // Cases with a single law use it over the whole span.
    const auto right = k.laws == LawSet::TwoSegments ? parseLaw(box(texts, BeamBox::defo2)) : left;
    std::vector<double> y(static_cast<std::size_t>(n) + 1, 0.0);
    // If either law text cannot be read, the caller gets a straight beam of zeros.
    if (!left || !right)
        return y;
    double largest = 0;
    for (int i = 0; i <= n; ++i) {
        const double x = l * i / n;
        double v = 0;
        switch (k.laws) {
        case LawSet::TwoSegments: v = x <= a ? left->at(x) : right->at(x); break;
        case LawSet::OneSegment: v = left->at(x); break;
        // Symmetric loads: the right half mirrors the left.
        case LawSet::Halves:
        // Halves and LeftHalf both evaluate the left law only, with x past mid-span reflected to l
        // - x.
        case LawSet::LeftHalf: v = left->at(x <= l / 2 ? x : l - x); break;
        }
        y[static_cast<std::size_t>(i)] = v;
        largest = std::max(largest, std::fabs(v));
    }
    // An all-zero curve stays zero instead of being divided by 0. Example: samples -2 and 1 become
    // -1 and 0.5.
    if (largest > 0)
        for (double& v : y)
            v /= largest;
    return y;
}

BeamFigure beamLoadFigure(int caseNo)
{
    const BeamCase& k = beamCase(caseNo);
    BeamFigure f;
    const double y = kLoadY;
    const double xc = xAt(kFigureLoadAt);
    f.beam = {{kFigureA, y}, {kFigureB, y}};
    supports(f, k, y);

    switch (k.load) {
    case BeamLoad::Point:
        // The force arrow runs from 13 above the axis down to 0.5 above it.
        f.strokes.push_back({{xc, y + 13}, {xc, y + 0.5}});
        arrowHead(f, {xc, y + 0.5}, 0, -1);
        f.labels.push_back({{xc + 3, y + 11}, k.loadSymbol});
        break;
    case BeamLoad::Couple: {
        // Counterclockwise, as a positive couple turns.
        Stroke arc;
        const double r = 4;
        // The arc runs from -60 to 240 degrees with radius 4 and 31 points. (-sin(to), cos(to)) is
        // its counterclockwise tangent at the end, which is where the arrowhead goes.
        const double from = -60 * std::numbers::pi / 180, to = 240 * std::numbers::pi / 180;
        for (int i = 0; i <= 30; ++i) {
            const double t = from + (to - from) * i / 30;
            arc.push_back({xc + r * std::cos(t), y + r * std::sin(t)});
        }
        f.strokes.push_back(arc);
        arrowHead(f, arc.back(), -std::sin(to), std::cos(to), 1.6);
        f.labels.push_back({{xc + 6, y + 4.5}, k.loadSymbol});
        break;
    }
    default: {
        Stroke top;
        for (int i = 0; i <= 40; ++i) {
            const double t = i / 40.0;
            // The load outline sits 1 above the axis and rises to 9 at a profile of 1.
            top.push_back({xAt(t), y + 1 + kLoadHeight * profile(k.load, t)});
        }
        f.strokes.push_back(top);
        for (int i = 0; i < 9; ++i) {
            const double t = (i + 0.5) / 9;
            const double h = kLoadHeight * profile(k.load, t);
            // Arrows are placed at the centres of nine equal parts. Any arrow shorter than 2.5 is
            // skipped, which drops the ones near a zero end of a falling, rising or triangular
            // load.
            if (h < 2.5)
                continue;
            f.strokes.push_back({{xAt(t), y + 1 + h}, {xAt(t), y + 0.5}});
            arrowHead(f, {xAt(t), y + 0.5}, 0, -1, 1.4);
        }
        // The symbol stands over the peak.
        double tPeak = 0.5;
        // Falling peaks at A and Rising at B, so the symbol moves near that end.
        if (k.load == BeamLoad::Falling)
            tPeak = 0.06;
        else if (k.load == BeamLoad::Rising)
            tPeak = 0.94;
        f.labels.push_back({{xAt(tPeak), y + 3 + kLoadHeight}, k.loadSymbol});
        break;
    }
    }

    // Dimensions under the supports: a (when the case has a point C), then l.
    const double lY = y - 17;
    // The extension lines at A and B reach 1 past the l dimension line at y - 17.
    f.strokes.push_back({{kFigureA, y - 8}, {kFigureA, lY - 1}});
    f.strokes.push_back({{kFigureB, y - 8}, {kFigureB, lY - 1}});
    if (k.load == BeamLoad::Point || k.load == BeamLoad::Couple) {
        f.strokes.push_back({{xc, y - 1}, {xc, y - 12}});
        // Under a couple the name of the point goes below its arrow.
        f.labels.push_back({{xc + 2.2, k.load == BeamLoad::Couple ? y - 6.5 : y - 2.5}, "C"});
        dimension(f, kFigureA, xc, y - 11, "a");
    }
    dimension(f, kFigureA, kFigureB, lY, "l");
    return f;
}

BeamFigure beamShapeFigure(int caseNo)
{
    const BeamCase& k = beamCase(caseNo);
    BeamFigure f;
    const double y0 = kShapeY;
    // 160 intervals give 161 samples, the same count beamShape returns for n = 160.
    constexpr int n = 160;
    const std::vector<double> shape = beamShape(caseNo, n);
    for (int i = 0; i <= n; ++i)
        f.beam.push_back({xAt(static_cast<double>(i) / n), y0 + kSag * shape[static_cast<std::size_t>(i)]});
    f.dashed.push_back({{kFigureA, y0}, {kFigureB, y0}});
    supports(f, k, y0);

    // Rounds t to the nearest sample. kFigureLoadAt = 0.35 maps to sample 56.
    const auto sagAt = [&](double t) { return kSag * shape[static_cast<std::size_t>(std::lround(t * n))]; };
    const double tc = kFigureLoadAt;
    if (k.load == BeamLoad::Point || k.load == BeamLoad::Couple) {
        // C stands on the side away from the deflection.
        const double side = sagAt(tc) < 0 ? 1 : -1;
        f.labels.push_back({{xAt(tc) - 2.2, y0 + side * 2.5}, "C"});
    }

    const auto markT = [&](MarkAt at) {
        switch (at) {
        case MarkAt::B: return 1.0;
        case MarkAt::C: return tc;
        case MarkAt::Mid: return 0.5;
        case MarkAt::Max: {
            // Max finds the sample with the largest magnitude and converts its index back to a
            // fraction of the span.
            const auto it = std::max_element(shape.begin(), shape.end(),
                                             [](double p, double q) { return std::fabs(p) < std::fabs(q); });
            return static_cast<double>(it - shape.begin()) / n;
        }
        case MarkAt::None: break;
        }
        // -1 tells mark that there is nothing to draw.
        return -1.0;
    };
    const auto mark = [&](MarkAt at, const std::string& name) {
        const double t = markT(at);
        if (t < 0)
            return;
        const double x = xAt(t), sag = sagAt(t);
        f.strokes.push_back({{x, y0}, {x, y0 + sag}});
        // Arrowheads are drawn only when the mark is longer than 2 figure units. They point
        // outward at both ends of the mark.
        if (std::fabs(sag) > 2) {
            const double dir = sag < 0 ? -1 : 1;
            arrowHead(f, {x, y0 + sag}, 0, dir, 1.4);
            arrowHead(f, {x, y0}, 0, -dir, 1.4);
        }
        // The name goes on the side of the mark away from B's end; a short mark has it past
        // the deflected line.
        const double dx = t > 0.9 ? -2.6 : 2.6;
        const double y = std::fabs(sag) > 4 ? y0 + sag / 2 : y0 + sag + (sag < 0 ? -2.4 : 2.4);
        f.labels.push_back({{x + dx, y}, name});
    };
    mark(k.fAt, "f");
    mark(k.f1At, "f1");
    return f;
}

}  // namespace physics
