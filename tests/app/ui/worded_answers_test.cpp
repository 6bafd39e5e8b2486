// Answers that hold words (a weekday, the "j" of a number of days, an element's name) after a
// language switch made with the flag button: the main window, rebuilt in the new language, and
// every window opened afterwards show them in that language; a window left open keeps the
// language it opened in, for what it writes afterwards too.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "calculator/ui/calendar_pages.h"
#include "games/ui/sudoku_window.h"
#include "physics/ui/ftpe.h"
#include "shell/ui/window_registry.h"
#include "whole_program.h"

namespace {

using wholeprogram::pickLanguageWhenShown;
using wholeprogram::WholeProgram;

calculator::CalendarPages* calendarPages()
{
    return shell::Calculator::instance()->findChild<calculator::CalendarPages*>(QStringLiteral("calendarPages"));
}

// The flag button, then the chooser's flag of `langue`: the main window is made again.
void switchLanguage(int langue)
{
    pickLanguageWhenShown(langue);
    shell::Calculator::instance()->ln->click();
    ASSERT_EQ(shell::langue(), langue);
}

// The steps: "Mardi" beside Date and "1j 7:15:0" below, then Deutsch, then Español.
TEST_F(WholeProgram, PageThreeWordsFollowEachSwitch)
{
    start(0);
    calculator::CalendarPages* p = calendarPages();
    ASSERT_NE(p, nullptr);
    p->d->setText(QStringLiteral("02/01/2024"));  // a Tuesday
    p->Command1->click();
    p->cd1->setText(QStringLiteral("10:30:00"));
    p->cd2->setText(QStringLiteral("20:45:00"));
    ASSERT_EQ(p->jr->text(), QStringLiteral("Mardi"));
    ASSERT_EQ(p->cdr->text(), QStringLiteral("1j 7:15:0"));

    struct Step {
        int langue;
        const char* weekday;
        const char* sum;
    };
    for (const Step& s : {Step{2, "Dienstag", "1T 7:15:0"}, Step{3, "Martes", "1d 7:15:0"}, Step{0, "Mardi", "1j 7:15:0"}}) {
        SCOPED_TRACE(s.langue);
        switchLanguage(s.langue);
        p = calendarPages();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->jr->text().toStdString(), s.weekday);
        EXPECT_EQ(p->cdr->text().toStdString(), s.sum);
        // The inputs are as the user left them, and Ok gives the same answer again.
        EXPECT_EQ(p->d->text(), QStringLiteral("02/01/2024"));
        EXPECT_EQ(p->cd1->text(), QStringLiteral("10:30:00"));
        EXPECT_EQ(p->cd2->text(), QStringLiteral("20:45:00"));
        p->Command1->click();
        EXPECT_EQ(p->jr->text().toStdString(), s.weekday);
    }
}

// A date that does not read has no weekday after a switch, whether Ok refused it or it was typed
// after the weekday of another date was shown; the box keeps what was typed. Two times that do
// not read have no sum.
TEST_F(WholeProgram, DatesThatDoNotReadHaveNoWeekdayAfterASwitch)
{
    start(0);
    calculator::CalendarPages* p = calendarPages();
    ASSERT_NE(p, nullptr);
    p->d->setText(QStringLiteral("31/02/2024"));
    p->Command1->click();
    ASSERT_TRUE(p->jr->text().isEmpty());
    p->cd1->setText(QStringLiteral("25:61:00"));
    ASSERT_TRUE(p->cdr->text().isEmpty());
    switchLanguage(2);
    p = calendarPages();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->d->text(), QStringLiteral("31/02/2024"));
    EXPECT_TRUE(p->jr->text().isEmpty()) << p->jr->text().toStdString();
    EXPECT_EQ(p->cd1->text(), QStringLiteral("25:61:00"));
    EXPECT_TRUE(p->cdr->text().isEmpty()) << p->cdr->text().toStdString();

    p->d->setText(QStringLiteral("02/01/2024"));
    p->Command1->click();
    ASSERT_EQ(p->jr->text(), QStringLiteral("Dienstag"));
    p->d->setText(QStringLiteral("abc"));
    switchLanguage(3);
    p = calendarPages();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->d->text(), QStringLiteral("abc"));
    EXPECT_TRUE(p->jr->text().isEmpty()) << p->jr->text().toStdString();
}

// A window open at a switch keeps the language it opened in (its captions are not translated
// again), for what it writes afterwards too: the periodic table's element names, which the main
// window's arrays now give in German, and the Sudoku's level. Opened again, it shows the new one.
TEST_F(WholeProgram, WindowsOpenAtASwitchKeepTheirLanguage)
{
    start(0);
    QPointer<physics::ftpe> table = qobject_cast<physics::ftpe*>(shell::show_window(QStringLiteral("ftpe")));
    QPointer<games::SudokuWindow> sudoku = qobject_cast<games::SudokuWindow*>(shell::show_window(QStringLiteral("sudoku")));
    ASSERT_TRUE(table && sudoku);
    switchLanguage(2);
    ASSERT_TRUE(table && sudoku);
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    QTest::mouseClick(table->le[7], Qt::LeftButton);
    EXPECT_EQ(table->nce->text().toStdString(), "Oxygène");
    EXPECT_EQ(table->le[0]->toolTip().toStdString(), "Hydrogène");
    ASSERT_GT(table->vel->count(), 1);
    EXPECT_EQ(table->vel->item(0)->text().toStdString(), "Nom");
    EXPECT_EQ(table->vel->item(1)->text().toStdString(), "Abondance de l'élément (air)");
    sudoku->cj->click();
    EXPECT_EQ(sudoku->cj->text().toStdString(), "Level 2");

    table->close();
    sudoku->close();
    QApplication::processEvents();
    sudoku = qobject_cast<games::SudokuWindow*>(shell::show_window(QStringLiteral("sudoku")));
    table = qobject_cast<physics::ftpe*>(shell::show_window(QStringLiteral("ftpe")));
    ASSERT_TRUE(table && sudoku);
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    QTest::mouseClick(table->le[7], Qt::LeftButton);
    EXPECT_EQ(table->nce->text().toStdString(), "Sauerstoff");
    EXPECT_EQ(table->vel->item(0)->text().toStdString(), "Name");
    EXPECT_EQ(sudoku->cj->text().toStdString(), "Stufe 1");
}

}  // namespace
