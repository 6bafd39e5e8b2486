#include "graphics/ui/register_windows.h"

#include "graphics/ui/fcss.h"
#include "shell/ui/window_registry.h"

namespace graphics {

void register_windows()
{
    shell::register_window(QStringLiteral("fcss"), [] { return new fcss(); });
}

}  // namespace graphics
