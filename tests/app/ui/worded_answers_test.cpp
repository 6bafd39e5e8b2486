// Answers that hold words (a weekday, the "j" of a number of days, an element's name) after a
// language switch made with the flag button: the main window, rebuilt in the new language, and
// every window opened afterwards show them in that language; a window left open keeps the
// language it opened in, for what it writes afterwards too.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include "calculator/ui/calendar_pages.h"
#include "games/ui/sudoku_window.h"
#include "physics/ui/ftpe.h"
#include "platform/textfile.h"
#include "platform/ui/declared_inputs.h"
#include "shell/ui/forms.h"
#include "shell/ui/window_registry.h"
#include "whole_program.h"

namespace worded_answers_test {

using wholeprogram::closesItsWindow;
using wholeprogram::closeToolWindows;
using wholeprogram::exercise;
using wholeprogram::ModalCloser;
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

// The issue's steps: "Mardi" beside Date and "1j 7:15:0" below, then Deutsch, then Español.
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
// The texts of column `from` of the shipped table that column `to` writes otherwise and that are
// no text of `to` either: words a window in language `to` does not show.
QSet<QString> wordsOnlyIn(int from, int to)
{
    QSet<QString> only, other;
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/translate.txt");
    if (!lines)
        return only;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const QStringList f = QString::fromStdString((*lines)[i]).split(QLatin1Char('\t'));
        const QString mine = f.value(from).trimmed(), theirs = f.value(to).trimmed();
        other.insert(theirs);
        if (!mine.isEmpty() && !theirs.isEmpty() && mine != theirs)
            only.insert(mine);
    }
    return only.subtract(other);
}

// The words of `only` a text holds: the whole text, the text without its numbers ("Factorisation
// de 389"), or letters written against a number ("1j 7:15:0").
QStringList wordsIn(const QString& text, const QSet<QString>& only)
{
    static const QRegularExpression number(QStringLiteral(R"(\d+(?:[.,]\d+)?(?:E[-+]?\d+)?)"));
    static const QRegularExpression unit(QStringLiteral(R"(\d(\p{L}+)\b)"));
    QStringList out;
    QString words = text;
    words.replace(number, QStringLiteral(" "));
    // A letter alone is no word (the cryptogram's letters).
    for (const QString& t : {text.trimmed(), words.simplified()})
        if (t.size() > 1 && only.contains(t) && !out.contains(t))
            out << t;
    for (auto m = unit.globalMatch(text); m.hasNext();)
        if (const QString u = m.next().captured(1); only.contains(u))
            out << u;
    return out;
}

// "window.control: text" for every text of the window that the user reads: its caption, and the
// texts, tooltips and entries of its controls; with `answersOnly`, the texts of boxes, lists and
// labels that are neither inputs nor data ("non", "notrad").
QStringList textsOf(QWidget* window, bool answersOnly)
{
    QStringList out;
    if (!answersOnly)
        out << window->objectName() + QLatin1String(".caption: ") + window->windowTitle();
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (answersOnly && (c->property("tag").toString() == QLatin1String("non") || c->property("notrad").toBool() ||
                            platform::declarationOf(c)))
            continue;
        const QString name = window->objectName() + QLatin1Char('.') + shell::control_key(c) + QLatin1String(": ");
        if (!answersOnly) {
            out << name + c->toolTip();
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                out << name + b->text();
            else if (auto* combo = qobject_cast<QComboBox*>(c))
                for (int i = 0; i < combo->count(); ++i)
                    out << name + combo->itemText(i);
        }
        if (auto* e = qobject_cast<QLineEdit*>(c))
            out << name + e->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            out << name + l->text();
        else if (auto* t = qobject_cast<QPlainTextEdit*>(c))
            out << name + t->toPlainText();
        else if (auto* list = qobject_cast<QListWidget*>(c))
            for (int i = 0; i < list->count(); ++i)
                out << name + list->item(i)->text();
    }
    return out;
}

// The texts of `texts` ("where: text") holding words of `only`, each with those words.
QStringList holding(const QStringList& texts, const QSet<QString>& only)
{
    QStringList out;
    for (const QString& t : texts)
        if (const QStringList found = wordsIn(t.section(QStringLiteral(": "), 1), only); !found.isEmpty())
            out << t + QLatin1String("  (") + found.join(QLatin1String(", ")) + QLatin1Char(')');
    return out;
}

// The main window's boxes that hold inputs, each with its text (not the keypad's readout, which
// every load of the window sets to 0).
QMap<QString, QString> mainWindowInputs()
{
    QMap<QString, QString> out;
    for (QLineEdit* e : shell::Calculator::instance()->findChildren<QLineEdit*>())
        if (const auto* d = platform::declarationOf(e); d && !d->answeredInItself())
            out.insert(shell::control_key(e), e->text());
    return out;
}

// Every window the launcher opens and the main window's pages, worked control by control in
// French and closed (their boxes stored); then German chosen with the flag button. The main
// window, made again, and every window opened again show no French word that German writes
// otherwise, and the main window's inputs are as the user left them.
TEST_F(WholeProgram, NoAnswerKeepsTheWordsOfTheLanguageBefore)
{
    const QSet<QString> frenchOnly = wordsOnlyIn(0, 2);
    ASSERT_TRUE(frenchOnly.contains(QStringLiteral("Mardi")));
    ASSERT_TRUE(frenchOnly.contains(QStringLiteral("j")));
    auto closer = std::make_optional<ModalCloser>();  // not while the chooser shows
    shell::Calculator::set_colour_dialog([](QWidget*, const QColor&) { return std::optional<QColor>(); });
    shell::Calculator* main = start(0);
    main->switch_size();
    const auto frameExit = [main](const QAbstractButton* b) {
        return b == main->off || b == main->ln || b->objectName() == QLatin1String("curr3") ||
               std::find(main->cjeux.begin(), main->cjeux.end(), b) != main->cjeux.end();
    };
    exercise(main, frameExit);
    closeToolWindows();
    const QStringList names = shell::registered_windows();
    for (const QString& name : names) {
        if (name == QLatin1String("Prem"))  // its flags switch the language
            continue;
        QPointer<shell::ToolWindow> w = shell::show_window(name);
        ASSERT_FALSE(w.isNull()) << name.toStdString();
        QApplication::processEvents();
        exercise(w, closesItsWindow);
        if (w)
            w->close();
        closeToolWindows();
    }
    calculator::CalendarPages* p = calendarPages();
    ASSERT_NE(p, nullptr);
    // The words of page 3 among them, whatever the clicks left there.
    p->d->setText(QStringLiteral("02/01/2024"));
    p->Command1->click();
    p->cd1->setText(QStringLiteral("10:30:00"));
    p->cd2->setText(QStringLiteral("20:45:00"));
    ASSERT_EQ(p->jr->text(), QStringLiteral("Mardi"));
    ASSERT_EQ(p->cdr->text(), QStringLiteral("1j 7:15:0"));
    const QMap<QString, QString> inputs = mainWindowInputs();

    closer.reset();
    switchLanguage(2);
    closer.emplace();
    const QMap<QString, QString> after = mainWindowInputs();
    for (auto it = inputs.begin(); it != inputs.end(); ++it)
        EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    QStringList french;
    const auto look = [&](QWidget* w) { french << holding(textsOf(w, true), frenchOnly); };
    main = shell::Calculator::instance();
    main->switch_size();
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        QApplication::processEvents();
        look(main);
    }
    for (const QString& name : names) {
        // The translation editor lists the French texts themselves.
        if (name == QLatin1String("Prem") || name == QLatin1String("ztrad"))
            continue;
        QPointer<shell::ToolWindow> w = shell::show_window(name);
        ASSERT_FALSE(w.isNull()) << name.toStdString();
        QApplication::processEvents();
        // The windows the program leaves untranslated show French by design.
        if (w && !w->formFlags().testFlag(shell::FormFlag::NoPrepare))
            look(w);
        if (w)
            w->close();
        closeToolWindows();
    }
    french.removeDuplicates();
    EXPECT_TRUE(french.isEmpty()) << french.join(QLatin1Char('\n')).toStdString();
}

// Every window the launcher opens, open in French while German is chosen with the flag button,
// then worked control by control: it shows no German word, neither in its captions nor in
// what it writes after the switch.
TEST_F(WholeProgram, NoWindowOpenAtASwitchWritesTheNewLanguage)
{
    const QSet<QString> germanOnly = wordsOnlyIn(2, 0);
    ASSERT_TRUE(germanOnly.contains(QStringLiteral("Dienstag")));
    start(0);
    QList<QPointer<shell::ToolWindow>> open;
    // Not the chooser, whose flags switch the language, nor the translation editor, which shows
    // the table's columns.
    for (const QString& name : shell::registered_windows())
        if (name != QLatin1String("Prem") && name != QLatin1String("ztrad"))
            open << shell::show_window(name);
    QApplication::processEvents();
    switchLanguage(2);
    const ModalCloser closer;
    QStringList german;
    for (const QPointer<shell::ToolWindow>& w : open) {
        if (!w)
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        w->activateWindow();
        QApplication::processEvents();
        exercise(w, closesItsWindow);  // the window's captions are French: "OFF"
        if (w)
            german << holding(textsOf(w, false), germanOnly);
        if (w)
            w->close();
        QApplication::processEvents();
    }
    german.removeDuplicates();
    EXPECT_TRUE(german.isEmpty()) << german.join(QLatin1Char('\n')).toStdString();
}

}  // namespace worded_answers_test
