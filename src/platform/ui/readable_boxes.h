// Single-line boxes whose text reads on their background, whatever colours the style, a window
// or the user give them, whether the box is enabled or not.
#pragma once

#include <QColor>
#include <QPalette>

namespace platform {

// The least contrast a box's text keeps with its background; the contrast a colour that fell
// short of it is brought to; and the contrast the style's disabled text fades to, below the
// enabled text where there is room.
inline constexpr double kLeastTextContrast = 4.5;
inline constexpr double kMendedTextContrast = 10.0;
inline constexpr double kFadedTextContrast = 7.0;

// The contrast ratio of two colours from their relative luminances: 1 (alike) to 21 (black on
// white).
double contrastRatio(const QColor& a, const QColor& b);

// `ink`, or `ink` taken towards black or white (whichever reads better on `back`) until it
// reaches kMendedTextContrast (on a background where that pole itself reads under it, halfway
// from kLeastTextContrast to the pole's contrast), when it reads under kLeastTextContrast on
// `back`. The hue of a coloured `ink` is kept.
QColor readableOn(const QColor& back, const QColor& ink);

// A box's palette whose Text reads on its Base in every colour group: text that falls short
// is taken towards black or white (readableOn); disabled text that falls short (the style's pale
// grey) is then faded towards the background as far as kFadedTextContrast, so that a disabled
// box still looks disabled.
QPalette readableBoxPalette(const QPalette& palette);

// From now on every single-line box of the application keeps such a palette: when it is
// polished and whenever its palette changes (a window colouring it or its parent, the user's
// box colour). Colours a style sheet gives a box are drawn as they are: they must read by
// themselves. Installed once per application; later calls do nothing.
void keepBoxTextsReadable();

}  // namespace platform
