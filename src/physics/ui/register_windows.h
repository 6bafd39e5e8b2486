// Makes the physics windows openable from the launcher.
#pragma once

namespace physics {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace physics
