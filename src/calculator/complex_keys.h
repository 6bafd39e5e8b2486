// The operations behind the keys of the main window's complex page and of the complex
// calculator window, and the polar display of their result.
#pragma once

#include <optional>

#include "mathlib/complexes.h"

namespace calculator {

// Window keys that do not compute: copy C into A or B, swap A and B, close.
inline constexpr int kComplexToA = 36;
inline constexpr int kComplexToB = 37;
inline constexpr int kComplexSwap = 42;
inline constexpr int kComplexOff = 43;
inline constexpr int kComplexKeyCount = 44;
// The page's "Plus" key opens the window.
inline constexpr int kComplexPagePlus = 7;

// C for window key `index` (0..41 but 36 and 37) with operands A, B and the real R.
// Empty when the operation fails (1/0, ln 0, a non-finite part, a part or modulus beyond
// single precision, which the boxes show) or the key computes nothing.
std::optional<mathlib::complexe> complexWindowKey(int index, const mathlib::complexe& a,
                                                  const mathlib::complexe& b, double r);

// C for page key `index` (0..6); the "Plus" key gives 0 + 0i. Empty on failure.
std::optional<mathlib::complexe> complexPageKey(int index, const mathlib::complexe& a, const mathlib::complexe& b);

// Modulus and argument (radians, in [-pi/2, 3pi/2)). 0 has the modulus 0 and no argument: no
// direction is the direction of 0.
struct ComplexPolar {
    double modulus = 0;
    std::optional<double> argument;
};
ComplexPolar complexPolar(const mathlib::complexe& c);

}  // namespace calculator
