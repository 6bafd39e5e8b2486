#include "physics/ui/register_windows.h"

#include "physics/ui/elec.h"
#include "physics/ui/ftpe.h"
#include "physics/ui/inertie.h"
#include "shell/ui/window_registry.h"

namespace physics {

void register_windows()
{
    shell::register_window(QStringLiteral("inertie"), [] { return new inertie(); });
    shell::register_window(QStringLiteral("elec"), [] { return new elec(); });
    shell::register_window(QStringLiteral("ftpe"), [] { return new ftpe(); });
}

}  // namespace physics
