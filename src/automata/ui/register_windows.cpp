#include "automata/ui/register_windows.h"

#include "automata/ui/evolution.h"
#include "shell/ui/window_registry.h"

namespace automata {

void register_windows()
{
    shell::register_window(QStringLiteral("evolution"), [] { return new evolution(); });
    shell::register_window(QStringLiteral("evolution1"), [] { return new evolution1(); });
}

}  // namespace automata
