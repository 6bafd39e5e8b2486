// "Billard": three-ball carom billiards for two players in turn, blue and red, each with a cue
// ball, the green one being the third ball. Aim with the mouse from the cue ball, set the power,
// the point of impact and the roughness with the sliders; a carom scores the cushions the cue
// ball met before it and keeps the turn. "Help" previews the paths of a shot once the pointer
// rests; "Trace" keeps the paths of the balls. Scores are kept in "init"/"billard0" and
// "billard1", the player to shoot in "billard"/"inb".
#pragma once

#include <array>

#include "games/billiards.h"
#include "games/ui/cue_window.h"

namespace games {

class bille_c;

class billard : public CueWindow {
    Q_OBJECT
public:
    explicit billard(QWidget* parent = nullptr);

    std::array<bille_c*, 5> ib;  // 0 blue, 1 red, 2 green on the table; 3, 4 turn markers
    QPushButton* Command4;       // "R/B"
    QPushButton* Command6;       // "Le Retz"
    QCheckBox* thlp;             // "Help"
    GameTimer* Timer2;           // shot preview

    const CaromTable& carom() const { return m_table; }
    CaromTable& carom() { return m_table; }

    // Restart: balls placed anew at random, scores and player read from the settings.
    void set_up();
    // Moves the sprites to their records.
    void moveSprites();

protected:
    void onUnload() override;

private:
    void press(int button, double x, double y);
    void move(int buttons, double x, double y);
    void release(double x, double y);
    void motionTick();
    void previewTick();
    void showTurn();
    void swapPlayer();
    bool rolling() const;
    bool rollingForPress() const;

    CaromTable m_table;
    int last_mx = 0;
    int last_my = 0;
};

}  // namespace games
