// The viewer panel's small rules: previous and next over the entry list, and the spinner
// bars that step a number box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace viewer3d {

// "<" (direction -1) or ">" (+1) from list index `current` (-1: no entry) in a list of
// `count` entries: the new index, or empty when refused (the list keeps its entry). There is
// no wrap-around; "<" on the first entry leaves the list with no entry.
std::optional<int> stepEntry(int current, int count, int direction);

// A spinner moved to `barValue` over a box holding `value`: the box's new text, `step` added
// for a positive value and subtracted for a negative one, in the general number format with
// `decimalSep`. Empty when nothing changes: a bar at 0, or a result that is not finite.
std::optional<std::string> spinStep(double value, int barValue, double step, char decimalSep);

}  // namespace viewer3d
