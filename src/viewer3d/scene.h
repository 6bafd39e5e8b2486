// What one frame of a 3-D view draws: runs of vertices (segments, strips, points) in single
// precision, each in one colour or with a colour per vertex. Engines fill it, the window's
// GL painter sends it with glBegin/glEnd.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace viewer3d {

using Colour = std::array<float, 3>;  // red, green, blue in 0..1

inline constexpr Colour kPaleYellow{1.0f, 1.0f, 0.5f};

enum class RunKind { Lines, LineStrip, Points };

// `count` vertices from `first` of the scene's arrays, drawn as one glBegin/glEnd.
struct Run {
    RunKind kind;
    std::size_t first;
    std::size_t count;
    Colour colour;          // used when the run has no per-vertex colours
    bool perVertexColour;
    float pointSize;        // points only
};

// A vertex that is not finite or beyond single precision is never stored: a strip breaks
// there and goes on as a new run, a segment or point with such an end is dropped.
class Scene {
public:
    void clear();

    // Line strips. add() returns false when the vertex was dropped (the strip broke).
    void beginStrip(const Colour& colour = kPaleYellow);
    bool add(double x, double y, double z);
    bool add(double x, double y, double z, const Colour& vertexColour);
    void endStrip();

    void addSegment(const std::array<double, 3>& from, const std::array<double, 3>& to,
                    const Colour& colour);
    void addPoint(double x, double y, double z, const Colour& colour, float size = 1.0f);

    const std::vector<Run>& runs() const { return m_runs; }
    const std::vector<float>& vertices() const { return m_xyz; }  // x, y, z per vertex
    const std::vector<float>& colours() const { return m_rgb; }   // r, g, b per vertex, always
    std::size_t vertexCount() const { return m_xyz.size() / 3; }

private:
    void closeRun();
    bool push(double x, double y, double z, const Colour& colour);
    void truncate(std::size_t vertexCount);

    std::vector<float> m_xyz;
    std::vector<float> m_rgb;
    std::vector<Run> m_runs;
    bool m_inStrip = false;
    bool m_stripPerVertex = false;
    Colour m_stripColour{};
    std::size_t m_runStart = 0;
};

// The single-precision value of `v`, or false when it is not finite or overflows a float.
bool toSingle(double v, float& out);

}  // namespace viewer3d
