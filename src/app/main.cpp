// The toolbox: a scientific calculator and its tools.
#include <QApplication>

#include "shell/ui/calculator.h"
#include "shell/ui/startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("toolbox"));
    shell::Calculator* main = shell::Main();
    const int rc = QApplication::exec();
    delete main;
    return rc;
}
