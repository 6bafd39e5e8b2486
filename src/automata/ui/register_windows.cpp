#include "automata/ui/register_windows.h"

#include "shell/ui/window_registry.h"

namespace automata {

void register_windows()
{
}

}  // namespace automata
