/*
 * Tests shell::Params, a TAB-separated settings store: parseLine splits one line into section, key
 * and value; read loads a file, creating it when absent; get and find look rows up; set changes a
 * row or appends one; write saves every row with CRLF endings. The SettingsFile fixture gives each
 * test its own temporary folder, named after the test and removed on teardown. It also has helpers
 * that put raw bytes into the settings file and read them back. Because the file tests compare
 * exact bytes, they pin row order, the normalised shape of each line and the output encoding.
 */
#include "shell/settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name in the folder keeps tests apart, and remove_all first clears anything left
        // by an earlier run of the same test.
        m_dir = fs::temp_directory_path() /
                (std::string("toolbox_settings_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_file = m_dir / "param_calc.txt";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // Binary mode writes the CRLF bytes to disk unchanged on every platform.
    void writeBytes(const std::string& b) { std::ofstream(m_file, std::ios::binary) << b; }
    std::string bytes() const
    {
        // A binary read returns the file byte for byte, so the comparisons see each \r.
        std::ifstream in(m_file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path m_dir, m_file;
};

TEST(SettingsLines, SplitAtTheFirstTwoTabs)
{
    struct Case {
        const char* line;
        const char* section;
        const char* key;
        const char* value;
    };
    // Each case pairs a raw line with its expected fields. Everything after the second TAB,
    // further TABs included, is the value.
    const Case cases[] = {
        {"init\tkk\t3", "init", "kk", "3"},
        {"init\tkk\ta\tb\tc", "init", "kk", "a\tb\tc"},  // the value runs to the end of the line
        {"init\tonly", "init", "", "only"},              // one TAB: empty key
        {"abc", "", "", "abc"},                          // no TAB: all value
        {"", "", "", ""},
        {"\t\t", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto row = shell::Params::parseLine(c.line);
        EXPECT_EQ(row.section, c.section);
        EXPECT_EQ(row.key, c.key);
        EXPECT_EQ(row.value, c.value);
    }
}

// Reading a file that does not exist still succeeds: the file is created and no rows are loaded.
TEST_F(SettingsFile, MissingFileIsCreatedEmpty)
{
    shell::Params p;
    EXPECT_TRUE(p.read(m_file));
    EXPECT_TRUE(fs::exists(m_file));
    EXPECT_TRUE(p.rows().empty());
}

TEST_F(SettingsFile, LookupIsExactAndFirstRowWins)
{
    // Two rows share init/kk, and the sections A and a differ only in case, so the lookups below
    // show that matching is exact and case-sensitive.
    writeBytes("init\tkk\t3\r\ninit\tkk\t9\r\nA\tx\tupper\r\na\tx\tlower\r\n");
    shell::Params p;
    ASSERT_TRUE(p.read(m_file));
    EXPECT_EQ(p.get("init", "kk", "2"), "3");
    // "KK" matches no row, so the default "2" comes back.
    EXPECT_EQ(p.get("init", "KK", "2"), "2");
    EXPECT_EQ(p.get("A", "x", ""), "upper");
    EXPECT_EQ(p.get("a", "x", ""), "lower");
    EXPECT_FALSE(p.find("init", "absent"));
    p.set("init", "kk", "5");  // updates the first row only
    ASSERT_TRUE(p.write(m_file));
    // The second init/kk row keeps 9, and every row stays in its place.
    EXPECT_EQ(bytes(), "init\tkk\t5\r\ninit\tkk\t9\r\nA\tx\tupper\r\na\tx\tlower\r\n");
}

TEST_F(SettingsFile, OddLinesComeBackNormalised)
{
    // The first line has no TAB and the second is empty, yet both are kept as rows.
    writeBytes("abc\r\n\r\ninit\tv\ta\tb\r\n");
    shell::Params p;
    ASSERT_TRUE(p.read(m_file));
    ASSERT_EQ(p.rows().size(), 3u);
    EXPECT_EQ(p.get("init", "v", ""), "a\tb");
    ASSERT_TRUE(p.write(m_file));
    // On writing, each row gets both TABs: "abc" comes back as "\t\tabc" and the empty line as
    // "\t\t".
    EXPECT_EQ(bytes(), "\t\tabc\r\n\t\t\r\ninit\tv\ta\tb\r\n");
}

TEST_F(SettingsFile, UpdatesKeepTheirPlaceAndNewKeysGoBehind)
{
    shell::Params p;
    // Setting an existing key rewrites that row in place; a key not yet present is appended at the
    // end.
    p.set("init", "a", "1");
    p.set("init", "b", "2");
    p.set("init", "a", "3");
    ASSERT_TRUE(p.write(m_file));
    EXPECT_EQ(bytes(), "init\ta\t3\r\ninit\tb\t2\r\n");
}

TEST_F(SettingsFile, ManyKeysSurviveAWriteAndRead)
{
    // More rows than the old fixed table held: nothing is dropped.
    shell::Params p;
    // i % 7 spreads the keys over sec0 to sec6, and each key name is distinct, so every set
    // appends a row.
    for (int i = 0; i < 2500; ++i)
        p.set("sec" + std::to_string(i % 7), "key" + std::to_string(i), "value " + std::to_string(i));
    ASSERT_TRUE(p.write(m_file));
    shell::Params q;
    ASSERT_TRUE(q.read(m_file));
    ASSERT_EQ(q.rows().size(), 2500u);
    EXPECT_EQ(q.get("sec0", "key0", ""), "value 0");
    // 2499 % 7 is 0, because 7 × 357 = 2499, so key2499 sits in sec0.
    EXPECT_EQ(q.get("sec" + std::to_string(2499 % 7), "key2499", ""), "value 2499");
    q.set("new", "key", "x");  // still room for a new key
    EXPECT_EQ(q.get("new", "key", ""), "x");
}

TEST_F(SettingsFile, Windows1252FileIsReadAndRewrittenAsUtf8)
{
    // The value holds one byte above 0x7F that is not valid UTF-8; read converts it so that get
    // returns UTF-8 text.
    writeBytes("fcoul\tnom\tr\xE9glage\r\n");
    shell::Params p;
    ASSERT_TRUE(p.read(m_file));
    EXPECT_EQ(p.get("fcoul", "nom", ""), "réglage");
    ASSERT_TRUE(p.write(m_file));
    // write emits UTF-8: that one byte becomes the two bytes shown, and nothing else in the line
    // changes.
    EXPECT_EQ(bytes(), "fcoul\tnom\tr\xC3\xA9glage\r\n");
}

}  // namespace
