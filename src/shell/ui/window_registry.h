// One instance per window name: the launcher and the tools open windows through here.
#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

namespace shell {

class ToolWindow;

using WindowFactory = std::function<ToolWindow*()>;

// Makes `name` openable; a later registration of the same name replaces the factory.
void register_window(const QString& name, WindowFactory factory);
bool is_registered(const QString& name);
// Every registered name, sorted.
QStringList registered_windows();

// Shows the window of that name, creating it when it is not open, raising it when it is.
// Null when the name is not registered.
ToolWindow* show_window(const QString& name, bool maximised = false);

// The open window of that name, or null.
ToolWindow* open_window(const QString& name);
QList<ToolWindow*> open_windows();

// At program exit: every open window but `except` stores its text boxes in the settings.
void save_open_windows(const ToolWindow* except = nullptr);

}  // namespace shell
