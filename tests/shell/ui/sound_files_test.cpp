// The sound files written at the first start, and playback through the sound output.
#include "shell/ui/sound_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "shell/ui/app_state.h"
#include "support/reference_tool.h"
#include "support/test_support.h"

namespace {

// One row of the sound table: the file name under sounds/, the sample rate soxi must report for
// it, and the exact size in bytes the build must write.
struct Expected {
    const char* name;
    int rate;
    qint64 bytes;
};

// The sound table: names, sample rates, file lengths.
constexpr Expected kTable[] = {
    {"BEEP1.WAV", 11025, 10432}, {"BGDIE.WAV", 11025, 3992}, {"BGRASS.WAV", 11025, 1058},
    {"BOING.WAV", 11025, 7832}, {"BUMP.WAV", 22050, 3308}, {"HITFLOOR.WAV", 11025, 3970},
    {"LAZER.WAV", 8403, 734}, {"MOVE.WAV", 11025, 1130}, {"OUCH.WAV", 11025, 2644},
    {"SHOOT.WAV", 11025, 3294}, {"TAC.WAV", 11025, 1570}, {"TON.WAV", 11025, 4538},
    {"WHOP.WAV", 11025, 2254}, {"WILDEEP.WAV", 22050, 1562}, {"WIND.WAV", 11025, 13886},
};

using SoundFilesTest = testsupport::ProgramFolderTest;

TEST_F(SoundFilesTest, FirstStartWritesFifteenFilesThatSoxiReads)
{
    shell::build_sound_files();
    const QDir sounds(folder() + "sounds");
    ASSERT_TRUE(sounds.exists());
    // Exactly fifteen files, one for each row of kTable, so an extra file or a missing one fails
    // here before the sizes are compared.
    EXPECT_EQ(sounds.entryList(QDir::Files).size(), 15);
    for (const Expected& e : kTable)
        EXPECT_EQ(QFileInfo(sounds.filePath(e.name)).size(), e.bytes) << e.name;

    // The header checks need soxi from sox. Without it the test is skipped at this point, after
    // the sizes have already been checked.
    SKIP_IF_ABSENT(reftool::absentProgram("soxi", "sox"));
    for (const Expected& e : kTable) {
        SCOPED_TRACE(e.name);
        const std::string path = sounds.filePath(e.name).toStdString();
        // soxi -r prints the sample rate and soxi -b the bits per sample. The path is put in
        // single quotes for the shell, and a run that gives no value ends the test through ASSERT.
        const auto rate = reftool::run("soxi -r '" + path + "'");
        ASSERT_TRUE(rate);
        EXPECT_EQ(std::stoi(*rate), e.rate);
        const auto bits = reftool::run("soxi -b '" + path + "'");
        ASSERT_TRUE(bits);
        // Every sound must be 8-bit, whatever its rate.
        EXPECT_EQ(std::stoi(*bits), 8);
    }
}

// After the first build, one file is deleted and another is cut to one byte. A second build must
// leave both as they are: it neither writes the missing file again nor rewrites the damaged one.
TEST_F(SoundFilesTest, SecondStartWritesNothing)
{
    shell::build_sound_files();
    ASSERT_TRUE(QFile::remove(file("sounds/TAC.WAV")));
    QFile f(file("sounds/TON.WAV"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("x");
    f.close();
    shell::build_sound_files();
    EXPECT_FALSE(QFileInfo::exists(file("sounds/TAC.WAV")));
    EXPECT_EQ(QFileInfo(file("sounds/TON.WAV")).size(), 1);
}

// With sound off, no name reaches the player: not an existing name, one in other case, a missing
// one, an empty one, or one that points outside sounds/.
TEST_F(SoundFilesTest, SoundOffNeverTouchesThePlayer)
{
    shell::build_sound_files();
    shell::set_son_actif(false);
    for (const char* name : {"TAC.WAV", "tac.wav", "MISSING.WAV", "", "../param_calc.txt"})
        shell::play_sound(name);
    EXPECT_TRUE(testsupport::recorded().played.isEmpty());
}

TEST_F(SoundFilesTest, NamesMatchWithoutRegardToCase)
{
    shell::build_sound_files();
    shell::set_son_actif(true);
    const struct {
        const char* asked;
        const char* played;  // file under sounds/, empty: nothing played
    } cases[] = {
        {"tac.wav", "TAC.WAV"}, {"move.WAV", "MOVE.WAV"}, {"BOING.WAV", "BOING.WAV"},
        {"NOPE.WAV", ""}, {"../sounds/TAC.WAV", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // The recording is cleared for each case, so a case sees only its own play.
        testsupport::recorded().played.clear();
        shell::play_sound(c.asked);
        // An empty expected name means the request is dropped: an unknown file, or a relative path
        // that goes up and back into sounds/.
        if (*c.played == '\0') {
            EXPECT_TRUE(testsupport::recorded().played.isEmpty());
            continue;
        }
        ASSERT_EQ(testsupport::recorded().played.size(), 1);
        // Both sides are compared as canonical paths, so separators and . or .. segments in the
        // recorded path do not matter. What is played must be the upper-case file that exists on
        // disk.
        EXPECT_EQ(QFileInfo(testsupport::recorded().played[0]).canonicalFilePath(),
                  QFileInfo(file(QString("sounds/") + c.played)).canonicalFilePath());
    }
}

}  // namespace
