// The keypad's one-argument function keys (the control array `fctn`): trigonometry in the
// current angle unit with exact values at the quarter turns, hyperbolic functions, roots,
// logarithms, powers, reciprocal, percent and factorial.
#pragma once

#include <optional>
#include <string_view>

#include "calculator/keypad_engine.h"

namespace calculator {

// Indexes 0..34 of the array; 12 and 13 have no key.
inline constexpr int kFunctionKeyCount = 35;
bool hasFunctionKey(int index);
// The caption of key `index` ("" for the picture keys 8 and 33 and for indexes without a key).
std::string_view functionKeyCaption(int index);

// Radians per unit of `angleUnit` (0 radians, 1 degrees, 2 grads).
double angleFactor(int angleUnit);

// The function of key `index` on x, angles in `angleUnit`; empty outside the domain, on
// division by zero and on overflow. No exact quarter-turn values here.
std::optional<double> functionValue(int index, double x, int angleUnit);

// A key press: the readout becomes the function of its value and the result the running
// result; a pending operation is dropped, and the step ends with a snapshot. Outside the
// function's domain the readout is emptied and the calculator holds no value ("Inf" at a
// quarter turn holds none either); after a failure the key does nothing until a new number.
// Unknown indexes do nothing.
void functionKey(KeypadEngine& engine, int index);

}  // namespace calculator
