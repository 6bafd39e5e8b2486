// A box the program writes is read from the left, as a user reads a number: in the main window's
// pages and in every registered window, a long text written into a box shows its start (the
// cursor at 0), the second time the same text too, unless the box holds its window's focus;
// what the user types stays as typed.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>

#include "calculator/ui/coordinate_pages.h"
#include "platform/ui/qt_helpers.h"
#include "support/typed_answers.h"
#include "whole_program.h"

namespace box_start_test {

using wholeprogram::WholeProgram;

bool holdsFocus(const QLineEdit* e) { return e->hasFocus() || e->window()->focusWidget() == e; }

// The single-line boxes a user sees in `window`, but the editors of spin boxes and the boxes
// less high than a line (a game's key catcher).
QList<QPointer<QLineEdit>> seenBoxes(QWidget* window)
{
    QList<QPointer<QLineEdit>> boxes;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->window() == window && e->isVisibleTo(window) && e->height() >= e->fontMetrics().height() &&
            !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            boxes << e;
    return boxes;
}

QString boxName(const QLineEdit* e)
{
    QString name = e->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        name = e->parentWidget()->objectName() + QLatin1Char('/') +
               QString::fromLatin1(e->parentWidget()->metaObject()->className());
    if (e->property("index").isValid())
        name += QStringLiteral("(%1)").arg(e->property("index").toInt());
    return name;
}

// Writes a long number into each box of `window` as the program writes (setText), then the same
// text again, and lists the boxes that then show anything but the start of their text.
QStringList boxesShowingTheirEnd(QWidget* window)
{
    const QString longNumber = QStringLiteral("0,16666666666666666666666666666666666666666666666666667");
    QStringList out;
    for (const QPointer<QLineEdit>& e : seenBoxes(window))
        for (const char* write : {"written", "written again"}) {
            if (!e || holdsFocus(e))
                break;
            e->setText(longNumber);
            QApplication::processEvents();
            if (e && !holdsFocus(e) && !e->isModified() && e->cursorPosition() != 0)
                out << QStringLiteral("%1 %2: \"%3\" shown from %4")
                           .arg(boxName(e), QString::fromLatin1(write), e->text())
                           .arg(e->cursorPosition());
        }
    return out;
}

using BoxStart = WholeProgram;

TEST_F(BoxStart, MainWindowPagesShowTheStartOfWhatTheProgramWrites)
{
    const wholeprogram::ModalCloser closer;
    shell::Calculator* main = start();
    {
        SCOPED_TRACE("compact window");
        const QStringList bad = boxesShowingTheirEnd(main);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
    }
    main->switch_size();
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        QApplication::processEvents();
        SCOPED_TRACE(::testing::Message() << "top page " << top);
        const QStringList bad = boxesShowingTheirEnd(main);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(BoxStart, EveryRegisteredWindowShowsTheStartOfWhatTheProgramWrites)
{
    const wholeprogram::ModalCloser closer;
    start();
    wholeprogram::forEachRegisteredWindow([](const QString&, QPointer<shell::ToolWindow>& w) {
        if (!w)
            return;
        const QStringList bad = boxesShowingTheirEnd(w);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
    });
}

// The latitude typed in degrees and minutes: the decimal degrees the page writes read from
// their first digit, and still do once the focus has passed through that box; what the user
// typed shows as typed.
TEST_F(BoxStart, DecimalLatitudeReadsFromItsFirstDigit)
{
    shell::Calculator* main = start();
    main->switch_size();
    auto* coords = main->findChild<calculator::CoordinatePages*>(QStringLiteral("coordinatePages"));
    ASSERT_NE(coords, nullptr);
    for (int top = 0; top < 4 && !coords->dec[0]->isVisible(); ++top)
        main->show_top_page(top);
    ASSERT_TRUE(coords->dec[0]->isVisible());

    testsupport::typeOver(coords->deg[0], QStringLiteral("10"));
    testsupport::typeOver(coords->min[0], QStringLiteral("40"));
    ASSERT_EQ(coords->dec[0]->text(), platform::fmt(10 + 40 / 60.0));
    EXPECT_EQ(coords->dec[0]->cursorPosition(), 0);
    EXPECT_EQ(coords->min[0]->cursorPosition(), 2);  // the user's typing, as typed

    // Tab through the decimal box without typing: it reads from the start again after.
    coords->dec[0]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    coords->rad[0]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(coords->dec[0]->cursorPosition(), 0);
    EXPECT_EQ(coords->rad[0]->cursorPosition(), coords->rad[0]->text().size());  // it holds the focus

    // The minutes box the user typed in shows its typing when the focus leaves it.
    testsupport::typeOver(coords->min[0], QStringLiteral("30"));
    coords->sec[0]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(coords->min[0]->cursorPosition(), 2);
    EXPECT_EQ(coords->dec[0]->text(), platform::fmt(10.5));
    EXPECT_EQ(coords->dec[0]->cursorPosition(), 0);
}

}  // namespace box_start_test
