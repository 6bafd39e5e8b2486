// Makes the automata windows openable from the launcher.
#pragma once

namespace automata {

// Registers this folder's windows, replacing the placeholders of their names, and the
// writer of the pattern library among the start-up builders.
void register_windows();

}  // namespace automata
