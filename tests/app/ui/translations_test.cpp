// The shipped translation table against the whole program: every text the program translates
// has its row (looked for in English and in German), texts with two meanings read the row of
// their context, the editor keeps the file as it is, and each language leaves no French text
// behind.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "platform/textfile.h"
#include "platform/ui/tab_rows.h"
#include "shell/ui/prem.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/tool_window.h"
#include "shell/ui/window_registry.h"
#include "support/reference_tool.h"
#include "whole_program.h"

namespace {

using wholeprogram::closesItsWindow;
using wholeprogram::closeToolWindows;
using wholeprogram::exercise;
using wholeprogram::ModalCloser;
using wholeprogram::pickLanguageWhenShown;
using wholeprogram::WholeProgram;

// Texts the translator found no row for, each with the place it was first met.
class MissedTexts {
public:
    MissedTexts()
    {
        shell::translator().setMissListener(
            [this](const std::string& text) { m_texts.try_emplace(QString::fromStdString(text), m_where); });
    }
    ~MissedTexts() { shell::translator().setMissListener({}); }
    MissedTexts(const MissedTexts&) = delete;
    MissedTexts& operator=(const MissedTexts&) = delete;

    void at(const QString& where) { m_where = where; }
    // "text TAB place" lines.
    QStringList lines() const
    {
        QStringList out;
        for (const auto& [text, where] : m_texts)
            out << text + QLatin1Char('\t') + where;
        return out;
    }

private:
    QString m_where;
    std::map<QString, QString> m_texts;
};

// The literal texts the sources hand to the translator ("traduit(...)", "traduit(window, ...)" or
// a page's "tr8(...)"), messages of rare events included.
QStringList literalsGivenToTheTranslator(QMap<QString, QString>& fileOf)
{
    static const QRegularExpression call(QStringLiteral(
        R"re(\b(?:traduit|tr8)\(\s*(?:\w+\s*,\s*)?(?:QStringLiteral\(|QString::fromUtf8\(|QLatin1String\()?\s*"((?:[^"\\]|\\.)*)")re"));
    QStringList texts;
    QDirIterator it(QStringLiteral(TOOLBOX_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(f.readAll());
        for (auto m = call.globalMatch(source); m.hasNext();) {
            QString text = m.next().captured(1);
            text.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
            texts << text;
            fileOf.insert(text, QFileInfo(f.fileName()).fileName());
        }
    }
    return texts;
}

// Run in English and in German: a text without a row that reads as the translation of
// another row is taken as already translated, and so is missed only in a language where it
// reads differently ("Complex", the English of "Complexes", in English).
class TranslatedTexts : public WholeProgram, public ::testing::WithParamInterface<int> {};

// The main window's pages and every registered window worked control by control, and the texts
// the sources translate, leave no text without its row. The list is added to the file named by
// TOOLBOX_MISSING_TEXTS too (tools/missing_texts.sh).
TEST_P(TranslatedTexts, EveryTranslatedTextHasItsRow)
{
    MissedTexts missed;
    ModalCloser closer;
    shell::Calculator::set_colour_dialog([](QWidget*, const QColor&) { return std::optional<QColor>(); });
    missed.at(QStringLiteral("Calculator"));
    shell::Calculator* main = start(GetParam());
    main->switch_size();
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        QApplication::processEvents();
    }
    // The main window but its ways out ("OFF", the language switch), the launcher buttons
    // (their windows come below) and the rate feed's download.
    const auto frameExit = [main](const QAbstractButton* b) {
        return b == main->off || b == main->ln || b->objectName() == QLatin1String("curr3") ||
               std::find(main->cjeux.begin(), main->cjeux.end(), b) != main->cjeux.end();
    };
    exercise(main, frameExit);
    closeToolWindows();

    for (const QString& name : shell::registered_windows()) {
        SCOPED_TRACE(name.toStdString());
        missed.at(name);
        QPointer<shell::ToolWindow> w = shell::show_window(name);
        ASSERT_FALSE(w.isNull());
        QApplication::processEvents();
        // The chooser's flags would switch the language of the run.
        if (name != QLatin1String("Prem"))
            exercise(w, closesItsWindow);
        if (w)
            w->close();
        closeToolWindows();
    }

    QMap<QString, QString> fileOf;
    for (const QString& text : literalsGivenToTheTranslator(fileOf)) {
        missed.at(fileOf.value(text));
        shell::traduit(text);
    }

    const QStringList lines = missed.lines();
    if (const char* out = std::getenv("TOOLBOX_MISSING_TEXTS")) {
        QFile f(QString::fromLocal8Bit(out));
        if (f.open(QIODevice::Append))
            f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " texts without a row (text, where):\n"
                                 << lines.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(WholeProgram, TranslatedTexts, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "English" : "Deutsch"; });

// The texts a window shows that the translation passes over: its caption, the captions of its
// controls, their tooltips and list entries; texts that controls keep (data) aside. A control
// tagged "non" keeps its caption and entries, not its tooltip.
QStringList shownTexts(QWidget* window)
{
    const auto tagged = [](const QWidget* c) { return c->property("tag").toString() == QLatin1String("non"); };
    const auto data = [](const QWidget* c) { return c->property("notrad").toBool(); };
    QStringList out{window->windowTitle()};
    for (const QAction* a : window->findChildren<QAction*>())
        out << a->text();
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (data(c) || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        out << c->toolTip();
        if (tagged(c))
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            out << b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            out << l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            out << g->title();
        else if (auto* t = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i);
        else if (auto* r = qobject_cast<platform::TabRows*>(c))
            for (int i = 0; i < r->count(); ++i)
                out << r->tabText(i);
        if (auto* cb = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i)
                out << cb->itemText(i);
    }
    return out;
}

// The shipped table in one language: the French texts whose translation differs from them,
// and every translation (a word alike in both languages is no French left behind).
struct Language {
    QString name;
    QMap<QString, QString> differing;
    QSet<QString> translations;
};

Language shippedLanguage(int langue)
{
    Language out;
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/translate.txt");
    if (!lines)
        return out;
    out.name = QString::fromStdString(lines->front()).split(QLatin1Char('\t')).value(langue);
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const QStringList f = QString::fromStdString((*lines)[i]).split(QLatin1Char('\t'));
        const QString french = f.value(0).trimmed(), translated = f.value(langue).trimmed();
        out.translations.insert(translated);
        if (translated != french)
            out.differing.insert(french, translated);
    }
    return out;
}

// Each language chosen in the chooser in turn: the main window with its pages and three tool
// windows, a game among them, show no text that the table translates left in French.
TEST_F(WholeProgram, EachLanguageLeavesNoFrenchText)
{
    start(0);
    const QStringList tools = {QStringLiteral("plan"), QStringLiteral("hydro"), QStringLiteral("yam")};
    for (int langue = 1; langue <= 10; ++langue) {
        const Language table = shippedLanguage(langue);
        SCOPED_TRACE(table.name.toStdString());
        ASSERT_FALSE(table.differing.isEmpty());
        pickLanguageWhenShown(langue);
        shell::Calculator::instance()->ln->click();
        shell::Calculator* main = shell::Calculator::instance();
        ASSERT_EQ(shell::langue(), langue);
        main->switch_size();
        QStringList french;
        const auto look = [&](QWidget* w, const QString& where) {
            for (const QString& text : shownTexts(w)) {
                const QString t = text.trimmed();
                if (table.differing.contains(t) && !table.translations.contains(t))
                    french << where + QLatin1String(": ") + t;
            }
        };
        for (int top = 0; top < 4; ++top) {
            main->show_top_page(top);
            QApplication::processEvents();
            look(main, QStringLiteral("Calculator"));
        }
        for (const QString& name : tools) {
            QPointer<shell::ToolWindow> w = shell::show_window(name);
            ASSERT_FALSE(w.isNull());
            QApplication::processEvents();
            look(w, name);
            w->close();
        }
        main->switch_size();
        french.removeDuplicates();
        EXPECT_TRUE(french.isEmpty()) << french.join(QLatin1Char('\n')).toStdString();
    }
}

// Qt's own texts in each language: Qt has no Swedish (English stays), Norwegian takes the
// Nynorsk texts; after the switch back to English no translation is left installed.
TEST_F(WholeProgram, QtTextsComeInEachLanguageQtHas)
{
    const auto selectColour = [] { return QColorDialog::tr("Select Color"); };
    SKIP_IF_ABSENT(reftool::absentFile(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString() + "/qtbase_fr.qm",
                                       "qt6-translations-l10n"));
    ASSERT_TRUE(shell::load_qt_translations(2));
    QSet<QString> seen;
    for (int langue = 2; langue <= 10; ++langue) {
        SCOPED_TRACE(langue);
        const bool swedish = langue == 8;
        EXPECT_EQ(shell::load_qt_translations(langue), !swedish);
        EXPECT_EQ(selectColour() == QLatin1String("Select Color"), swedish);
        if (!swedish) {
            EXPECT_FALSE(seen.contains(selectColour())) << selectColour().toStdString();
        }
        seen.insert(selectColour());
    }
    shell::load_qt_translations(1);
    EXPECT_EQ(selectColour(), QLatin1String("Select Color"));
}

}  // namespace
