/*
 * Models a rolling die as a 14-face solid. Faces 1 to 6 are octagons carrying pips, and faces 7 to
 * 14 are corner triangles. The solid is rotated by the angles za1 to za3, in degrees, and
 * projected to 2D. launch picks a start pose, per-tick angle steps and a roll time. step advances
 * the angles and stops rolling once rollTimeElapsed is set and the whole angles form a rest pose,
 * taking the value from redraw. redraw culls back faces, emits edges, chooses the shown face and
 * places its pips.
 */
#include "games/die_model.h"

#include <cmath>

namespace games {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vertex {
    double x, y, z;
};

// Vertices 1..24 (index 0 unused).
constexpr Vertex kVertices[25] = {
    {0, 0, 0},
    {3, 4, 4},   {4, 3, 4},   {4, -3, 4},  {3, -4, 4},   {-3, -4, 4},  {-4, -3, 4},  {-4, 3, 4},   {-3, 4, 4},
    {4, 4, 3},   {4, -4, 3},  {-4, -4, 3}, {-4, 4, 3},   {4, 4, -3},   {4, -4, -3},  {-4, -4, -3}, {-4, 4, -3},
    {3, 4, -4},  {4, 3, -4},  {4, -3, -4}, {3, -4, -4},  {-3, -4, -4}, {-4, -3, -4}, {-4, 3, -4},  {-3, 4, -4},
};

// Closed vertex paths of faces 1..14, ended by 0.
constexpr int kFaces[15][10] = {
    {0},
    {1, 8, 7, 6, 5, 4, 3, 2, 1, 0},
    {1, 9, 13, 17, 24, 16, 12, 8, 1, 0},
    {3, 10, 14, 19, 18, 13, 9, 2, 3, 0},
    {5, 11, 15, 21, 20, 14, 10, 4, 5, 0},
    {7, 12, 16, 23, 22, 15, 11, 6, 7, 0},
    {17, 18, 19, 20, 21, 22, 23, 24, 17, 0},
    {1, 2, 9, 1, 0},
    {3, 4, 10, 3, 0},
    {5, 6, 11, 5, 0},
    {7, 8, 12, 7, 0},
    {13, 18, 17, 13, 0},
    {14, 20, 19, 14, 0},
    {15, 22, 21, 15, 0},
    {16, 24, 23, 16, 0},
};

// Maps face 1..6 to its number of pips in kPips: face 2 has three and face 3 has two.
constexpr int kFaceValues[7] = {0, 1, 3, 2, 4, 5, 6};

struct Pip {
    double x, y, z;
    int face;
};

// 21 = 1 + 2 + … + 6 pips, each on its face's plane, where one coordinate is ±4.
constexpr Pip kPips[21] = {
    {0, 0, 4, 1},
    {4, -2.5, 2.5, 3},    {4, 2.5, -2.5, 3},
    {2.5, 4, 2.5, 2},     {0, 4, 0, 2},          {-2.5, 4, -2.5, 2},
    {-2.5, -4, 2.5, 4},   {-2.5, -4, -2.5, 4},   {2.5, -4, -2.5, 4},   {2.5, -4, 2.5, 4},
    {-4, 0, 0, 5},        {-4, -2.5, -2.5, 5},   {-4, 2.5, -2.5, 5},   {-4, -2.5, 2.5, 5},   {-4, 2.5, 2.5, 5},
    {2.5, 2.5, -4, 6},    {2.5, 0, -4, 6},       {2.5, -2.5, -4, 6},   {-2.5, -2.5, -4, 6},  {-2.5, 2.5, -4, 6},
    {-2.5, 0, -4, 6},
};

// Whole-number rounding with halves to even, as storing into an integer does.
int whole(double v) { return static_cast<int>(std::nearbyint(v)); }

// For example, a draw of 0.73 with n = 5 gives 3.
int drawInt(const platform::UniformDraw& draw, int n) { return static_cast<int>(std::floor(draw() * n)); }

float wrapDegrees(double a)
{
    // For example, -10 becomes 350 and 365 becomes 5.
    int v = whole(a) % 360;
    if (v < 0)
        v += 360;
    return static_cast<float>(v);
}

}  // namespace

DieModel::DieModel(double width, double height) { setSize(width, height); }

void DieModel::setSize(double width, double height)
{
    m_width = width;
    m_height = height;
    // The same centre m_c serves both axes. m_q scales the model so that a coordinate of 4 spans
    // m_q twips.
    m_c = whole(width / 2);
    m_q = whole(height / 4);
}

void DieModel::initialise(const platform::UniformDraw& draw)
{
    // Color is 1 to 5.
    Color = drawInt(draw, 5) + 1;
    za1 = static_cast<float>(drawInt(draw, 360));
    za2 = static_cast<float>(drawInt(draw, 360));
    za3 = static_cast<float>(drawInt(draw, 360));
}

int DieModel::faceValue(int face) { return face >= 1 && face <= 6 ? kFaceValues[face] : 0; }

void DieModel::cvt(double x, double y, double z, double& xx, double& yy) const
{
    const double k = kPi / 180;
    const double a1 = za1 * k, a2 = za2 * k, a3 = za3 * k;
    const double sa1 = std::sin(a1), sa2 = std::sin(a2), sa3 = std::sin(a3);
    const double ca1 = std::cos(a1), ca2 = std::cos(a2), ca3 = std::cos(a3);
    const double X = ca2 * ca3 * x + ca2 * sa3 * y - sa2 * z;
    const double Y = (sa2 * sa1 * ca3 - sa3 * ca1) * x + (sa3 * sa2 * sa1 + ca1 * ca3) * y + ca2 * sa1 * z;
    const double Z = (ca3 * sa2 * ca1 + sa3 * sa1) * x + (sa3 * sa2 * ca1 - ca3 * sa1) * y + ca2 * ca1 * z;
    // Views the rotated point along the X = Y diagonal, with Z upwards on screen. For width 400
    // and height 400 (m_c 200, m_q 100), Z = 4 lands at yy = 100.
    xx = m_c + m_q * ((X + Y) / std::sqrt(2.0)) / 4;
    yy = m_c - m_q * Z / 4;
}

DieFrame DieModel::redraw() const
{
    DieFrame frame;
    double best = 0;
    for (int f = 1; f <= 14; ++f) {
        const int* path = kFaces[f];
        double p[3][2];
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = kVertices[path[k]];
            cvt(v.x, v.y, v.z, p[k][0], p[k][1]);
        }
        const double ux = p[0][0] - p[1][0], uy = p[0][1] - p[1][1];
        const double vx = p[2][0] - p[1][0], vy = p[2][1] - p[1][1];
        // Visibility is the sign of the cross product of the face's first two edges at its second
        // vertex, so it depends on the winding order in kFaces.
        frame.visible[f] = ux * vy - vx * uy <= 0;
        if (!frame.visible[f])
            continue;
        // The minimums start from the width so that any projected point lowers them.
        int minx = whole(m_width), miny = whole(m_width), maxx = 0, maxy = 0;
        // Follows the closed path to its 0: eight edges for an octagon and three for a triangle.
        for (int k = 1; k <= 8 && path[k] != 0; ++k) {
            double x1, y1, x2, y2;
            const Vertex& a = kVertices[path[k]];
            const Vertex& b = kVertices[path[k - 1]];
            cvt(a.x, a.y, a.z, x1, y1);
            cvt(b.x, b.y, b.z, x2, y2);
            frame.edges.push_back({x1, y1, x2, y2});
            for (double x : {x1, x2}) {
                minx = std::min(minx, whole(x));
                maxx = std::max(maxx, whole(x));
            }
            for (double y : {y1, y2}) {
                miny = std::min(miny, whole(y));
                maxy = std::max(maxy, whole(y));
            }
        }
        // Triangles carry no pips and are never the shown face.
        if (f > 6)
            continue;
        const double diagonal = std::hypot(maxx - minx, maxy - miny);
        // The visible octagon with the largest projected bounding-box diagonal counts as the face
        // showing.
        if (diagonal > best) {
            best = diagonal;
            frame.shownFace = f;
            frame.shownValue = kFaceValues[f];
        }
        // Each pip's rectangle is a tenth of the face's bounding box, centred on the projected
        // pip.
        const double w = (maxx - minx) / 10.0, h = (maxy - miny) / 10.0;
        for (const Pip& pip : kPips) {
            if (pip.face != f)
                continue;
            double x, y;
            cvt(pip.x, pip.y, pip.z, x, y);
            frame.pips.push_back({x - w / 2, y - h / 2, w, h, f});
        }
    }
    return frame;
}

void DieModel::launch(const platform::UniformDraw& draw)
{
    // Start angles are multiples of 10, and speeds are 1 to 5.
    za1 = static_cast<float>(10 * drawInt(draw, 36));
    za2 = static_cast<float>(10 * drawInt(draw, 36));
    za3 = static_cast<float>(10 * drawInt(draw, 36));
    s1 = drawInt(draw, 5) + 1;
    s2 = drawInt(draw, 5) + 1;
    s3 = drawInt(draw, 5) + 1;
    const int n = drawInt(draw, 45);
    const int h = 180 * drawInt(draw, 2);
    const int k = drawInt(draw, 6);
    setup = k;
    setupTicks = n;
    switch (k) {
    // Each set-up reaches a rest pose after n ticks. In case 0, za1 = 90 - n s1 reaches 90 with
    // za2 fixed at 45. In case 2, za2 = 360 - 4n reaches 360 (that is, 0) and za3 = 45 - n reaches
    // 45, with za1 at 0 or 180.
    case 0: za1 = static_cast<float>(90 - n * s1); za2 = 45; s2 = 0; break;
    case 1: za1 = static_cast<float>(90 - n * s1); za2 = 225; s2 = 0; break;
    case 2: za1 = static_cast<float>(h); za2 = static_cast<float>(360 - 4 * n); za3 = static_cast<float>(45 - n); s1 = 0; s2 = 4; s3 = 1; break;
    case 3: za1 = static_cast<float>(360 - 5 * n); za2 = static_cast<float>(h); za3 = static_cast<float>(225 - 8 * n); s1 = 5; s2 = 0; s3 = 8; break;
    case 4: za1 = static_cast<float>(h); za2 = static_cast<float>(360 - 3 * n); za3 = static_cast<float>(135 - 8 * n); s1 = 0; s2 = 3; s3 = 8; break;
    default: za1 = static_cast<float>(360 - 7 * n); za2 = static_cast<float>(h); za3 = static_cast<float>(315 - 8 * n); s1 = 7; s2 = 0; s3 = 8; break;
    }
    rolling = true;
    ticks = 0;
    // The roll time is 0 to 4999 ms.
    rollTimeMs = drawInt(draw, 5000);
    // A roll time of 0 has passed already: the die stops at the first rest pose.
    rollTimeElapsed = rollTimeMs == 0;
    value = 0;
}

bool DieModel::restPose(int a1, int a2, int a3)
{
    // The rest poses are a1 90 with a2 45 or 225, or a1 and a2 each 0 or 180 with a3 an odd
    // multiple of 45.
    if (a1 == 90 && (a2 == 45 || a2 == 225))
        return true;
    return (a1 == 0 || a1 == 180) && (a2 == 0 || a2 == 180) && (a3 == 45 || a3 == 135 || a3 == 225 || a3 == 315);
}

void DieModel::step()
{
    za1 = wrapDegrees(za1 + s1);
    za2 = wrapDegrees(za2 + s2);
    za3 = wrapDegrees(za3 + s3);
    ++ticks;
    // The pose test uses the whole-number angles.
    if (rolling && rollTimeElapsed && restPose(whole(za1), whole(za2), whole(za3))) {
        rolling = false;
        value = redraw().shownValue;
    }
}

DieFrame DieModel::tick()
{
    step();
    return redraw();
}

DieFrame DieModel::tickUntil(long due)
{
    // Always takes at least one step, then keeps stepping while the die rolls and ticks is below
    // due. For example, ticks 10 and due 15 give five steps unless the die stops sooner.
    do
        step();
    while (rolling && ticks < due);
    return redraw();
}

}  // namespace games
