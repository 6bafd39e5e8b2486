// Makes the geography windows openable from the launcher.
#pragma once

namespace geography {

// Registers this folder's windows, replacing the placeholders of their names.
void register_windows();

}  // namespace geography
