// Writes one crystal form into the table from the compact notations of its data: squares
// and quarter-turn groups of vertices, copies with z negated, fans and turned face cycles.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "crystals/crystal_table.h"

namespace crystals {

class FormBuilder {
public:
    // Starts a form whose rows follow the ones already written (`vertexRow` and `faceRow`
    // are the last rows written, advanced as rows are added).
    FormBuilder(CrystalTable& table, int& vertexRow, int& faceRow, std::string name);

    // Local number of the last vertex added.
    int count() const { return m_count; }

    // The mirror image of the form that the following calls describe: every vertex mirrored,
    // every face cycle reversed after its first vertex, so faces stay counterclockwise.
    enum class Mirror { None, NegateY, SwapXY };
    void mirror(Mirror m) { m_mirror = m; }

    // Vertices. Decimal constants are stored as the nearest 32-bit float.
    void v(double x, double y, double z);
    // (x, y, z), (-y, x, z), (-x, -y, z), (y, -x, z): quarter turns counterclockwise seen
    // from above. Turning a face moves each of these to the next one.
    void q(double x, double y, double z);
    // The square of radius r at height h: q(r, 0, h).
    void square(double r, double h) { q(r, 0, h); }
    // Q(p) interleaved with Q(r): eight vertices; turning moves each two places on.
    void qi(double px, double py, double pz, double rx, double ry, double rz);
    // (x, y, z), (y, -x, z), (-x, -y, z), (-y, x, z): quarter turns clockwise seen from above.
    void t(double x, double y, double z);
    // The hexagon (p, 0, h), (q, r, h), (-q, r, h), (-p, 0, h), (-q, -r, h), (q, -r, h).
    void hexagon(double p, double q, double r, double h);
    // Repeats the local vertices a to b with z negated (groups keep turning together).
    void negZ(int a, int b);
    // Repeats the local vertices a to b with the listed z values, one for each.
    void withZ(int a, int b, std::initializer_list<double> zs);

    // Faces, as cycles of local vertex numbers.
    void f(std::initializer_list<int> cycle) { face(std::vector<int>(cycle)); }
    void face(const std::vector<int>& cycle);
    // The cycle, then the cycle turned once, twice and three times.
    void withTurns(std::initializer_list<int> cycle);
    // The list, then the whole list turned once, twice and three times.
    void withTurns(std::initializer_list<std::initializer_list<int>> cycles);
    // A cycle turned `times` quarter turns.
    std::vector<int> turned(const std::vector<int>& cycle, int times) const;
    // The six triangles around `apex`: apex r1 r2, apex r2 r3, ..., apex r6 r1.
    void fan(int apex, std::initializer_list<int> ring);

private:
    CrystalTable& m_table;
    int& m_vertexRow;
    int& m_faceRow;
    std::string m_name;
    int m_count = 0;
    Mirror m_mirror = Mirror::None;
    std::vector<int> m_turn{0};  // m_turn[k]: the vertex that a quarter turn puts in place of k
};

// A zero stays a positive zero when negated.
inline float negated(float v) { return v == 0 ? 0.0f : -v; }

}  // namespace crystals
