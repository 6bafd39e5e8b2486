// Makes the plotting windows openable from the launcher.
#pragma once

namespace plotting {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace plotting
