// The 44 electricity and radio formulas: their list titles, input and result rows, and their
// evaluation on the texts of the boxes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/inputs.h"

namespace physics {

inline constexpr int kElecFormulaCount = 44;
inline constexpr int kElecRows = 7;

struct ElecRow {
    const char* name;
    const char* unit;
    const char* initial = "";  // text an input box gets when the formula is chosen
    platform::InputRule rule{};  // what an input row takes (unused for results)
    // The formula is infinite where this row holds 0 (a capacitor's impedance at F = 0, the Q
    // or resonant impedance of a coil without resistance): it answers nothing there.
    bool poleAtZero = false;
};

struct ElecFormula {
    // List entry, byte for byte: the translation table is keyed by it (blanks kept).
    const char* title;
    std::vector<ElecRow> inputs;
    std::vector<ElecRow> results;
};

// Formula k (0..43); formula 0 outside that range.
const ElecFormula& elecFormula(int k);

using ElecTexts = std::array<std::string, kElecRows>;

// Evaluates formula k from the input texts ("," or "." as decimal separator) into the result
// texts, written in the general number format with `decimalSep`. An input row holding a text
// that is not a number of its row's domain empties every result; an empty row counts the
// value its row gives an empty box, or fails the steps that read it. A result whose computation
// fails (an empty input, a division by zero, the logarithm or square root of a value out of
// range, a non-finite value, a capacitance or inductance of grid-dip frequencies in the wrong
// order, conductors that overlap, a potentiometer's part larger than the whole) is emptied.
// At the edges the formulas take their physical value where they keep one (a parallel LC at
// F = 0 is a short, 0; the phase of a pure reactance is +-90; a quarter-wave feeder gives
// Z0^2 / Z) and show nothing where the answer is infinite (a series RLC at F = 0, a lossless
// circuit at resonance): a difference that cancels to rounding counts 0.
// Some results are computed from an earlier one as it is shown in its box.
// Nothing happens outside 0..43.
void computeElec(int k, const ElecTexts& inputs, ElecTexts& results, char decimalSep);

// The display pass after every computation: each result text that reads as a number is
// rounded to three decimals and written again in the general format (2.5, 0.25, 3.0004 -> 3);
// a value that rounds to zero, and a text that is not a number, stay as they are.
void roundResults(ElecTexts& results, char decimalSep);

}  // namespace physics
