// The start-up data loader over fixture files in a fresh program folder.
#include "shell/ui/start_loader.h"

#include <QFile>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/textfile.h"
#include "shell/ui/app_state.h"
#include "support/test_support.h"

namespace {

class StartLoaderTest : public testsupport::ProgramFolderTest {
protected:
    // Writes the lines as a text file in the program folder. A failed write records a failure, but
    // it leaves only this helper, not the test.
    void write(const QString& name, const std::vector<std::string>& lines)
    {
        ASSERT_TRUE(platform::writeTextLines(file(name).toStdString(), lines));
    }
};

TEST_F(StartLoaderTest, FillsTablesFromTheProgramFolder)
{
    // The key is the first five characters. "01/01Almaque" splits after "01/01", and "1er éMarie"
    // splits after "1er é", so the key is counted in characters, not bytes. The leading space of "
    // Basile" stays with the names.
    write("prenoms.txt", {"01/01Almaque", "02/01 Basile", "1er éMarie"});
    write("plan.txt", {"EAl0     1.75347045673     0.00000000000     0.00000000000",
                       "MAb1     0.1234567891", "JUr2"});
    shell::load_start_data();

    ASSERT_EQ(shell::prenoms().size(), 3u);
    EXPECT_EQ(shell::prenoms()[1].key, "02/01");
    EXPECT_EQ(shell::prenoms()[1].names, " Basile");
    EXPECT_EQ(shell::prenoms()[2].key, "1er é");
    EXPECT_EQ(shell::prenoms()[2].names, "Marie");

    const shell::VsopTable& t = shell::vsop_table();
    ASSERT_EQ(t.terms.size(), 3u);
    // For each of eight slots, first_term holds the index of the first term in that slot, or -1
    // where none is. Here terms 0, 1 and 2 land in slots 0, 3 and 4.
    const std::array<int, 8> first{0, -1, -1, 1, 2, -1, -1, -1};
    EXPECT_EQ(t.first_term, first);
    // Compared exactly, so the text must parse to the same double as the literal.
    EXPECT_EQ(t.terms[1].a, 0.1234567891);
    EXPECT_EQ(t.terms[1].variable, 'b');
    EXPECT_EQ(t.terms[2].power, 2);

    // The test writes no file for these two tables.
    EXPECT_EQ(shell::departements()[75].name, "Paris");
    EXPECT_STREQ(shell::noms_unicode()[164].codePoint, "20AC");
}

// A second load, after the files are removed, must clear what the first load filled rather than
// keep it. Every first_term slot goes back to -1.
TEST_F(StartLoaderTest, MissingFilesLeaveEmptyTables)
{
    write("prenoms.txt", {"01/01Almaque"});
    write("plan.txt", {"EAl0     1"});
    shell::load_start_data();
    ASSERT_EQ(shell::prenoms().size(), 1u);
    ASSERT_EQ(shell::vsop_table().terms.size(), 1u);
    QFile::remove(file("prenoms.txt"));
    QFile::remove(file("plan.txt"));
    shell::load_start_data();
    EXPECT_TRUE(shell::prenoms().empty());
    EXPECT_TRUE(shell::vsop_table().terms.empty());
    for (int f : shell::vsop_table().first_term)
        EXPECT_EQ(f, -1);
}

// Two loads must leave two entries, not four: the list pr1 under the window Calculator is emptied
// before it is filled. Its items show the names without the five-character key.
TEST_F(StartLoaderTest, NameListIsRebuiltNotDoubled)
{
    write("prenoms.txt", {"01/01Almaque", "02/01Basile"});
    QWidget main;
    main.setObjectName("Calculator");
    auto* pr1 = new QListWidget(&main);
    pr1->setObjectName("pr1");
    shell::load_start_data();
    shell::load_start_data();  // a language switch loads again
    ASSERT_EQ(pr1->count(), 2);
    EXPECT_EQ(pr1->item(1)->text(), "Basile");
}

// des_trad picks the column of translate.txt. With 1 the title is the English "Toolbox", and with
// 0 it goes back to kProgramTitle.
TEST_F(StartLoaderTest, LanguageAndTitleFromTheSettings)
{
    write("translate.txt", {"Français\tEnglish", "Boîte à outils\tToolbox"});
    shell::set_param("init", "des_trad", 1);
    shell::load_start_data();
    EXPECT_EQ(shell::langue(), 1);
    EXPECT_EQ(shell::program_title(), "Toolbox");

    shell::set_param("init", "des_trad", 0);
    shell::load_start_data();
    EXPECT_EQ(shell::langue(), 0);
    EXPECT_EQ(shell::program_title(), shell::kProgramTitle);
}

}  // namespace
