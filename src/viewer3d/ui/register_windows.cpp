/*
 * Registers each viewer3d window under a name, with a factory that creates a new instance each
 * time it is called. These names are the ones passed to shell::show_window, as the famsurf buttons
 * do for "csurf", "csurf0", "csurf1" and "Quadriques", so a name here and its caller must match
 * exactly.
 */
#include "viewer3d/ui/register_windows.h"

#include "shell/ui/window_registry.h"
#include "viewer3d/ui/cones.h"
#include "viewer3d/ui/csurf.h"
#include "viewer3d/ui/csurf0.h"
#include "viewer3d/ui/csurf1.h"
#include "viewer3d/ui/csurf2.h"
#include "viewer3d/ui/csurf3.h"
#include "viewer3d/ui/csurf4.h"
#include "viewer3d/ui/famcurves.h"
#include "viewer3d/ui/famsurf.h"
#include "viewer3d/ui/quadriques.h"

namespace viewer3d {

void register_windows()
{
    shell::register_window(QStringLiteral("famsurf"), [] { return new famsurf(); });
    shell::register_window(QStringLiteral("csurf1"), [] { return new csurf1(); });
    shell::register_window(QStringLiteral("csurf4"), [] { return new csurf4(); });
    shell::register_window(QStringLiteral("Quadriques"), [] { return new Quadriques(); });
    shell::register_window(QStringLiteral("famcurves"), [] { return new famcurves(); });
    shell::register_window(QStringLiteral("cones"), [] { return new cones(); });
    shell::register_window(QStringLiteral("csurf3"), [] { return new csurf3(); });
    shell::register_window(QStringLiteral("csurf"), [] { return new csurf(); });
    shell::register_window(QStringLiteral("csurf0"), [] { return new csurf0(); });
    shell::register_window(QStringLiteral("csurf2"), [] { return new csurf2(); });
}

}  // namespace viewer3d
