#include "calculator/conics.h"

#include <cmath>
#include <numbers>

#include "platform/inputs.h"
#include "platform/numtext.h"

namespace calculator {

namespace {

double round8(double x) { return platform::roundHalfEven(x, 8); }

// The value a single-precision box shows, read back.
std::optional<double> asShown(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return platform::readNumber(platform::formatSingle(static_cast<float>(x)));
}

std::optional<double> radiusFromChordSagitta(double chord, double sagitta)
{
    return platform::within((chord * chord + 4 * sagitta * sagitta) / (8 * sagitta), platform::Domain::positive());
}

// R - sqrt(R² - c²/4), written so that a chord small beside the radius keeps its sagitta. None
// when the chord is longer than the diameter.
std::optional<double> sagittaFromRadiusChord(double radius, double chord)
{
    const double halfSquared = chord * chord / 4;
    const double under = radius * radius - halfSquared;
    if (!(under >= 0))
        return std::nullopt;
    return platform::within(halfSquared / (radius + std::sqrt(under)), platform::Domain::positive());
}

// A value that cannot be computed empties its box.
void set(CircleBoxes& boxes, int i, std::optional<double> value)
{
    boxes[i] = value ? asShown(*value) : std::nullopt;
}

}  // namespace

LineThrough lineThrough(double x1, double y1, double x2, double y2)
{
    LineThrough line;
    if (x2 == x1)
        return line;
    if (y2 == y1) {
        line.kind = LineThrough::Kind::Horizontal;
        line.b = y1;
        return line;
    }
    const double a = round8((y2 - y1) / (x2 - x1));
    const double b = round8(y1 - a * x1);
    if (!std::isfinite(a) || !std::isfinite(b))
        return line;  // overflows: no line to write
    line.kind = LineThrough::Kind::Sloped;
    line.a = a;
    line.b = b;
    line.zero = round8(-line.b / line.a);
    line.angleRad = std::atan(line.a);
    line.angleWholeDeg = platform::roundHalfEven(line.angleRad * 180 / std::numbers::pi, 0);
    return line;
}

std::optional<Parabola> parabolaThrough(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double d = x1 * x1 * (x2 - x3) - x1 * (x2 * x2 - x3 * x3) + (x2 * x2 * x3 - x3 * x3 * x2);
    if (d == 0)
        return std::nullopt;
    Parabola p;
    p.a = round8((y1 * (x2 - x3) - x1 * (y2 - y3) + (y2 * x3 - y3 * x2)) / d);
    p.b = round8((x1 * x1 * (y2 - y3) - y1 * (x2 * x2 - x3 * x3) + (x2 * x2 * y3 - x3 * x3 * y2)) / d);
    p.c = round8((x1 * x1 * (x2 * y3 - x3 * y2) - x1 * (x2 * x2 * y3 - x3 * x3 * y2) + y1 * (x2 * x2 * x3 - x3 * x3 * x2)) / d);
    if (!std::isfinite(p.a) || !std::isfinite(p.b) || !std::isfinite(p.c))
        return std::nullopt;
    return p;
}

CircleBoxes circleAfterEdit(int k, CircleBoxes boxes)
{
    if (k < 1 || k > 4)
        return boxes;
    const double refused = std::nan("");
    // Lengths are more than nothing: a chord, sagitta, radius or circumference of 0 or less is
    // refused as junk is.
    for (auto& b : boxes)
        if (b && !(*b > 0))
            b = refused;
    // Without a chord, a box left other than the chord computes nothing yet.
    if (!boxes[0] && k != 1)
        return boxes;
    // The box the others follow: the one left, or after the chord the first given of sagitta,
    // radius and circumference. It is never rewritten.
    int from = k - 1;
    if (k == 1) {
        from = 1;
        while (from < 4 && !boxes[from])
            ++from;
        if (from == 4)
            return boxes;
    }
    // Emptied, it is refused too: what was computed from it goes with it.
    const bool emptied = !boxes[from];
    if (emptied)
        boxes[from] = refused;
    const double chord = boxes[0].value_or(refused);
    const double given = *boxes[from];
    switch (from) {
    case 1: {
        const auto r = radiusFromChordSagitta(chord, given);
        set(boxes, 2, r);
        set(boxes, 3, r ? std::optional<double>(2 * std::numbers::pi * *r) : std::nullopt);
        break;
    }
    case 2:
        set(boxes, 1, sagittaFromRadiusChord(given, chord));
        set(boxes, 3, 2 * std::numbers::pi * given);
        break;
    default: {
        const double r = given / (2 * std::numbers::pi);
        set(boxes, 1, sagittaFromRadiusChord(r, chord));
        set(boxes, 2, r);
        break;
    }
    }
    if (emptied)
        boxes[from] = std::nullopt;
    return boxes;
}

}  // namespace calculator
