// "Billard "Le Retz"": blue and red play three balls each, in turn from the left edge, towards
// the green ball, on a table whose long sides curve up. The left button aims and shoots as on
// the "Billard" table, the right button slides the ball along the edge. Game 1 scores the
// balls nearest the green one, game 2 ("Jeu / Game 2") the square it ends on; after the sixth
// ball the round's points go to the scorer. Scores are written to "init"/"billard2" and
// "billard3", the game to "billard1"/"g".
#pragma once

#include <array>

#include "games/retz.h"
#include "games/ui/cue_window.h"

class QPlainTextEdit;

namespace games {

class bille_c;

class billard1 : public CueWindow {
    Q_OBJECT
public:
    explicit billard1(QWidget* parent = nullptr);

    std::array<bille_c*, 9> ib;  // 0 green, 1 3 5 blue, 2 4 6 red; 7, 8 turn markers
    std::array<QLabel*, 4> lsh;  // "B", "R", "R", "B" on the squares of game 2
    QCheckBox* g;                // "Jeu / Game 2"
    QPushButton* Command4;       // new round
    QPushButton* Command6;       // help
    QLabel* Label2;              // credit line
    QPlainTextEdit* hlp1;        // help text; a click closes it

    // The squares of game 2 on the table: 0 top left and 3 bottom right blue, 1 top right and
    // 2 bottom left red.
    const platform::ShapeElement& sh(int i) const { return table->shapeElements()[static_cast<std::size_t>(i)]; }

    const RetzTable& retz() const { return m_table; }
    RetzTable& retz() { return m_table; }

    // Restart: a new round and both scores at 0.
    void set_up();
    void new_round();
    void moveSprites();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gameChanged();
    void press(int button, double x, double y);
    void move(int buttons, double x, double y);
    void release(int button);
    void motionTick();
    void showSquares();
    bool rolling() const;

    RetzTable m_table;
};

}  // namespace games
