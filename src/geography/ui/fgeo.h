// "Géographie": the quiz on the 96 départements of metropolitan France, asked by name or by
// préfecture on a relief map; the fewest clicks of a finished game is kept per mode.
#pragma once

#include <array>
#include <map>
#include <random>

#include <QPixmap>

#include "geography/departement_quiz.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace geography {

class fgeo : public shell::ToolWindow {
    Q_OBJECT
public:
    // `game` holds the départements found: it outlives the window, so that closing and
    // opening again goes on with the same game.
    explicit fgeo(DepartementQuiz& game, QWidget* parent = nullptr);

    // Ends the game or asks the next question.
    void trouve_d();
    // The draw of the next question (tests replace the clock's seed).
    std::mt19937& randomSource() { return m_rng; }
    bool hintRunning() const;

    QLabel* Image1;
    std::map<int, QLabel*> id;  // markers by marker number
    QLabel* ir;
    QLabel* ib;
    std::array<QRadioButton*, 2> chd;
    QPushButton* Command1;
    QLineEdit* nd;
    QPushButton* Command2;
    std::array<QLabel*, 6> nh;
    QLineEdit* scg;
    QLabel* lhsc;
    QPushButton* cmdExit;
    QLineEdit* ni;
    QLineEdit* nn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void onActivated() override;
    void onUnload() override;

private:
    bool functionKey(int key);
    void load();
    void newGame();
    void judge(int marker);
    void pass();
    void hint();
    void showErrors();
    void refreshStatistics();
    void refreshBestMark();
    void setLook(int marker, bool found);
    void hintStep();
    QString bestKey() const;
    long long clicks() const;
    long long best() const;
    void setClicks(long long c);

    DepartementQuiz& m_game;
    std::mt19937 m_rng;
    QPixmap m_red31, m_blue31, m_red23, m_blue23;
    QTimer* m_hintTimer;
    int m_hintMarker = 0;
    int m_hintChanges = 0;
};

}  // namespace geography
