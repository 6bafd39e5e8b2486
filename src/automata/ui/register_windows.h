// Makes the automata windows openable from the launcher.
#pragma once

namespace automata {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace automata
