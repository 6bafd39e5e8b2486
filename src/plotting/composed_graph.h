// The composed graph: the plane curve (f(u), g(v)) with f and g each a·F(b·z) from a family
// of 29 functions, u and v running over their intervals in step, drawn point by point.
#pragma once

#include <optional>
#include <string>

#include "platform/colours.h"

namespace plotting {

inline constexpr int kComposedFunctions = 29;

// The list caption of function `position` (0..28), written in x or in y.
std::string composedCaption(int position, bool inY);

// a·F(b·z) of the function at `position`; position -1 (nothing chosen) gives 0. Empty
// when the value cannot be computed (outside the domain, a division by zero, an overflow).
std::optional<double> composedValue(int position, double a, double b, double z);

// One function as the sliders and the list choose it.
struct ComposedChoice {
    int position = -1;
    double a = 0.5;
    double b = 0.5;
};

struct ComposedSegment {
    double x1, y1, x2, y2;  // picture coordinates, y downwards
    platform::VbColour colour;
};

// The drawing across a picture of inner size width x height (twips): point i = 0..width
// at u = u1 + (u2 - u1)·i/width and v = v1 + (v2 - v1)·i/height (v runs by the height, so
// past v2 in a picture wider than high). Each value maps to D·value/2 + D/2 (D the width
// for f, the height for g). A segment joins two successive points when both computed and
// every coordinate is above 0; a failed point leaves a gap.
class ComposedTrace {
public:
    ComposedTrace(double width, double height, double u1, double u2, double v1, double v2);

    bool done() const { return m_i > m_width; }
    int index() const { return static_cast<int>(m_i); }
    // The next point with the choices as they are now; the segment drawn to it, if any.
    std::optional<ComposedSegment> step(const ComposedChoice& f, const ComposedChoice& g);

    double u(int i) const { return m_u1 + (m_u2 - m_u1) * i / m_width; }
    double v(int i) const { return m_v1 + (m_v2 - m_v1) * i / m_height; }
    // The colour at point i: red 255·i/width, green 255·i/height, blue their mean, each
    // rounded and at most 255.
    platform::VbColour colour(int i) const;

private:
    double m_width, m_height;
    double m_u1, m_u2, m_v1, m_v2;
    double m_i = 0;
    double m_prevX = 0, m_prevY = 0;
};

}  // namespace plotting
