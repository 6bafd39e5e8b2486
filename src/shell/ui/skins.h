// The main window's four skins and the frame's button pictures, all drawn at run time.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QWidget;

namespace shell {

inline constexpr int kSkinCount = 4;
inline constexpr int kDefaultSkin = 2;

// The background picture of skin 0..3 (number 1..4 of the window's picture list) at `size`.
QPixmap skin_picture(int skin, QSize size);

// The picture of skin 0..3 without its points of light, for the panels that hold texts: the
// night's stars, of the texts' own pale colour, would break the letters they touch. Null when
// the skin has none.
QPixmap skin_ground(int skin, QSize size);

// Label colour of a skin: dark blue (&HC00000) for 0 and 1, pale yellow (&HC0FFFF) for 2 and 3.
QColor skin_label_colour(int skin);

// "init"/"kk", default 2; a value outside 0..3 gives 2.
int stored_skin();

// Every label of `root`'s own window whose tag is not "Non" takes `colour`; labels of windows
// it owns (a dialog open over it) keep theirs.
void colour_labels(QWidget* root, const QColor& colour);

enum class FrameIcon { SoundOn, SoundOff, Help, Expand, Collapse };
QIcon frame_icon(FrameIcon which);

}  // namespace shell
