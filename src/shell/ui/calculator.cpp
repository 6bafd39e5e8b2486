#include "shell/ui/calculator.h"

#include <QApplication>
#include <QCloseEvent>

#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"

namespace shell {

Calculator::Calculator(QWidget* parent)
    : ToolWindow(QStringLiteral("Calculator"), program_title() + " - " + kProgramVersion,
                 FormFlag::MainWindow, parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(800, 600);
}

void Calculator::onActivated()
{
    if (!m_calcPrepared) {
        prepare_form(this);
        m_calcPrepared = true;
    }
}

void Calculator::off()
{
    close();
}

void Calculator::closeEvent(QCloseEvent* event)
{
    onUnload();
    // Open tool windows keep their boxes too; then the whole table goes to the file.
    save_open_windows(this);
    save_form(this);
    write_params();
    event->accept();
    QApplication::quit();
}

}  // namespace shell
