#include "games/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace games {

void register_windows()
{
}

}  // namespace games
