// Typing into a box as a user does, and the text an answer control shows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace testsupport {

// The box takes the focus and its whole text is replaced by `text`, key by key.
inline void typeOver(QWidget* box, const QString& text)
{
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The text of a single-line box, a multi-line box or a label.
inline QString shownText(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    ADD_FAILURE() << "no text in " << w->objectName().toStdString();
    return {};
}

}  // namespace testsupport
