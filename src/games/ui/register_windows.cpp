#include "games/ui/register_windows.h"

#include "games/ui/cit.h"
#include "games/ui/yam.h"
#include "games/ui/fhex.h"
#include "games/ui/jeux.h"
#include "games/ui/tictac.h"
#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
    shell::register_window(QStringLiteral("yam"), [] { return new yam(); });
    shell::register_window(QStringLiteral("cit"), [] { return new cit(); });
    shell::register_window(QStringLiteral("fhex"), [] { return new fhex(); });
    shell::register_window(QStringLiteral("tictac"), [] { return new tictac(); });
    shell::register_window(QStringLiteral("jeux"), [] { return new jeux(); });
}

}  // namespace games
