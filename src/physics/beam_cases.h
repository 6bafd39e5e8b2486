// The twenty beam cases: supports, load, which boxes each case shows and their captions.
#pragma once

#include <array>
#include <string>

#include "platform/inputs.h"

namespace physics {

inline constexpr int kBeamCaseCount = 20;

// Result boxes, in the order the window lists them.
enum class BeamBox { ra, rb, ma, mb, mmax, xmax, f, xf, f1, t1, t2, m1, m2, defo1, defo2 };
inline constexpr int kBeamBoxCount = 15;

// Input boxes.
enum class BeamInput { l, p, a, c, e, iz };
inline constexpr int kBeamInputCount = 6;

enum class Support { Fixed, Pin, Roller, Free };

enum class BeamLoad {
    Point,       // P at C
    Uniform,     // p over the span
    Falling,     // p at A down to 0 at B
    Rising,      // 0 at A up to p at B
    Triangular,  // 0 at both ends, p at mid-span
    Couple,      // C at C
};

// Where the drawing marks a deflection.
enum class MarkAt { None, B, C, Mid, Max };

// How the law boxes are split along the beam.
enum class LawSet { TwoSegments, OneSegment, Halves, LeftHalf };

struct BeamCase {
    const char* title;
    Support supportA, supportB;
    BeamLoad load;
    const char* loadSymbol;  // "P", "p", "pm" or "C", as the input caption names it
    bool ra, rb, ma, mb, mmax;
    const char* fCaption;   // nullptr: no f box
    bool xf;
    const char* f1Caption;  // nullptr: no f1 box
    LawSet laws;
    MarkAt fAt, f1At;
};

const BeamCase& beamCase(int caseNo);  // 0 to 19

// A caption and a unit (both may be empty: an empty caption hides the box).
struct Caption {
    std::string text;
    std::string unit;
};

// Captions of the six input boxes (order of BeamInput) and the fifteen result boxes (order
// of BeamBox) for a case. Texts are the program's own (translation keys), trailing blanks kept.
struct BeamCaptions {
    std::array<Caption, kBeamInputCount> inputs;
    std::array<Caption, kBeamBoxCount> results;
};
BeamCaptions beamCaptions(int caseNo);

// What an input takes: the length, the modulus and the inertia are more than nothing; the load
// and the couple keep their direction (either sign, or none); the place a of the load or couple
// runs from A (0) on, up to B (l, which the solver checks).
platform::InputRule beamInputRule(BeamInput input);

}  // namespace physics
