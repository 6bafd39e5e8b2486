#include "calculator/conics.h"

#include <cmath>
#include <numbers>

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
    if (sagitta == 0)
        return std::nullopt;
    const double r = (chord * chord + 4 * sagitta * sagitta) / (8 * sagitta);
    return std::isfinite(r) ? std::optional<double>(r) : std::nullopt;
}

std::optional<double> sagittaFromRadiusChord(double radius, double chord)
{
    const double under = radius * radius - chord * chord / 4;
    if (under < 0)
        return std::nullopt;
    return radius - std::sqrt(under);
}

// A value that cannot be computed empties its box.
void set(CircleBoxes& boxes, int i, std::optional<double> value)
{
    boxes[i] = value ? asShown(*value) : std::nullopt;
}

// Radius known: the sagitta and whichever of radius or circumference was not the source.
void fromRadius(CircleBoxes& boxes, double radius, bool writeRadius, bool writeCircumference)
{
    set(boxes, 1, sagittaFromRadiusChord(radius, *boxes[0]));
    if (writeCircumference)
        set(boxes, 3, 2 * std::numbers::pi * radius);
    if (writeRadius)
        set(boxes, 2, radius);
}

void fromChordSagitta(CircleBoxes& boxes)
{
    const auto r = radiusFromChordSagitta(*boxes[0], *boxes[1]);
    set(boxes, 2, r);
    set(boxes, 3, r ? std::optional<double>(2 * std::numbers::pi * *r) : std::nullopt);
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
    if (!boxes[0])
        return boxes;
    switch (k) {
    case 1:
        if (boxes[1])
            fromChordSagitta(boxes);
        if (boxes[2])
            fromRadius(boxes, *boxes[2], false, true);
        if (boxes[3])
            fromRadius(boxes, *boxes[3] / (2 * std::numbers::pi), true, false);
        break;
    case 2:
        if (boxes[1])
            fromChordSagitta(boxes);
        break;
    case 3:
        if (boxes[2])
            fromRadius(boxes, *boxes[2], false, true);
        break;
    case 4:
        if (boxes[3])
            fromRadius(boxes, *boxes[3] / (2 * std::numbers::pi), true, false);
        break;
    default:
        break;
    }
    return boxes;
}

}  // namespace calculator
