// The table of the 47 crystal forms: a vertex table and a face table, each form one
// contiguous run of both, filled from constants.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace crystals {

// One vertex of a form, in model units; z is the model's vertical axis.
struct sommet_cristal {
    std::string nom;
    float x = 0;
    float y = 0;
    float z = 0;
};

// One face of a form. idx[1] holds the number of vertices, idx[2] onwards the vertices
// as numbers local to the form (1 = the form's first vertex in table order), then 0.
// Counterclockwise seen from outside: (P2 - P1) x (P3 - P2) points out of the solid.
struct face_cristal {
    std::string nom;
    std::array<std::int16_t, 21> idx{};
};

inline constexpr int kTableSize = 1001;     // entries 0 to 1000
inline constexpr int kVertexCount = 860;    // entries 1 to 860 are filled
inline constexpr int kFaceCount = 724;      // entries 1 to 724 are filled
inline constexpr int kFormCount = 47;
inline constexpr int kMaxFaceVertices = 18; // idx[2] to idx[19], the ending 0 at idx[20] at the latest

// A form's runs in the two tables (inclusive, 1-based table indices).
struct FormRuns {
    int firstVertex = 0, lastVertex = 0;
    int firstFace = 0, lastFace = 0;
    int vertexCount() const { return lastVertex - firstVertex + 1; }
    int faceCount() const { return lastFace - firstFace + 1; }
};

struct CrystalTable {
    std::array<sommet_cristal, kTableSize> sommets;
    std::array<face_cristal, kTableSize> faces;
    std::vector<std::string> names;  // the 47 names in table order (the order of adding to the list)

    // Fills both tables and the names; a second call writes the same values again.
    void init();

    // The runs of the form whose name equals `name` exactly; all 0 for an unknown name.
    FormRuns runs(std::string_view name) const;
};

}  // namespace crystals
