// The viewers' camera and turning: the matrices that gluPerspective, gluLookAt and glRotated
// build (column-major, as OpenGL keeps them), and the projection of a point to the window,
// so that a test or a hit test knows where a vertex lands without reading pixels.
#pragma once

#include <array>
#include <optional>

namespace viewer3d {

using Mat4 = std::array<double, 16>;  // column-major: element (row r, column c) at [c * 4 + r]
using Vec3 = std::array<double, 3>;

// The set-up every viewer applies: 90 degrees of vertical field, aspect 1.1 whatever the
// window's shape, near 0.1, far 500; the camera at (5, 1, 5) looking at the origin, y up.
inline constexpr double kFovYDeg = 90.0;
inline constexpr double kAspect = 1.1;
inline constexpr double kNear = 0.1;
inline constexpr double kFar = 500.0;
inline constexpr Vec3 kEye{5.0, 1.0, 5.0};

Mat4 identity();
Mat4 multiply(const Mat4& a, const Mat4& b);  // a * b
Mat4 perspective(double fovYDeg, double aspect, double zNear, double zFar);
Mat4 lookAt(const Vec3& eye, const Vec3& centre, const Vec3& up);
// Rotation by `angleDeg` about the axis (x, y, z), normalised; an axis of length 1E-4 or less
// leaves the matrix as it is (identity), as the GL library does with the null axis.
Mat4 rotate(double angleDeg, double x, double y, double z);

// The model-view matrix of a frame: camera, then the turn about (vx, vz, vy): the bars'
// second component is vz, so that vz turns the drawing about the evaluated z axis.
Mat4 frameModelView(double rotationDeg, double vx, double vy, double vz);
Mat4 frameProjection();

// Window coordinates (x right, y up from the bottom, depth 0..1) of an object point, as
// gluProject gives them; empty when the point lies in the camera's plane (w = 0).
std::optional<Vec3> project(const Vec3& point, const Mat4& modelView, const Mat4& projection,
                            const std::array<int, 4>& viewport);

// The turn of one tick: `vit` (-100..100) x 60 / 1000 degrees, 6 degrees at 100.
double advanceRotation(double rotationDeg, int vit);

}  // namespace viewer3d
