// "Rubivel": the 10 x 10 red-cell puzzle. The player sets a start of at most ten red cells,
// chooses the two rules and lets the board evolve; under the standard rule the best red count
// is the record (settings "oth"/"msc") and its start is kept in "oth.dat". Shift+F1 shows a
// search mode that plays random starts by itself.
#pragma once

#include <array>
#include <optional>
#include <random>

#include "automata/rubivel.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace platform {
class StepRunner;
}

namespace automata {

class frubi : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit frubi(QWidget* parent = nullptr);

    std::array<QLineEdit*, kRubiCells> t;  // the cells
    QLineEdit* s1;  // birth count
    QCheckBox* c1;  // birth count is a minimum
    QLineEdit* s2;  // death count
    QCheckBox* c2;  // death count is a minimum
    QCheckBox* c3;  // random starts are mirrored
    QLineEdit* t3;  // best count since the start was set
    QLineEdit* t4;  // count now
    QLineEdit* t5;  // best count seen, from the record on
    QLineEdit* t6;  // budget of a search's random starts
    QScrollBar* vp;  // speed 1 to 5
    QPushButton* cj;  // one generation
    QPushButton* Command3;  // start or stop the animation
    QPushButton* Command1;  // clear
    QPushButton* Command4;  // "Meilleur"
    QPushButton* Command5;  // "Alea"
    QPushButton* Command6;  // "Search best"
    QPushButton* Command7;  // "Évolution !"
    QPushButton* Command2;  // "OFF"
    QTimer* Timer1;

    const Rubivel& puzzle() const { return m_puzzle; }
    int best_score() const { return m_bestScore; }
    bool search_on() const { return m_searchOn; }
    // The random source of "Alea" and the search (tests seed it).
    std::mt19937& rng() { return m_rng; }

    void click_cell(int k);
    void one_generation();
    // The rule the controls say (a count that is not a number counts as 0), and whether they
    // say the standard rule.
    std::optional<RubiRule> rule() const;
    bool standard_rule() const;

protected:
    void onActivated() override;
    void onUnload() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintBoard();
    void setCounters(int count);
    void showBest();
    void setStandardRule();
    void toggleAnimation();
    void speedChanged();
    void clearBoard();
    void randomStart();
    void startSearch();
    bool searchStep();
    void bestStart();
    void refuse();

    Rubivel m_puzzle;
    int m_bestScore = 0;
    bool m_searchOn = false;
    int m_budget = 0;      // the budget read from t6 for the trial
    int m_trialStep = 0;   // 0: a new trial; 1 to 40: its generations
    std::mt19937 m_rng;
    platform::StepRunner* m_search;
};

}  // namespace automata
