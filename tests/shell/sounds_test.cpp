// The synthesised sound files: names, rates and lengths of the table, valid WAV layout,
// and the writer's stop rules and failures. Read back by Python's `wave` module when it is installed.
#include "shell/sounds.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

namespace fs = std::filesystem;

// Reads a little-endian 32-bit value at byte offset at. The top byte is widened to uint32 before
// the 24-bit shift.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// Reads a little-endian 16-bit value at byte offset at.
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// Returns four bytes as text, for comparing RIFF chunk ids.
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

struct Expected {
    const char* name;
    unsigned rate;
    std::size_t bytes;
};

// The sound table: order, names, sample rates, file lengths.
constexpr Expected kTable[] = {
    {"BEEP1.WAV", 11025, 10432}, {"BGDIE.WAV", 11025, 3992}, {"BGRASS.WAV", 11025, 1058},
    {"BOING.WAV", 11025, 7832}, {"BUMP.WAV", 22050, 3308}, {"HITFLOOR.WAV", 11025, 3970},
    {"LAZER.WAV", 8403, 734}, {"MOVE.WAV", 11025, 1130}, {"OUCH.WAV", 11025, 2644},
    {"SHOOT.WAV", 11025, 3294}, {"TAC.WAV", 11025, 1570}, {"TON.WAV", 11025, 4538},
    {"WHOP.WAV", 11025, 2254}, {"WILDEEP.WAV", 22050, 1562}, {"WIND.WAV", 11025, 13886},
};

// The random number in the name keeps separate runs apart. The destructor removes the whole tree,
// even when a check inside the test fails.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("toolbox_sounds_" + std::to_string(rd()));
        fs::create_directories(m_path);
    }
    ~TempFolder() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

TEST(SoundFiles, EachFileHasTheTableLayout)
{
    // The writer's table must match kTable in count and in order, since file i is fetched by
    // index.
    ASSERT_EQ(shell::soundFiles().size(), std::size(kTable));
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        const Expected& e = kTable[i];
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(shell::soundFiles()[i].name, e.name);
        const auto b = shell::soundFileBytes(i);
        ASSERT_EQ(b.size(), e.bytes);
        EXPECT_EQ(tag(b, 0), "RIFF");
        // The RIFF size counts every byte after the first eight: for BEEP1.WAV, 10432 − 8 = 10424.
        EXPECT_EQ(le32(b, 4), e.bytes - 8);
        EXPECT_EQ(tag(b, 8), "WAVE");
        EXPECT_EQ(tag(b, 12), "fmt ");
        // A 16-byte fmt chunk is the plain PCM form, which puts the rate at offset 24 and the bits
        // per sample at offset 34.
        EXPECT_EQ(le32(b, 16), 16u);
        EXPECT_EQ(le16(b, 20), 1);  // PCM
        EXPECT_EQ(le16(b, 22), 1);  // mono
        EXPECT_EQ(le32(b, 24), e.rate);
        EXPECT_EQ(le16(b, 34), 8);  // bits
        // Only OUCH.WAV has a 12-byte fact chunk (id, size and a 4-byte value) before its data,
        // which moves its data chunk from offset 36 to 48.
        const bool fact = std::string(e.name) == "OUCH.WAV";
        std::size_t at = 36;
        if (fact) {
            EXPECT_EQ(tag(b, at), "fact");
            EXPECT_EQ(le32(b, at + 4), 4u);
            at += 12;
        }
        EXPECT_EQ(tag(b, at), "data");
        // The data chunk runs to the end of the file: for BEEP1.WAV, 10432 − 36 − 8 = 10388 sample
        // bytes.
        EXPECT_EQ(le32(b, at + 4), e.bytes - at - 8);
        // A sound, not silence: the samples move away from the 128 midpoint.
        std::size_t loud = 0;
        for (std::size_t k = at + 8; k < b.size(); ++k)
            loud += (b[k] < 118 || b[k] > 138);
        // More than a twentieth of the samples must be loud: BEEP1.WAV's 10388 samples give 10388
        // / 20 = 519, so it needs at least 520.
        EXPECT_GT(loud, (b.size() - at - 8) / 20);
        EXPECT_EQ(shell::soundFileBytes(i), b);  // the same bytes every time
    }
}

TEST(SoundFiles, WrittenOnceIntoANewFolder)
{
    TempFolder tmp;
    const fs::path folder = tmp.path() / "sounds";
    // The folder does not exist yet, so every file is written and Written is returned.
    ASSERT_EQ(shell::writeSoundFiles(folder), shell::SoundBuild::Written);
    for (const Expected& e : kTable)
        EXPECT_EQ(fs::file_size(folder / e.name), e.bytes) << e.name;

    // A later start finds the folder and writes nothing, even for a deleted file.
    fs::remove(folder / "TAC.WAV");
    EXPECT_EQ(shell::writeSoundFiles(folder), shell::SoundBuild::FolderPresent);
    EXPECT_FALSE(fs::exists(folder / "TAC.WAV"));
}

TEST(SoundFiles, AnExistingEmptyFolderGetsNothing)
{
    TempFolder tmp;
    fs::create_directory(tmp.path() / "sounds");
    fs::path failure;
    // A folder that already exists counts as present, even when empty, and the failure path is
    // left empty.
    EXPECT_EQ(shell::writeSoundFiles(tmp.path() / "sounds", &failure), shell::SoundBuild::FolderPresent);
    EXPECT_TRUE(fs::is_empty(tmp.path() / "sounds"));
    EXPECT_TRUE(failure.empty());  // no failure
}

TEST(SoundFiles, FolderThatCannotBeMadeWritesNothing)
{
    TempFolder tmp;
    std::ofstream(tmp.path() / "file") << "x";
    fs::path failure;
    // A regular file stands where a folder is needed, so the folder cannot be created, and the
    // out-parameter names the folder that could not be made.
    EXPECT_EQ(shell::writeSoundFiles(tmp.path() / "file" / "sounds", &failure), shell::SoundBuild::FolderNotMade);
    EXPECT_EQ(failure, tmp.path() / "file" / "sounds");
}

// A file-size limit makes the first file's write fail, as a full disk does: the writer stops
// there, names the file and leaves no partial file.
TEST(SoundFiles, AFailedWriteNamesTheFile)
{
    TempFolder tmp;
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, going over the size limit makes the write return an error instead of
    // the signal ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // 1000 bytes is below BEEP1.WAV's 10432, so the very first file cannot be completed.
    limited.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    fs::path failure;
    const auto r = shell::writeSoundFiles(tmp.path() / "sounds", &failure);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(r, shell::SoundBuild::WriteFailed);
    EXPECT_EQ(failure, tmp.path() / "sounds" / "BEEP1.WAV");
    EXPECT_TRUE(fs::is_empty(tmp.path() / "sounds"));
}

TEST(SoundFiles, PythonWaveReadsEveryFile)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    TempFolder tmp;
    const fs::path folder = tmp.path() / "sounds";
    ASSERT_EQ(shell::writeSoundFiles(folder), shell::SoundBuild::Written);
    // The script opens each named file with the wave module and prints name, channels, sample
    // width, rate and frame count, one file per line, taking the folder as its first argument.
    const auto printed = reftool::run(
        std::string(reftool::kPython) + " -c \"import wave,sys,os\nfor n in sys.argv[2:]:\n"
        " w=wave.open(os.path.join(sys.argv[1],n),'rb')\n"
        " print(n,w.getnchannels(),w.getsampwidth(),w.getframerate(),w.getnframes())\" '" +
        folder.string() + "' BEEP1.WAV BGDIE.WAV BGRASS.WAV BOING.WAV BUMP.WAV HITFLOOR.WAV LAZER.WAV MOVE.WAV "
                          "OUCH.WAV SHOOT.WAV TAC.WAV TON.WAV WHOP.WAV WILDEEP.WAV WIND.WAV");
    ASSERT_TRUE(printed);
    const std::string& out = *printed;
    std::istringstream lines(out);
    for (const Expected& e : kTable) {
        SCOPED_TRACE(e.name);
        std::string name;
        unsigned channels = 0, width = 0, rate = 0;
        std::size_t frames = 0;
        ASSERT_TRUE(lines >> name >> channels >> width >> rate >> frames) << out;
        EXPECT_EQ(name, e.name);
        EXPECT_EQ(channels, 1u);
        EXPECT_EQ(width, 1u);
        EXPECT_EQ(rate, e.rate);
        // With 8-bit mono, frames equal data bytes: the file length minus a 44-byte header, or 56
        // for OUCH.WAV with its 12-byte fact chunk.
        const std::size_t header = name == "OUCH.WAV" ? 56 : 44;
        EXPECT_EQ(frames, e.bytes - header);
    }
}

}  // namespace
