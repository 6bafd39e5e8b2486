#include "plotting/ui/register_windows.h"

#include "plotting/ui/aeml.h"
#include "plotting/ui/aeml3d.h"
#include "plotting/ui/fg.h"
#include "plotting/ui/fs.h"
#include "shell/ui/window_registry.h"

namespace plotting {

void register_windows()
{
    shell::register_window(QStringLiteral("aeml"), [] { return new aeml(); });
    shell::register_window(QStringLiteral("aeml3d"), [] { return new aeml3d(); });
    shell::register_window(QStringLiteral("fg"), [] { return new fg(); });
    shell::register_window(QStringLiteral("fs"), [] { return new fs(); });
}

}  // namespace plotting
