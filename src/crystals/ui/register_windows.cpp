#include "crystals/ui/register_windows.h"

#include <memory>

#include "crystals/ui/desspi.h"
#include "shell/ui/window_registry.h"

namespace crystals {

void register_windows()
{
    // The viewer's chosen form and angles last for the whole run, across its openings.
    auto view = std::make_shared<CrystalView>();
    shell::register_window(QStringLiteral("desspi"), [view] { return new desspi(view); });
}

}  // namespace crystals
