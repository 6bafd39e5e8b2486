// "Historique Analyseur": a series of numbers given as a ";" list, drawn against its index
// with its mean, an adaptive exponential smoothing and the least-squares line.
#pragma once

#include <memory>

#include "shell/ui/tool_window.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class Canvas;
class UniformSource;
}

namespace plotting {

class histo : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit histo(QWidget* parent = nullptr);
    ~histo() override;

    // Analyses the text of `r`; other windows set `r` and call it.
    void analyse_historique();
    // The "Histo" buttons of other windows: shows the analyser, puts `list` in its series box
    // and analyses it. Null when no analyser window is registered.
    static histo* analyse_list(const QString& list);
    void Command1_Click();  // "Alea >"
    void Command3_Click();  // "Coller"

    QPlainTextEdit* r;
    QLineEdit* nbi;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    platform::Canvas* Picture1;
    QScrollBar* a;
    QLineEdit* m;
    QLineEdit* e;
    QLineEdit* t;
    QLineEdit* ma;
    QLineEdit* ra;
    QLineEdit* rb;

protected:
    void onActivated() override;

private:
    void emptyResults();  // the numbers and the drawing
    bool m_analysed = false;  // the numbers and the drawing show an analysis

    std::unique_ptr<platform::UniformSource> m_random;
};

}  // namespace plotting
