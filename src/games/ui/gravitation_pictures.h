// Program-drawn pictures of the gravitation games window.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

namespace games {

// The background of game 0 (sky and ground), 1 (under the sea), 2 (space) or 3 (plain),
// `size` pixels.
QImage gravitation_background(int game, QSize size);
// The button panel's picture in game 1: sky over the sea's surface at its bottom edge.
QImage sea_surface_picture(QSize size);
// The icons of the reset and restart buttons.
QIcon reset_icon();
QIcon restart_icon();

}  // namespace games
