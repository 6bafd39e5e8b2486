// The translation editor's grid: reading, storing and writing back "translate.txt" lines.
#include "shell/translation_grid.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Three rows under a two-language header. The last row's German cell is empty but keeps its TAB,
// so writing the grid back must keep an empty trailing field.
std::vector<std::string> sample()
{
    return {"Français\tEnglish\tDeutsch", "Fichier\tFile\tDatei", "Quitter\tQuit\tBeenden", "Aide\tHelp\t"};
}

// cell(row, column) counts rows from the first line after the header and columns from the French
// text at 0. A row or column past the data, such as column 7 or row 9, reads as an empty string
// rather than failing.
TEST(TranslationGrid, ReadsHeaderAndRows)
{
    const auto g = shell::TranslationGrid::fromLines(sample());
    ASSERT_EQ(g.languages(), (std::vector<std::string>{"English", "Deutsch"}));
    ASSERT_EQ(g.rowCount(), 3u);
    EXPECT_EQ(g.cell(1, 0), "Quitter");
    EXPECT_EQ(g.cell(1, 2), "Beenden");
    EXPECT_EQ(g.cell(2, 2), "");
    EXPECT_EQ(g.cell(2, 7), "");
    EXPECT_EQ(g.cell(9, 0), "");
    EXPECT_EQ(g.toLines(), sample());
}

// An empty line list still gives one language with an empty name. Writing it back therefore gives
// the header "Français" followed by a single TAB.
TEST(TranslationGrid, MissingFileGivesOneUnnamedLanguage)
{
    const auto g = shell::TranslationGrid::fromLines({});
    EXPECT_EQ(g.languages(), std::vector<std::string>{""});
    EXPECT_EQ(g.rowCount(), 0u);
    EXPECT_EQ(g.toLines(), std::vector<std::string>{"Français\t"});
}

// Twelve languages by 3500 rows. In each row, a language whose number leaves the same remainder
// mod 7 as the row is left empty; row 8, for example, empties languages 1 and 8. Empty cells thus
// land in every column, and the round trip checks them all.
TEST(TranslationGrid, LargeFileRoundTripsUnchanged)
{
    std::vector<std::string> lines{"Français"};
    for (int lang = 1; lang <= 12; ++lang)
        lines[0] += "\tLangue " + std::to_string(lang);
    for (int r = 0; r < 3500; ++r) {
        std::string line = "Texte n° " + std::to_string(r);
        for (int lang = 1; lang <= 12; ++lang)
            line += "\t" + (r % 7 == lang % 7 ? std::string() : "T" + std::to_string(lang) + "/" + std::to_string(r));
        lines.push_back(line);
    }
    const auto g = shell::TranslationGrid::fromLines(lines);
    EXPECT_EQ(g.languages().size(), 12u);
    EXPECT_EQ(g.rowCount(), 3500u);
    EXPECT_EQ(g.toLines(), lines);
}

// A row wider than the header keeps its extra field, and "Deux" is padded with empty cells to the
// header's two languages. Rows whose French text is empty or only spaces are not written at all.
TEST(TranslationGrid, WritingKeepsWideRowsPadsShortOnesDropsEmptyFrench)
{
    const auto g = shell::TranslationGrid::fromLines(
        {"Français\tEnglish\tDeutsch", "Un\tOne\tEins\tUno", "Deux", "  \tBlank", "\tNone"});
    EXPECT_EQ(g.toLines(), (std::vector<std::string>{"Français\tEnglish\tDeutsch", "Un\tOne\tEins\tUno", "Deux\t\t"}));
}

// One store() call and its expected outcome: whether anything is stored, whether a row is
// appended, which row holds the pair, and that row's cell.
struct StoreCase {
    const char* what;
    std::string french, translation;
    std::size_t column;
    bool stored, appended;
    std::size_t row;
    std::string cell;  // the stored cell afterwards
};

// store trims both texts, turns TAB, CR and LF into spaces, and matches the French text
// case-sensitively. It refuses column 0, an empty French text and a translation of only spaces,
// and a refused store leaves the lines exactly as read.
TEST(TranslationGrid, StoreUpdatesOrAppends)
{
    const StoreCase cases[] = {
        {"correct the first row", "Fichier", "File...", 1, true, false, 0, "File..."},
        {"existing French text updates its row", "Aide", "Hilfe", 2, true, false, 2, "Hilfe"},
        {"new pair appended trimmed", "  Nouveau ", " New  ", 1, true, true, 3, "New"},
        {"translation only spaces", "Autre", "   ", 1, false, false, 0, ""},
        {"empty French text", "", "Something", 1, false, false, 0, ""},
        {"column 0 is the French text itself", "Fichier", "Ficher", 0, false, false, 0, ""},
        {"TAB and line breaks become spaces", "Fichier", "A\tB\r\nC", 1, true, false, 0, "A B  C"},
        {"match is exact", "fichier", "file", 1, true, true, 3, "file"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new grid, so one store cannot change the outcome of the next
        // case.
        auto g = shell::TranslationGrid::fromLines(sample());
        const auto r = g.store(c.french, c.translation, c.column);
        ASSERT_EQ(r.has_value(), c.stored);
        if (!c.stored) {
            EXPECT_EQ(g.toLines(), sample());
            continue;
        }
        EXPECT_EQ(r->appended, c.appended);
        EXPECT_EQ(r->row, c.row);
        EXPECT_EQ(g.cell(r->row, c.column), c.cell);
        // An appended pair adds exactly one row after the three sample rows, which is why its row
        // index is 3.
        EXPECT_EQ(g.rowCount(), c.appended ? 4u : 3u);
        for (const std::string& line : g.toLines())
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}

// Storing in column 3 on a row that holds only an English cell pads the missing German cell with
// an empty field before the Spanish one.
TEST(TranslationGrid, StoreInALanguageBeyondTheRowWidth)
{
    auto g = shell::TranslationGrid::fromLines({"Français\tEnglish\tDeutsch\tEspañol", "Oui\tYes"});
    ASSERT_TRUE(g.store("Oui", "Sí", 3));
    EXPECT_EQ(g.toLines()[1], "Oui\tYes\t\tSí");
}

}  // namespace
