#include "viewer3d/ui/register_windows.h"

#include "shell/ui/window_registry.h"
#include "viewer3d/ui/csurf1.h"
#include "viewer3d/ui/csurf4.h"
#include "viewer3d/ui/famsurf.h"
#include "viewer3d/ui/quadriques.h"

namespace viewer3d {

void register_windows()
{
    shell::register_window(QStringLiteral("famsurf"), [] { return new famsurf(); });
    shell::register_window(QStringLiteral("csurf1"), [] { return new csurf1(); });
    shell::register_window(QStringLiteral("csurf4"), [] { return new csurf4(); });
    shell::register_window(QStringLiteral("Quadriques"), [] { return new Quadriques(); });
}

}  // namespace viewer3d
