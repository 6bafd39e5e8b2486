#include "geography/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace geography {

void register_windows()
{
}

}  // namespace geography
