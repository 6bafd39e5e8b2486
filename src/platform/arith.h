// Small arithmetic helpers shared by the engines.
#pragma once

#include <optional>

namespace platform {

// Integer division rounded towards minus infinity, and the remainder that goes with it
// (of the sign of b).
long long floorDiv(long long a, long long b);
long long floorMod(long long a, long long b);

// The value, or nothing when it is not finite (a step that overflowed or had no value).
std::optional<double> finite(double v);

// True for a finite value without fraction.
bool isWhole(double x);

}  // namespace platform
