// The keys a game holds down: presses and releases from the window's key events, the
// keyboard's auto-repeat ignored, so a held key reads as held until it is really released.
#pragma once

#include <QSet>

class QKeyEvent;

namespace games {

class KeyTable {
public:
    // Both return true when the key changed state (false for an auto-repeat).
    bool press(const QKeyEvent* event);
    bool release(const QKeyEvent* event);
    bool press(int key);
    bool release(int key);

    bool held(int key) const { return m_held.contains(key); }
    bool any() const { return !m_held.isEmpty(); }
    void clear() { m_held.clear(); }

private:
    QSet<int> m_held;
};

}  // namespace games
