#include "geography/ui/register_windows.h"

#include "geography/ui/flag_files.h"
#include "geography/ui/flags_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"

namespace geography {

void register_windows()
{
    shell::register_window(QStringLiteral("flags"), [] { return new flags; });
    shell::add_start_builder(shell::StartBuilder::Flags, build_flag_files);
}

}  // namespace geography
