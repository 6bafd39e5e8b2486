#include "shell/ui/tool_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QVariant>

#include "shell/ui/forms.h"

namespace shell {

ToolWindow::ToolWindow(const QString& name, const QString& caption, FormFlags flags, QWidget* parent)
    : QWidget(parent, Qt::Window), m_flags(flags)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_flags.testFlag(FormFlag::MainWindow))
        prepare_form(this);
}

void ToolWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Coming back from the window's own message box or dialog is no activation.
    if (property("toolbox_own_dialog").toBool()) {
        setProperty("toolbox_own_dialog", false);
        return;
    }
    if (!m_flags.testFlag(FormFlag::MainWindow))
        prepare_form(this);
    onActivated();
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    onUnload();
    save_form(this);
    QWidget::closeEvent(event);
    m_unloaded = event->isAccepted();
}

}  // namespace shell
