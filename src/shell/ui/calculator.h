// The main window: the calculator, its pages and the launcher.
#pragma once

#include "shell/ui/tool_window.h"

namespace shell {

class Calculator : public ToolWindow {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);

    // "OFF": stores the text boxes, writes the settings and ends the program.
    void off();

protected:
    void onActivated() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_calcPrepared = false;
};

}  // namespace shell
