// The toolbox: a scientific calculator and its tools.
#include <QApplication>

#include "app/registration.h"
#include "shell/ui/calculator.h"
#include "shell/ui/startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("toolbox"));
    app::register_everything();
    shell::Main();
    const int rc = QApplication::exec();
    delete shell::Calculator::instance();  // a language switch replaces the first one
    return rc;
}
