#include "games/ui/register_windows.h"

#include "games/ui/fhex.h"
#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
    shell::register_window(QStringLiteral("fhex"), [] { return new fhex(); });
}

}  // namespace games
