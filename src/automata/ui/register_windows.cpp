/*
 * Registers a factory for each automata window under its name, so the shell creates a window only
 * when asked, and adds the pattern file writer to the start-up builders.
 */
#include "automata/ui/register_windows.h"

#include "automata/ui/evolution.h"
#include "automata/ui/frubi.h"
#include "automata/ui/pattern_files.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"

namespace automata {

void register_windows()
{
    shell::register_window(QStringLiteral("evolution"), [] { return new evolution(); });
    shell::register_window(QStringLiteral("evolution1"), [] { return new evolution1(); });
    shell::register_window(QStringLiteral("frubi"), [] { return new frubi(); });
    shell::add_start_builder(shell::StartBuilder::Patterns, build_pattern_files);
}

}  // namespace automata
