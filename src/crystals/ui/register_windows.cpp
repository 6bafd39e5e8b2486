#include "crystals/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace crystals {

void register_windows()
{
}

}  // namespace crystals
