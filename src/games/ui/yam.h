// The Yam dice game: five rolling dice, up to three rolls a turn with holds between them, and
// a sheet of fourteen rows to fill, with its totals and the best score kept in the settings.
#pragma once

#include <array>

#include "shell/ui/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace games {

class des;

class yam : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit yam(QWidget* parent = nullptr);

    std::array<des*, 5> d{};
    std::array<QLabel*, 5> lr{};
    std::array<QLineEdit*, 20> tf{};
    std::array<QLabel*, 20> lf{};
    QPushButton* Command1 = nullptr;  // "Lancer !"
    QPushButton* Command2 = nullptr;  // new game
    QPushButton* Command3 = nullptr;  // "OFF"
    QPushButton* Command5 = nullptr;  // reset the best score

    void new_game();
    void roll();
    void toggle_hold(int i);
    void score_row(int k);
    void reset_best();
    int rolls() const { return m_rolls; }
    bool held(int i) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHold(int i, bool held);
    void dieStopped(int i, int value);
    void recompute();

    int m_rolls = 0;
    bool m_recomputing = false;
};

}  // namespace games
