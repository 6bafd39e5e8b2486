#include "viewer3d/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace viewer3d {

void register_windows()
{
}

}  // namespace viewer3d
