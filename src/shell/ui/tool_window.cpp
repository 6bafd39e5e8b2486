#include "shell/ui/tool_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

#include "shell/ui/forms.h"

namespace shell {

namespace {

// On a game's push buttons: the keys a button would take (Space presses it) go to the window,
// where the game reads them.
class GameKeysToWindow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        QCoreApplication::sendEvent(static_cast<QWidget*>(watched)->window(), event);
        return true;
    }
};

// Every push button of the game window takes no keyboard focus (neither by Tab nor by a click)
// and passes on what keys reach it all the same. Check boxes and option buttons keep theirs:
// Space sets them, as everywhere.
void keepKeysForTheGame(QWidget* window)
{
    auto* filter = window->property("toolbox_game_keys").value<QObject*>();
    if (!filter) {
        filter = new GameKeysToWindow(window);
        window->setProperty("toolbox_game_keys", QVariant::fromValue(filter));
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window || !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)))
            continue;
        b->setFocusPolicy(Qt::NoFocus);
        b->removeEventFilter(filter);
        b->installEventFilter(filter);
    }
}

}  // namespace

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
    if (m_flags.testFlag(FormFlag::Game))
        keepKeysForTheGame(this);
    if (!m_flags.testFlag(FormFlag::MainWindow))
        prepare_form(this);
}

void ToolWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A click on "OFF" of a window in the background activates it too, and that activation can
    // come once the window is closed: it must not register the closed window as open again.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || m_unloaded)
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
