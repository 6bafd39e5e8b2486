#include "astronomy/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace astronomy {

void register_windows()
{
}

}  // namespace astronomy
