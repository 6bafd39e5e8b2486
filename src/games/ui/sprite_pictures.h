// The games' pictures, drawn by the program on transparent backgrounds.
#pragma once

#include <QColor>
#include <QImage>

namespace games {

// A transparent picture of w x h pixels to draw on.
QImage blank(int w, int h);

// A shaded ball, 26 x 26 pixels: 0 blue, 1 red, 2 green; another value gives an empty picture.
QImage ball_picture(int color);
// A filled disc with its rim, `side` pixels across.
QImage disc_picture(const QColor& fill, const QColor& rim, int side);
// The gravitation games' pictures: 0 submarine (61 x 14 px), 1 surface ship (54 x 24),
// 2 fish (22 x 12), 3 sea mine (13 x 13), 4 satellite (21 x 13); null for another value.
QImage subm_picture(int index);
// The tank, 33 x 13 pixels.
QImage tank_picture();
// An explosion of `side` pixels; `phase` 0, 1, 2... varies its flames.
QImage explosion_picture(int side, int phase = 0);

}  // namespace games
