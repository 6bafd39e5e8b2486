// Makes the viewer3d windows openable from the launcher.
#pragma once

namespace viewer3d {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace viewer3d
