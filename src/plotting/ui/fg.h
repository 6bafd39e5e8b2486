// "Tracé de Fonctions": plots every remembered formula y = f(x) over one range, with the
// formula keypad, seven examples, forgetting, and a Fourier-series panel.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QString>

#include "plotting/function_plot.h"
#include "shell/ui/tool_window.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace platform {
class Chart;
}

namespace plotting {

class FormulaKeypadPanel;

// Where each plotted formula is written back (the main window's formula box); none by default.
void set_plotted_formula_sink(std::function<void(const QString&)> sink);

class fg : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit fg(QWidget* parent = nullptr);

    // The formulas remembered in this run of the program (kept when the window closes).
    static FormulaMemory& formules();

    // Remembers the formula of `f` and plots every remembered formula over x1..x2.
    void trace_fonctions();
    // Rebuilds the Fourier formula and curve from the sliders.
    void fourt();

    void Command6_Click();  // forget all
    void Command7_Click();  // forget one
    void ex_Click(int index);

    QPlainTextEdit* f;
    QPlainTextEdit* f1;
    QPlainTextEdit* x1;
    QPlainTextEdit* x2;
    std::array<QComboBox*, 4> ex{};
    platform::Chart* ch1;
    FormulaKeypadPanel* keypad;
    QPushButton* Command1;  // plot
    QPushButton* Command2;  // OFF
    QPushButton* Command3;  // Fourier
    QPushButton* Command5;  // series window
    QPushButton* Command6;  // forget all
    QPushButton* Command7;  // forget one
    QGroupBox* fourier;
    std::array<QSlider*, 7> ha{};
    std::array<QSlider*, 7> hb{};  // hb[0] unused
    std::array<QLineEdit*, 7> va{};
    std::array<QLineEdit*, 7> vb{};  // vb[0] unused
    QPushButton* Command4;  // the panel's OFF

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The range's two ends, the first below the second; empty when it is not one.
    std::optional<std::array<double, 2>> range() const;
    void buildFourier();
    void rangeChanged(QPlainTextEdit* box, QString& last);
    void fillRememberedList();

    QString m_lastX1;
    QString m_lastX2;
};

}  // namespace plotting
