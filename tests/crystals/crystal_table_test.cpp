// The crystal table: runs of the 47 forms, the face encoding, closed convex outward-wound
// solids checked against scipy's convex hulls, and the stored decimals as written.
#include "crystals/crystal_table.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"
#include "crystals/shared_table.h"

namespace {

using crystals::CrystalTable;

// Plain double-precision 3D vector for the geometry checks. Its members default to zero, so a
// freshly declared Vec works as an accumulator, as in newell and the centroid sums.
struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double norm(Vec a) { return std::sqrt(dot(a, a)); }
// Nothing guards a zero length. A degenerate polygon would give non-finite components, and every
// later comparison against them then fails.
Vec unit(Vec a) { const double n = norm(a); return {a.x / n, a.y / n, a.z / n}; }

// One form read back from the table: its vertices (index 0 unused) and face cycles.
struct Form {
    std::string name;
    // Starts with one placeholder so that local vertex number k, which is 1-based as the face
    // cycles use it, is v[k]. That makes v.size() - 1 the vertex count.
    std::vector<Vec> v{Vec{}};
    // Each cycle lists local vertex numbers in the order the table stores them. Faces are pushed
    // in row order, so faces[fi] is local face fi + 1.
    std::vector<std::vector<int>> faces;
};

using crystals_test::table;

// Rebuilds every form by scanning the whole table twice per name, once for vertices and once for
// faces. Forms come out in the order of table().names, so all[p] lines up with kForms[p] and with
// the index p sent to the hull script.
std::vector<Form> forms()
{
    std::vector<Form> out;
    for (const std::string& name : table().names) {
        Form f;
        f.name = name;
        // Row 0 is skipped because it is the empty entry. Vertices append in row order, so a
        // vertex's local number is its position inside the form's run.
        for (int i = 1; i < crystals::kTableSize; ++i) {
            const auto& s = table().sommets[static_cast<std::size_t>(i)];
            // Exact string equality, so "Cube" does not collect the rows of "Cube Octaédrique".
            if (s.nom == name)
                f.v.push_back({s.x, s.y, s.z});
        }
        for (int i = 1; i < crystals::kTableSize; ++i) {
            const auto& face = table().faces[static_cast<std::size_t>(i)];
            if (face.nom != name)
                continue;
            std::vector<int> cycle;
            // Reads slots 2 to 20 up to the first zero and never consults the count in idx[1].
            // FaceEncoding checks that both readings agree.
            for (int k = 2; k <= 20 && face.idx[static_cast<std::size_t>(k)] != 0; ++k)
                cycle.push_back(face.idx[static_cast<std::size_t>(k)]);
            f.faces.push_back(cycle);
        }
        out.push_back(f);
    }
    return out;
}

// Newell's normal of a polygon (not normalised), robust to slightly warped faces.
Vec newell(const Form& f, const std::vector<int>& c)
{
    // Sums over each edge from a to the next vertex, wrapping at the end. The result is twice the
    // polygon's area, pointing by the right-hand rule of the cycle order. For example, the unit
    // square (0,0,0),(1,0,0),(1,1,0),(0,1,0) gives (0,0,2).
    Vec n;
    for (std::size_t k = 0; k < c.size(); ++k) {
        const Vec a = f.v[static_cast<std::size_t>(c[k])];
        // The modulo closes the polygon with the edge from the last vertex back to the first.
        const Vec b = f.v[static_cast<std::size_t>(c[(k + 1) % c.size()])];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

struct FormRow {
    const char* name;
    // Inclusive table row ranges. For example, Cube 187-194 is eight vertex rows and 142-147 is
    // six face rows.
    int firstVertex, lastVertex, firstFace, lastFace;
};
// Position, name and runs of every form, in the order the list receives the names.
constexpr FormRow kForms[] = {
    {"Bipyramide Hexagonale", 1, 14, 1, 18},
    {"Bipyramide Tétragonale", 15, 24, 19, 30},
    {"Bipyramide Trigonale", 25, 29, 31, 36},
    {"Blende", 30, 45, 37, 46},
    {"Pet", 46, 66, 47, 59},
    {"Calcite", 67, 80, 60, 77},
    {"Cassitérite", 81, 106, 78, 93},
    {"Chalcopyrite", 107, 122, 94, 105},
    {"Cobaltite", 123, 154, 106, 123},
    {"Cuivre 1", 155, 186, 124, 141},
    {"Cube", 187, 194, 142, 147},
    {"Didodécaèdre", 195, 220, 148, 171},
    {"Dodécaèdre pentagonal", 221, 240, 172, 183},
    {"Dodécaèdre rhomboédrique", 241, 254, 184, 195},
    {"Epsomite", 255, 266, 196, 203},
    {"Galène", 267, 314, 204, 229},
    {"Greenockite", 315, 338, 230, 249},
    {"Gyroèdre 1", 339, 376, 250, 273},
    {"Gyroèdre 2", 377, 414, 274, 297},
    {"Hexaoctaèdre", 415, 440, 298, 345},
    {"Hexatétraèdre", 441, 454, 346, 369},
    {"Octaèdre 1", 455, 466, 370, 377},
    {"Octaèdre 2", 467, 478, 378, 385},
    {"Octaèdre 3", 479, 484, 386, 393},
    {"Pentagonotritétraèdre 1", 485, 504, 394, 405},
    {"Pentagonotritétraèdre 2", 505, 524, 406, 417},
    {"Pyrite", 525, 536, 418, 437},
    {"Quartz 1", 537, 556, 438, 449},
    {"Quartz 2", 557, 588, 450, 467},
    {"Quartz 3", 589, 610, 468, 480},
    {"Rhomboèdre 1", 611, 618, 481, 486},
    {"Rhomboèdre 2", 619, 626, 487, 492},
    {"Scalénoèdre", 627, 632, 493, 500},
    {"Scheelite", 633, 674, 501, 532},
    {"Tétraèdre 1", 675, 678, 533, 536},
    {"Tétraèdre 2", 679, 682, 537, 540},
    {"Tétragonotrioctaèdre", 683, 708, 541, 564},
    {"Tétragonotritétraèdre", 709, 722, 565, 576},
    {"Tétrahexaèdre", 723, 736, 577, 600},
    {"Trapézoèdre 1", 737, 746, 601, 608},
    {"Trapézoèdre 2", 747, 754, 609, 614},
    {"Trigonotrioctaèdre", 755, 768, 615, 638},
    {"Trigonotritétraèdre", 769, 776, 639, 650},
    {"Zircon", 777, 810, 651, 678},
    {"Cuivre 2", 811, 834, 679, 692},
    {"Cube Octaédrique", 835, 846, 693, 706},
    {"Pyramide ditrigonale", 847, 860, 707, 724},
};

// Pins the name order, each form's four run bounds and the contiguity of its rows. It also checks
// that kVertexCount and kFaceCount are exactly the last filled rows.
TEST(CrystalTable, FormsFillTheirRunsInTableOrder)
{
    const CrystalTable& t = table();
    // Asserted rather than expected, because the loop below indexes t.names by the position in
    // kForms.
    ASSERT_EQ(t.names.size(), std::size(kForms));
    for (std::size_t p = 0; p < std::size(kForms); ++p) {
        const FormRow& row = kForms[p];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(t.names[p], row.name);
        // Runs are looked up by name, so this also checks that the name search lands on the right
        // block.
        const crystals::FormRuns r = t.runs(row.name);
        EXPECT_EQ(r.firstVertex, row.firstVertex);
        EXPECT_EQ(r.lastVertex, row.lastVertex);
        EXPECT_EQ(r.firstFace, row.firstFace);
        EXPECT_EQ(r.lastFace, row.lastFace);
        // The runs are contiguous: every row inside carries the name.
        for (int i = row.firstVertex; i <= row.lastVertex; ++i)
            EXPECT_EQ(t.sommets[static_cast<std::size_t>(i)].nom, row.name) << "vertex row " << i;
        for (int i = row.firstFace; i <= row.lastFace; ++i)
            EXPECT_EQ(t.faces[static_cast<std::size_t>(i)].nom, row.name) << "face row " << i;
    }
    // Entry 0 and the entries after the last filled one stay empty.
    for (std::size_t i : {std::size_t{0}, std::size_t{crystals::kVertexCount + 1}, std::size_t{1000}}) {
        EXPECT_TRUE(t.sommets[i].nom.empty()) << i;
        EXPECT_EQ(t.sommets[i].x, 0.0f);
        EXPECT_EQ(t.sommets[i].z, 0.0f);
    }
    for (std::size_t i : {std::size_t{0}, std::size_t{crystals::kFaceCount + 1}, std::size_t{1000}}) {
        EXPECT_TRUE(t.faces[i].nom.empty()) << i;
        for (auto slot : t.faces[i].idx)
            EXPECT_EQ(slot, 0);
    }
    // Together with the checks at kVertexCount + 1, this fixes kVertexCount as the last filled
    // row. The Pyramide ditrigonale run ends at 860 and its faces at 724.
    EXPECT_FALSE(t.sommets[crystals::kVertexCount].nom.empty());
    EXPECT_FALSE(t.faces[crystals::kFaceCount].nom.empty());
}

// Only an exact, case-sensitive match of the whole name finds a form. A prefix, a lower-case
// spelling, a trailing space or an empty string all find nothing.
TEST(CrystalTable, NameSearchMatchesWholeNamesOnly)
{
    const CrystalTable& t = table();
    struct Case {
        const char* name;
        int vertices, faces;
    };
    const Case cases[] = {
        {"Cube", 8, 6}, {"Cube Octaédrique", 12, 14}, {"Cuivre 1", 32, 18}, {"Cuivre 2", 24, 14},
        {"Octaèdre 1", 12, 8}, {"Quartz 1", 20, 12}, {"Dodécaèdre pentagonal", 20, 12},
        {"Cub", 0, 0}, {"cube", 0, 0}, {"Cube ", 0, 0}, {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const crystals::FormRuns r = t.runs(c.name);
        // A name that is not found is recognised by firstVertex 0. The counts are taken only for a
        // run that exists, and zero is expected otherwise.
        EXPECT_EQ(r.firstVertex == 0 ? 0 : r.vertexCount(), c.vertices);
        EXPECT_EQ(r.firstFace == 0 ? 0 : r.faceCount(), c.faces);
    }
    // "Cube" is a prefix of a later name, so a search that stopped at the first prefix match would
    // still give 147. A search that ran on to the last match would give 706.
    EXPECT_EQ(t.runs("Cube").lastFace, 147);  // not the rows of "Cube Octaédrique" (693-706)
}

// Face row layout: idx[0] is always 0, idx[1] is the vertex count n (3 to 8), slots 2 to n + 1
// hold nonzero vertex numbers, and slots n + 2 to 20 are zero.
TEST(CrystalTable, FaceEncoding)
{
    std::map<int, int> sizes;
    for (int i = 1; i <= crystals::kFaceCount; ++i) {
        const auto& idx = table().faces[static_cast<std::size_t>(i)].idx;
        const int n = idx[1];
        SCOPED_TRACE("face row " + std::to_string(i));
        // Asserted so that a bad count stops this row before the slot loops use it as a bound.
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 8);
        ++sizes[n];
        EXPECT_EQ(idx[0], 0);
        for (int k = 2; k < 2 + n; ++k)
            EXPECT_NE(idx[static_cast<std::size_t>(k)], 0);
        for (int k = 2 + n; k <= 20; ++k)
            EXPECT_EQ(idx[static_cast<std::size_t>(k)], 0);
    }
    // The counts add up to 724 faces, which matches kFaceCount. Their edges come to 3·267 + 4·242
    // + 5·112 + 6·76 + 7·21 + 8·6 = 2980 face edges, or 1490 shared edges on closed solids.
    EXPECT_EQ(sizes, (std::map<int, int>{{3, 267}, {4, 242}, {5, 112}, {6, 76}, {7, 21}, {8, 6}}));

    // A seven-vertex face ends at idx(9), an eight-vertex one at idx(10).
    const auto& chalcopyrite = table().faces[94].idx;
    EXPECT_EQ(chalcopyrite[1], 7);
    EXPECT_NE(chalcopyrite[8], 0);
    EXPECT_EQ(chalcopyrite[9], 0);
    const auto& galene = table().faces[204].idx;
    EXPECT_EQ(galene[1], 8);
    EXPECT_NE(galene[9], 0);
    EXPECT_EQ(galene[10], 0);
}

// Checks each form as a closed, consistently wound surface. Each vertex is used, each edge is
// walked once each way by two faces, Euler's formula holds, and no two vertices coincide.
TEST(CrystalTable, EveryFormIsAClosedPolyhedron)
{
    for (const Form& f : forms()) {
        SCOPED_TRACE(f.name);
        // The placeholder at v[0] is not a vertex.
        const int n = static_cast<int>(f.v.size()) - 1;
        EXPECT_GE(n, 4);
        EXPECT_LE(n, 48);
        std::map<std::pair<int, int>, int> directed;
        std::set<int> used;
        for (const auto& c : f.faces) {
            std::set<int> seen;
            for (std::size_t k = 0; k < c.size(); ++k) {
                // Asserted bounds, because out-of-range numbers would index f.v in the later
                // tests.
                ASSERT_GE(c[k], 1);
                ASSERT_LE(c[k], n);
                // set::insert reports false for a number already seen in this face.
                EXPECT_TRUE(seen.insert(c[k]).second) << "vertex " << c[k] << " twice in a face";
                used.insert(c[k]);
                // Directed edge from this vertex to the next one in the cycle, with the last
                // wrapping to the first.
                ++directed[{c[k], c[(k + 1) % c.size()]}];
            }
        }
        EXPECT_EQ(static_cast<int>(used.size()), n) << "every vertex belongs to a face";
        // Each edge once in each direction: two faces running along it oppositely.
        for (const auto& [edge, count] : directed) {
            EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
            // The reverse edge must exist. Combined with count 1, each edge has exactly two faces,
            // running along it in opposite directions.
            EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
        }
        // Valid because every undirected edge was just shown to appear exactly twice.
        const int edges = static_cast<int>(directed.size()) / 2;
        // V - E + F = 2 for a closed genus-0 solid. For example, Cube gives 8 - 12 + 6, and Cuivre
        // 1 gives 32 - 48 + 18.
        EXPECT_EQ(n - edges + static_cast<int>(f.faces.size()), 2);
        // No two vertices share a position.
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                EXPECT_GT(norm(f.v[static_cast<std::size_t>(a)] - f.v[static_cast<std::size_t>(b)]), 1e-3)
                    << a << " and " << b;
    }
}

// Per face: planarity within 0.006 of the Newell plane, strictly convex corners turning with that
// normal, and every vertex of the form on or behind the face.
TEST(CrystalTable, FacesArePlaneConvexAndWoundOutward)
{
    for (const Form& f : forms()) {
        SCOPED_TRACE(f.name);
        for (std::size_t fi = 0; fi < f.faces.size(); ++fi) {
            const auto& c = f.faces[fi];
            SCOPED_TRACE("face " + std::to_string(fi + 1));
            // Newell's normal averages over the whole cycle. A slightly warped face therefore
            // still gets one stable direction to measure against.
            const Vec nn = unit(newell(f, c));
            Vec centroid;
            for (int k : c)
                centroid = centroid + f.v[static_cast<std::size_t>(k)];
            // Mean of the face's vertices. It lies inside a convex face and serves as the plane's
            // reference point.
            centroid = {centroid.x / c.size(), centroid.y / c.size(), centroid.z / c.size()};
            for (int k : c)
                EXPECT_LE(std::fabs(dot(f.v[static_cast<std::size_t>(k)] - centroid, nn)), 0.006) << "vertex " << k;
            // Every corner turns the same way (convex); the first corner gives the normal the
            // drawing uses, (P2 - P1) x (P3 - P2).
            for (std::size_t k = 0; k < c.size(); ++k) {
                const Vec p1 = f.v[static_cast<std::size_t>(c[k])];
                const Vec p2 = f.v[static_cast<std::size_t>(c[(k + 1) % c.size()])];
                const Vec p3 = f.v[static_cast<std::size_t>(c[(k + 2) % c.size()])];
                // Requiring more than 1e-6 rules out collinear corners as well as reflex ones. A
                // zero cross product would make the drawing's first-corner normal meaningless.
                EXPECT_GT(dot(cross(p2 - p1, p3 - p2), nn), 1e-6) << "corner at vertex " << c[(k + 1) % c.size()];
            }
            // Convex, and the normal points out: no vertex of the form lies in front of the face.
            for (std::size_t k = 1; k < f.v.size(); ++k)
                EXPECT_LE(dot(f.v[k] - centroid, nn), 0.006) << "vertex " << k << " outside";
        }
    }
}

// scipy's ConvexHull of each form's vertices: the same points on the hull, and every face
// in the plane of a hull facet with its outward normal. The facets pass through three of
// the points, so a face warped by up to 0.006 lies within twice that of one.
TEST(CrystalTable, FormsMatchScipyConvexHulls)
{
    // Skips rather than fails when python3 with scipy is not available.
    SKIP_IF_ABSENT(reftool::absentPython({"scipy"}, "python3-scipy"));
    const std::vector<Form> all = forms();
    // Nine significant digits are enough to round-trip any float, so scipy sees exactly the stored
    // coordinates.
    std::ostringstream points;
    points.precision(9);
    // One line per vertex: the form's index in all, then x y z. The vertex's local number is left
    // to its position in the form's lines.
    for (std::size_t p = 0; p < all.size(); ++p)
        for (std::size_t k = 1; k < all[p].v.size(); ++k)
            points << p << ' ' << all[p].v[k].x << ' ' << all[p].v[k].y << ' ' << all[p].v[k].z << '\n';
    const auto text = reftool::run(std::string(reftool::kPython) + " " TOOLBOX_SOURCE_DIR "/tests/crystals/hull_facets.py",
                                   points.str());
    // The test stops if the script produced no output.
    ASSERT_TRUE(text.has_value());

    // A hull plane as read from the script: points on it satisfy dot(n, p) + d = 0.
    struct Facet {
        Vec n;
        double d;
    };
    std::vector<std::set<int>> hullVertices(all.size());
    std::vector<std::vector<Facet>> facets(all.size());
    std::istringstream in(*text);
    std::string kind;
    std::size_t p;
    // Lines tagged V carry a local vertex number on the hull. Any other tag is read as a facet
    // with a normal and an offset. The loop ends when extraction fails at the end of the text.
    while (in >> kind >> p) {
        // Asserted so that a bad form index never indexes hullVertices or facets.
        ASSERT_LT(p, all.size());
        if (kind == "V") {
            int k;
            in >> k;
            hullVertices[p].insert(k);
        } else {
            Facet f;
            in >> f.n.x >> f.n.y >> f.n.z >> f.d;
            facets[p].push_back(f);
        }
    }
    for (std::size_t p = 0; p < all.size(); ++p) {
        const Form& f = all[p];
        SCOPED_TRACE(f.name);
        std::set<int> everyVertex;
        for (std::size_t k = 1; k < f.v.size(); ++k)
            everyVertex.insert(static_cast<int>(k));
        // Requiring every local number 1 to n on the hull means no vertex of the form lies inside
        // its hull.
        EXPECT_EQ(hullVertices[p], everyVertex);
        for (std::size_t fi = 0; fi < f.faces.size(); ++fi) {
            const auto& c = f.faces[fi];
            // Normal from the first corner, (P2 - P1) x (P3 - P2). This is the one the drawing
            // uses, and the previous test showed it agrees with the Newell direction.
            const Vec n3 = unit(cross(f.v[static_cast<std::size_t>(c[1])] - f.v[static_cast<std::size_t>(c[0])],
                                      f.v[static_cast<std::size_t>(c[2])] - f.v[static_cast<std::size_t>(c[1])]));
            bool inFacet = false;
            for (const Facet& h : facets[p]) {
                // A cosine above 0.99 allows about 8 degrees between the face normal and the
                // facet's normal, and it rejects the opposite facet.
                bool all_on = dot(h.n, n3) > 0.99;
                for (int k : c)
                    all_on = all_on && std::fabs(dot(h.n, f.v[static_cast<std::size_t>(k)]) + h.d) <= 0.012;
                // scipy's facets are triangles, so a polygon face is split across several coplanar
                // facets. One matching facet is enough.
                inFacet = inFacet || all_on;
            }
            EXPECT_TRUE(inFacet) << "face " << fi + 1;
        }
    }
}

// Decimals are stored as written, last digits included.
TEST(CrystalTable, StoredDecimalsAsWritten)
{
    struct Case {
        const char* form;
        int vertex;  // local number
        float x, y, z;
    };
    const Case cases[] = {
        {"Bipyramide Hexagonale", 1, 2.5981f, -1.5f, 3.0f},
        {"Calcite", 8, 1.414f, 0.816f, -1.154f},
        {"Calcite", 10, -1.414f, 0.816f, -1.155f},
        {"Cuivre 1", 7, -5.0f, 1.6666f, 1.6667f},
        {"Cuivre 1", 8, -5.0f, -1.6666f, 1.6667f},
        {"Cuivre 1", 19, -5.0f, 1.6666f, -1.6667f},
        {"Cuivre 1", 20, -5.0f, -1.6666f, -1.6667f},
        {"Cassitérite", 26, 0.786f, -3.931f, -2.0f},
        {"Didodécaèdre", 26, -5.7143f, 0.0f, -2.8571f},
        {"Galène", 48, 4.0f, -2.4444f, -3.3333f},
        {"Gyroèdre 1", 1, 0.0f, 0.0f, 6.66666f},
        {"Gyroèdre 1", 3, 1.0f, -3.0f, 5.0f},
        {"Gyroèdre 1", 26, 0.0f, 0.0f, -6.6666f},
        {"Gyroèdre 2", 1, 0.0f, 0.0f, 6.66666f},
        {"Gyroèdre 2", 3, 1.0f, 3.0f, 5.0f},
        {"Pentagonotritétraèdre 1", 3, -1.33333f, 0.6666f, 3.3333f},
        {"Pentagonotritétraèdre 2", 3, 0.6666f, -1.33333f, 3.3333f},
        {"Pentagonotritétraèdre 2", 9, -1.3333f, 3.33333f, 0.6666f},
        {"Quartz 3", 16, 1.827f, -3.165f, -6.606f},
        {"Rhomboèdre 2", 3, 0.0f, 2.8867f, 2.0412f},
        {"Scheelite", 3, -1.904f, 1.904f, 2.908f},
        {"Scheelite", 42, 3.318f, -2.25f, -0.748f},
        {"Tétragonotrioctaèdre", 11, 3.33333f, 3.33333f, 0.0f},
        {"Tétragonotritétraèdre", 7, -3.3333f, 3.3333f, 3.33333f},
        {"Tétragonotritétraèdre", 10, 3.3333f, 3.3333f, -3.3333f},
        {"Zircon", 34, 2.63f, -2.63f, -1.31f},
        {"Cuivre 2", 2, 0.0f, 2.5f, 5.0f},
        {"Cuivre 2", 12, -2.5f, 5.0f, 0.0f},
        {"Pyramide ditrigonale", 1, 2.5f, 0.0f, 1.666666f},
        {"Pyramide ditrigonale", 2, 0.83333f, 1.44336f, 1.66666f},
        {"Pyramide ditrigonale", 3, -1.25f, 2.164f, 1.6666f},
        {"Pyramide ditrigonale", 12, 0.83333f, -1.44336f, -1.66666f},
        {"Pyramide ditrigonale", 14, 0.0f, 0.0f, -4.333333f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " vertex " + std::to_string(c.vertex));
        // Local number to table row. For example, Calcite vertex 8 is row 67 + 8 - 1 = 74.
        const int row = table().runs(c.form).firstVertex + c.vertex - 1;
        const auto& s = table().sommets[static_cast<std::size_t>(row)];
        // Asserted so that a wrong run or local number shows up as a name mismatch before the
        // coordinates are compared.
        ASSERT_EQ(s.nom, c.form);
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
        EXPECT_EQ(s.z, c.z);
        // Zeros are positive zeros.
        for (float v : {s.x, s.y, s.z})
            EXPECT_FALSE(v == 0 && std::signbit(v));
    }
    // Row kVertexCount is Pyramide ditrigonale vertex 14, that is 847 + 14 - 1 = 860.
    EXPECT_EQ(table().sommets[crystals::kVertexCount].z, -4.333333f);
    EXPECT_NE(3.3333f, 3.33333f);  // the two decimals are different stored values
}

// Faces written by rule (rings, fans, turns, mirrors) against the cycles worked out by hand.
TEST(CrystalTable, FacesFromTheCompactRules)
{
    struct Case {
        const char* form;
        int face;  // local number
        std::vector<int> cycle;
    };
    const Case cases[] = {
        {"Bipyramide Hexagonale", 1, {7, 1, 2}},
        {"Bipyramide Hexagonale", 12, {6, 13, 8, 1}},
        {"Bipyramide Hexagonale", 18, {14, 8, 13}},
        {"Calcite", 7, {1, 6, 13, 8}},
        {"Calcite", 14, {14, 9, 8}},
        {"Greenockite", 4, {2, 3, 9, 8}},
        {"Greenockite", 8, {6, 1, 7, 12}},
        {"Greenockite", 14, {12, 7, 13, 18}},
        {"Greenockite", 20, {18, 13, 19, 24}},
        {"Gyroèdre 2", 1, {1, 2, 10, 6, 3}},
        {"Gyroèdre 2", 5, {6, 18, 23, 11, 3}},
        {"Gyroèdre 2", 24, {34, 17, 25, 38, 30}},
        {"Hexaoctaèdre", 3, {7, 3, 20}},
        {"Hexaoctaèdre", 48, {14, 2, 18}},
        {"Hexatétraèdre", 17, {7, 14, 1}},
        {"Hexatétraèdre", 18, {8, 2, 11}},
        {"Hexatétraèdre", 24, {7, 1, 10}},
        {"Pentagonotritétraèdre 2", 1, {1, 2, 3, 4, 5}},
        {"Pentagonotritétraèdre 2", 4, {20, 6, 5, 4, 18}},
        {"Scheelite", 5, {1, 2, 6, 10, 14, 19, 3}},
        {"Scheelite", 32, {42, 17, 29}},
        {"Scheelite", 25, {30, 33, 20, 15, 40, 36, 32}},
        {"Tétrahexaèdre", 2, {1, 3, 4}},
        {"Tétrahexaèdre", 8, {14, 10, 13}},
        {"Tétrahexaèdre", 13, {8, 5, 4}},
        {"Tétrahexaèdre", 17, {7, 4, 3}},
        {"Trapézoèdre 1", 4, {1, 5, 9, 2}},
        {"Zircon", 2, {1, 3, 11, 4}},
        {"Zircon", 14, {15, 7, 14, 31, 24, 32}},
        {"Cuivre 2", 3, {6, 11, 18, 12}},
        {"Cuivre 2", 14, {24, 21, 17, 9, 16, 20}},
        {"Cube Octaédrique", 14, {12, 9, 8}},
        {"Cube Octaédrique", 11, {9, 10, 5}},
        {"Pyramide ditrigonale", 12, {7, 12, 14}},
        {"Pyramide ditrigonale", 18, {6, 12, 7, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " face " + std::to_string(c.face));
        // Local face to table row. For example, Calcite face 7 is row 60 + 7 - 1 = 66.
        const int row = table().runs(c.form).firstFace + c.face - 1;
        const auto& face = table().faces[static_cast<std::size_t>(row)];
        ASSERT_EQ(face.nom, c.form);
        std::vector<int> cycle;
        // Reads exactly idx[1] slots, the count that the drawing loop also uses.
        for (int k = 2; k < 2 + face.idx[1]; ++k)
            cycle.push_back(face.idx[static_cast<std::size_t>(k)]);
        // The whole vector must match, so both the winding and the starting vertex are pinned, not
        // just the cycle up to rotation.
        EXPECT_EQ(cycle, c.cycle);
    }
}

TEST(CrystalTable, MirroredFormsAreTheMirrorImages)
{
    const std::vector<Form> all = forms();
    // Throws if the name is absent. gtest then reports the exception as a failure of this test.
    const auto find = [&](const char* name) -> const Form& {
        for (const Form& f : all)
            if (f.name == name)
                return f;
        throw std::runtime_error(name);
    };
    struct Pair {
        const char* left;
        const char* right;
        bool swapXY;  // else y negated
    };
    for (const Pair& pr : {Pair{"Gyroèdre 1", "Gyroèdre 2", false},
                           Pair{"Pentagonotritétraèdre 1", "Pentagonotritétraèdre 2", true}}) {
        SCOPED_TRACE(pr.right);
        const Form& a = find(pr.left);
        const Form& b = find(pr.right);
        ASSERT_EQ(a.v.size(), b.v.size());
        for (std::size_t k = 1; k < a.v.size(); ++k) {
            // Either mirror keeps vertex numbering. Vertex k of the right form is the image of
            // vertex k of the left, and because negation and swapping are exact, the floats must
            // match bit for bit.
            const Vec m = pr.swapXY ? Vec{a.v[k].y, a.v[k].x, a.v[k].z} : Vec{a.v[k].x, -a.v[k].y, a.v[k].z};
            EXPECT_EQ(b.v[k].x, m.x) << k;
            EXPECT_EQ(b.v[k].y, m.y) << k;
            EXPECT_EQ(b.v[k].z, m.z) << k;
        }
        ASSERT_EQ(a.faces.size(), b.faces.size());
        for (std::size_t fi = 0; fi < a.faces.size(); ++fi) {
            std::vector<int> reversed = a.faces[fi];
            // A reflection flips orientation. Reversing every vertex after the first keeps the
            // start vertex and restores outward winding. For example, {1, 2, 10, 6, 3} becomes {1,
            // 3, 6, 10, 2}.
            std::reverse(reversed.begin() + 1, reversed.end());
            EXPECT_EQ(b.faces[fi], reversed) << "face " << fi + 1;
        }
    }
}

// A second init must rewrite every row, not only fill an empty table. This covers face counts that
// a drawing overwrote, changed coordinates and the name list.
TEST(CrystalTable, LoadingAgainWritesTheCountsBack)
{
    CrystalTable t;
    t.init();
    // The loop covers every row, including row 0 and the rows past kFaceCount. So init must also
    // put back the zero count of empty rows.
    for (auto& f : t.faces)
        f.idx[1] = 1;  // as a drawing that marked every face
    t.sommets[5].x = 99;
    t.init();
    for (std::size_t i = 0; i < t.faces.size(); ++i) {
        EXPECT_EQ(t.faces[i].idx, table().faces[i].idx) << i;
        EXPECT_EQ(t.faces[i].nom, table().faces[i].nom) << i;
    }
    EXPECT_EQ(t.sommets[5].x, table().sommets[5].x);
    // Equal lists mean the second init rebuilt the names instead of appending a second copy.
    EXPECT_EQ(t.names, table().names);
}

}  // namespace
