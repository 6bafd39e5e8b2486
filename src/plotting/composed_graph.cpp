/*
 * Evaluates a·F(b·z) for the 29 listed functions and steps a parametric trace across the picture,
 * one point per call. composedValue handles position 9 itself and sends the other positions
 * through inner, which returns F(b·z) or nothing; it then checks the product with a for finiteness
 * again. ComposedTrace keeps the point index and the previous picture point between calls. Because
 * of that, a segment only joins points computed in successive steps, and the caller repeats step
 * until done().
 */
#include "plotting/composed_graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mathlib/trigo.h"
#include "platform/numtext.h"

namespace plotting {

namespace {

// Captions in list order; the index is the same position that composedCaption, composedValue and
// inner take.
const char* const kCaptions[kComposedFunctions] = {
    "a.sin(2Pi.b.x)", "a.cos(2Pi.b.x)", "a.tan(2Pi.b.x)", "a.sec(2Pi.b.x)", "a.cosec(b.x)",
    "a.cotan(b.x)",   "a.sqr(b.x)",     "a.log(b.x)",     "a.exp(b.x)",     "a/(b+x)",
    "a.(b+x)²",       "a.ArcSin(b.x)",  "a.ArcSec(b.x)",  "a.ArcCos(b.x)",  "a.Arccosec(b.x)",
    "a.Atn(b.x)",     "a.Arccotan(b.x)", "a.HSin(b.x)",   "a.HCos(b.x)",    "a.HTan(b.x)",
    "a.HSec(b.x)",    "a.HCotan(b.x)",  "a.HCosec(b.x)",  "a.HArcSin(b.x)", "a.HArcCos(b.x)",
    "a.HArcTan(b.x)", "a.HArcSec(b.x)", "a.HArcCotan(b.x)", "a.HArcCosec(b.x)",
};

using Opt = std::optional<double>;

// Turns an infinity or NaN into an empty result, so an overflow counts as a failed point.
Opt finiteOr(double v) { return std::isfinite(v) ? Opt(v) : std::nullopt; }

// Returns F(b·z) without the factor a. Position 9 is handled by composedValue and would fall to
// the default 0 here, and position 10 uses b + z rather than b·z.
Opt inner(int position, double b, double z)
{
    constexpr double kTwoPi = 2 * std::numbers::pi;
    const double bz = b * z;
    switch (position) {
    case 0: return finiteOr(std::sin(kTwoPi * bz));
    case 1: return finiteOr(std::cos(kTwoPi * bz));
    case 2: return finiteOr(std::tan(kTwoPi * bz));
    case 3: return mathlib::sec(kTwoPi * bz);
    case 4: return mathlib::cosec(bz);
    case 5: return mathlib::cotan(bz);
    case 6: return bz >= 0 ? finiteOr(std::sqrt(bz)) : std::nullopt;
    case 7: return bz > 0 ? finiteOr(std::log(bz)) : std::nullopt;
    case 8: return finiteOr(std::exp(bz));
    case 10: return finiteOr((b + z) * (b + z));
    case 11: return mathlib::arcsin(bz);
    case 12: return mathlib::arcsec(bz);
    case 13: return mathlib::arccos(bz);
    case 14: return mathlib::arccosec(bz);
    case 15: return finiteOr(std::atan(bz));
    case 16: return mathlib::arccotan(bz);
    case 17: return mathlib::hsin(bz);
    case 18: return mathlib::hcos(bz);
    case 19: return mathlib::htan(bz);
    case 20: return mathlib::hsec(bz);
    case 21: return mathlib::hcotan(bz);
    case 22: return mathlib::hcosec(bz);
    case 23: return mathlib::harcsin(bz);
    case 24: return mathlib::harccos(bz);
    case 25: return mathlib::harctan(bz);
    case 26: return mathlib::harcsec(bz);
    case 27: return mathlib::harccotan(bz);
    case 28: return mathlib::harccosec(bz);
    default: return 0.0;
    }
}

int colourPart(double v) { return static_cast<int>(platform::roundHalfEven(v, 0)); }

}  // namespace

std::string composedCaption(int position, bool inY)
{
    if (position < 0 || position >= kComposedFunctions)
        return {};
    // rfind picks the last x, the variable: in a.exp(b.x) the x of exp stays, giving a.exp(b.y).
    std::string c = kCaptions[position];
    if (inY)
        c[c.rfind('x')] = 'y';
    return c;
}

std::optional<double> composedValue(int position, double a, double b, double z)
{
    if (position < 0 || position >= kComposedFunctions)
        return 0.0;
    if (position == 9)
        return b + z != 0 ? finiteOr(a / (b + z)) : std::nullopt;
    const Opt f = inner(position, b, z);
    return f ? finiteOr(a * *f) : std::nullopt;
}

ComposedTrace::ComposedTrace(double width, double height, double u1, double u2, double v1, double v2)
    : m_width(width), m_height(height), m_u1(u1), m_u2(u2), m_v1(v1), m_v2(v2)
{
}

platform::VbColour ComposedTrace::colour(int i) const
{
    // i is an int but the width is a double, so the division is real. With i = 100, width 400 and
    // height 250, red 63.75 rounds to 64, green is 102 and blue (64 + 102)/2 is 83. Past the
    // height, green exceeds 255 and is capped.
    const int red = colourPart(255 * i / m_width);
    const int green = colourPart(255 * i / m_height);
    const int blue = colourPart((red + green) / 2.0);
    auto cap = [](int c) { return std::clamp(c, 0, 255); };
    return platform::vbRgb(cap(red), cap(green), cap(blue));
}

std::optional<ComposedSegment> ComposedTrace::step(const ComposedChoice& f, const ComposedChoice& g)
{
    if (done())
        return std::nullopt;
    const int i = index();
    const Opt fu = composedValue(f.position, f.a, f.b, u(i));
    const Opt gv = composedValue(g.position, g.a, g.b, v(i));
    std::optional<ComposedSegment> seg;
    bool failed = !fu || !gv;
    // A missing value maps to the centre, but failed keeps that point from being joined.
    const double x = m_width * fu.value_or(0) / 2 + m_width / 2;
    const double y = m_height * gv.value_or(0) / 2 + m_height / 2;
    if (!std::isfinite(x) || !std::isfinite(y))
        failed = true;
    // Both ends must lie above 0, and the first point has no predecessor to join.
    if (i > 0 && !failed && m_prevX > 0 && m_prevY > 0 && x > 0 && y > 0)
        seg = ComposedSegment{m_prevX, m_prevY, x, y, colour(i)};
    if (failed) {
        m_prevX = -1;
        m_prevY = 1;
    } else {
        m_prevX = x;
        m_prevY = y;
    }
    // The index advances on failure too, so a gap never stalls the trace.
    m_i += 1;
    return seg;
}

}  // namespace plotting
