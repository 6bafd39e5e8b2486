// Changing a check box without the mouse: the toggle action an accessibility tool (a screen
// reader, a test tool) runs, the space bar on the focused box, or the program setting the value.
// None of them is a mouse click, so a window that acts only on clicks misses them.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

enum class StateChange { Accessibility, Keyboard, Code };

inline const char* stateChangeName(StateChange way)
{
    switch (way) {
    case StateChange::Accessibility: return "accessibility toggle action";
    case StateChange::Keyboard: return "space bar";
    default: return "setChecked";
    }
}

// Flips the check of `box` the way given; fails the test when the box did not change.
inline void flipWithoutTheMouse(QAbstractButton* box, StateChange way)
{
    const bool before = box->isChecked();
    switch (way) {
    case StateChange::Accessibility: {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(face, nullptr);
        QAccessibleActionInterface* actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    case StateChange::Keyboard:
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        break;
    case StateChange::Code:
        box->setChecked(!before);
        break;
    }
    ASSERT_NE(box->isChecked(), before) << stateChangeName(way);
}

}  // namespace testsupport
