// The main window: the calculator keypad, its tool pages and the launcher.
#pragma once

#include <functional>

#include "shell/ui/tool_window.h"

namespace shell {

class Calculator;

// What another subsystem adds to the main window: its keypad, its tool pages and the work
// it does at the window's load, activation and unloading. Registered before Main() runs.
struct MainWindowPart {
    std::function<void(Calculator&)> build;     // once, when the window is made: create controls
    std::function<void(Calculator&)> load;      // at every load (start, language switch)
    std::function<void(Calculator&)> activate;  // at every activation
    std::function<void(Calculator&)> unload;    // before the text boxes are stored
};

class Calculator : public ToolWindow {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);

    static void add_part(MainWindowPart part);

    // The page containers page(0) .. page(31) (picture boxes of their own, objectName
    // "page", property "index").
    QWidget* page(int n) const;
    // The area of the compact window that holds the keypad, readout and tape.
    QWidget* keypadArea() const;

    // "OFF": stores the text boxes, writes the settings and ends the program.
    void off();

protected:
    void onActivated() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_calcPrepared = false;
    QWidget* m_keypadArea = nullptr;
    QWidget* m_pages[32] = {};
};

}  // namespace shell
