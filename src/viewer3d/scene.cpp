/*
 * Builds one frame's vertex and colour arrays and groups them into runs. Every vertex goes through
 * push, which converts it to single precision and refuses non-finite or overflowing coordinates. A
 * strip keeps an open run from m_runStart, which closeRun either records or discards. Segments and
 * points first end any open strip. They then extend the last run when its kind, colour (and, for
 * points, size) match and their vertices directly follow it.
 */
#include "viewer3d/scene.h"

#include <cmath>
#include <limits>

namespace viewer3d {

// The range test comes before the cast because converting a double outside float's range is
// undefined behaviour; NaN and infinities already fail isfinite.
bool toSingle(double v, float& out)
{
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(v);
    return true;
}

// Drops every vertex and run and forgets an open strip without recording it.
void Scene::clear()
{
    m_xyz.clear();
    m_rgb.clear();
    m_runs.clear();
    m_inStrip = false;
}

// Colours are stored for every vertex (a run's own colour when it has none per vertex), so
// the two arrays stay parallel.
bool Scene::push(double x, double y, double z, const Colour& colour)
{
    float fx, fy, fz;
    // One bad coordinate rejects the whole vertex before anything is appended, so the arrays never
    // hold part of a vertex.
    if (!toSingle(x, fx) || !toSingle(y, fy) || !toSingle(z, fz))
        return false;
    m_xyz.insert(m_xyz.end(), {fx, fy, fz});
    m_rgb.insert(m_rgb.end(), colour.begin(), colour.end());
    return true;
}

// Cuts both arrays back to vertexCount vertices without touching m_runs, so it only undoes
// vertices that no recorded run covers yet.
void Scene::truncate(std::size_t vertexCount)
{
    m_xyz.resize(vertexCount * 3);
    m_rgb.resize(vertexCount * 3);
}

void Scene::beginStrip(const Colour& colour)
{
    // An open strip is closed first, so two beginStrip calls in a row record the first strip
    // instead of merging them.
    endStrip();
    m_inStrip = true;
    m_stripPerVertex = false;
    m_stripColour = colour;
    m_runStart = vertexCount();
}

// Records the vertices pushed since m_runStart as one strip; e.g. 5 vertices pushed from index 12
// give a run with first 12 and count 5. The next run starts at the new end, so after a dropped
// vertex the strip carries on as a fresh run.
void Scene::closeRun()
{
    const std::size_t n = vertexCount() - m_runStart;
    if (n >= 2)
        m_runs.push_back({RunKind::LineStrip, m_runStart, n, m_stripColour, m_stripPerVertex, 1.0f});
    else
        truncate(m_runStart);  // a lone vertex draws nothing in a strip
    m_runStart = vertexCount();
    m_stripPerVertex = false;
}

bool Scene::add(double x, double y, double z)
{
    if (push(x, y, z, m_stripColour))
        return true;
    closeRun();
    return false;
}

bool Scene::add(double x, double y, double z, const Colour& vertexColour)
{
    if (!push(x, y, z, vertexColour)) {
        closeRun();
        return false;
    }
    // One coloured vertex marks the whole run per-vertex; earlier vertices keep the strip colour
    // that push stored for them.
    m_stripPerVertex = true;
    return true;
}

void Scene::endStrip()
{
    if (m_inStrip)
        closeRun();
    m_inStrip = false;
}

void Scene::addSegment(const std::array<double, 3>& from, const std::array<double, 3>& to,
                       const Colour& colour)
{
    endStrip();
    const std::size_t start = vertexCount();
    // If the second end fails, truncate removes the first, so no half segment stays in the arrays.
    if (!push(from[0], from[1], from[2], colour) || !push(to[0], to[1], to[2], colour)) {
        truncate(start);
        return;
    }
    Run* last = m_runs.empty() ? nullptr : &m_runs.back();
    // Consecutive same-colour segments grow one Lines run by 2 vertices instead of opening another
    // run.
    if (last && last->kind == RunKind::Lines && last->colour == colour && last->first + last->count == start)
        last->count += 2;
    else
        m_runs.push_back({RunKind::Lines, start, 2, colour, false, 1.0f});
}

void Scene::addPoint(double x, double y, double z, const Colour& colour, float size)
{
    endStrip();
    const std::size_t start = vertexCount();
    if (!push(x, y, z, colour))
        return;
    Run* last = m_runs.empty() ? nullptr : &m_runs.back();
    // Points merge only with matching colour and size, because each run is drawn with a single
    // point size.
    if (last && last->kind == RunKind::Points && last->colour == colour && last->pointSize == size &&
        last->first + last->count == start)
        ++last->count;
    else
        m_runs.push_back({RunKind::Points, start, 1, colour, false, size});
}

}  // namespace viewer3d
