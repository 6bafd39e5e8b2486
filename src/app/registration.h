// Everything main() plugs into the shell before the main window opens: placeholders, the
// shell's own windows and services, the main window's parts and every tool window.
#pragma once

namespace app {

void register_everything();

}  // namespace app
