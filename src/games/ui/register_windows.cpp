#include "games/ui/register_windows.h"

#include "games/ui/jeux.h"
#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
    shell::register_window(QStringLiteral("jeux"), [] { return new jeux(); });
}

}  // namespace games
