/*
 * Keeps one factory per window name and at most one live instance per name. Instances are held in
 * QPointer, so a deleted window reads as null, and isUnloaded() skips a window that is closed but
 * not yet deleted. show_window reuses a live window or builds a new one from the factory.
 */
#include "shell/ui/window_registry.h"

#include <QHash>
#include <QPointer>

#include "shell/ui/forms.h"
#include "shell/ui/tool_window.h"

namespace shell {

namespace {

QHash<QString, WindowFactory>& factories()
{
    static QHash<QString, WindowFactory> f;
    return f;
}

QHash<QString, QPointer<ToolWindow>>& instances()
{
    static QHash<QString, QPointer<ToolWindow>> i;
    return i;
}

}  // namespace

void register_window(const QString& name, WindowFactory factory) { factories().insert(name, std::move(factory)); }

bool is_registered(const QString& name) { return factories().contains(name); }

QStringList registered_windows()
{
    QStringList names = factories().keys();
    names.sort();
    return names;
}

ToolWindow* open_window(const QString& name)
{
    const auto it = instances().constFind(name);
    // This also returns null for a window that is closed but not yet deleted, so show_window
    // builds a fresh one.
    if (it == instances().constEnd() || !*it || (*it)->isUnloaded())
        return nullptr;
    return it->data();
}

QList<ToolWindow*> open_windows()
{
    QList<ToolWindow*> out;
    for (const auto& p : std::as_const(instances()))
        if (p && !p->isUnloaded())
            out.append(p.data());
    return out;
}

ToolWindow* show_window(const QString& name, bool maximised)
{
    ToolWindow* w = open_window(name);
    if (!w) {
        const auto it = factories().constFind(name);
        if (it == factories().constEnd())
            return nullptr;
        w = (*it)();
        if (!w)
            return nullptr;
        // insert replaces any stale entry left by a closed window.
        instances().insert(name, w);
    }
    // A minimised window is restored to normal and any other window is shown as it was; it is then
    // raised and activated.
    if (maximised)
        w->showMaximized();
    else if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void save_open_windows(const ToolWindow* except)
{
    for (ToolWindow* w : open_windows())
        if (w != except)
            save_form(w);
}

}  // namespace shell
