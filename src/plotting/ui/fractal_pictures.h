// Pictures of the fractal buttons, drawn by the program from its own engines.
#pragma once

#include <QIcon>

namespace plotting {

QIcon lyapunovPicture();    // a small Lyapunov picture
QIcon rangesPicture();      // "3-4": the default ranges
QIcon attractorPicture();   // the Hénon attractor
QIcon juliaPicture();       // a Julia set
QIcon mandelbrotPicture();  // the Mandelbrot set

}  // namespace plotting
