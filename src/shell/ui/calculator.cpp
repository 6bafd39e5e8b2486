#include "shell/ui/calculator.h"

#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QVariant>

#include "shell/ui/app_state.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"

namespace shell {

namespace {
std::vector<MainWindowPart>& parts()
{
    static std::vector<MainWindowPart> p;
    return p;
}
}  // namespace

void Calculator::add_part(MainWindowPart part) { parts().push_back(std::move(part)); }

Calculator::Calculator(QWidget* parent)
    : ToolWindow(QStringLiteral("Calculator"), program_title() + " - " + kProgramVersion,
                 FormFlag::MainWindow, parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_keypadArea = new QWidget(this);
    m_keypadArea->setObjectName("keypadArea");
    for (int i = 0; i < 32; ++i) {
        m_pages[i] = new QWidget(this);
        m_pages[i]->setObjectName("page");
        m_pages[i]->setProperty("index", i);
        m_pages[i]->hide();
    }
    resize(800, 600);
    for (auto& p : parts())
        if (p.build)
            p.build(*this);
    for (auto& p : parts())
        if (p.load)
            p.load(*this);
}

QWidget* Calculator::page(int n) const { return n >= 0 && n < 32 ? m_pages[n] : nullptr; }

QWidget* Calculator::keypadArea() const { return m_keypadArea; }

void Calculator::onActivated()
{
    if (!m_calcPrepared) {
        prepare_form(this);
        m_calcPrepared = true;
    }
    for (auto& p : parts())
        if (p.activate)
            p.activate(*this);
}

void Calculator::off()
{
    close();
}

void Calculator::closeEvent(QCloseEvent* event)
{
    for (auto& p : parts())
        if (p.unload)
            p.unload(*this);
    // Open tool windows keep their boxes too; then the whole table goes to the file.
    save_open_windows(this);
    save_form(this);
    write_params();
    event->accept();
    QApplication::quit();
}

}  // namespace shell
