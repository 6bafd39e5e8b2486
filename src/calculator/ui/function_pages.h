// The main window's function keys and its number pages: the `fctn` keys on the keypad and on
// the "Autres Trigo" and "Hyperboliques" pages, the factorisation and fraction keys, the
// number-functions and Bessel panel, and the "Combinatoire" page.
#pragma once

#include <array>
#include <vector>

#include <QLineEdit>
#include <QObject>

#include "calculator/ui/page_controls.h"

class QPushButton;

namespace shell {
class Calculator;
}

namespace calculator {

inline constexpr int kOtherTrigPage = 19;
inline constexpr int kHyperbolicPage = 20;
inline constexpr int kNumberFunctionsPage = 21;
inline constexpr int kCombinatoricsPage = 23;

class FunctionPages : public QObject {
    Q_OBJECT
public:
    explicit FunctionPages(shell::Calculator& calc);
    ~FunctionPages() override;

    // Handlers, one per key.
    void fctnClicked(int index);
    void gammaKey();
    void bernoulliKey();
    void erfKey(bool complement);
    void digammaKey();
    void fisherKey();
    void normSDistKey();
    void besselKey(int which);  // 0 J, 1 Y
    void previousPrimeKey();
    void nextPrimeKey();
    void factorisationKey();
    void fractionKey();
    void romanKey();
    void binomialKey();
    void circleKey(int which);  // 0 perimeter, 1 disc, 2 sphere area, 3 sphere volume
    void factorialKey();
    void arrangementsKey();
    void combinationsKey();
    void numberFactsKey();

    std::vector<QPushButton*> fctn;  // indexes 0..34, null at 12 and 13
    QPushButton* Command20 = nullptr;  // "Fact"
    QPushButton* Command52 = nullptr;  // "Fract"
    // Number-functions panel.
    QPushButton* Command47 = nullptr;  // Gamma
    QPushButton* Command48 = nullptr;  // Bernoulli
    QPushButton* Command49 = nullptr;  // Erf
    QPushButton* Command50 = nullptr;  // Erfc
    QPushButton* Command53 = nullptr;  // DiGamma
    QPushButton* Command34 = nullptr;  // Fisher
    QPushButton* Command35 = nullptr;  // NormSDist
    QPushButton* Command41 = nullptr;  // < Prem
    QPushButton* Command42 = nullptr;  // Prem >
    QPushButton* Command45 = nullptr;  // Romain
    QPushButton* Command51 = nullptr;  // (x+y)^n
    QPushButton* Command36 = nullptr;  // circle perimeter
    QPushButton* Command37 = nullptr;  // disc area
    QPushButton* Command38 = nullptr;  // sphere area
    QPushButton* Command39 = nullptr;  // sphere volume
    // Bessel panel.
    std::array<QPushButton*, 3> cbs{};  // Besselj, Bessely, Elliptic Int
    QLineEdit* bn = nullptr;
    // "Combinatoire".
    QLineEdit* n1 = nullptr;
    QLineEdit* m1 = nullptr;
    ClickableEdit* r1 = nullptr;
    QPushButton* Command2 = nullptr;  // n!
    QPushButton* Command3 = nullptr;  // Anm
    QPushButton* Command4 = nullptr;  // Cnm
    std::array<QLineEdit*, 10> scc{};
    QPushButton* Command63 = nullptr;  // Calc

private:
    void buildKeypadKeys();
    void buildOtherTrig();
    void buildHyperbolic();
    void buildNumberFunctions();
    void buildCombinatorics();

    shell::Calculator& m_calc;
};

// The function pages of the main window that is open, or null.
FunctionPages* function_pages();

// Adds the function keys and number pages to the main window; call once before shell::Main().
void register_function_pages();

}  // namespace calculator
