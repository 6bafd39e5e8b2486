// Button pictures of the billiards windows, drawn by the program on transparent backgrounds.
#pragma once

#include <QImage>

namespace games {

// A yellow five-pointed star (restart), `side` pixels across.
QImage star_picture(int side);

}  // namespace games
