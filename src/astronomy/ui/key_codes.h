// Key codes of the astronomy windows' key handlers, as the form sees them.
#pragma once

class QKeyEvent;

namespace astronomy {

// The arrows 37..40, keypad + 107 and - 109, F1..F4 112..115, space 32, "+" 43, "-" 45;
// 0 for the others.
int vb_key_code(const QKeyEvent* event);

}  // namespace astronomy
