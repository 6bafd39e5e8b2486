#include "games/ui/register_windows.h"

#include "games/ui/billard.h"
#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
    shell::register_window(QStringLiteral("billard"), [] { return new billard(); });
}

}  // namespace games
