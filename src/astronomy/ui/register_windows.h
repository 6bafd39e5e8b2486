// Makes the astronomy windows openable from the launcher.
#pragma once

namespace astronomy {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace astronomy
