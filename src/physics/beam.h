// Beam solver: reactions, moments, deflections and the shear, moment and deflection laws of
// the twenty beam cases, written as the result boxes show them.
#pragma once

#include <array>
#include <string>

#include "physics/beam_cases.h"

namespace physics {

// The inputs as texts (the values the window read, empty where it read none): l (mm), P or p
// (N, N/mm), a (mm), C (Nmm), E (MPa), Iz (mm4). Numbers are read with "," or "." as decimal
// separator.
struct BeamInputs {
    std::string l, p, a, c, e, iz;
};

// Current texts of the fifteen result boxes, indexed by BeamBox.
using BeamTexts = std::array<std::string, kBeamBoxCount>;

inline std::string& box(BeamTexts& t, BeamBox b) { return t[static_cast<std::size_t>(b)]; }
inline const std::string& box(const BeamTexts& t, BeamBox b) { return t[static_cast<std::size_t>(b)]; }

// Runs the statements of a case (0 to 19), one per result box, in a fixed order. Each
// statement reads what it needs (inputs, or the current text of an earlier result box) and
// writes its box; one whose input is empty, whose load or couple stands beyond B (a > l), or
// whose value is not finite, empties its box and the next one runs. An input the case shows
// that holds no number of its domain (beamInputRule) empties every box. Boxes the case does not
// show are not touched. Numbers are written in the general number format with
// `decimalSep`. A law leaves out the terms whose coefficient is 0 ("0" when none is left), and
// a law that is 0 whatever the load (the shear beyond a point force) needs the load all the
// same: with nothing typed, nothing shows.
//
// Signs: loads act downward for positive P, p; deflections are negative downward; RA, RB are
// positive upward; each case's moment law m satisfies E·Iz·y'' = m with its deflection law y.
// A positive couple C turns counterclockwise (the moment drops by C across the point C).
void solveBeam(int caseNo, const BeamInputs& in, BeamTexts& results, char decimalSep);

}  // namespace physics
