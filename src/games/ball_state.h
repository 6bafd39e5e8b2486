// The state of one billiard ball or carrom disc, as the three billiards tables keep it.
#pragma once

namespace games {

struct etat_bille {
    float heading = 0;    // radians, 0 towards +x, pi/2 towards +y (down)
    float speed = 0;      // never negative
    float shot_cos = 0;   // aim components over the shot speed, written at each shot
    float shot_sin = 0;
    float x = 0;          // centre, twips from the table's top left corner
    float y = 0;
    float side_spin = 0;  // billiards side spin; carrom: x step per pass
    float step_y = 0;     // carrom: y step per pass
    float back_spin = 0;  // billiards: negative for back spin, positive for top spin
    float head_cos = 0;   // carrom: cos(heading)
    float head_sin = 0;   // carrom: sin(heading)
    float spare = 0;
};

}  // namespace games
