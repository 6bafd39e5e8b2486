// What the calculators' inputs take: a quantity that is more than nothing (a length, a mass, a
// time, a viscosity), one that may be nothing (a friction, a damping), or any real (a difference
// of temperature or pressure, a load with its direction). Each engine builds the rules of its
// inputs from these; its window declares its boxes with the same rules.
#pragma once

#include "platform/inputs.h"

namespace physics {

inline const platform::InputRule kPositive = platform::InputRule::real(platform::Domain::positive());
inline const platform::InputRule kNonNegative = platform::InputRule::real(platform::Domain::nonNegative());
inline const platform::InputRule kSigned = platform::InputRule::real();

}  // namespace physics
