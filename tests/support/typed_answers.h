// Typing into a box as a user does, and the text an answer control shows.
#pragma once

#include <functional>
#include <vector>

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

// A good input typed and run shows every answer; a refused one typed and run empties them all
// and the box keeps the typing.
inline void expectRefusedInputEmptiesAnswers(QWidget* box, const QString& good, const QString& bad,
                                             const std::function<void()>& run,
                                             const std::function<std::vector<QWidget*>()>& answers)
{
    typeOver(box, good);
    run();
    for (QWidget* a : answers())
        ASSERT_FALSE(shownText(a).isEmpty()) << a->objectName().toStdString() << " after " << good.toStdString();
    typeOver(box, bad);
    run();
    for (QWidget* a : answers())
        EXPECT_EQ(shownText(a), "") << a->objectName().toStdString() << " after " << bad.toStdString();
    EXPECT_EQ(shownText(box), bad);
}

}  // namespace testsupport
