#include "physics/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace physics {

void register_windows()
{
}

}  // namespace physics
