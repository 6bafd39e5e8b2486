// Tool pages of the main window: number bases, complex numbers, equation solver, lines and
// circle, and the statistics of the memory list.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {
class Calculator;
}

namespace calculator {

inline constexpr int kBasesPage = 9;
inline constexpr int kComplexPage = 11;
inline constexpr int kEquationPage = 18;
inline constexpr int kGeometryPage = 22;
inline constexpr int kStatisticsPage = 24;

class NumberPages : public QObject {
    Q_OBJECT
public:
    explicit NumberPages(shell::Calculator& calc);

    // The main window's load and unloading: the two free bases are kept in the settings.
    void load();
    void unload();

    // Handlers, named after their controls.
    void fcpl_Click(int index);  // complex page keys
    void Command24_Click();      // solve the equation
    void erl_Click();            // chosen root to the readout
    void Command33_Click();      // line and parabola
    void Command40_Click();      // empty the points
    void forgetLineAnswers();    // no line or parabola of earlier points
    void calc_cercle(int k);     // a circle box lost the focus
    void Command58_Click();      // empty the circle
    void Command8_Click();       // statistics
    void Command7_Click();       // remove the chosen memory entry
    void Command6_Click();       // empty the memory list
    void rcl1_Click();           // chosen memory entry to the readout

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Bases.
    QLineEdit* cvd = nullptr;
    QLineEdit* cvh = nullptr;
    QLineEdit* cvo = nullptr;
    QLineEdit* cvb = nullptr;
    QComboBox* cvm1 = nullptr;
    QLineEdit* cvm2 = nullptr;
    QComboBox* cvm3 = nullptr;
    QLineEdit* cvm4 = nullptr;
    // Complex page.
    QLineEdit* a1 = nullptr;
    QLineEdit* b1 = nullptr;
    QLineEdit* a2 = nullptr;
    QLineEdit* b2 = nullptr;
    QLineEdit* rac = nullptr;
    QLineEdit* rbc = nullptr;
    QLineEdit* rap = nullptr;
    QLineEdit* rbp = nullptr;
    std::array<QPushButton*, 8> fcpl{};
    // Equations.
    QLineEdit* ea = nullptr;
    QLineEdit* eb = nullptr;
    QLineEdit* ec = nullptr;
    QLineEdit* ed = nullptr;
    QPushButton* Command24 = nullptr;
    QListWidget* erl = nullptr;
    // Lines, conics and circle.
    QLineEdit* x1 = nullptr;
    QLineEdit* y1 = nullptr;
    QLineEdit* x2 = nullptr;
    QLineEdit* y2 = nullptr;
    QLineEdit* x3 = nullptr;
    QLineEdit* y3 = nullptr;
    QLineEdit* da = nullptr;
    QLineEdit* db = nullptr;
    QLineEdit* xx3 = nullptr;
    QLineEdit* dt = nullptr;
    QLineEdit* dtd = nullptr;
    QLineEdit* da2 = nullptr;
    QLineEdit* db2 = nullptr;
    QLineEdit* dc2 = nullptr;
    QPushButton* Command33 = nullptr;
    QPushButton* Command40 = nullptr;
    std::array<QLineEdit*, 4> fc{};  // fc1 .. fc4: chord, sagitta, radius, circumference
    QPushButton* Command58 = nullptr;
    // Statistics.
    QComboBox* Combo1_7 = nullptr;  // objectName "Combo1", index 7: the memory list
    QLineEdit* mnb = nullptr;
    QLineEdit* ma = nullptr;
    QLineEdit* ra = nullptr;
    QLineEdit* rb = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* rcl1 = nullptr;

private:
    void buildBases(QWidget* page);
    void buildComplex(QWidget* page);
    void buildEquations(QWidget* page);
    void buildGeometry(QWidget* page);
    void buildStatistics(QWidget* page);
    // `keep`: a digit box left as typed.
    void fromDecimal(const QLineEdit* keep = nullptr);
    // The digits of `typed` read in `base`; `typed` stays as it is.
    void fromDigits(QLineEdit* typed, std::optional<double> base);
    // The digit boxes with their bases (empty where the base box does not read as a number).
    std::array<std::pair<QLineEdit*, std::optional<double>>, 5> digitBoxes() const;
    // Out of range: every box but the one typed in is emptied.
    void emptyBoxesBut(const QLineEdit* typed);
    void showMemoryList();

    shell::Calculator& m_calc;
    // The equation page holds the coefficients and roots of the lines tool's last parabola.
    bool m_parabolaSolved = false;
};

// Adds the pages above, the coordinate pages and the complex calculator window (once).
void register_solver_pages();

}  // namespace calculator
