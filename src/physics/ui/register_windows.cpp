/*
 * Binds each physics window's launcher name to a lambda that builds a new instance of that window
 * through the shell's registry; no window is built until its lambda is called.
 */
#include "physics/ui/register_windows.h"

#include "physics/ui/bobines.h"
#include "physics/ui/dyna.h"
#include "physics/ui/elec.h"
#include "physics/ui/fmeta.h"
#include "physics/ui/ftpe.h"
#include "physics/ui/inertie.h"
#include "physics/ui/optique.h"
#include "physics/ui/statique.h"
#include "physics/ui/thermo.h"
#include "physics/ui/poutres.h"
#include "shell/ui/window_registry.h"

namespace physics {

void register_windows()
{
    // The lambdas capture nothing, so each call makes an independent window with no parent.
    shell::register_window(QStringLiteral("inertie"), [] { return new inertie(); });
    shell::register_window(QStringLiteral("elec"), [] { return new elec(); });
    shell::register_window(QStringLiteral("ftpe"), [] { return new ftpe(); });
    shell::register_window(QStringLiteral("optique"), [] { return new optique(); });
    shell::register_window(QStringLiteral("fmeta"), [] { return new fmeta(); });
    shell::register_window(QStringLiteral("bobines"), [] { return new bobines(); });
    shell::register_window(QStringLiteral("dyna"), [] { return new dyna(); });
    shell::register_window(QStringLiteral("statique"), [] { return new statique(); });
    // excentr and hydro have no header of their own: they are declared in statique.h and thermo.h,
    // next to the windows those headers are named for.
    shell::register_window(QStringLiteral("excentr"), [] { return new excentr(); });
    shell::register_window(QStringLiteral("thermo"), [] { return new thermo(); });
    shell::register_window(QStringLiteral("hydro"), [] { return new hydro(); });
    shell::register_window(QStringLiteral("poutres"), [] { return new poutres(); });
}

}  // namespace physics
