#include "calculator/postcodes.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "calculator/name_days.h"
#include "platform/textfile.h"

namespace {

using calculator::searchPostcodes;

const calculator::DepartementTable& table() { return shell::departementTable(); }

const std::vector<std::string> kLines{
    "01000BOURG-EN-BRESSE",
    "75001PARIS 1ER ARRONDISSEMENT",
    "75002PARIS 2E ARRONDISSEMENT",
    "77000MELUN",
    "97110POINTE-A-PITRE",
    "97600MAMOUDZOU",
    "97800SOMEWHERE",
    "98000MONACO",
    "20000AJACCIO",
    "51290SAINT-REMY-EN-BOUZEMONT-SAINT-GENEST-ET-ISSON-ET-PLUS-ENCORE",
};

TEST(Postcodes, DepartmentRowAndText)
{
    struct Case {
        const char* code;
        int row;
        const char* text;
    };
    const Case cases[] = {
        {"01000", 1, "01"}, {"75001", 75, "75"}, {"20000", 20, "20"}, {"97110", 96, "971"},
        {"97600", 101, "976"}, {"98000", 102, "980"}, {"97800", 103, "978"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(calculator::departementRow(c.code), c.row);
        EXPECT_EQ(calculator::departementText(c.code), c.text);
    }
}

TEST(Postcodes, SearchByCodeListsTownsWithDepartmentAndRegion)
{
    const auto hits = searchPostcodes(kLines, " 75", "ignored town", table());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].label(), "PARIS 1ER ARRONDISSEMENT (75001)");
    EXPECT_EQ(hits[1].code, "75002");
    EXPECT_EQ(hits[0].departement, "75 " + table()[75].name);
    EXPECT_EQ(hits[0].region, "Ile-de-France");
}

TEST(Postcodes, SearchByTownIgnoresCaseAndAccents)
{
    for (const char* town : {"pari", "PARI", "Pari", "pàri"}) {
        SCOPED_TRACE(town);
        const auto hits = searchPostcodes(kLines, "", town, table());
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].code, "75001");
    }
    EXPECT_EQ(searchPostcodes(kLines, "", "mélun", table()).size(), 1u);
}

TEST(Postcodes, OverseasMonacoAndUnknownDepartments)
{
    struct Case {
        const char* code;
        const char* departement;
        const char* region;
    };
    const Case cases[] = {
        {"971", "971 GUADELOUPE", "DEPARTEMENT OUTRE MER"},
        {"976", "976 MAYOTTE", "TERRITOIRE OUTRE MER"},
        {"98", "980 Monaco", "Monaco"},
        {"978", "978 ", ""},  // no row for this number: empty name and region
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto hits = searchPostcodes(kLines, c.code, "", table());
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].departement, c.departement);
        EXPECT_EQ(hits[0].region, c.region);
    }
}

TEST(Postcodes, BlankSearchFindsNothingAndLongTownsAreCut)
{
    EXPECT_TRUE(searchPostcodes(kLines, "  ", " ", table()).empty());
    EXPECT_TRUE(searchPostcodes(kLines, "99", "", table()).empty());
    EXPECT_TRUE(searchPostcodes({}, "75", "", table()).empty());
    const auto hits = searchPostcodes(kLines, "51290", "", table());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].town.size(), 45u);
    EXPECT_EQ(hits[0].town, std::string("SAINT-REMY-EN-BOUZEMONT-SAINT-GENEST-ET-ISSON-ET-PLUS-ENCORE").substr(0, 45));
}

TEST(Postcodes, FoldAndCutCountCharactersNotBytes)
{
    EXPECT_EQ(calculator::foldForSearch("Çà et là, Œuvre, île"), "CA ET LA, OEUVRE, ILE");
    EXPECT_EQ(calculator::utf8Left("Rhône-Alpes", 3), "Rhô");
    EXPECT_EQ(calculator::utf8Left("ab", 5), "ab");
}

// The shipped file: every place has a known department, and the expected places are there.
TEST(PostcodeData, ShippedFileCoversEveryDepartment)
{
    const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "codes_postaux.dat");
    ASSERT_TRUE(lines);
    ASSERT_GT(lines->size(), 30000u);
    std::array<int, shell::kDepartementRows> perRow{};
    for (const std::string& line : *lines) {
        ASSERT_GE(line.size(), 6u) << line;
        const int row = calculator::departementRow(line);
        ASSERT_GE(row, 1) << line;
        ASSERT_LE(row, 102) << line;
        ++perRow[static_cast<std::size_t>(row)];
    }
    for (int row = 1; row <= 102; ++row)
        EXPECT_GT(perRow[static_cast<std::size_t>(row)], 0) << "no place in department row " << row;

    const auto paris = searchPostcodes(*lines, "75", "", table());
    int arrondissements = 0;
    for (const auto& hit : paris) {
        EXPECT_EQ(hit.code.substr(0, 2), "75");
        EXPECT_EQ(hit.region, "Ile-de-France");
        arrondissements += hit.town.starts_with("PARIS ") ? 1 : 0;
    }
    EXPECT_EQ(arrondissements, 21);  // 20 arrondissements, 75116 as well
    const auto monaco = searchPostcodes(*lines, "98", "", table());
    ASSERT_EQ(monaco.size(), 1u);
    EXPECT_EQ(monaco[0].label(), "MONACO (98000)");
}

TEST(NameDays, FeastDayOfAListRow)
{
    const std::vector<shell::NameDay> table{{"Marie, Maria", "01/01"}, {"Basile", "02/01"}};
    EXPECT_EQ(calculator::feastDay(table, 1), "02/01");
    EXPECT_FALSE(calculator::feastDay(table, 2));
    EXPECT_FALSE(calculator::feastDay(table, -1));
}

}  // namespace
