// Single-line boxes that the program writes show the start of their text, as a user reads a
// number, not the end that QLineEdit scrolls to when its text is set.
#pragma once

namespace platform {

// From now on every single-line box of the application (but those of spin boxes) shows the
// start of its text whenever the program writes it, unless the box holds its window's focus:
// when it is polished, when its text is set (the same text too), and when the focus leaves it
// with no typing of the user's in it. What the user typed is shown as typed. Installed once per
// application; later calls do nothing.
void showStartOfWrittenBoxes();

}  // namespace platform
