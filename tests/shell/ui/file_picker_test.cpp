// The file picker: opens in "jdlv", lists its files, a click sets selected_file.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "shell/ui/app_state.h"
#include "shell/ui/file_picker.h"
#include "support/test_support.h"

namespace {

// SetUp creates jdlv with two .mcl files and a subfolder holding a third, plus a separate autre
// folder with one text file; all the files are empty.
class FilePicker : public testsupport::ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        ASSERT_TRUE(QDir(folder()).mkpath("jdlv/Sous dossier"));
        ASSERT_TRUE(QDir(folder()).mkpath("autre"));
        for (const char* name : {"jdlv/Rake.mcl", "jdlv/acorn.mcl", "jdlv/Sous dossier/inner.mcl", "autre/x.txt"}) {
            QFile f(file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    // Returns the texts of the list's rows in display order.
    static QStringList items(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Clicks the centre of the row's rectangle in the viewport, so the picker's own click handling
    // runs rather than a direct selection change.
    static void clickItem(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

// Opening the picker clears selected_file, and the file list sorts without regard to case, so
// "acorn" comes before "Rake". Clicking a file fills the disabled fc box and sets selected_file to
// the file's full path in jdlv.
TEST_F(FilePicker, OpensInJdlvAndAClickSetsTheSelectedFile)
{
    shell::set_selected_file("/old/pick.mcl");
    const QString cwd = QDir::currentPath();
    shell::file picker;
    picker.show();
    EXPECT_EQ(picker.objectName(), "file");
    EXPECT_EQ(picker.windowTitle(), "Fichiers");
    EXPECT_TRUE(shell::selected_file().isEmpty()) << "cleared when the picker opens";
    EXPECT_EQ(picker.folder(), QDir::cleanPath(folder() + "jdlv"));
    EXPECT_EQ(items(picker.File1), QStringList({"acorn.mcl", "Rake.mcl"}));
    EXPECT_TRUE(items(picker.Dir1).last().trimmed() == "Sous dossier");

    clickItem(picker.File1, 1);
    EXPECT_EQ(picker.fc->text(), "Rake.mcl");
    EXPECT_FALSE(picker.fc->isEnabled());
    EXPECT_EQ(shell::selected_file(), QDir::cleanPath(folder() + "jdlv") + "/Rake.mcl");
    EXPECT_EQ(QDir::currentPath(), cwd) << "the current folder never changes";
}

// go_to returns false for a missing path or a file and leaves the lists as they were. Hiding and
// showing the picker again returns it to jdlv.
TEST_F(FilePicker, EveryShowingGoesBackToJdlv)
{
    shell::file picker;
    picker.show();
    ASSERT_TRUE(picker.go_to(folder() + "autre"));
    EXPECT_EQ(items(picker.File1), QStringList({"x.txt"}));
    // A folder that does not exist leaves the lists where they were.
    EXPECT_FALSE(picker.go_to(folder() + "nowhere"));
    EXPECT_FALSE(picker.go_to(folder() + "autre/x.txt"));
    EXPECT_EQ(items(picker.File1), QStringList({"x.txt"}));
    picker.hide();
    picker.show();
    EXPECT_EQ(items(picker.File1), QStringList({"acorn.mcl", "Rake.mcl"}));
}

// Activating a folder item lists that folder's files. The item is found by how its text ends,
// since folder entries may carry spacing before the name, as the trimmed() check above allows.
TEST_F(FilePicker, FolderListOpensSubFoldersAndDrivesAreMountPoints)
{
    shell::file picker;
    picker.show();
    const QList<QListWidgetItem*> found = picker.Dir1->findItems("Sous dossier", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    emit picker.Dir1->itemActivated(found.first());
    EXPECT_EQ(items(picker.File1), QStringList({"inner.mcl"}));
    // The first entry of the folder list is the root, the drive list names a mount point
    // that holds the folder.
    EXPECT_EQ(picker.Dir1->item(0)->text(), "/");
    const QString drive = picker.Drive1->currentText();
    EXPECT_TRUE(picker.folder().startsWith(drive)) << drive.toStdString();
}

// The timer fires once the event loop runs inside pick_file and closes the visible picker.
// pick_file then returns an empty path, and selected_file stays cleared.
TEST_F(FilePicker, ClosedWithoutAClickGivesNothing)
{
    shell::set_selected_file("/old/pick.mcl");
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "file" && w->isVisible())
                w->close();
    });
    EXPECT_TRUE(shell::pick_file().isEmpty());
    EXPECT_TRUE(shell::selected_file().isEmpty());
}

}  // namespace
