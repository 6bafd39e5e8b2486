// The paper tape's file "ribon.txt".
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "calculator/tape.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p)
{
    // Binary mode keeps the CR LF bytes as written, so the comparisons see the exact file content.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TapeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the run's random seed and the test name so that no two tests share
        // a file, and removing it first clears whatever an earlier run left there.
        m_dir = fs::temp_directory_path() / ("tape_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                                            + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        file = m_dir / calculator::kTapeFileName;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path m_dir;
    fs::path file;
};

// An unknown caption such as "?" restarts the cycle at C, just as E does.
TEST(TapeAction, TheButtonCyclesThroughItsFourActions)
{
    struct Case {
        const char* before;
        const char* after;
        const char* tooltip;
    } cases[] = {
        {"C", "L", "Charger le ruban"},
        {"L", "S", "Sauver le ruban"},
        {"S", "E", "Éditer le ruban"},
        {"E", "C", "Effacer le ruban"},
        {"?", "C", "Effacer le ruban"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const auto next = calculator::next_tape_action(c.before);
        EXPECT_EQ(next.caption, c.after);
        EXPECT_EQ(next.tooltip, c.tooltip);
    }
    // Four steps from L go to S, E, C and back to L.
    std::string caption = "L";
    for (int i = 0; i < 4; ++i)
        caption = calculator::next_tape_action(caption).caption;
    EXPECT_EQ(caption, "L");
}

TEST_F(TapeFile, SaveWritesTheTapeWithCrLfAndLoadReadsItBack)
{
    ASSERT_TRUE(calculator::saveTapeFile(file, "\n5,\n8\nvingt-et-un Euro"));
    // Every line, the last included, ends in CR LF, and the leading newline of the box becomes an
    // empty first line.
    EXPECT_EQ(slurp(file), "\r\n5,\r\n8\r\nvingt-et-un Euro\r\n");
    const auto lines = calculator::loadTapeFile(file);
    ASSERT_TRUE(lines.has_value());
    // Loading strips the line ends, giving back the box's lines.
    EXPECT_EQ(*lines, (std::vector<std::string>{"", "5,", "8", "vingt-et-un Euro"}));
}

TEST_F(TapeFile, LoadingAMissingFileCreatesItEmpty)
{
    const auto lines = calculator::loadTapeFile(file);
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(lines->empty());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(TapeFile, ClearEmptiesTheFile)
{
    ASSERT_TRUE(calculator::saveTapeFile(file, "\n8"));
    ASSERT_TRUE(calculator::clearTapeFile(file));
    EXPECT_EQ(slurp(file), "");
}

TEST_F(TapeFile, EditAppendsToTheFile)
{
    ASSERT_TRUE(calculator::appendTapeFile(file, "\n1"));  // created when missing
    ASSERT_TRUE(calculator::appendTapeFile(file, "\n2"));
    // Each append writes the box's lines as a save would, so "\n1" adds an empty line and then
    // "1".
    EXPECT_EQ(slurp(file), "\r\n1\r\n\r\n2\r\n");
}

TEST_F(TapeFile, AFileThatCannotBeReadIsNeverEmptied)
{
    // A folder in the file's place: it exists, and it cannot be read as text.
    fs::create_directories(file);
    std::ofstream(file / "keep.txt") << "keep";
    // Append, load and save all fail on the folder rather than replacing it.
    EXPECT_FALSE(calculator::appendTapeFile(file, "\n1"));
    EXPECT_FALSE(calculator::loadTapeFile(file).has_value());
    EXPECT_FALSE(calculator::saveTapeFile(file, "\n1"));
    EXPECT_TRUE(fs::exists(file / "keep.txt"));
}

TEST(TapeLines, SplitsTheBoxText)
{
    // An empty text is still one empty line, and CR LF splits like a bare LF.
    EXPECT_EQ(calculator::tapeLines(""), (std::vector<std::string>{""}));
    EXPECT_EQ(calculator::tapeLines("\n8"), (std::vector<std::string>{"", "8"}));
    EXPECT_EQ(calculator::tapeLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace

namespace {

TEST(TapeAmount, WordsFollowTheLanguage)
{
    // The second argument picks the language: 0 gives French words with Euros, and 3 gives English
    // words with $.
    const std::string fr = calculator::amountLine(21.5, 0);
    EXPECT_NE(fr.find("Vingt et un Euros"), std::string::npos) << fr;
    const std::string en = calculator::amountLine(21.5, 3);
    EXPECT_NE(en.find("Twenty one $"), std::string::npos) << en;
    // With no amount there is no line at all.
    EXPECT_EQ(calculator::amountLine(std::nullopt, 0), "");
}

}  // namespace
