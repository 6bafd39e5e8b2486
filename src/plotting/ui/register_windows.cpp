#include "plotting/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace plotting {

void register_windows()
{
}

}  // namespace plotting
