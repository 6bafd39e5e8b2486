// The sections window's drawing: a cylinder (or a cone) over one of the remarkable curves,
// moved and scaled to suit the view, the plane x/A + y/B + z/C = 1 and the red points where
// the lines through the directrix parallel to the z axis meet the plane.
#pragma once

#include <optional>

#include "viewer3d/grid_frame.h"
#include "viewer3d/scene.h"

namespace viewer3d {

inline constexpr Colour kPlaneColour{1.0f, 0.5f, 0.5f};
inline constexpr Colour kSectionSurfaceColour{0.5f, 1.0f, 0.5f};
inline constexpr Colour kPointColour{1.0f, 0.0f, 0.0f};

// X and Y of entry `entry` (1..56) of this window's own table at t; a coordinate that cannot
// be evaluated is not written. Entry 0 writes nothing.
void section_curve(int entry, double t, double& x, double& y);

// The plane's height above (x, y); empty while A B = 0 (no plane is drawn then).
std::optional<double> plane_height(double a, double b, double c, double x, double y);

// One frame's directrix: the raw X and Y held from one evaluation to the next (0 at the start
// of a frame), so a failed coordinate repeats the last value; the cone factor multiplies the
// held value once.
class SectionCurve {
public:
    SectionCurve(int entry, bool cone) : m_entry(entry), m_cone(cone) {}

    // The grid point (u, v) as the frame evaluates it: the vertex drawn is (X, Y, v), so the
    // point is written in the frame's evaluated order (x, v, -y), which the frame shows as
    // (x, y, v) without a fit.
    void operator()(double u, double v, GridPoint& p);
    // X and Y at t, held where they fail.
    void at(double t, double& x, double& y);

private:
    int m_entry;
    bool m_cone;
    double m_x = 0, m_y = 0;
};

// The plane (26 strips along y, then 26 along x, 26 vertices each) and the 153 points of
// one frame, after the surface. Nothing while A B = 0.
void add_plane_and_points(SectionCurve& curve, double a, double b, double c, Scene& scene);

}  // namespace viewer3d
