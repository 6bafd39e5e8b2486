// Reading and showing complex numbers in the boxes of the complex page and window.
#pragma once

#include <optional>

#include "mathlib/complexes.h"

class QLineEdit;

namespace calculator {

// (re, im) from two declared boxes: nothing when either is refused.
std::optional<mathlib::complexe> readComplex(const QLineEdit* re, const QLineEdit* im);

// C's parts and modulus as single-precision texts; all three boxes emptied when there is
// no result.
void showComplex(const std::optional<mathlib::complexe>& c, QLineEdit* re, QLineEdit* im, QLineEdit* modulus);

}  // namespace calculator
