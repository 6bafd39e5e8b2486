// The start-up writers of the sounds, the pattern library and the flag pictures: a write that
// fails is told once, naming what failed, and the next start completes what is missing.
#include <functional>

#include <QDir>
#include <QFile>

#include "automata/pattern_library.h"
#include "automata/ui/pattern_files.h"
#include "geography/flag_writer.h"
#include "geography/ui/flag_files.h"
#include "shell/ui/sound_files.h"
#include "support/test_support.h"

namespace {

using StartWritersTest = testsupport::ProgramFolderTest;

struct Writer {
    const char* folder;
    std::function<void()> build;
    int files;
};

const Writer kWriters[] = {
    {"sounds", shell::build_sound_files, 15},
    {"jdlv", automata::build_pattern_files, static_cast<int>(automata::kPatternFileCount)},
    {"flags", geography::build_flag_files, static_cast<int>(geography::kFlagFileCount)},
};

// A file where the writer's folder should be: nothing can be written, and it is told once.
TEST_F(StartWritersTest, AFolderThatCannotBeMadeIsToldOnce)
{
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.folder);
        testsupport::recorded().messages.clear();
        QFile blocker(file(w.folder));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        w.build();
        w.build();  // a second run in the same session says nothing more
        ASSERT_EQ(testsupport::recorded().messages.size(), 1);
        EXPECT_TRUE(testsupport::recorded().messages[0].endsWith(QDir::toNativeSeparators(file(w.folder))))
            << testsupport::recorded().messages[0].toStdString();

        // Once the way is clear, the writer makes every file and says nothing.
        ASSERT_TRUE(QFile::remove(file(w.folder)));
        testsupport::recorded().messages.clear();
        w.build();
        EXPECT_TRUE(testsupport::recorded().messages.isEmpty());
        EXPECT_EQ(QDir(file(w.folder)).entryList(QDir::Files).size(), w.files);
    }
}

// A folder in place of one pattern or flag file: the others are written and that one is told.
TEST_F(StartWritersTest, AFileThatCannotBeWrittenIsToldAndTheOthersWritten)
{
    const struct {
        const char* folder;
        const char* name;
        std::function<void()> build;
        int files;
    } cases[] = {
        {"jdlv", "Acorn.mcl", automata::build_pattern_files, static_cast<int>(automata::kPatternFileCount)},
        {"flags", "kenya.gif", geography::build_flag_files, static_cast<int>(geography::kFlagFileCount)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        testsupport::recorded().messages.clear();
        const QString blocked = file(QString(c.folder) + "/" + c.name);
        ASSERT_TRUE(QDir().mkpath(blocked));
        c.build();
        ASSERT_EQ(testsupport::recorded().messages.size(), 1);
        EXPECT_TRUE(testsupport::recorded().messages[0].endsWith(QDir::toNativeSeparators(blocked)));
        EXPECT_EQ(QDir(file(c.folder)).entryList(QDir::Files).size(), c.files - 1);
    }
}

}  // namespace
