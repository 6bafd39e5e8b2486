// Start-up with the shipped data: sound files on the first start, and the main window's
// language button switching the program to English, also when the settings cannot be written;
// the chooser's title reads both times.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/prem.h"
#include "shell/ui/start_loader.h"
#include "shell/ui/start_services.h"
#include "shell/ui/startup.h"
#include "support/contrast.h"
#include "support/test_support.h"

namespace {

class LanguageSwitchTest : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::reset_startup_hooks();
        shell::install_start_services();
        for (const char* name : {"translate.txt", "prenoms.txt", "plan.txt"})
            ASSERT_TRUE(QFile::copy(QString(TOOLBOX_DATA_DIR "/") + name, file(name)));
    }
    void TearDown() override
    {
        shell::reset_startup_hooks();
        ProgramFolderTest::TearDown();
    }
    // Clicks flag `language` of the chooser as soon as it shows.
    static void pickWhenShown(int language)
    {
        QTimer::singleShot(0, [language] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<shell::Prem*>(top); p && p->isVisible())
                    p->ln1[static_cast<std::size_t>(language)]->click();
        });
    }
};

TEST_F(LanguageSwitchTest, FirstStartAsksTheLanguageAndWritesTheSounds)
{
    pickWhenShown(1);
    shell::Calculator* main = shell::Main(folder());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(shell::get_param("init", "des_trad"), "1");
    EXPECT_EQ(QDir(folder() + "sounds").entryList(QDir::Files).size(), 15);
    EXPECT_EQ(shell::vsop_table().first_term[0], 0);
    EXPECT_EQ(shell::prenoms().size(), 366u);
    EXPECT_EQ(main->windowTitle(), "Toolbox");
}

TEST_F(LanguageSwitchTest, LanguageButtonShowsTheMainWindowInEnglish)
{
    QFile params(file("param_calc.txt"));
    ASSERT_TRUE(params.open(QIODevice::WriteOnly));
    params.write("init\tfpk3\t1\r\ninit\tdes_trad\t0\r\n");
    params.close();
    shell::Calculator* main = shell::Main(folder());
    ASSERT_NE(main, nullptr);
    auto* traduction = main->findChild<QPushButton*>("Command59");
    ASSERT_NE(traduction, nullptr);
    EXPECT_EQ(traduction->text(), "Traduction");
    EXPECT_TRUE(main->windowTitle().startsWith(shell::kProgramTitle));

    auto* ln = main->findChild<QAbstractButton*>("ln");
    ASSERT_NE(ln, nullptr);
    pickWhenShown(1);
    ln->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::Calculator* english = shell::Calculator::instance();
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(shell::langue(), 1);
    EXPECT_EQ(english->windowTitle(), "Toolbox");
    english->switch_size();
    EXPECT_EQ(english->windowTitle(), "Toolbox - " + shell::kProgramVersion);
    auto* translation = english->findChild<QPushButton*>("Command59");
    ASSERT_NE(translation, nullptr);
    EXPECT_EQ(translation->text(), "Translation");
}

// The chooser's title against its background as drawn, at the first start and at a switch. At
// the switch the main window may become active only after the click's handler has opened the
// chooser (the window system's focus comes late); its skin must not recolour the chooser.
TEST_F(LanguageSwitchTest, ChooserTitleReadsBothTimes)
{
    const auto measureThenPick = [](const char* when, shell::Calculator* opener) {
        QTimer::singleShot(0, [when, opener] {
            SCOPED_TRACE(when);
            shell::Prem* chooser = qobject_cast<shell::Prem*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            if (opener) {
                QApplication::setActiveWindow(opener);
                EXPECT_TRUE(opener->isActiveWindow());
            }
            const QColor ink = chooser->Label1->palette().color(chooser->Label1->foregroundRole());
            const QColor back = chooser->Label1->grab().toImage().pixelColor(1, 1);
            EXPECT_GE(testsupport::contrast(ink, back), 4.5) << ink.name().toStdString() << " on "
                                                             << back.name().toStdString();
            chooser->ln1[0]->click();
        });
    };
    measureThenPick("first start", nullptr);
    shell::Calculator* main = shell::Main(folder());
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(shell::get_param("init", "des_trad"), "0");
    measureThenPick("switch", main);
    main->ln->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(shell::Calculator::instance(), main);
}

class UnwritableSettingsAtSwitch : public LanguageSwitchTest,
                                   public ::testing::WithParamInterface<testsupport::SaveFault> {};

// The switch writes the settings twice (before the chooser and after it): the user is told
// once, in the language of the moment, the program goes on in the new language and the old
// file stays whole.
TEST_P(UnwritableSettingsAtSwitch, IsToldOnceAndTheProgramGoesOn)
{
    const QByteArray old = "init\tfpk3\t1\r\ninit\tdes_trad\t0\r\n";
    QFile params(file("param_calc.txt"));
    ASSERT_TRUE(params.open(QIODevice::WriteOnly));
    params.write(old);
    params.close();
    shell::Calculator* main = shell::Main(folder());
    ASSERT_NE(main, nullptr);
    auto* ln = main->findChild<QAbstractButton*>("ln");
    ASSERT_NE(ln, nullptr);
    {
        testsupport::FailingSave failing(GetParam(), file("param_calc.txt"));
        pickWhenShown(1);
        ln->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_NE(shell::Calculator::instance(), nullptr);
    EXPECT_TRUE(shell::Calculator::instance()->isVisible());
    EXPECT_EQ(shell::langue(), 1);
    ASSERT_TRUE(params.open(QIODevice::ReadOnly));
    EXPECT_EQ(params.readAll(), old);
    EXPECT_FALSE(QFile::exists(file("param_calc.txt.tmp")));
    const QStringList& told = testsupport::recorded().messages;
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_EQ(told[0], QString::fromUtf8("Ce fichier n'a pas pu être écrit :\n") +
                           QDir::toNativeSeparators(file("param_calc.txt")));
}

INSTANTIATE_TEST_SUITE_P(LanguageSwitch, UnwritableSettingsAtSwitch,
                         ::testing::Values(testsupport::SaveFault::ReadOnlyFile, testsupport::SaveFault::FullDisk),
                         [](const auto& info) { return std::string(testsupport::saveFaultName(info.param)); });

}  // namespace
