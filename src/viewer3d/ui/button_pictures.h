// Pictures of the viewers' picture buttons, drawn by the program.
#pragma once

#include <QIcon>

namespace viewer3d {

QIcon drawPicture();                   // a small turning wireframe: start drawing
QIcon randomPicture();                 // a die: new random parameters
QIcon arrowPicture(bool pointsLeft);   // previous or next
QIcon quadricDrawPicture();            // the quadrics' draw button: a saddle

}  // namespace viewer3d
