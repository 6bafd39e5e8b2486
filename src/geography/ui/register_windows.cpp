/*
 * Registers a creator for each geography window under its name and sets the flag-file writer as
 * the Flags start builder.
 */
#include "geography/ui/register_windows.h"

#include "geography/departement_quiz.h"
#include "geography/ui/fgeo.h"
#include "geography/ui/fgeo1.h"
#include "geography/ui/flag_files.h"
#include "geography/ui/flags_window.h"
#include "geography/ui/utm_window.h"
#include "shell/ui/startup.h"
#include "shell/ui/window_registry.h"

namespace geography {

void register_windows()
{
    shell::register_window(QStringLiteral("flags"), [] { return new flags; });
    // Writes the flag pictures that showFlag loads from flags_path().
    shell::add_start_builder(shell::StartBuilder::Flags, build_flag_files);
    shell::register_window(QStringLiteral("fgeo"), [] {
        // The départements found last the whole run, across openings of the quiz.
        static DepartementQuiz game;
        return new fgeo(game);
    });
    shell::register_window(QStringLiteral("utm"), [] { return new utm(); });
    shell::register_window(QStringLiteral("fgeo1"), [] { return new fgeo1(); });
}

}  // namespace geography
