/*
 * Tells the shell's window registry how to build each of the five astronomy windows: every name
 * maps to a lambda that constructs a new window with default arguments each time the shell calls
 * it.
 */
#include "astronomy/ui/register_windows.h"

#include "astronomy/ui/equat.h"
#include "astronomy/ui/plan.h"
#include "astronomy/ui/sat.h"
#include "astronomy/ui/stars.h"
#include "astronomy/ui/syssol.h"
#include "shell/ui/window_registry.h"

namespace astronomy {

void register_windows()
{
    shell::register_window(QStringLiteral("plan"), [] { return new plan(); });
    shell::register_window(QStringLiteral("equat"), [] { return new equat(); });
    shell::register_window(QStringLiteral("sat"), [] { return new sat(); });
    shell::register_window(QStringLiteral("syssol"), [] { return new syssol(); });
    shell::register_window(QStringLiteral("stars"), [] { return new stars(); });
}

}  // namespace astronomy
