// Button pictures of the billiards windows, drawn by the program on transparent backgrounds.
#pragma once

#include <QImage>

namespace games {

// A yellow five-pointed star (restart), `side` pixels across.
QImage star_picture(int side);
// A round blue button with "Go" on it (new round).
QImage go_picture(int side);
// A question mark in a circle (help).
QImage question_picture(int side);
// The carrom window's logo: a board with its pockets, discs and queen, w x h pixels.
QImage carrom_logo(int w, int h);

}  // namespace games
