// The crystal viewer's state and drawing: an orthographic projection of the chosen form
// turned by a spin about z and a tilt, with faces turned away from the viewer marked back.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "crystals/crystal_table.h"
#include "platform/colours.h"

namespace crystals {

// Colour number 1 to 5: dark blue, green, cyan, red, magenta (the first colours of the
// 16-colour palette). Black for any other number.
platform::VbColour paletteColour(int couleur);

// One edge to draw, in twips from the top left of the window's client area, y downwards.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool back = false;  // an edge of a face turned away from the viewer
};

struct Drawing {
    // Back edges first, then front edges, each face's edges from its second vertex back to
    // its first, onwards, and closing from the first vertex to the last.
    std::vector<Segment> segments;
    // One flag per face from face_debut to face_fin: true when the face is turned away.
    std::vector<bool> backFaces;
};

// Window coordinates of the first three vertices of a face: true when the face is turned
// away (its cross product in screen coordinates, y downwards, is not positive; a face seen
// edge-on counts as back).
bool isBackFace(double x1, double y1, double x2, double y2, double x3, double y3);

class CrystalView {
public:
    static constexpr int kSlots = 51;  // slot 0 and the form's vertices 1 to 50

    float inclinaison = 0;  // degrees, turn about the screen's horizontal axis
    float azimut = 0;       // degrees, turn about the model's z axis
    std::int16_t couleur = 0;
    int face_debut = 0;
    int face_fin = 0;
    int pas_inclinaison = 0;  // steps of one animation tick, -2 or +2
    int pas_azimut = 0;
    std::array<float, kSlots> sx{}, sy{}, sz{};
    int centre = 0;          // twips, the drawing centre on both axes
    int echelle = 0;         // model units between the centre and the top edge
    double facteur_deg = 0;  // degrees to radians

    // At every load of the window: the centre at half the window's outer height in twips
    // (a half rounds to even), 10 units to the top edge.
    void load(double outerHeightTwips, double pi);

    // Model point to window coordinates in twips. At azimut = inclinaison = 0 the screen's
    // right is (1, 1, 0)/sqrt 2 and its up is z; increasing azimut turns the form clockwise
    // seen from above, increasing inclinaison lowers the viewpoint.
    void cvt(double x, double y, double z, double& X, double& Y) const;

    // The choice of a form: its vertices into slots 1 to n (at most 50), a colour 1 to 5,
    // a tilt and a spin 0 to 179, in that order of draws, and its run of faces.
    void choose(const CrystalTable& table, std::string_view name, std::mt19937& rng);

    // The edges of the faces face_debut to face_fin at the current angles. Before any
    // choice this is face record 0: one zero-length back segment at the centre.
    Drawing dessine(const CrystalTable& table) const;

    // Animation tick: both angles move by their steps; an angle above 360 comes back by 360
    // (360 itself stays, and a falling angle is never brought back).
    void tick();

    // New animation steps: each +2 with probability 2/3, -2 otherwise.
    void drawSteps(std::mt19937& rng);
};

}  // namespace crystals
