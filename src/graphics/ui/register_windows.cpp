#include "graphics/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace graphics {

void register_windows()
{
}

}  // namespace graphics
