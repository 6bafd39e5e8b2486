// Plugs the start-up data loader, the sound-file builder, the language chooser "Prem" and the
// translation editor "ztrad" into the start-up and the window registry.
#pragma once

namespace shell {

void install_start_services();

// Before a fatal end: every prepared window stores its boxes, then the settings file is written.
void install_fatal_saver();

}  // namespace shell
