/*
 * Turns key events into a set of held keys: null and auto-repeat events are dropped, and repeated
 * presses or releases report no change.
 */
#include "games/ui/key_table.h"

#include <QKeyEvent>

namespace games {

bool KeyTable::press(const QKeyEvent* event)
{
    if (!event || event->isAutoRepeat())
        return false;
    return press(event->key());
}

bool KeyTable::release(const QKeyEvent* event)
{
    if (!event || event->isAutoRepeat())
        return false;
    return release(event->key());
}

bool KeyTable::press(int key)
{
    if (m_held.contains(key))
        return false;
    m_held.insert(key);
    return true;
}

bool KeyTable::release(int key) { return m_held.remove(key); }

}  // namespace games
