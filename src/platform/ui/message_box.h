// The message box the desktop shows for messageBox, askYesNo and fatalError.
#pragma once

#include <memory>

#include <QMessageBox>

namespace platform {

// A box wide enough for its whole title, however short its text, its buttons worded by the
// words set with setButtonWords; a button's first letter, when no other button of the box has
// it, answers from the keyboard.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons);

}  // namespace platform
