// The Taylor page of the main window: the degree-6 expansion of a formula about x0, its
// polynomial as a formula, and "Graphe", which plots both in the function plotter.
#pragma once

#include <array>

#include <QObject>

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace shell {
class Calculator;
}

namespace calculator {

class ClickableEdit;

inline constexpr int kTaylorPage = 10;

class TaylorPage : public QObject {
    Q_OBJECT
public:
    explicit TaylorPage(shell::Calculator& calc);

    void Command55_Click();  // expansion
    void Command54_Click();  // plot

    ClickableEdit* f1 = nullptr;
    QLineEdit* tx = nullptr;
    QScrollBar* pta = nullptr;
    std::array<QLineEdit*, 7> ct{};
    QLineEdit* rt = nullptr;
    QPushButton* Command55 = nullptr;
    QPushButton* Command54 = nullptr;

    // True while "Graphe" drives the plotter: the formula box, which the user typed, is read,
    // not written back.
    bool plotting() const { return m_plotting; }

private:
    bool m_plotting = false;
};

// Adds the page to the main window and makes it the plotter's formula box (once).
void register_taylor_page();

}  // namespace calculator
