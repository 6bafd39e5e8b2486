// Program-drawn pictures of the planet, lander, ballistic and puzzle games, on transparent
// backgrounds, and the icons of their picture buttons.
#pragma once

#include <QIcon>
#include <QImage>

namespace games {

// A shaded planet, `side` pixels across: 0 blue with land, 1 ochre with bands.
QImage planet_picture(int index, int side = 64);
// The satellite of the two-planet game and the puzzles, 21 x 13 pixels.
QImage satellite_picture();
// The lander, 32 x 47 pixels (480 x 705 twips).
QImage ship_picture();
// The lander's flame, 17 x 17 pixels.
QImage flame_picture();
// The ballistic target, a small probe, 25 x 25 pixels.
QImage probe_picture();

enum class ButtonIcon { ZoomIn, ZoomOut, Restart, ResetBest, NewTarget, Mark };
QIcon button_icon(ButtonIcon which);

}  // namespace games
