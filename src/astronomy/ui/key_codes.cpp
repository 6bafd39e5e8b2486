/*
 * Maps a Qt key event to the numeric codes the astronomy windows' key handlers compare against.
 * Plus and minus give different codes when they come from the keypad, and any other key gives 0.
 */
#include "astronomy/ui/key_codes.h"

#include <QKeyEvent>

namespace astronomy {

int vb_key_code(const QKeyEvent* event)
{
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Plus: return keypad ? 107 : 43;
    case Qt::Key_Minus: return keypad ? 109 : 45;
    case Qt::Key_Space: return 32;
    case Qt::Key_F1: return 112;
    case Qt::Key_F2: return 113;
    case Qt::Key_F3: return 114;
    case Qt::Key_F4: return 115;
    default: return 0;
    }
}

}  // namespace astronomy
