// Every button that shows only a picture says what it does: a tooltip in the language shown and
// the same accessible name, on the main window's pages and in every registered window, as it
// first shows and while its controls are worked (buttons a window shows or makes later).
#include <QAbstractButton>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>

#include "platform/textfile.h"
#include "whole_program.h"

namespace {

using wholeprogram::closesItsWindow;
using wholeprogram::exercise;
using wholeprogram::ModalCloser;
using wholeprogram::WholeProgram;

// The texts of one language of the shipped table (French without the context of a text with
// two meanings, "Mars [planète]").
QSet<QString> pictureTipsLanguage(int langue)
{
    QSet<QString> out;
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/translate.txt");
    if (!lines)
        return out;
    static const QRegularExpression context(QStringLiteral(R"( \[[^\]]*\]$)"));
    for (std::size_t i = 1; i < lines->size(); ++i) {
        QString text = QString::fromStdString((*lines)[i]).split(QLatin1Char('\t')).value(langue).trimmed();
        if (langue == 0)
            text.remove(context);
        out.insert(text);
    }
    return out;
}

// The buttons without a caption that `root` shows and that fail to explain themselves, as
// "button: fault" lines. A tooltip is one of the table's texts in the language shown, unless
// the button shows data as it is (the language chooser's own names of the languages).
QStringList unexplainedPictureButtons(const QWidget* root, const QSet<QString>& language)
{
    QStringList out;
    for (const QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(root) || !b->text().trimmed().isEmpty())
            continue;
        // Qt's own buttons (a tab bar's scroll arrows, a menu bar's extension) are Qt's to name.
        if (b->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QTabBar*>(b->parentWidget()))
            continue;
        const QString who = QStringLiteral("%1 %2%3")
                                .arg(QString::fromLatin1(b->metaObject()->className()), b->objectName(),
                                     b->property("index").isValid()
                                         ? QStringLiteral("(%1)").arg(b->property("index").toInt())
                                         : QString());
        const QString tip = b->toolTip().trimmed();
        if (tip.isEmpty()) {
            out << who + QStringLiteral(": no tooltip");
            continue;
        }
        if (b->accessibleName() != b->toolTip())
            out << who + QStringLiteral(": accessible name \"%1\", tooltip \"%2\"").arg(b->accessibleName(), b->toolTip());
        if (!b->property("notrad").toBool() && !language.contains(tip))
            out << who + QStringLiteral(": tooltip \"%1\" is no text of the language shown").arg(tip);
    }
    return out;
}

class PictureTips : public WholeProgram, public ::testing::WithParamInterface<int> {};

// The main window compact, then expanded on each top page and both launcher pages.
TEST_P(PictureTips, MainWindowPages)
{
    const QSet<QString> language = pictureTipsLanguage(GetParam());
    ASSERT_GT(language.size(), 1000);
    shell::Calculator* main = start(GetParam());
    QStringList faults;
    const auto look = [&](const QString& where) {
        QApplication::processEvents();
        for (const QString& fault : unexplainedPictureButtons(main, language))
            faults << where + QStringLiteral(": ") + fault;
    };
    look(QStringLiteral("compact"));
    main->switch_size();
    for (int top = 0; top < 4; ++top) {
        main->show_top_page(top);
        look(QStringLiteral("top page %1").arg(top));
    }
    for (int launcher : {28, 31}) {
        main->choose_launcher_page(launcher);
        look(QStringLiteral("launcher page %1").arg(launcher));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Every window the launcher and the shell can open, as it first shows and after each step of
// working its controls once.
TEST_P(PictureTips, EveryRegisteredWindow)
{
    const QSet<QString> language = pictureTipsLanguage(GetParam());
    ASSERT_GT(language.size(), 1000);
    ModalCloser closer;
    shell::Calculator::set_colour_dialog([](QWidget*, const QColor&) { return std::optional<QColor>(); });
    start(GetParam());
    wholeprogram::forEachRegisteredWindow([&language](const QString& name, QPointer<shell::ToolWindow>& w) {
        QStringList faults = unexplainedPictureButtons(w, language);
        // The chooser's flags would switch the language of the run.
        if (name != QLatin1String("Prem"))
            exercise(w, closesItsWindow, [&] {
                if (w && w->isVisible())
                    faults << unexplainedPictureButtons(w, language);
            });
        faults.removeDuplicates();
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(FrenchAndGerman, PictureTips, ::testing::Values(0, 2),
                         [](const auto& info) { return info.param == 0 ? "French" : "German"; });

}  // namespace
