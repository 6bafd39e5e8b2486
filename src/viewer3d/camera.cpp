/*
 * Builds the 4x4 column-major matrices for the viewers' camera and turning, and projects an object
 * point to window coordinates with them. frameModelView combines lookAt from the fixed eye with
 * rotate, and frameProjection applies perspective with the header's constants. project multiplies
 * projection by model-view before mapping the point, so callers pass the two frame matrices and a
 * viewport.
 */
#include "viewer3d/camera.h"

#include <cmath>
#include <numbers>

namespace viewer3d {

namespace {

// Element (row, col) is stored at col * 4 + row: (0, 3), the x translation, is index 12.
double& at(Mat4& m, int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
double at(const Mat4& m, int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }

Vec3 normalised(const Vec3& v)
{
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector is returned as it is instead of being divided by zero.
    if (n == 0)
        return v;
    return {v[0] / n, v[1] / n, v[2] / n};
}

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace

Mat4 identity()
{
    Mat4 m{};
    m[0] = m[5] = m[10] = m[15] = 1.0;
    return m;
}

Mat4 multiply(const Mat4& a, const Mat4& b)
{
    Mat4 r{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += at(a, row, k) * at(b, k, col);
            at(r, row, col) = s;
        }
    return r;
}

Mat4 perspective(double fovYDeg, double aspect, double zNear, double zFar)
{
    // f is the cotangent of half the vertical field, and fovYDeg * pi / 360 is that half angle in
    // radians: 90 degrees gives f = 1, and with aspect 1.1 a horizontal scale of about 0.909.
    const double f = 1.0 / std::tan(fovYDeg * std::numbers::pi / 360.0);
    Mat4 m{};
    at(m, 0, 0) = f / aspect;
    at(m, 1, 1) = f;
    // These two terms map eye depth -zNear to -1 and -zFar to +1 after the divide by w, which row
    // 3 sets to -z.
    at(m, 2, 2) = (zFar + zNear) / (zNear - zFar);
    at(m, 2, 3) = 2.0 * zFar * zNear / (zNear - zFar);
    at(m, 3, 2) = -1.0;
    return m;
}

Mat4 lookAt(const Vec3& eye, const Vec3& centre, const Vec3& up)
{
    const Vec3 f = normalised({centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]});
    // s points to the camera's right, and u is recomputed from s and f so the three axes stay
    // orthonormal even when up is not perpendicular to f.
    const Vec3 s = normalised(cross(f, up));
    const Vec3 u = cross(s, f);
    Mat4 m = identity();
    for (int c = 0; c < 3; ++c) {
        at(m, 0, c) = s[static_cast<std::size_t>(c)];
        at(m, 1, c) = u[static_cast<std::size_t>(c)];
        at(m, 2, c) = -f[static_cast<std::size_t>(c)];
    }
    Mat4 t = identity();
    at(t, 0, 3) = -eye[0];
    at(t, 1, 3) = -eye[1];
    at(t, 2, 3) = -eye[2];
    // The translation acts first and moves the eye to the origin; the rows s, u, -f then turn
    // world axes into camera axes.
    return multiply(m, t);
}

Mat4 rotate(double angleDeg, double x, double y, double z)
{
    const double mag = std::sqrt(x * x + y * y + z * z);
    if (mag <= 1.0e-4)
        return identity();
    x /= mag;
    y /= mag;
    z /= mag;
    const double rad = angleDeg * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad), t = 1.0 - c;
    Mat4 m = identity();
    // This is the axis-angle rotation matrix of the normalised axis, with t = 1 - cos.
    at(m, 0, 0) = x * x * t + c;
    at(m, 0, 1) = x * y * t - z * s;
    at(m, 0, 2) = x * z * t + y * s;
    at(m, 1, 0) = y * x * t + z * s;
    at(m, 1, 1) = y * y * t + c;
    at(m, 1, 2) = y * z * t - x * s;
    at(m, 2, 0) = x * z * t - y * s;
    at(m, 2, 1) = y * z * t + x * s;
    at(m, 2, 2) = z * z * t + c;
    return m;
}

Mat4 frameModelView(double rotationDeg, double vx, double vy, double vz)
{
    return multiply(lookAt(kEye, {0, 0, 0}, {0, 1, 0}), rotate(rotationDeg, vx, vz, vy));
}

Mat4 frameProjection() { return perspective(kFovYDeg, kAspect, kNear, kFar); }

std::optional<Vec3> project(const Vec3& point, const Mat4& modelView, const Mat4& projection,
                            const std::array<int, 4>& viewport)
{
    const Mat4 mvp = multiply(projection, modelView);
    double clip[4];
    for (int r = 0; r < 4; ++r)
        clip[r] = at(mvp, r, 0) * point[0] + at(mvp, r, 1) * point[1] + at(mvp, r, 2) * point[2] + at(mvp, r, 3);
    if (clip[3] == 0.0)
        return std::nullopt;
    const double nx = clip[0] / clip[3], ny = clip[1] / clip[3], nz = clip[2] / clip[3];
    // Normalised coordinates from -1 to 1 become pixels: nx = 0 lands at viewport[0] + viewport[2]
    // / 2, the middle.
    return Vec3{viewport[0] + (nx * 0.5 + 0.5) * viewport[2], viewport[1] + (ny * 0.5 + 0.5) * viewport[3],
                nz * 0.5 + 0.5};
}

// For example, vit = -25 turns the drawing by -1.5 degrees per tick.
double advanceRotation(double rotationDeg, int vit) { return rotationDeg + vit * 60.0 / 1000.0; }

}  // namespace viewer3d
