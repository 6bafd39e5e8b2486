// Quotation records and the cryptogram: record round trips, blank and 0 times, the history
// reset, the picks, the shipped files, the cipher against tr, the layout and the typing rules.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

#include "games/cryptogram.h"
#include "games/quotations.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

namespace {

using namespace games;

std::string record(const std::string& phrase, const std::string& author, const std::string& time)
{
    auto pad = [](std::string s, std::size_t w) { return s + std::string(w - s.size(), ' '); };
    return pad(platform::utf8ToCp1252(phrase), 100) + pad(platform::utf8ToCp1252(author), 100) + pad(time, 21);
}

class Quotations : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("toolbox_cit_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    QuotationFile write(const std::string& bytes)
    {
        const auto path = QuotationFile::path_for(m_dir, 0);
        std::ofstream(path, std::ios::binary) << bytes;
        return QuotationFile(path);
    }
    std::string contents(const QuotationFile& f)
    {
        std::ifstream in(f.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path m_dir;
};

TEST_F(Quotations, RecordsRoundTripAndTimesMeanSolved)
{
    QuotationFile file = write(record("Qui vivra verra.", "", "") + record("L'été.", "Molière", "0") +
                               record("Noblesse oblige.", "Gaston de Lévis", "0,5") +
                               record("Paris vaut bien une messe.", "Henri IV", "1.5E-03"));
    EXPECT_EQ(QuotationFile::path_for("/x", 10), std::filesystem::path("/x/cit10.txt"));
    ASSERT_EQ(file.count(), 4);
    const auto second = file.read(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(platform::cp1252ToUtf8(second->phrase), "L'été.");
    EXPECT_EQ(platform::cp1252ToUtf8(second->auteur), "Molière");
    EXPECT_FALSE(best_time(*file.read(1)));  // blank
    EXPECT_FALSE(best_time(*second));         // 0
    EXPECT_DOUBLE_EQ(*best_time(*file.read(3)), 0.5);
    EXPECT_DOUBLE_EQ(*best_time(*file.read(4)), 0.0015);
    EXPECT_FALSE(file.read(0));
    EXPECT_FALSE(file.read(5));

    const auto s = file.stats();
    EXPECT_EQ(s.records, 4);
    EXPECT_EQ(s.solved, 2);
    EXPECT_DOUBLE_EQ(s.averageDays(), (0.5 + 0.0015) / 2);

    // A time written under a comma locale reads back under any.
    const std::string written = platform::formatNumber(1.0 / 86400 * 75, ',');
    ASSERT_TRUE(file.write_time(1, written));
    EXPECT_NEAR(*best_time(*file.read(1)), 75.0 / 86400, 1e-15);
    EXPECT_EQ(file.count(), 4);
    EXPECT_EQ(platform::cp1252ToUtf8(file.read(2)->auteur), "Molière");  // others untouched
    EXPECT_FALSE(file.write_time(1, std::string(22, '1')));

    ASSERT_TRUE(file.reset_history());
    const std::string after = contents(file);
    ASSERT_EQ(after.size(), 4u * 221);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(after.substr(static_cast<std::size_t>(r) * 221 + 200, 21), std::string(21, ' '));
    EXPECT_EQ(file.stats().solved, 0);
    EXPECT_EQ(format_hms(file.stats().averageDays()), "00:00:00");
}

TEST_F(Quotations, MissingFileIsCreatedEmpty)
{
    QuotationFile file(QuotationFile::path_for(m_dir, 3));
    EXPECT_EQ(file.count(), 0);
    ASSERT_TRUE(file.ensure_exists());
    EXPECT_TRUE(std::filesystem::exists(file.path()));
    EXPECT_EQ(std::filesystem::file_size(file.path()), 0u);
    EXPECT_EQ(file.stats().records, 0);
    platform::UniformSource source(1);
    EXPECT_FALSE(file.random_pick(source.draw(), false));
    EXPECT_FALSE(file.slowest_pick());
}

TEST_F(Quotations, Picks)
{
    QuotationFile file = write(record("A.", "", "0,25") + record("B.", "Voltaire", "") + record("C.", "", "0,5") +
                               record("D.", "Pascal", "0,5") + record("E.", "", "0,1"));
    EXPECT_EQ(file.slowest_pick(), 3);  // a tie keeps the earlier record
    platform::UniformSource source(99);
    for (int k = 0; k < 200; ++k) {
        const auto any = file.random_pick(source.draw(), false);
        ASSERT_TRUE(any);
        EXPECT_TRUE(*any >= 1 && *any <= 5);
        const auto authored = file.random_pick(source.draw(), true);
        ASSERT_TRUE(authored);
        EXPECT_TRUE(*authored == 2 || *authored == 4);
    }
    QuotationFile anonymous = write(record("A.", "", "") + record("B.", "  ", ""));
    EXPECT_FALSE(anonymous.random_pick(source.draw(), true));  // no author anywhere: nothing
    EXPECT_TRUE(anonymous.random_pick(source.draw(), false));
    EXPECT_FALSE(anonymous.slowest_pick());
}

// Every interface language ships its quotation file: whole records of Windows-1252 text that
// the window can show, shipped unsolved, none twice, most with an author, no letter lost to a
// "?" when the list was encoded, and each quotation playable: laid out inside the window, with
// letters to find, and solved by typing one letter per symbol.
TEST(ShippedQuotations, EveryLanguageHasAPlayableFile)
{
    constexpr double kWindowWidth = 11820;
    auto shown = [](unsigned char c) {
        return c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
    };
    for (int language = 0; language <= 10; ++language) {
        SCOPED_TRACE("cit" + std::to_string(language) + ".txt");
        QuotationFile file(QuotationFile::path_for(TOOLBOX_DATA_DIR, language));
        ASSERT_TRUE(std::filesystem::exists(file.path()));
        EXPECT_EQ(std::filesystem::file_size(file.path()) % kCitRecord, 0u);
        ASSERT_GE(file.count(), 50);
        std::set<std::string> seen;
        long authors = 0;
        for (long r = 1; r <= file.count(); ++r) {
            const auto q = file.read(r);
            ASSERT_TRUE(q);
            const std::string text = platform::cp1252ToUtf8(q->phrase);
            SCOPED_TRACE(text);
            EXPECT_FALSE(best_time(*q));  // shipped unsolved
            EXPECT_EQ(platform::utf8ToCp1252(text), q->phrase);
            for (unsigned char c : q->phrase + q->auteur)
                EXPECT_TRUE(shown(c)) << "byte " << int(c);
            const std::string upper = cit_upper(q->phrase);
            for (std::size_t i = 0; i + 1 < upper.size(); ++i)
                EXPECT_FALSE(upper[i] == '?' && upper[i + 1] >= 'A' && upper[i + 1] <= 'Z') << "a letter lost to '?'";
            EXPECT_TRUE(seen.insert(upper).second) << "listed twice";
            authors += !q->auteur.empty();

            Cryptogram game;
            game.start(cit_upper(q->phrase), 2 + static_cast<int>(r % 23), kWindowWidth);
            ASSERT_EQ(game.size(), static_cast<int>(q->phrase.size()));
            int letters = 0;
            for (const CitCell& cell : game.cells()) {
                EXPECT_LE(cell.left + kCitCellWidth, kWindowWidth) << "past the right edge: " << cell.ch;
                letters += cell.letter;
            }
            EXPECT_GT(letters, 0);
            for (int i = 1; i <= game.size(); ++i) {
                const CitCell& cell = game.cells()[static_cast<std::size_t>(i - 1)];
                if (cell.letter && cell.typed == 0)
                    game.type(i, cell.ch);
            }
            EXPECT_TRUE(game.solved());
        }
        EXPECT_GT(authors, file.count() / 2);
        if (language <= 1) {
            EXPECT_LT(authors, file.count()) << "a few quotations without an author";
        }
    }
}

// The cipher of a shift is tr's rotation of the alphabet.
TEST(Cryptogram, CipherAgainstTr)
{
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int shift : {2, 13, 24}) {
        const std::string to = alphabet.substr(static_cast<std::size_t>(shift)) + alphabet.substr(0, static_cast<std::size_t>(shift));
        const std::string cmd = "printf '%s' '" + alphabet + " J'\"'\"'AI, 42!' | tr 'A-Z' '" + to + "'";
        const auto expected = reftool::run(cmd);
        ASSERT_TRUE(expected);
        std::string ours;
        for (char c : alphabet + " J'AI, 42!")
            ours += cit_encipher(c, shift);
        EXPECT_EQ(ours, *expected) << shift;
    }
}

TEST(Cryptogram, LayoutAndTyping)
{
    Cryptogram game;
    game.start("J'AI", 2, 11820);
    ASSERT_EQ(game.size(), 4);
    EXPECT_TRUE(game.cells()[0].letter);
    EXPECT_EQ(game.cells()[0].caption, 'L');
    EXPECT_FALSE(game.cells()[1].letter);  // the apostrophe shows as itself
    EXPECT_EQ(game.cells()[1].caption, '\'');
    EXPECT_EQ(cit_encipher('Y', 2), 'A');
    EXPECT_DOUBLE_EQ(game.cells()[3].left, 240 + 435 * 3);
    EXPECT_DOUBLE_EQ(game.cells()[3].top, 2100);

    EXPECT_FALSE(game.type(1, '4'));  // a non-letter changes nothing
    EXPECT_EQ(game.cells()[0].typed, 0);
    EXPECT_FALSE(game.type(1, 'x'));
    EXPECT_FALSE(game.type(3, 'x'));  // the same letter under another symbol leaves the first
    EXPECT_EQ(game.cells()[0].typed, 0);
    EXPECT_EQ(game.cells()[2].typed, 'X');
    EXPECT_FALSE(game.type(1, 'j'));
    EXPECT_FALSE(game.type(3, 'a'));
    EXPECT_EQ(game.sosCell(), 4);
    EXPECT_TRUE(game.type(4, 'I'));
    EXPECT_TRUE(game.solved());

    // Every cell of one symbol shows the letter typed in one of them.
    game.start("ABBA ABBA", 5, 11820);
    game.type(1, 'a');
    for (int i : {1, 4, 6, 9})
        EXPECT_EQ(game.cells()[static_cast<std::size_t>(i - 1)].typed, 'A');
    EXPECT_EQ(game.letterAfter(4), 6);  // the space is skipped
    EXPECT_EQ(game.letterBefore(6), 4);
    game.clear();
    EXPECT_TRUE(game.allEmpty());
}

TEST(Cryptogram, WordsWrapAsAWhole)
{
    Cryptogram game;
    // A window of ten cells: "AAAA BBBB" fits (9 cells); "CCCCC" goes to the next line,
    // opened by the space before it.
    game.start("AAAA BBBB CCCCC", 7, 435 * 10);
    EXPECT_EQ(game.cells()[8].line, 1);
    EXPECT_EQ(game.cells()[9].line, 2);  // the space
    EXPECT_EQ(game.cells()[9].col, 1);
    EXPECT_EQ(game.cells()[10].col, 2);
    EXPECT_DOUBLE_EQ(game.cells()[10].top, 2100 + 1110);
    EXPECT_EQ(game.letterBelow(2), 11);     // left edge 240 + 435 under cell 2
    EXPECT_EQ(game.letterAbove(11), 2);
    EXPECT_FALSE(game.letterBelow(1));      // the cell below is the space
    EXPECT_DOUBLE_EQ(game.lastTop(), 2100 + 1110);
    EXPECT_EQ(cit_upper(platform::utf8ToCp1252("l'été œuvre")), platform::utf8ToCp1252("L'ÉTÉ ŒUVRE"));
}

// The last word wraps like the others: its right edge stays inside the window.
TEST(Cryptogram, LastWordStaysInsideTheWindow)
{
    Cryptogram game;
    const double width = 435 * 10;
    // "AAAA BBBB" is 9 cells; a last word of 1 cell after it would end at column 10, whose
    // right edge (240 + 435 * 10) is past the window's width.
    for (const char* text : {"AAAA BBBB C", "AAAA BBB CC", "A B C D E F G H I J K L"}) {
        game.start(text, 3, width);
        for (const CitCell& cell : game.cells())
            EXPECT_LE(cell.left + 435, width) << text << " column " << cell.col;
    }
    game.start("AAAA BB C", 3, width);  // 9 cells, the last edge at 240 + 435 * 9: it fits
    EXPECT_EQ(game.cells().back().line, 1);
    game.start("AAAA BBB C", 3, width);  // a tenth cell would not
    EXPECT_EQ(game.cells().back().line, 2);
}

TEST(Cryptogram, TimesAsClock)
{
    EXPECT_EQ(format_hms(0), "00:00:00");
    EXPECT_EQ(format_hms(75.0 / 86400), "00:01:15");
    EXPECT_EQ(format_hms(1.0 / 24 * 13 + 59.6 / 86400), "13:01:00");
    EXPECT_EQ(format_hms(3 + 75.0 / 86400), "00:01:15");  // whole days drop out
    // A time from a file too large for whole seconds still shows a time of day.
    for (const double days : {1E300, 1E15 + 0.5, 1E305})
        EXPECT_TRUE(std::regex_match(format_hms(days), std::regex("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]")))
            << days << " " << format_hms(days);
}

}  // namespace
