// Makes the games windows openable from the launcher.
#pragma once

namespace games {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace games
