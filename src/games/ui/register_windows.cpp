#include "games/ui/register_windows.h"

#include "games/ui/cit.h"
#include "games/ui/yam.h"
#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
    shell::register_window(QStringLiteral("yam"), [] { return new yam(); });
    shell::register_window(QStringLiteral("cit"), [] { return new cit(); });
}

}  // namespace games
