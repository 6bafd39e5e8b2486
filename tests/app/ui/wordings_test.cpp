// What a user reads in the languages where a wording once said something else: the program's
// own message boxes, the ballistic window against its launcher button, the cryptogram's
// restart against the other restart of the games, words of the calculator's pages and of the
// statics window, and no English left among the units and the scope's controls.
#include <functional>
#include <iterator>
#include <string>

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "calculator/ui/keypad_panel.h"
#include "platform/ui/services.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "whole_program.h"

namespace {

using wholeprogram::closeToolWindows;
using wholeprogram::pickLanguageWhenShown;
using wholeprogram::WholeProgram;

constexpr int kWordingsEnglish = 1, kWordingsGerman = 2, kWordingsDutch = 6, kWordingsPolish = 7, kWordingsSwedish = 8,
              kWordingsDanish = 9, kWordingsNorwegian = 10;

// The main window reloaded in `langue` through the language button and its chooser.
shell::Calculator* wordingsSwitchTo(int langue)
{
    pickLanguageWhenShown(langue);
    shell::Calculator::instance()->ln->click();
    EXPECT_EQ(shell::langue(), langue);
    return shell::Calculator::instance();
}

// The control `name` (of index `index`, when not negative) inside `root`.
template <class T>
T* wordingsControl(QWidget* root, const char* name, int index = -1)
{
    for (T* c : root->findChildren<T*>(QString::fromLatin1(name)))
        if (index < 0 || c->property("index").toInt() == index)
            return c;
    return nullptr;
}

// The text of the label `rows` rows and `columns` columns away from `anchor` in its grid.
QString wordingsBeside(QWidget* anchor, int rows, int columns)
{
    QWidget* parent = anchor ? anchor->parentWidget() : nullptr;
    auto* grid = parent ? qobject_cast<QGridLayout*>(parent->layout()) : nullptr;
    if (!grid || grid->indexOf(anchor) < 0)
        return QStringLiteral("(no grid)");
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(anchor), &row, &column, &rowSpan, &columnSpan);
    QLayoutItem* item = grid->itemAtPosition(row + rows, column + columns);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QStringLiteral("(no label)");
}

// The caption whose buddy is `box`.
QString wordingsCaptionOf(QWidget* window, const QWidget* box)
{
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (box && l->buddy() == box)
            return l->text();
    return QStringLiteral("(no caption)");
}

// Answers the next box the program shows with `answer`, keeping the words its buttons show
// ("&" shortcuts aside).
class WordingsBoxAnswer {
public:
    explicit WordingsBoxAnswer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_poll.stop();
            for (QAbstractButton* b : box->buttons())
                m_words.insert(box->standardButton(b), QString(b->text()).remove(QLatin1Char('&')));
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else
                box->close();
        });
        m_poll.start(10);
    }

    QString word(QMessageBox::StandardButton button) const { return m_words.value(button, QStringLiteral("(none)")); }
    int count() const { return static_cast<int>(m_words.size()); }

private:
    QTimer m_poll;
    QMap<QMessageBox::StandardButton, QString> m_words;
};

// A question box and an OK box in each language show that language's words, Swedish among
// them, for which Qt has no words of its own.
TEST_F(WholeProgram, MessageBoxesSpeakTheChosenLanguage)
{
    const struct {
        int langue;
        const char* yes;
        const char* no;
    } cases[] = {{0, "Oui", "Non"}, {kWordingsSwedish, "Ja", "Nej"}, {2, "Ja", "Nein"}, {7, "Tak", "Nie"},
                 {kWordingsDanish, "Ja", "Nej"}, {10, "Ja", "Nei"}, {kWordingsEnglish, "Yes", "No"}};
    start(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        if (c.langue != 0)
            wordingsSwitchTo(c.langue);
        platform::setMessageSink(platform::desktopMessageSink());
        shell::Calculator* main = shell::Calculator::instance();
        {
            WordingsBoxAnswer answer(QMessageBox::No);
            EXPECT_FALSE(platform::askYesNo(main, QStringLiteral("?")));
            EXPECT_EQ(answer.count(), 2);
            EXPECT_EQ(answer.word(QMessageBox::Yes).toStdString(), c.yes);
            EXPECT_EQ(answer.word(QMessageBox::No).toStdString(), c.no);
        }
        {
            WordingsBoxAnswer answer(QMessageBox::Ok);
            platform::messageBox(main, QStringLiteral("!"));
            EXPECT_EQ(answer.count(), 1);
            EXPECT_EQ(answer.word(QMessageBox::Ok).toStdString(), "Ok");
        }
    }
}

// In every language the ballistic window's caption is its launcher button's word with "3D".
TEST_F(WholeProgram, BallisticCaptionIsItsLauncherButtonsWord)
{
    start(0);
    for (int langue = 0; langue <= 10; ++langue) {
        SCOPED_TRACE(langue);
        shell::Calculator* main = langue == 0 ? shell::Calculator::instance() : wordingsSwitchTo(langue);
        QPushButton* button = main->cjeux[43];
        ASSERT_NE(button, nullptr);
        const QString word = button->text().simplified();  // a caption set on two lines reads as one
        button->click();
        QPointer<shell::ToolWindow> w = shell::open_window(QStringLiteral("ballistic"));
        ASSERT_FALSE(w.isNull());
        EXPECT_EQ(w->windowTitle().toStdString(), (word + QLatin1String(" 3D")).toStdString());
        closeToolWindows();
    }
}

// The version under the main window's title and in the links window's caption is named by
// each language's own word.
TEST_F(WholeProgram, VersionReadsInEachLanguagesWord)
{
    const char* const words[] = {"Version", "Version", "Version", "Versión", "Versione", "Versão",
                                 "Versie",  "Wersja",  "Version", "Version", "Versjon"};
    start(0);
    for (int langue = 0; langue <= 10; ++langue) {
        SCOPED_TRACE(langue);
        shell::Calculator* main = langue == 0 ? shell::Calculator::instance() : wordingsSwitchTo(langue);
        const std::string expected = std::string(words[langue]) + " 1.0.0";
        main->switch_size();
        auto* version = wordingsControl<QLabel>(main->fp, "fpv");
        ASSERT_NE(version, nullptr);
        EXPECT_TRUE(version->isVisible());
        EXPECT_EQ(version->text().toStdString(), expected);
        main->switch_size();
        QPointer<shell::ToolWindow> links = shell::show_window(QStringLiteral("zliens1"));
        ASSERT_FALSE(links.isNull());
        EXPECT_NE(links->windowTitle().toStdString().find(" " + expected + " - "), std::string::npos)
            << links->windowTitle().toStdString();
        closeToolWindows();
    }
}

// Windows the French program names in English read in each other language's own words.
TEST_F(WholeProgram, EnglishCaptionsReadInEveryLanguage)
{
    const char* const windows[] = {"tictac", "wave", "csurf0"};
    start(kWordingsEnglish);
    QStringList english;
    for (const char* name : windows) {
        QPointer<shell::ToolWindow> w = shell::show_window(QString::fromLatin1(name));
        ASSERT_FALSE(w.isNull()) << name;
        english << w->windowTitle();
    }
    closeToolWindows();
    for (int langue = 2; langue <= 10; ++langue) {
        SCOPED_TRACE(langue);
        wordingsSwitchTo(langue);
        for (int i = 0; i < static_cast<int>(std::size(windows)); ++i) {
            QPointer<shell::ToolWindow> w = shell::show_window(QString::fromLatin1(windows[i]));
            ASSERT_FALSE(w.isNull()) << windows[i];
            EXPECT_NE(w->windowTitle().toStdString(), english[i].toStdString()) << windows[i];
        }
        closeToolWindows();
    }
}

// The cryptogram's button that empties the letters and restarts the clock reads in every
// translation as the gravitation games' restart button is named (the French keeps its own
// "Ràz Score").
TEST_F(WholeProgram, CryptogramRestartReadsAsTheGamesRestart)
{
    start(0);
    for (int langue = 1; langue <= 10; ++langue) {
        SCOPED_TRACE(langue);
        wordingsSwitchTo(langue);
        QPointer<shell::ToolWindow> games = shell::show_window(QStringLiteral("jeux"));
        ASSERT_FALSE(games.isNull());
        auto* restart = wordingsControl<QAbstractButton>(games, "Command2");
        ASSERT_NE(restart, nullptr);
        const QString word = restart->accessibleName();
        QPointer<shell::ToolWindow> cit = shell::show_window(QStringLiteral("cit"));
        ASSERT_FALSE(cit.isNull());
        auto* cryptogramRestart = wordingsControl<QAbstractButton>(cit, "Command1");
        ASSERT_NE(cryptogramRestart, nullptr);
        EXPECT_EQ(cryptogramRestart->text().toStdString(), word.toStdString());
        closeToolWindows();
    }
}

// Words a speaker of the language reads in the French sense, where they stand: the unit
// converter's source unit, the keypad's scientific display, the loan page, the launcher, the
// statics and eccentric windows.
TEST_F(WholeProgram, WordsReadInTheFrenchSense)
{
    const auto origin = [] {
        return wordingsBeside(wordingsControl<QComboBox>(shell::Calculator::instance(), "uc", 1), 0, -1);
    };
    const auto scientific = []() -> QString {
        calculator::KeypadPanel* keypad = calculator::keypad_panel();
        if (!keypad)
            return QStringLiteral("(no keypad)");
        for (int i = 0; i < 3 && keypad->engine().display_mode != calculator::DisplayMode::Scient; ++i)
            keypad->fsi->click();
        return keypad->fsi->text();
    };
    const auto instalmentPeriod = [] {
        return wordingsBeside(wordingsControl<QLineEdit>(shell::Calculator::instance(), "tfin", 4), 1, 0);
    };
    const auto solitaire = [] { return shell::Calculator::instance()->cjeux[6]->text().simplified(); };
    const auto caption = [](const char* window, const char* box) {
        return [window, box] {
            QWidget* w = shell::show_window(QString::fromLatin1(window));
            const QString text = w ? wordingsCaptionOf(w, wordingsControl<QLineEdit>(w, box)) : QString();
            closeToolWindows();
            return text;
        };
    };
    const struct {
        int langue;
        const char* where;
        std::function<QString()> shown;
        const char* expected;
    } cases[] = {
        {kWordingsDutch, "unit converted from", origin, "Van"},
        {kWordingsSwedish, "unit converted from", origin, "Från"},
        {kWordingsDanish, "unit converted from", origin, "Fra"},
        {kWordingsDutch, "scientific display", scientific, "Wet."},
        {kWordingsSwedish, "scientific display", scientific, "Vet."},
        {kWordingsDanish, "scientific display", scientific, "Vid."},
        {kWordingsDanish, "period of an instalment", instalmentPeriod, "(*) Periode for et afdrag"},
        {kWordingsDanish, "peg solitaire", solitaire, "Solitaire"},
        {kWordingsDutch, "thread diameter", caption("statique", "dv"), "Schroefdraaddiameter"},
        {kWordingsDanish, "friction when loosening", caption("excentr", "mu0"), "Friktionskoefficient (løsnen)"},
        {kWordingsGerman, "unit converted from", origin, "Von"},
        {kWordingsGerman, "scientific display", scientific, "Wiss."},
        {kWordingsPolish, "unit converted from", origin, "Z"},
        {kWordingsPolish, "scientific display", scientific, "Nauk."},
        {kWordingsNorwegian, "unit converted from", origin, "Fra"},
        {kWordingsNorwegian, "scientific display", scientific, "Vit."},
        {kWordingsNorwegian, "peg solitaire", solitaire, "Solitaire"},
    };
    start(0);
    int current = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.langue) + " " + c.where);
        if (c.langue != current)
            wordingsSwitchTo(c.langue);
        current = c.langue;
        EXPECT_EQ(c.shown().toStdString(), c.expected);
    }
}

// What the unit converter's lists and the scope window show, in the order they show it.
QStringList wordingsUnitsAndScope()
{
    QStringList out;
    shell::Calculator* main = shell::Calculator::instance();
    QComboBox* types = wordingsControl<QComboBox>(main, "uc", 0);
    QComboBox* from = wordingsControl<QComboBox>(main, "uc", 1);
    if (!types || !from)
        return {QStringLiteral("(no converter)")};
    for (int t = 0; t < types->count(); ++t) {
        types->setCurrentIndex(t);
        emit types->activated(t);
        for (int i = 0; i < from->count(); ++i)
            out << from->itemText(i);
    }
    QWidget* scope = shell::show_window(QStringLiteral("osc"));
    if (!scope)
        return out << QStringLiteral("(no scope)");
    for (QWidget* c : scope->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(c))
            out << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            out << b->text();
    }
    closeToolWindows();
    return out;
}

// Dutch, Swedish and Danish show no unit and no scope control in English where English and
// French differ, but for the words these languages share with English.
TEST_F(WholeProgram, UnitsAndScopeLeaveNoEnglish)
{
    const QStringList shared = {QStringLiteral("Gram"), QStringLiteral("Kelvin"), QStringLiteral("Yard"),
                                QStringLiteral("Sync")};
    start(0);
    const QStringList french = wordingsUnitsAndScope();
    wordingsSwitchTo(kWordingsEnglish);
    const QStringList english = wordingsUnitsAndScope();
    ASSERT_EQ(english.size(), french.size());
    for (int langue : {kWordingsDutch, kWordingsSwedish, kWordingsDanish}) {
        SCOPED_TRACE(langue);
        wordingsSwitchTo(langue);
        const QStringList shown = wordingsUnitsAndScope();
        ASSERT_EQ(shown.size(), english.size());
        QStringList left;
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i] == english[i] && english[i] != french[i] && !shared.contains(shown[i]))
                left << shown[i];
        EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1String(", ")).toStdString();
    }
}

}  // namespace
