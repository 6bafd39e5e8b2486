/*
 * Fills the shell's registries at start-up through one call that runs each module's registration
 * in turn. Placeholders go in first, so that a tool's own registration, coming later, takes their
 * place. The shell's windows and start services, the calculator's main-window parts and pages, and
 * then each tool module follow. main calls it once, before shell::Main.
 */
#include "app/registration.h"

#include "astronomy/ui/register_windows.h"
#include "automata/ui/register_windows.h"
#include "calculator/ui/calendar_pages.h"
#include "calculator/ui/function_pages.h"
#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/money_pages.h"
#include "calculator/ui/number_pages.h"
#include "calculator/ui/reference_pages.h"
#include "calculator/ui/register_divx_bio.h"
#include "calculator/ui/taylor_page.h"
#include "crystals/ui/register_windows.h"
#include "games/ui/register_windows.h"
#include "geography/ui/register_windows.h"
#include "graphics/ui/register_windows.h"
#include "physics/ui/register_windows.h"
#include "plotting/ui/register_windows.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/start_services.h"
#include "viewer3d/ui/register_windows.h"

namespace app {

void register_everything()
{
    // Placeholders first: a tool's own registration replaces its placeholder.
    shell::register_placeholders();
    shell::register_shell_windows();
    shell::install_start_services();
    calculator::register_main_window_parts();
    calculator::register_calendar_pages();
    calculator::register_divx_bio();
    calculator::register_money_pages();
    calculator::register_reference_pages();
    calculator::register_function_pages();
    calculator::register_solver_pages();
    calculator::register_taylor_page();
    // Each tool module adds all of its windows through one call of its own.
    astronomy::register_windows();
    viewer3d::register_windows();
    plotting::register_windows();
    physics::register_windows();
    graphics::register_windows();
    games::register_windows();
    automata::register_windows();
    geography::register_windows();
    crystals::register_windows();
}

}  // namespace app
