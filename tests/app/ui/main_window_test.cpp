// The real main window as a user meets it: language switch under the application's own
// loop, focus after the value keys, Tab, Qt's own texts, chart numbers, the files it must not
// overwrite, and settings it cannot write.
#include <sys/stat.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtCharts/QChartView>

#include "calculator/ui/bio.h"
#include "calculator/ui/function_pages.h"
#include "calculator/ui/keypad_panel.h"
#include "platform/ui/chart.h"
#include "shell/ui/prem.h"
#include "shell/ui/window_registry.h"
#include "support/reference_tool.h"
#include "whole_program.h"

namespace {

using wholeprogram::pickLanguageWhenShown;
using wholeprogram::WholeProgram;

class LanguageSwitch : public WholeProgram, public ::testing::WithParamInterface<bool> {};

// With and without a tool window open beside the main window.
TEST_P(LanguageSwitch, ProgramGoesOnInTheChosenLanguage)
{
    const bool withTool = GetParam();
    shell::Calculator* first = start(0);
    QPointer<shell::ToolWindow> tool = withTool ? shell::show_window(QStringLiteral("bio")) : nullptr;
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // The user's clicks, then a stop that only a program still running reaches.
    QTimer::singleShot(0, first, [first] {
        pickLanguageWhenShown(1);
        first->ln->click();
        QTimer::singleShot(50, [] { QCoreApplication::exit(42); });
    });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
    ASSERT_EQ(QApplication::exec(), 42) << "the program ended";

    shell::Calculator* english = shell::Calculator::instance();
    ASSERT_NE(english, nullptr);
    EXPECT_NE(english, first);
    EXPECT_TRUE(english->isVisible());
    EXPECT_EQ(shell::langue(), 1);
    EXPECT_TRUE(readFile("param_calc.txt").contains("init\tdes_trad\t1\r\n"));
    EXPECT_EQ(english->findChild<QPushButton*>("Command59")->text(), "Translation");
    if (withTool) {
        ASSERT_FALSE(tool.isNull());
        EXPECT_TRUE(tool->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, LanguageSwitch, ::testing::Bool());

TEST_F(WholeProgram, ChooserCarriesTheProgramTitle)
{
    shell::Prem chooser;
    EXPECT_EQ(chooser.windowTitle(), shell::kProgramTitle);
}

// Message boxes carry the program's title in the chosen language, as its windows do.
TEST_F(WholeProgram, MessageBoxesCarryTheTranslatedTitle)
{
    start(1);
    EXPECT_EQ(platform::messageTitle(), QStringLiteral("Toolbox"));
    EXPECT_EQ(platform::messageTitle(), shell::program_title());
}

// Every key that completes the entry ends as "=" does: the readout focused, its text
// selected, so that typing replaces it.
TEST_F(WholeProgram, ValueKeysLeaveTheReadoutReadyForTyping)
{
    shell::Calculator* main = start();
    calculator::KeypadPanel* k = calculator::keypad_panel();
    ASSERT_NE(k, nullptr);
    calculator::FunctionPages* f = calculator::function_pages();
    ASSERT_NE(f, nullptr);
    // Keys of the keypad and of the tool pages (shown in the expanded window).
    const std::pair<const char*, QPushButton*> keys[] = {
        {"pi", k->pi_b},          {"e", k->Command26},     {"+/-", k->Command27},  {"STO", k->sto},
        {"RCL", k->rcl0},         {"S+", k->Command22},    {"S-", k->Command21},   {"Alea", k->Command30},
        {"Gamma", f->Command47},  {"Prem >", f->Command42}, {"disc", f->Command37},
    };
    main->switch_size();
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(name);
        ASSERT_NE(key, nullptr);
        for (int top = 0; top < 4; ++top)
            if (main->page(top)->isAncestorOf(key))
                main->show_top_page(top);
        ASSERT_TRUE(key->isVisible());
        QTest::mouseClick(k->Number[3], Qt::LeftButton);
        QTest::mouseClick(key, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), k->readout);
        EXPECT_FALSE(k->readout->text().isEmpty());
        EXPECT_EQ(k->readout->selectedText(), k->readout->text());
        QTest::keyClicks(QApplication::focusWidget(), "8");
        EXPECT_EQ(k->readout->text(), "8");
    }
}

TEST_F(WholeProgram, TabLeavesTheTapeForTheKeyBesideIt)
{
    start();
    calculator::KeypadPanel* k = calculator::keypad_panel();
    ASSERT_NE(k, nullptr);
    k->rd1->setPlainText("12");
    k->rd1->setFocus();
    QTest::keyClick(k->rd1, Qt::Key_Tab);
    EXPECT_EQ(k->rd1->toPlainText(), "12");
    EXPECT_EQ(QApplication::focusWidget(), k->Command13);  // same row, to its right
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), k->rd1);
}

// Qt's dialogs and context menus speak the program's language, also after a switch.
TEST_F(WholeProgram, QtTextsFollowTheProgramLanguage)
{
    const auto selectColour = [] { return QColorDialog::tr("Select Color"); };
    SKIP_IF_ABSENT(reftool::absentFile(QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString() + "/qtbase_fr.qm",
                                       "qt6-translations-l10n"));
    shell::Calculator* main = start(0);
    ASSERT_NE(selectColour(), "Select Color") << "Qt's French translation did not load";
    const QString french = selectColour();
    EXPECT_NE(QLineEdit::tr("&Undo"), "&Undo");

    pickLanguageWhenShown(1);
    main->ln->click();
    EXPECT_EQ(selectColour(), "Select Color");

    pickLanguageWhenShown(2);
    shell::Calculator::instance()->ln->click();
    EXPECT_NE(selectColour(), "Select Color");
    EXPECT_NE(selectColour(), french);
}

// In the usual font and in a larger one, where "Vector Drawing" no longer fits on one line,
// every caption of the games and professional launcher pages fits its button: on two lines
// where there is room for them, else in a smaller font.
TEST_F(WholeProgram, LauncherCaptionsFitTheirButtons)
{
    const QFont old = QApplication::font();
    for (const double scale : {1.0, 1.3}) {
        SCOPED_TRACE(scale);
        QFont font = old;
        font.setPointSizeF(old.pointSizeF() * scale);
        QApplication::setFont(font);
        shell::Calculator* main = start(1);
        QStringList cut;
        for (const QPushButton* b : main->findChildren<QPushButton*>(QStringLiteral("cjeux"))) {
            if (b->height() < 30)
                continue;  // the education page's smaller buttons
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            const QStringList lines = b->text().split(QLatin1Char('\n'));
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
            if (widest > room.width() || static_cast<int>(lines.size()) * b->fontMetrics().lineSpacing() > room.height() + 2)
                cut << b->text();
        }
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(" | ")).toStdString();
        delete main;
    }
    QApplication::setFont(old);
}

// The biorhythm chart under a French locale: axis numbers with a decimal comma.
TEST_F(WholeProgram, ChartAxisNumbersUseTheLocaleSeparator)
{
    testsupport::ScopedLocale french{QLocale(QLocale::French, QLocale::France)};
    start();
    auto* window = qobject_cast<calculator::bio*>(shell::show_window(QStringLiteral("bio")));
    ASSERT_NE(window, nullptr);
    window->x1->setText("Ada");
    window->x2->setText("10/12/1990");
    window->draw();
    window->ch1->refresh();
    QTest::qWait(50);
    QStringList numbers;
    for (QGraphicsItem* item : window->ch1->view()->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            if (text->isVisible())
                numbers << text->toPlainText();
    const QRegularExpression comma(QStringLiteral("^-?\\d+,\\d+$"));
    const QRegularExpression point(QStringLiteral("^-?\\d+\\.\\d+$"));
    EXPECT_FALSE(numbers.filter(comma).isEmpty()) << numbers.join(' ').toStdString();
    EXPECT_TRUE(numbers.filter(point).isEmpty()) << numbers.join(' ').toStdString();
}

// A settings file that exists but cannot be read survives the program, which says so once.
TEST_F(WholeProgram, UnreadableSettingsFileIsNeverReplaced)
{
    const QByteArray rows = "init\tfpk3\t1\r\ninit\tdes_trad\t0\r\nmine\tkept\tyes\r\n";
    writeFile("param_calc.txt", rows);
    chmod(QFile::encodeName(file("param_calc.txt")).constData(), 0);
    {
        // Every path that writes the settings: a language switch, then "OFF".
        testsupport::AsOrdinaryUser user(folder());
        pickLanguageWhenShown(0);  // without its settings the program asks for the language
        shell::Calculator* main = startAsIs();
        pickLanguageWhenShown(1);
        main->ln->click();
        shell::Calculator::instance()->off->click();
    }
    chmod(QFile::encodeName(file("param_calc.txt")).constData(), 0644);
    EXPECT_EQ(readFile("param_calc.txt"), rows);
    const QStringList told = testsupport::recorded().messages.filter("param_calc.txt");
    EXPECT_EQ(told.size(), 1) << testsupport::recorded().messages.join('|').toStdString();
}

class UnwritableSettingsRun : public WholeProgram, public ::testing::WithParamInterface<testsupport::SaveFault> {};

// Settings that cannot be written (read-only file, full disk) at a language switch and then at
// "OFF": the run says so once, and the old file stays whole.
TEST_P(UnwritableSettingsRun, IsToldOnceForTheWholeRun)
{
    const QByteArray rows = "init\tfpk3\t1\r\ninit\tdes_trad\t0\r\nmine\tkept\tyes\r\n";
    writeFile("param_calc.txt", rows);
    shell::Calculator* main = startAsIs();
    {
        testsupport::FailingSave failing(GetParam(), file("param_calc.txt"));
        pickLanguageWhenShown(1);
        main->ln->click();
        ASSERT_NE(shell::Calculator::instance(), main);
        shell::Calculator::instance()->off->click();
    }
    EXPECT_EQ(readFile("param_calc.txt"), rows);
    const QStringList told = testsupport::recorded().messages.filter("param_calc.txt");
    EXPECT_EQ(told.size(), 1) << testsupport::recorded().messages.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(WholeProgram, UnwritableSettingsRun,
                         ::testing::Values(testsupport::SaveFault::ReadOnlyFile, testsupport::SaveFault::FullDisk),
                         [](const auto& info) { return std::string(testsupport::saveFaultName(info.param)); });

TEST_F(WholeProgram, UnreadablePersonsFileIsNeverReplaced)
{
    const QByteArray persons = "Ada\r\n10/12/1990\r\n08:00\r\n";
    writeFile("bio.txt", persons);
    chmod(QFile::encodeName(file("bio.txt")).constData(), 0);
    {
        testsupport::AsOrdinaryUser user(folder());
        start();
        auto* window = qobject_cast<calculator::bio*>(shell::show_window(QStringLiteral("bio")));
        ASSERT_NE(window, nullptr);
        window->x1->setText("Bob");
        window->Command5->click();  // one person added in memory
        EXPECT_EQ(window->ex[0]->count(), 1);
        window->close();
        shell::show_window(QStringLiteral("bio"))->close();  // a second opening says nothing
    }
    chmod(QFile::encodeName(file("bio.txt")).constData(), 0644);
    EXPECT_EQ(readFile("bio.txt"), persons);
    EXPECT_EQ(testsupport::recorded().messages.filter("bio.txt").size(), 1);
}

// Files the user made read-only stay as they are, and read-only.
TEST_F(WholeProgram, ReadOnlyFilesAreNotOverwritten)
{
    const QByteArray settings = "init\tfpk3\t1\r\ninit\tdes_trad\t0\r\n";
    writeFile("param_calc.txt", settings);
    writeFile("bio.txt", "Ada\r\n10/12/1990\r\n08:00\r\n");
    writeFile("ribon.txt", "old tape\r\n");
    for (const char* name : {"param_calc.txt", "bio.txt", "ribon.txt"})
        chmod(QFile::encodeName(file(name)).constData(), 0444);

    shell::Calculator* main = startAsIs();
    auto* window = qobject_cast<calculator::bio*>(shell::show_window(QStringLiteral("bio")));
    ASSERT_NE(window, nullptr);
    window->x1->setText("Bob");
    window->Command5->click();
    calculator::KeypadPanel* k = calculator::keypad_panel();
    k->rd1->setPlainText("\n1+1");
    while (k->Command13->text() != "S")
        k->voir_s->click();
    k->Command13->click();  // save the tape
    EXPECT_EQ(testsupport::recorded().messages.filter("ribon.txt").size(), 1);
    main->close();

    EXPECT_EQ(readFile("param_calc.txt"), settings);
    EXPECT_EQ(readFile("bio.txt"), "Ada\r\n10/12/1990\r\n08:00\r\n");
    EXPECT_EQ(readFile("ribon.txt"), "old tape\r\n");
    for (const char* name : {"param_calc.txt", "bio.txt", "ribon.txt"}) {
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(file(name)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0444u) << name;
        chmod(QFile::encodeName(file(name)).constData(), 0644);
    }
}

}  // namespace
