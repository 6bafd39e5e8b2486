// The about-and-links window: program title and version, and links to the program's own
// pages and folders (read-me, help, tables), drawn over the main window's skin.
#pragma once

#include <vector>

#include "shell/ui/tool_window.h"

class QFrame;
class QLabel;
class QPushButton;

namespace shell {

class zliens1 : public ToolWindow {
    Q_OBJECT
public:
    explicit zliens1(QWidget* parent = nullptr);

    QPushButton* off = nullptr;
    QLabel* lmo = nullptr;                 // lmo(53), the heading
    std::vector<QLabel*> iliens;           // link pictures 0..7
    std::vector<QLabel*> Label5;           // link labels 0..2
    std::vector<QFrame*> ligne_h;          // separator lines 0..7

    int skin() const { return m_skin; }

protected:
    void onActivated() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySkin();
    void setTargets();

    int m_skin = 2;
};

}  // namespace shell
