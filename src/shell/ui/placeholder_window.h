// Stand-in for a tool window that is not built yet: its name, its caption and a notice.
#pragma once

#include "shell/ui/tool_window.h"

class QPushButton;

namespace shell {

class PlaceholderWindow : public ToolWindow {
    Q_OBJECT
public:
    PlaceholderWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QPushButton* off = nullptr;
};

// Registers a placeholder for every tool window the launcher and the main window open.
// Runs before the real windows register, so that their registration replaces it.
void register_placeholders();

// Registers the shell's own windows (the links window).
void register_shell_windows();

}  // namespace shell
