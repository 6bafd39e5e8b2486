#include "astronomy/ui/register_windows.h"

#include "astronomy/ui/plan.h"
#include "shell/ui/window_registry.h"

namespace astronomy {

void register_windows()
{
    shell::register_window(QStringLiteral("plan"), [] { return new plan(); });
}

}  // namespace astronomy
