/*
 * Tests the text-file helpers on real files in a scratch folder. Writes come out as UTF-8 with CR
 * LF after every line. Reads accept UTF-8, Windows-1252, or UTF-16 after a byte order mark, with
 * any line ending. A failed or refused write leaves the earlier file and no extra files. The
 * fixture gives each test its own empty folder and removes it afterwards.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "platform/colours.h"
#include "platform/textfile.h"

namespace fs = std::filesystem;

namespace {

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and the test name together keep this folder apart from other tests and
        // runs. The remove_all first clears whatever an earlier run left under the same name.
        m_dir = fs::temp_directory_path() /
                ("toolbox_textfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // Gives the owner full rights on the folder before removal, so that permissions a test
        // changed do not stop the clean-up.
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    static std::string bytesOf(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void writeBytes(const fs::path& p, const std::string& b)
    {
        // Binary mode writes the bytes as given, so a test controls the exact line endings on
        // disk.
        std::ofstream(p, std::ios::binary) << b;
    }
    fs::path m_dir;
};

TEST_F(TextFiles, WritesUtf8WithCrLf)
{
    const auto f = m_dir / "a.txt";
    ASSERT_TRUE(platform::writeTextLines(f, {"Français", "", "x\ty"}));
    // Every line ends with CR LF, the last and the empty one included.
    EXPECT_EQ(bytesOf(f), "Fran\xC3\xA7" "ais\r\n\r\nx\ty\r\n");
    const auto lines = platform::readTextLines(f);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Français", "", "x\ty"}));
}

TEST_F(TextFiles, ReadsWindows1252WhenNotUtf8)
{
    const auto f = m_dir / "old.txt";
    // Three lines follow: one ended by CR LF, one by LF alone, and one with no ending at all.
    writeBytes(f, "Degr\xE9s\r\n\x80 5\nlast");  // é and € in Windows-1252, mixed line ends
    const auto lines = platform::readTextLines(f);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Degrés", "€ 5", "last"}));
    EXPECT_EQ(platform::utf8ToCp1252("Degrés €"), "Degr\xE9s \x80");
}

TEST_F(TextFiles, ReadsUtf16AfterItsByteOrderMark)
{
    // "é€" and U+1F600 (a surrogate pair) over two CR LF lines, in both byte orders.
    const std::u16string text = u"Degr\u00e9s \u20ac\r\n\U0001F600 x\r\n";
    const std::vector<std::string> expected = {"Degrés €", "\xF0\x9F\x98\x80 x"};
    // Writes the byte order mark, then each 16-bit unit in the chosen byte order. The character
    // beyond U+FFFF is already two units in the u16string.
    auto encode = [&](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char16_t c : text) {
            const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
            bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
        }
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // The trailing CR LF ends the second line without adding an empty third one. The
    // lone-surrogate bytes are given an explicit length of 10, which keeps the zero bytes that a C
    // string would cut off.
    const Case cases[] = {
        {"little-endian", encode(false), expected},
        {"big-endian", encode(true), expected},
        // A last byte without its pair is left out.
        {"odd byte count", encode(false) + "x", expected},
        {"lone surrogates", std::string("\xFF\xFE" "a\0\x00\xD8" "b\0\x00\xDC", 10), {"a\xEF\xBF\xBD" "b\xEF\xBF\xBD"}},
        {"mark alone", "\xFE\xFF", {}},
        {"mark and one byte", "\xFF\xFEx", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = m_dir / "utf16.txt";
        writeBytes(f, c.bytes);
        const auto lines = platform::readTextLines(f);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines);
    }
}

TEST_F(TextFiles, RejectsMalformedUtf8)
{
    EXPECT_TRUE(platform::isValidUtf8("plain ascii"));
    EXPECT_TRUE(platform::isValidUtf8("Électronégativité €"));
    EXPECT_FALSE(platform::isValidUtf8("\xC3"));          // cut short
    EXPECT_FALSE(platform::isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(platform::isValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(platform::isValidUtf8("caf\xE9"));       // Windows-1252 é
}

TEST_F(TextFiles, FailedWriteLeavesTheOldFile)
{
    const auto f = m_dir / "keep.txt";
    writeBytes(f, "old\r\n");
    // A file-size limit makes the write fail part way, even for root.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which would end the process. Ignoring it lets the
    // write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = platform::writeTextLines(f, {std::string(100000, 'x')});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(f), "old\r\n");
    int count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_dir))
        ++count;
    // Only the old file remains, so the failed write left no temporary file beside it.
    EXPECT_EQ(count, 1) << "the temporary file must be removed";
}

TEST_F(TextFiles, WriteIntoMissingFolderFailsCleanly)
{
    // The missing folders are not created, and reading an absent file gives no value rather than
    // an empty list.
    EXPECT_FALSE(platform::writeTextLines(m_dir / "no" / "such" / "file.txt", {"x"}));
    EXPECT_FALSE(platform::readTextLines(m_dir / "absent.txt").has_value());
}

TEST_F(TextFiles, AtomicWriteLeavesNoTemporaryFiles)
{
    const auto f = m_dir / "t.txt";
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(platform::writeTextLines(f, {std::to_string(i)}));
    int count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_dir))
        ++count;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(bytesOf(f), "2\r\n");
}

TEST_F(TextFiles, ReadOnlyFileIsLeftAsItIs)
{
    const auto f = m_dir / "ro.txt";
    writeBytes(f, "mine\r\n");
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(f, readOnly);
    // Even for root, who could write it: the user asked for it to stay as it is.
    EXPECT_FALSE(platform::replaceable(f));
    // The refusal leaves both the content and the permission bits untouched, while a path with no
    // file counts as replaceable.
    EXPECT_FALSE(platform::writeTextLines(f, {"new"}));
    EXPECT_EQ(bytesOf(f), "mine\r\n");
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, readOnly);
    EXPECT_TRUE(platform::replaceable(m_dir / "absent.txt"));
}

TEST_F(TextFiles, TemporaryFileLeftByAKilledWriteIsReplacedByTheNext)
{
    const auto f = m_dir / "param_calc.txt";
    writeBytes(f, "old\r\n");
    // A leftover named as the target plus .tmp does not block the next save, and after it only the
    // target remains.
    writeBytes(m_dir / "param_calc.txt.tmp", "half a wri");  // what a killed save leaves
    ASSERT_TRUE(platform::writeTextLines(f, {"new"}));
    EXPECT_EQ(bytesOf(f), "new\r\n");
    int count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_dir))
        ++count;
    EXPECT_EQ(count, 1);
}

TEST(Colours, LongsAndTexts)
{
    // Red is the low byte: 254 + 255 × 256 + 227 × 65536 = 14942206.
    EXPECT_EQ(platform::vbRgb(254, 255, 227), 14942206u);  // &HE3FFFE
    EXPECT_EQ(platform::parseVbColour("&HE3FFFE"), 14942206u);
    EXPECT_EQ(platform::parseVbColour("&HC0E0FF&"), 12640511u);
    EXPECT_EQ(platform::parseVbColour("12640511"), 12640511u);
    // 33023 is 0x80FF: red 0xFF = 255, green 0x80 = 128, blue 0.
    EXPECT_EQ(platform::vbRed(33023), 255);
    EXPECT_EQ(platform::vbGreen(33023), 128);
    EXPECT_EQ(platform::vbBlue(33023), 0);
    EXPECT_FALSE(platform::parseVbColour("blue"));
    EXPECT_FALSE(platform::parseVbColour("&H1FFFFFFFF"));
    // Both figures match 15 twips to the pixel: 3200 / 15 = 213.3 and 12050 / 15 = 803.3, shown as
    // whole pixels.
    EXPECT_EQ(platform::twipsToPixels(3200), 213);
    EXPECT_EQ(platform::twipsToPixels(12050), 803);
}

}  // namespace
