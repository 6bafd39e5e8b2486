/*
 * Binds each of fourteen plotting window names to a factory that builds a new window of that
 * class. The names match the first argument the windows pass to ToolWindow, as osc does with "osc"
 * and wave with "wave".
 */
#include "plotting/ui/register_windows.h"

#include "plotting/ui/aeml.h"
#include "plotting/ui/aeml3d.h"
#include "plotting/ui/alea.h"
#include "plotting/ui/fg.h"
#include "plotting/ui/fs.h"
#include "plotting/ui/fspi.h"
#include "plotting/ui/gr_fg.h"
#include "plotting/ui/histo.h"
#include "plotting/ui/inter.h"
#include "plotting/ui/fft.h"
#include "plotting/ui/matrices.h"
#include "plotting/ui/new_funct.h"
#include "plotting/ui/osc.h"
#include "plotting/ui/wave.h"
#include "shell/ui/window_registry.h"

namespace plotting {

void register_windows()
{
    // Each lambda builds a new parentless window every time the registry calls it. Nothing here
    // keeps or deletes the result.
    shell::register_window(QStringLiteral("aeml"), [] { return new aeml(); });
    shell::register_window(QStringLiteral("aeml3d"), [] { return new aeml3d(); });
    shell::register_window(QStringLiteral("fg"), [] { return new fg(); });
    shell::register_window(QStringLiteral("fs"), [] { return new fs(); });
    shell::register_window(QStringLiteral("gr_fg"), [] { return new gr_fg(); });
    shell::register_window(QStringLiteral("histo"), [] { return new histo(); });
    shell::register_window(QStringLiteral("alea"), [] { return new alea(); });
    shell::register_window(QStringLiteral("inter"), [] { return new inter(); });
    shell::register_window(QStringLiteral("fspi"), [] { return new fspi(); });
    shell::register_window(QStringLiteral("matrices"), [] { return new matrices(); });
    shell::register_window(QStringLiteral("new_funct"), [] { return new new_funct(); });
    shell::register_window(QStringLiteral("wave"), [] { return new wave(); });
    shell::register_window(QStringLiteral("fft"), [] { return new fft(); });
    shell::register_window(QStringLiteral("osc"), [] { return new osc(); });
}

}  // namespace plotting
