// The quotation cryptogram: a quotation of the current language's file, its letters shown as
// symbols of a shifted alphabet, the letters typed under them, the solving time kept as the
// quotation's best, and statistics over the whole file.
#pragma once

#include <array>
#include <functional>

#include <QDateTime>

#include "games/cryptogram.h"
#include "shell/ui/tool_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace games {

class GameTimer;

// The symbol shown for a cipher letter A-Z (Unicode pictographs that DejaVu Sans draws).
QString cit_symbol(char letter);

class cit : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit cit(std::function<QDateTime()> now = {}, QWidget* parent = nullptr);

    static constexpr int kCells = 111;

    QLineEdit* rt = nullptr;  // "Réponses trouvées"
    QLineEdit* tm = nullptr;  // "Temps moyen"
    QLineEdit* ms = nullptr;  // best time of the quotation on screen
    QLineEdit* n = nullptr;   // record number
    QLineEdit* t = nullptr;   // record count
    QLineEdit* s = nullptr;   // running time
    std::array<QPushButton*, 2> Command2{};  // "Jouer !", "Rejouer le plus mauvais score"
    QPushButton* Command4 = nullptr;         // "SOS !"
    QPushButton* Command1 = nullptr;         // "Ràz Score"
    QPushButton* Command3 = nullptr;         // "Voir la Solution !"
    QPushButton* razh = nullptr;             // "Ràz Historique"
    QPushButton* Command6 = nullptr;         // "OFF"
    QCheckBox* Check1 = nullptr;             // letters instead of symbols
    QCheckBox* Check2 = nullptr;             // only quotations with an author
    QLabel* auteur = nullptr;
    std::array<QLineEdit*, kCells + 1> l{};  // letter boxes, 1..111 used
    std::array<QLabel*, kCells + 1> c{};     // symbol labels
    GameTimer* tm1 = nullptr;

    void charge();
    void pos();
    void pick(int index);
    void typeKey(int cell, QChar key);
    void sos();
    void restart();
    void showSolution();
    void resetHistory();

    const Cryptogram& game() const { return m_game; }
    long record() const { return m_record; }
    bool flashing() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onUnload() override;

private:
    QString fileName() const;
    void showCells();
    void refreshSymbols();
    void solvedNow();
    // Writes the time of the solve when it beats the record's best; a failed write is told.
    void saveTime();
    void clockTick();
    void flashStep();
    void focusCell(std::optional<int> cell);
    int cellOf(QObject* box) const;

    std::function<QDateTime()> m_now;
    Cryptogram m_game;
    long m_record = 0;
    QDateTime m_start;
    int m_loadHeight = 0;
    QWidget* m_board = nullptr;
    GameTimer* m_flash = nullptr;
    int m_flashSteps = 0;
};

}  // namespace games
