// Makes the graphics windows openable from the launcher.
#pragma once

namespace graphics {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace graphics
