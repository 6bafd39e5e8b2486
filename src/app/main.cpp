// The toolbox: a scientific calculator and its tools.
#include <QApplication>

#include "calculator/ui/calendar_pages.h"
#include "calculator/ui/function_pages.h"
#include "calculator/ui/keypad_panel.h"
#include "calculator/ui/money_pages.h"
#include "calculator/ui/number_pages.h"
#include "calculator/ui/reference_pages.h"
#include "calculator/ui/register_divx_bio.h"
#include "shell/ui/calculator.h"
#include "shell/ui/placeholder_window.h"
#include "shell/ui/start_services.h"
#include "shell/ui/startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("toolbox"));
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
    shell::Main();
    const int rc = QApplication::exec();
    delete shell::Calculator::instance();  // a language switch replaces the first one
    return rc;
}
