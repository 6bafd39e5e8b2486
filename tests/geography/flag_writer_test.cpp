// The flag pictures and their writer: the list and its order, the pictures as ImageMagick reads
// them, and the writer's skips, failures and interrupted writes in a temporary folder.
#include "geography/flag_writer.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

namespace fs = std::filesystem;
using geography::flagFileNames;
using geography::kFlagFileCount;

// The reference GIF files in the source tree. Every written file is compared byte for byte with
// these.
const fs::path kPictures = fs::path(TOOLBOX_SOURCE_DIR) / "src/geography/pictures/flags";

// The whole file is read as bytes; a file that cannot be opened gives an empty string.
std::string readBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string picture(std::size_t i) { return readBytes(kPictures / std::string(flagFileNames()[i])); }

// Gives the list's size when the name is absent, which is how the stray-file check below spots a
// file that is not on the list.
std::size_t indexOf(std::string_view name)
{
    const auto& n = flagFileNames();
    return static_cast<std::size_t>(std::find(n.begin(), n.end(), name) - n.begin());
}

// GIF stores its sizes little-endian: the bytes 0x64 0x00 read as 100.
int u16(const std::string& b, std::size_t at)
{
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// Each test gets its own root, named after the process id and the test, which it wipes on both
// sides. The flags folder itself is not created, so the writer has to make it.
class FlagWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("flag_writer_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_folder = m_root / "flags";
    }
    void TearDown() override { fs::remove_all(m_root); }

    geography::FlagWriteResult write()
    {
        // Records, in order, every index the writer asks a picture for.
        return geography::writeFlagFiles(m_folder, [this](std::size_t i) {
            m_asked.push_back(i);
            return picture(i);
        });
    }
    std::set<std::string> files() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(m_folder))
            names.insert(e.path().filename().string());
        return names;
    }
    // Creates the folder if needed and a file with the given bytes, empty by default.
    void touch(std::string_view name, const std::string& bytes = {}) const
    {
        fs::create_directories(m_folder);
        std::ofstream(m_folder / std::string(name), std::ios::binary) << bytes;
    }

    fs::path m_root, m_folder;
    std::vector<std::size_t> m_asked;
};

TEST(FlagFiles, ListInByteOrderOfNames)
{
    const auto& n = flagFileNames();
    EXPECT_EQ(n.front(), "acores.gif");
    EXPECT_EQ(n[130], "kenya.gif");
    EXPECT_EQ(n[131], "kiribati.gif");  // the last of the first 132
    EXPECT_EQ(n[132], "koweit.gif");
    EXPECT_EQ(n.back(), "zimbabwe.gif");
    EXPECT_EQ(n[indexOf("etats_unis.gif") + 1], "etats_unis_p.gif");
    EXPECT_EQ(n[indexOf("iles_johnston.gif") + 1], "iles_kermadec.gif");
    // greater_equal finds the first pair that is not strictly rising, so finding none proves the
    // order has no duplicates. "etats_unis.gif" comes before "etats_unis_p.gif" because '.' (0x2E)
    // sorts below '_' (0x5F).
    EXPECT_TRUE(std::adjacent_find(n.begin(), n.end(), std::greater_equal<>()) == n.end());
}

// The pictures held in the program: one interlaced image after a global colour table and a
// graphic control extension that sets nothing, 100 pixels wide, at most 22 x 240 bytes.
TEST(FlagFiles, PicturesHaveTheChosenLayout)
{
    for (std::size_t i = 0; i < kFlagFileCount; ++i) {
        const std::string name(flagFileNames()[i]);
        SCOPED_TRACE(name);
        const std::string b = picture(i);
        ASSERT_GE(b.size(), 30u);
        EXPECT_LE(b.size(), 5280u);
        // Byte 10 is the screen descriptor's packed byte. Its low three bits N give a colour table
        // of 2^(N+1) three-byte entries after the 13-byte header, so N = 7 puts the next block at
        // 13 + 768 = 781.
        const auto flags = static_cast<unsigned char>(b[10]);
        ASSERT_TRUE(flags & 0x80) << "no global colour table";
        std::size_t at = 13 + (3u << ((flags & 7) + 1));
        // etats_unis_p.gif is the one exception: a GIF87a image of 20 × 14 with no graphic control
        // extension.
        if (name == "etats_unis_p.gif") {
            EXPECT_EQ(b.substr(0, 6), "GIF87a");
            EXPECT_EQ(u16(b, 6), 20);
            EXPECT_EQ(u16(b, 8), 14);
        } else {
            EXPECT_EQ(b.substr(0, 6), "GIF89a");
            EXPECT_EQ(u16(b, 6), 100);
            EXPECT_TRUE(u16(b, 8) >= 39 && u16(b, 8) <= 122) << u16(b, 8);
            // 21 F9 04 opens a graphic control extension with a four-byte block. Here all four
            // bytes are zero, followed by the block terminator, for 8 bytes in all.
            ASSERT_EQ(b.substr(at, 8), std::string("\x21\xF9\x04\0\0\0\0\0", 8));
            at += 8;
        }
        // 0x2C opens the image descriptor: the width is at +5, the height at +7 and the packed
        // byte at +9. In that byte 0x40 marks interlacing and 0x80 a local table, so the test
        // wants the first set and the second clear.
        ASSERT_EQ(b[at], '\x2C');
        EXPECT_EQ(u16(b, at + 5), u16(b, 6));
        EXPECT_EQ(u16(b, at + 7), u16(b, 8));
        EXPECT_EQ(static_cast<unsigned char>(b[at + 9]) & 0xC0, 0x40) << "interlaced, no local table";
        EXPECT_EQ(b.back(), '\x3B');
    }
    EXPECT_EQ(picture(indexOf("guadeloupe.gif")), picture(indexOf("guyane.gif")));
}

TEST_F(FlagWriterTest, EmptyFolderGetsEveryPictureThatImageMagickReads)
{
    // Makes sure the flags folder is absent, so the writer has to create it.
    fs::remove(m_folder);
    const auto r = write();
    EXPECT_EQ(r.written, kFlagFileCount);
    EXPECT_EQ(r.failed, 0u);
    ASSERT_EQ(files().size(), kFlagFileCount);
    for (std::size_t i = 0; i < kFlagFileCount; ++i)
        ASSERT_EQ(readBytes(m_folder / std::string(flagFileNames()[i])), picture(i)) << flagFileNames()[i];

    // Only the ImageMagick check is skipped when identify is missing; the byte comparison above
    // has already run.
    SKIP_IF_ABSENT(reftool::absentProgram("identify", "imagemagick"));
    // For each file identify prints its name, format, width, height and number of frames.
    const auto out = reftool::run("cd '" + m_folder.string() + "' && identify -format '%f %m %w %h %n\\n' *.gif");
    ASSERT_TRUE(out.has_value());
    std::istringstream in(*out);
    std::string file, format;
    int w, h, frames, seen = 0;
    while (in >> file >> format >> w >> h >> frames) {
        SCOPED_TRACE(file);
        ++seen;
        const std::string b = picture(indexOf(file));
        EXPECT_EQ(format, "GIF");
        EXPECT_EQ(w, u16(b, 6));
        EXPECT_EQ(h, u16(b, 8));
        EXPECT_EQ(frames, 1);
    }
    EXPECT_EQ(seen, static_cast<int>(kFlagFileCount));
}

TEST_F(FlagWriterTest, PicturesPresentAreKeptAndEveryMissingOneWritten)
{
    // A file that is already there is kept as it is, even when its content is wrong or empty.
    touch("albanie.gif", "old");
    touch("nepal.gif");  // empty, but present
    auto r = write();
    EXPECT_EQ(r.written, kFlagFileCount - 2);
    EXPECT_EQ(r.failed, 0u);
    EXPECT_EQ(files().size(), kFlagFileCount);
    EXPECT_EQ(readBytes(m_folder / "albanie.gif"), "old");
    EXPECT_EQ(fs::file_size(m_folder / "nepal.gif"), 0u);
    EXPECT_EQ(std::count(m_asked.begin(), m_asked.end(), indexOf("albanie.gif")), 0) << "a present picture is not made";

    // Pictures removed from a complete folder, first, middle and last, come back in order.
    fs::remove(m_folder / "acores.gif");
    fs::remove(m_folder / "kenya.gif");
    fs::remove(m_folder / "zimbabwe.gif");
    m_asked.clear();
    r = write();
    EXPECT_EQ(r.written, 3u);
    // Missing pictures are asked for in list order, and only those.
    EXPECT_EQ(m_asked, (std::vector<std::size_t>{0, indexOf("kenya.gif"), kFlagFileCount - 1}));
    EXPECT_EQ(readBytes(m_folder / "kenya.gif"), picture(indexOf("kenya.gif")));
    EXPECT_EQ(readBytes(m_folder / "albanie.gif"), "old");
}

TEST_F(FlagWriterTest, FolderOfAPictureNameIsAFailedWrite)
{
    // A folder standing where a picture belongs counts as one failure, and the path is recorded.
    // Every other picture is still written.
    fs::create_directories(m_folder / "acores.gif");
    const auto r = write();
    EXPECT_EQ(r.written, kFlagFileCount - 1);
    EXPECT_EQ(r.failed, 1u);
    EXPECT_EQ(r.firstFailure, m_folder / "acores.gif");
    EXPECT_TRUE(fs::is_directory(m_folder / "acores.gif"));
    EXPECT_EQ(files().size(), kFlagFileCount);  // no temporary file left beside it
}

TEST_F(FlagWriterTest, FolderThatCannotBeMadeWritesNothing)
{
    // A plain file in the parent's place makes the folder impossible to create. Every picture then
    // counts as failed, the folder becomes the first failure, and no picture is asked for.
    std::ofstream(m_root / "blocker") << "a file where the folder's parent should be";
    m_folder = m_root / "blocker" / "flags";
    const auto r = write();
    EXPECT_EQ(r.written, 0u);
    EXPECT_EQ(r.failed, kFlagFileCount);
    EXPECT_EQ(r.firstFailure, m_folder);
    EXPECT_TRUE(m_asked.empty());
}

// A file-size limit makes writes past it fail inside the writer, as a full disk does: no
// picture is left short and no temporary file remains; with the limit gone, the next start
// writes every picture still missing.
TEST_F(FlagWriterTest, InterruptedWritesLeaveNoPartialFile)
{
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = 1500;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto r = write();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    std::size_t small = 0;
    for (std::size_t i = 0; i < kFlagFileCount; ++i)
        small += picture(i).size() <= 1500 ? 1 : 0;
    // The cap is useful only if some pictures fit under it and others do not.
    ASSERT_GT(small, 0u);
    ASSERT_LT(small, kFlagFileCount);
    EXPECT_EQ(r.written, small);
    for (const std::string& f : files()) {
        SCOPED_TRACE(f);
        const std::size_t i = indexOf(f);
        ASSERT_LT(i, kFlagFileCount) << "stray file";
        EXPECT_EQ(readBytes(m_folder / f), picture(i));
    }
    EXPECT_EQ(r.failed, kFlagFileCount - small);
    // acores.gif, first in the list, is expected to exceed 1500 bytes, so it is the first failure.
    EXPECT_EQ(r.firstFailure, m_folder / "acores.gif");

    // The next start, with room again, completes the folder.
    const auto again = write();
    EXPECT_EQ(again.written, kFlagFileCount - small);
    EXPECT_EQ(again.failed, 0u);
    ASSERT_EQ(files().size(), kFlagFileCount);
    for (std::size_t i = 0; i < kFlagFileCount; ++i)
        ASSERT_EQ(readBytes(m_folder / std::string(flagFileNames()[i])), picture(i)) << flagFileNames()[i];
}

}  // namespace
