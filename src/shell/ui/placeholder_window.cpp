/*
 * Registers a window factory for each entry of tool_windows(), and the zliens1 window under its
 * own name. Each factory builds a PlaceholderWindow showing the entry's caption as a bold title, a
 * fixed French notice and an OFF button. The factories capture the converted name and caption by
 * value, so each later call builds its window from its own copies.
 */
#include "shell/ui/placeholder_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/launcher_table.h"
#include "shell/ui/window_registry.h"
#include "shell/ui/zliens1.h"
#include "platform/ui/qt_helpers.h"

namespace shell {

namespace {
using platform::fromView;
}  // namespace

// No form flags are passed, so prepare_form centres the window, fixes its border and translates it
// like any other tool window.
PlaceholderWindow::PlaceholderWindow(const QString& name, const QString& caption, QWidget* parent)
    : ToolWindow(name, caption, FormFlag::None, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    // The caption is trimmed of surrounding blanks and shown at 1.3 times the label's default
    // point size.
    auto* title = new QLabel(caption.trimmed(), this);
    title->setObjectName("titre");
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    auto* notice = new QLabel(QStringLiteral("Cet outil n'est pas encore construit."), this);
    notice->setObjectName("avis");
    notice->setAlignment(Qt::AlignCenter);
    off = new QPushButton(QStringLiteral("OFF"), this);
    off->setObjectName("off");
    layout->addWidget(title);
    layout->addWidget(notice);
    layout->addSpacing(8);
    layout->addWidget(off, 0, Qt::AlignHCenter);
    resize(360, 150);
    // OFF closes the window through ToolWindow::unload, the same path as any other tool window.
    connect(off, &QPushButton::clicked, this, &ToolWindow::unload);
}

void register_placeholders()
{
    for (const ToolWindowInfo& w : tool_windows()) {
        const QString name = fromView(w.name);
        const QString caption = fromView(w.caption);
        // The name is captured twice: once as the registry key and once for the window it builds.
        register_window(name, [name, caption] { return new PlaceholderWindow(name, caption); });
    }
}

void register_shell_windows()
{
    register_window(QStringLiteral("zliens1"), [] { return new zliens1; });
}

}  // namespace shell
