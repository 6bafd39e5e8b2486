/*
 * Builds one crystal form into the shared tables. New vertex and face rows follow counters held by
 * reference, so each builder carries on from where the last one stopped. Vertices are numbered
 * locally from 1, and m_turn gives each local vertex's image under a quarter turn about z, which
 * turned() and withTurns() use to repeat faces. A mirror mode flips y or swaps x and y on input,
 * and it reverses face cycles because a reflection reverses their turning sense.
 */
#include "crystals/form_builder.h"

#include <algorithm>
#include <stdexcept>

namespace crystals {

FormBuilder::FormBuilder(CrystalTable& table, int& vertexRow, int& faceRow, std::string name)
    : m_table(table), m_vertexRow(vertexRow), m_faceRow(faceRow), m_name(std::move(name))
{
    // Names enter the list in the order the builders are made.
    m_table.names.push_back(m_name);
}

void FormBuilder::v(double x, double y, double z)
{
    // The check comes before the pre-increment below, so row 1000 is the last one written.
    if (m_vertexRow + 1 >= kTableSize)
        throw std::length_error("crystal vertex table full");
    float fx = static_cast<float>(x);
    float fy = static_cast<float>(y);
    const float fz = static_cast<float>(z);
    if (m_mirror == Mirror::NegateY)
        fy = negated(fy);
    else if (m_mirror == Mirror::SwapXY)
        std::swap(fx, fy);
    m_table.sommets[static_cast<std::size_t>(++m_vertexRow)] = {m_name, fx, fy, fz};
    ++m_count;
    // Each new vertex is its own turn image until q() or qi() overwrite it.
    m_turn.push_back(m_count);
}

void FormBuilder::q(double x, double y, double z)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Four copies are made, each turned 90 degrees from the last: (1,0) gives (1,0), (0,1),
    // (-1,0), (0,-1). Each copy maps to the next, and the fourth maps back to the first.
    const int first = m_count + 1;
    v(fx, fy, z);
    v(negated(fy), fx, z);
    v(negated(fx), negated(fy), z);
    v(fy, negated(fx), z);
    for (int k = 0; k < 4; ++k)
        m_turn[static_cast<std::size_t>(first + k)] = first + (k + 1) % 4;
}

void FormBuilder::qi(double px, double py, double pz, double rx, double ry, double rz)
{
    const float fpx = static_cast<float>(px), fpy = static_cast<float>(py);
    const float frx = static_cast<float>(rx), fry = static_cast<float>(ry);
    const int first = m_count + 1;
    v(fpx, fpy, pz);
    v(frx, fry, rz);
    v(negated(fpy), fpx, pz);
    v(negated(fry), frx, rz);
    v(negated(fpx), negated(fpy), pz);
    v(negated(frx), negated(fry), rz);
    v(fpy, negated(fpx), pz);
    v(fry, negated(frx), rz);
    // p and r alternate, so a quarter turn moves each vertex two places on, from k to k+2 mod 8.
    for (int k = 0; k < 8; ++k)
        m_turn[static_cast<std::size_t>(first + k)] = first + (k + 2) % 8;
}

void FormBuilder::t(double x, double y, double z)
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    v(fx, fy, z);
    // These are the same four positions as q() gives, taken in the opposite rotational order, and
    // no turn images are recorded.
    v(fy, negated(fx), z);
    v(negated(fx), negated(fy), z);
    v(negated(fy), fx, z);
}

void FormBuilder::hexagon(double p, double q, double r, double h)
{
    const float fp = static_cast<float>(p), fq = static_cast<float>(q), fr = static_cast<float>(r);
    v(fp, 0, h);
    v(fq, fr, h);
    v(negated(fq), fr, h);
    v(negated(fp), 0, h);
    v(negated(fq), negated(fr), h);
    v(fq, negated(fr), h);
}

void FormBuilder::negZ(int a, int b)
{
    const int first = m_count + 1;
    const int offset = m_vertexRow - m_count;  // table row of local vertex 0
    // Local vertices a..b are copied, reflected through z = 0. A turn image inside a..b is shifted
    // to the copies, so with a=1, b=4 and 1 to 2, the copy first maps to first+1; any other copy
    // maps to itself.
    for (int k = a; k <= b; ++k) {
        const sommet_cristal s = m_table.sommets[static_cast<std::size_t>(offset + k)];
        // Stored values are copied as they are: no second mirroring.
        const Mirror keep = m_mirror;
        m_mirror = Mirror::None;
        v(s.x, s.y, negated(s.z));
        m_mirror = keep;
        const int target = m_turn[static_cast<std::size_t>(k)];
        if (target >= a && target <= b)
            m_turn[static_cast<std::size_t>(m_count)] = first + (target - a);
    }
}

void FormBuilder::withZ(int a, int b, std::initializer_list<double> zs)
{
    // Exactly one z is needed for each vertex a..b; the copies keep their stored x and y and get
    // no turn images.
    if (static_cast<int>(zs.size()) != b - a + 1)
        throw std::invalid_argument("one z for each repeated vertex");
    const int offset = m_vertexRow - m_count;
    auto z = zs.begin();
    for (int k = a; k <= b; ++k, ++z) {
        const sommet_cristal s = m_table.sommets[static_cast<std::size_t>(offset + k)];
        const Mirror keep = m_mirror;
        m_mirror = Mirror::None;
        v(s.x, s.y, *z);
        m_mirror = keep;
    }
}

void FormBuilder::face(const std::vector<int>& cycle)
{
    if (m_faceRow + 1 >= kTableSize)
        throw std::length_error("crystal face table full");
    if (cycle.size() < 3 || cycle.size() > static_cast<std::size_t>(kMaxFaceVertices))
        throw std::invalid_argument("a face lists 3 to 18 vertices");
    std::vector<int> c = cycle;
    // The first entry is kept and the rest reversed, so {1,2,3,4} becomes {1,4,3,2}.
    if (m_mirror != Mirror::None)
        std::reverse(c.begin() + 1, c.end());
    face_cristal& f = m_table.faces[static_cast<std::size_t>(++m_faceRow)];
    f.nom = m_name;
    // The zero fill leaves a 0 after the last vertex, which ends the face for dessine().
    f.idx.fill(0);
    f.idx[1] = static_cast<std::int16_t>(c.size());
    for (std::size_t k = 0; k < c.size(); ++k) {
        // A face may list only vertices already added.
        if (c[k] < 1 || c[k] > m_count)
            throw std::out_of_range("face vertex outside its form");
        f.idx[k + 2] = static_cast<std::int16_t>(c[k]);
    }
}

std::vector<int> FormBuilder::turned(const std::vector<int>& cycle, int times) const
{
    std::vector<int> out = cycle;
    for (int n = 0; n < times; ++n)
        for (int& k : out)
            k = m_turn.at(static_cast<std::size_t>(k));
    return out;
}

void FormBuilder::withTurns(std::initializer_list<int> cycle)
{
    for (int n = 0; n < 4; ++n)
        face(turned(std::vector<int>(cycle), n));
}

void FormBuilder::withTurns(std::initializer_list<std::initializer_list<int>> cycles)
{
    // All cycles of one turn come before the next turn, so the rows go c1, c2, then c1 turned, c2
    // turned, and so on.
    for (int n = 0; n < 4; ++n)
        for (const auto& c : cycles)
            face(turned(std::vector<int>(c), n));
}

void FormBuilder::fan(int apex, std::initializer_list<int> ring)
{
    const std::vector<int> r(ring);
    // Apex 1 with ring {2,3,4} passes (1,2,3), (1,3,4) and (1,4,2) to f().
    for (std::size_t k = 0; k < r.size(); ++k)
        f({apex, r[k], r[(k + 1) % r.size()]});
}

}  // namespace crystals
