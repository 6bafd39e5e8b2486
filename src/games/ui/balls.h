// "Balls!": 25 x 10 balls of three colours painted on the window. A click on a ball touching
// one of its colour takes the whole group away, ball by ball, for n(n + 1)/2 points; the
// balls fall, empty columns close to the left, an empty grid adds 500. The best score is kept
// under "init"/"balls". F12 shows the last group's size and points, Shift+F11 zeroes the best.
#pragma once

#include <array>
#include <vector>

#include <QImage>

#include "games/same_colour.h"
#include "games/ui/best_score.h"
#include "shell/ui/tool_window.h"

class QLabel;
class QPushButton;

namespace games {

class GameTimer;

class balls : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit balls(QWidget* parent = nullptr);

    QLabel* sc;                    // score
    QLabel* hsc;                   // best score
    std::array<QLabel*, 2> l1{};   // hidden: "n b" and "p pts" of the last group
    QPushButton* Command6;         // new game
    QPushButton* Command2;         // "OFF"
    GameTimer* removal;            // takes a group away ball by ball

    const SameColourGame& game() const { return m_game; }
    // A position set up by hand (tests).
    void set_game(const SameColourGame& game);
    bool removing() const { return m_next < m_group.size(); }

    // The cell's square on the window, in pixels.
    static QRect cellRect(int k);
    static int cellAt(QPoint pixel);

    void new_game();
    void click_cell(int k);

protected:
    void onUnload() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void removalStep();
    void showScore();

    SameColourGame m_game;
    BestScore m_best{QStringLiteral("init"), QStringLiteral("balls")};
    std::vector<int> m_group;
    std::size_t m_next = 0;
    std::array<QImage, 3> m_pictures;  // red, blue, green
};

}  // namespace games
