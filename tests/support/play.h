// Play tests: a window opened by name as the launcher opens it, then left to its own timers
// while the test waits for what the user would see.
#pragma once

#include <functional>

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/ui/window_registry.h"

namespace testsupport {

// Long enough for any loaded machine: the windows tick every millisecond to every second.
inline constexpr int kPlayWaitMs = 60000;

// How far the opening goes before the test plays: the window shown on the display, or also
// the activation that follows the opening (which some windows answer by resetting a board).
enum class Opened { Exposed, Active };

template <class W>
W* openByName(const char* name, Opened until = Opened::Active, bool maximised = false)
{
    auto* w = qobject_cast<W*>(shell::show_window(QString::fromLatin1(name), maximised));
    EXPECT_NE(w, nullptr) << name;
    if (w) {
        const bool shown = until == Opened::Active ? QTest::qWaitForWindowActive(w) : QTest::qWaitForWindowExposed(w);
        EXPECT_TRUE(shown) << name;
    }
    return w;
}

// Runs the event loop until `seen` holds; false after kPlayWaitMs. (Qt Test's QTRY macros would
// return from the test without telling GoogleTest.)
inline bool waitFor(const std::function<bool()>& seen) { return QTest::qWaitFor(seen, kPlayWaitMs); }

}  // namespace testsupport
