// Start-up: builders in order, the language chooser on the first run only, the first-run flag;
// a settings file that cannot be written at "OFF" or at close.
#include <stdexcept>
#include <tuple>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "shell/ui/app_state.h"
#include "shell/ui/calculator.h"
#include "shell/ui/startup.h"
#include "support/test_support.h"

namespace {

// Hooks are reset before and after each test, so builders, choosers and load hooks added by one
// test never run in another. The chooser is replaced by a counter, so no dialog opens.
class Startup : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        shell::reset_startup_hooks();
        shell::set_language_chooser([this](QWidget*) { ++chooserCalls; });
    }
    void TearDown() override
    {
        shell::reset_startup_hooks();
        ProgramFolderTest::TearDown();
    }
    // Writes the settings as raw bytes, tab separators and CR LF line ends included. The file is
    // closed when f leaves scope.
    void writeSettings(const QByteArray& content)
    {
        QFile f(file("param_calc.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString settingsText() const
    {
        QFile f(file("param_calc.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    int chooserCalls = 0;
};

// With no settings file, Main creates an empty one, asks for the language exactly once, and shows
// the window with the French title. Pressing OFF then saves the first-run flag fpk3 as a
// tab-separated line ending in CR LF.
TEST_F(Startup, FirstRunAsksForTheLanguageAndOffWritesTheFlag)
{
    ASSERT_FALSE(QFile::exists(file("param_calc.txt")));
    shell::Calculator* main = shell::Main(folder());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_TRUE(QFile::exists(file("param_calc.txt"))) << "created empty when missing";
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QString::fromUtf8("Boîte à outils"));
    QTest::mouseClick(main->off, Qt::LeftButton);
    EXPECT_TRUE(settingsText().contains("init\tfpk3\t1\r\n")) << settingsText().toStdString();
}

TEST_F(Startup, LaterRunsDoNotAskWhateverTheLanguage)
{
    // Once fpk3 is 1 the chooser is never shown, also when des_trad selects another language.
    // params() is cleared each round so that the second file is read afresh.
    const QByteArray files[] = {"init\tfpk3\t1\r\n", "init\tfpk3\t1\r\ninit\tdes_trad\t4\r\n"};
    for (const QByteArray& content : files) {
        SCOPED_TRACE(content.toStdString());
        chooserCalls = 0;
        shell::params().clear();
        writeSettings(content);
        delete shell::Main(folder());
        EXPECT_EQ(chooserCalls, 0);
    }
}

// Builders added in any order run as Flags, Patterns, Sounds, Quotations. The exception thrown by
// Patterns ends only that builder: the builders after it, then the chooser, then the load hooks
// still run.
TEST_F(Startup, BuildersRunInOrderAndAFailureEndsOnlyItself)
{
    QStringList ran;
    // Added out of order, as the subsystems register them.
    shell::add_start_builder(shell::StartBuilder::Sounds, [&] { ran << "sounds"; });
    shell::add_start_builder(shell::StartBuilder::Quotations, [&] { ran << "quotations"; });
    shell::add_start_builder(shell::StartBuilder::Flags, [&] { ran << "flags"; });
    shell::add_start_builder(shell::StartBuilder::Patterns, [&] {
        ran << "patterns";
        throw std::runtime_error("disk full");
    });
    shell::set_language_chooser([&](QWidget*) { ran << "chooser"; });
    shell::add_load_hook([&] { ran << "load"; });
    delete shell::Main(folder());
    EXPECT_EQ(ran, QStringList({"flags", "patterns", "sounds", "quotations", "chooser", "load"}));
}

// The counting chooser makes no choice. The flag fpk3 is still 1 in the settings right after
// start, without OFF being pressed, and the language stays 0.
TEST_F(Startup, ChooserClosedWithoutAChoiceStillSetsTheFlag)
{
    delete shell::Main(folder());
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(shell::get_param("init", "fpk3"), "1");
    EXPECT_EQ(shell::langue(), 0);
}

enum class StartupExit { Off, Close };

// Run for each pair of a save fault and a way to leave, so four cases in all.
class UnwritableSettings : public Startup,
                           public ::testing::WithParamInterface<std::tuple<testsupport::SaveFault, StartupExit>> {};

// The run's settings cannot be written: the user is told once, before the program ends, which
// file it is, and the old file stays whole.
TEST_P(UnwritableSettings, AreToldOnceAndTheOldFileStays)
{
    const auto [fault, how] = GetParam();
    const QByteArray old = "init\tfpk3\t1\r\nmine\tkept\tyes\r\n";
    writeSettings(old);
    shell::Calculator* main = shell::Main(folder());
    ASSERT_NE(main, nullptr);
    // A new value makes the save carry different content, so an old file that stays whole shows
    // that the failed save did not replace it.
    shell::set_param("jeu", "best", 42);  // what a game of this run keeps
    {
        // The fault lasts only for this block, so only the save made on leaving meets it.
        testsupport::FailingSave failing(fault, file("param_calc.txt"));
        if (how == StartupExit::Off)
            QTest::mouseClick(main->off, Qt::LeftButton);
        else
            main->close();
    }
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(settingsText().toUtf8(), old);
    // A failed save must leave no param_calc.txt.tmp beside the settings file.
    EXPECT_FALSE(QFile::exists(file("param_calc.txt.tmp")));
    const QStringList& told = testsupport::recorded().messages;
    // Exactly one message: the translated text, a newline, then the path with native separators.
    ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
    EXPECT_EQ(told[0], shell::traduit("Ce fichier n'a pas pu être écrit :") + "\n" +
                           QDir::toNativeSeparators(file("param_calc.txt")));
}

INSTANTIATE_TEST_SUITE_P(Startup, UnwritableSettings,
                         ::testing::Combine(::testing::Values(testsupport::SaveFault::ReadOnlyFile,
                                                              testsupport::SaveFault::FullDisk),
                                            ::testing::Values(StartupExit::Off, StartupExit::Close)),
                         [](const auto& info) {
                             // Each case is named after its fault, followed by AtOff or AtClose
                             // depending on how the window is left.
                             return std::string(testsupport::saveFaultName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) == StartupExit::Off ? "AtOff" : "AtClose");
                         });

}  // namespace
