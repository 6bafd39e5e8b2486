#include "shell/ui/startup.h"

#include <QCoreApplication>

#include "platform/ui/services.h"
#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"

namespace shell {

Calculator* Main()
{
    set_app_path(QCoreApplication::applicationDirPath());
    read_params();
    platform::setMessageTitle(program_title());
    set_param("init", "fpk3", 1);
    auto* main = new Calculator;
    main->show();
    return main;
}

}  // namespace shell
