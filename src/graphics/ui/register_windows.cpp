/*
 * Registers the four graphics windows with the shell registry under their names; each factory
 * lambda builds a new parentless window on every call.
 */
#include "graphics/ui/register_windows.h"

#include "graphics/ui/dessins.h"
#include "graphics/ui/desvect.h"
#include "graphics/ui/fcoul.h"
#include "graphics/ui/fcss.h"
#include "shell/ui/window_registry.h"

namespace graphics {

void register_windows()
{
    shell::register_window(QStringLiteral("fcss"), [] { return new fcss(); });
    shell::register_window(QStringLiteral("desvect"), [] { return new desvect(); });
    shell::register_window(QStringLiteral("fcoul"), [] { return new fcoul(); });
    shell::register_window(QStringLiteral("dessins"), [] { return new dessins(); });
}

}  // namespace graphics
