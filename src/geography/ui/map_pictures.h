// Pictures of the France windows: the maps as images, the marker looks and the button faces.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "geography/france_map.h"

namespace geography {

QImage toImage(const MapImage& map);

// A disc of `colour` centred in a square of `side` pixels, 63 % of its width across, with a
// thin black outline, on a transparent ground.
QPixmap markerLook(const QColor& colour, int side);

QPixmap goPicture(const QSize& size);      // a button face reading "Go"
QPixmap passPicture(const QSize& size);    // a double arrowhead pointing right
QPixmap starPicture(const QSize& size);    // a five-pointed star

}  // namespace geography
