// Makes the crystals windows openable from the launcher.
#pragma once

namespace crystals {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace crystals
