// "Séries": the terms and partial sums of a series given as a formula in n, summed in timer
// steps so that the sum is seen growing and the window stays responsive.
#pragma once

#include <memory>

#include "plotting/series_sum.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class StepRunner;
}

namespace plotting {

class FormulaKeypadPanel;

class fs : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fs(QWidget* parent = nullptr);
    ~fs() override;

    // Starts the sum of `f` from n0 to n, dropping one on the way.
    void calcule_serie();
    void Command3_Click();  // n + 1
    void Command4_Click();  // n - 1
    void ex_Click(int index);
    bool busy() const;

    QPlainTextEdit* f;
    QPlainTextEdit* f1;
    QPlainTextEdit* n0;
    QPlainTextEdit* n;
    QPlainTextEdit* s;
    QPlainTextEdit* ss;
    QComboBox* ex;
    FormulaKeypadPanel* keypad;
    QPushButton* Command1;  // compute
    QPushButton* Command2;  // OFF
    QPushButton* Command3;  // n + 1
    QPushButton* Command4;  // n - 1
    platform::StepRunner* runner;

private:
    void finish(bool completed);

    std::unique_ptr<SeriesSum> m_sum;
};

}  // namespace plotting
