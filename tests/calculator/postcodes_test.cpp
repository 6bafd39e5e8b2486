/*
 * Exercises postcode lookup over lines that hold a five-character code, then a town name, and
 * sometimes a department code after the town padded to 45 characters. searchPostcodes filters the
 * lines by code prefix or by town. It returns hits whose department and region come from the
 * shared department table, which departementRow and departementText index. Checks on the shipped
 * data file run it through the same search, and one compares it with the official commune list
 * printed by a Python script; skipped when Python or the npm package is absent. A short name-day
 * check closes the file.
 */
#include "calculator/postcodes.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "calculator/name_days.h"
#include "geography/run_tool.h"
#include "platform/textfile.h"

namespace {

using calculator::searchPostcodes;

// Every search below reads the same department table, supplied by the shell code.
const calculator::DepartementTable& table() { return shell::departementTable(); }

// Sample lines in the file's format: code, then town. They cover overseas codes, Monaco, a 978
// code with no table row, and a town longer than 45 characters.
const std::vector<std::string> kLines{
    "01000BOURG-EN-BRESSE",
    "75001PARIS 1ER ARRONDISSEMENT",
    "75002PARIS 2E ARRONDISSEMENT",
    "77000MELUN",
    "97110POINTE-A-PITRE",
    "97200FORT-DE-FRANCE",
    "97300CAYENNE",
    "97400SAINT-DENIS",
    "97500SAINT-PIERRE",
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
    // Metropolitan codes map to their two-digit number ("01000" to row 1, "20000" to row 20).
    // Codes from 97 and 98 use three digits: 971 is row 96, 976 is 101, 98000 gives "980" in row
    // 102, and 978 gives row 103.
    const Case cases[] = {
        {"01000", 1, "01"}, {"75001", 75, "75"}, {"20000", 20, "20"}, {"97110", 96, "971"},
        {"97600", 101, "976"}, {"98000", 102, "980"}, {"97800", 103, "978"},
        {"2A", shell::kCorseDuSudRow, "2A"}, {"2B", shell::kHauteCorseRow, "2B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(calculator::departementRow(c.code), c.row);
        EXPECT_EQ(calculator::departementText(c.code), c.text);
    }
}

TEST(Postcodes, SearchByCodeListsTownsWithDepartmentAndRegion)
{
    // The leading space does not stop the code match, and the town text is not used when a code is
    // given. "75" matches 75001 and 75002 but not 77000.
    const auto hits = searchPostcodes(kLines, " 75", "ignored town", table());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].label(), "PARIS 1ER ARRONDISSEMENT (75001)");
    EXPECT_EQ(hits[1].code, "75002");
    // The department text is the number, a space and the table row's name.
    EXPECT_EQ(hits[0].departement, "75 " + table()[75].name);
    EXPECT_EQ(hits[0].region, "Île-de-France");
}

// A commune in another department than its code's first digits say, or in Corsica: its own
// department after the town padded to 45 characters. A line without one, as older files write
// Corsica, reads its code's department.
TEST(Postcodes, CommunesOwnDepartementAfterTheTown)
{
    // The padding puts a department right after a 45-character town field. ELOISE has 6
    // characters, so 39 spaces follow it; AJACCIO has 7, so 38 follow.
    const std::vector<std::string> lines{
        "01200BELLEGARDE-SUR-VALSERINE",
        "01200ELOISE" + std::string(45 - 6, ' ') + "74",
        "05110CLARET" + std::string(45 - 6, ' ') + "04",
        "51290SAINT-REMY-EN-BOUZEMONT-SAINT-GENEST-ET-ISSON-ET-PLUS-ENCORE",
        "20000AJACCIO" + std::string(45 - 7, ' ') + "2A",
        "20200BASTIA" + std::string(45 - 6, ' ') + "2B",
        "20100SARTENE",
    };
    struct Case {
        const char* town;
        const char* label;
        const char* departement;
        const char* region;
    };
    // Town searches are case-insensitive on the start of the name: "bel" finds
    // BELLEGARDE-SUR-VALSERINE. SARTENE carries no department, so it shows its code's "20 Corse".
    const Case cases[] = {
        {"bel", "BELLEGARDE-SUR-VALSERINE (01200)", "01 Ain", "Auvergne-Rhône-Alpes"},
        {"elo", "ELOISE (01200)", "74 Haute-Savoie", "Auvergne-Rhône-Alpes"},
        {"cla", "CLARET (05110)", "04 Alpes-de-Haute-Provence", "Provence-Alpes-Côte d'Azur"},
        // Past 45 characters, the rest of a long name is no department.
        {"saint-remy", "SAINT-REMY-EN-BOUZEMONT-SAINT-GENEST-ET-ISSON (51290)", "51 Marne", "Grand Est"},
        {"ajac", "AJACCIO (20000)", "2A Corse-du-Sud", "Corse"},
        {"bast", "BASTIA (20200)", "2B Haute-Corse", "Corse"},
        {"sart", "SARTENE (20100)", "20 Corse", "Corse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.town);
        const auto hits = searchPostcodes(lines, "", c.town, table());
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].label(), c.label);
        EXPECT_EQ(hits[0].departement, c.departement);
        EXPECT_EQ(hits[0].region, c.region);
    }
    // A code search returns both 01200 places, although ELOISE belongs to department 74.
    EXPECT_EQ(searchPostcodes(lines, "01200", "", table()).size(), 2u);
}

TEST(Postcodes, OverseasMonacoAndUnknownDepartments)
{
    struct Case {
        const char* code;
        const char* departement;
        const char* region;
    };
    // "98" matches 98000 and yields department "980". "978" has no row, so only its number and a
    // space remain.
    const Case cases[] = {
        // Each overseas department a region of its own, Saint-Pierre-et-Miquelon a collectivity.
        {"971", "971 Guadeloupe", "Guadeloupe"},
        {"972", "972 Martinique", "Martinique"},
        {"973", "973 Guyane", "Guyane"},
        {"974", "974 La Réunion", "La Réunion"},
        {"975", "975 Saint-Pierre-et-Miquelon", "Collectivité d'outre-mer"},
        {"976", "976 Mayotte", "Mayotte"},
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
    // A code and town made only of spaces find nothing rather than every line, as does a code no
    // line starts with.
    EXPECT_TRUE(searchPostcodes(kLines, "  ", " ", table()).empty());
    EXPECT_TRUE(searchPostcodes(kLines, "99", "", table()).empty());
    EXPECT_TRUE(searchPostcodes({}, "75", "", table()).empty());
    const auto hits = searchPostcodes(kLines, "51290", "", table());
    ASSERT_EQ(hits.size(), 1u);
    // The town keeps only its first 45 characters.
    EXPECT_EQ(hits[0].town.size(), 45u);
    EXPECT_EQ(hits[0].town, std::string("SAINT-REMY-EN-BOUZEMONT-SAINT-GENEST-ET-ISSON-ET-PLUS-ENCORE").substr(0, 45));
}

TEST(Postcodes, FoldAndCutCountCharactersNotBytes)
{
    // Folding uppercases, drops accents and spells the ligature Œ as OE. utf8Left counts
    // characters: "Rhô" is 3 characters but 4 bytes, and a shorter string comes back whole.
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
    // The counter array is indexed directly by row. The asserts above keep every line within rows
    // 1 to 102, so row 103, the unknown department, fails the test.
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
        EXPECT_EQ(hit.region, "Île-de-France");
        // Only towns written "PARIS " followed by more text are counted, not other places under a
        // 75 code.
        arrondissements += hit.town.starts_with("PARIS ") ? 1 : 0;
    }
    EXPECT_EQ(arrondissements, 21);  // 20 arrondissements, 75116 as well
    const auto monaco = searchPostcodes(*lines, "98", "", table());
    ASSERT_EQ(monaco.size(), 1u);
    EXPECT_EQ(monaco[0].label(), "MONACO (98000)");
}

// Places the shipped file had in another department than their commune's, or under a code of
// another department that their commune does not have (27370 ELBEUF, 75015 ISSY-LES-MOULINEAUX).
TEST(PostcodeData, ShippedPlacesInTheirCommunesDepartement)
{
    const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "codes_postaux.dat");
    ASSERT_TRUE(lines);
    struct Case {
        const char* town;
        const char* codes;  // of every place of that name, in file order
        const char* departement;
        const char* region;
    };
    // codes lists, in file order, every hit whose town equals the name exactly. Department and
    // region are checked on the first such hit.
    const Case cases[] = {
        {"ELOISE", "01200", "74 Haute-Savoie", "Auvergne-Rhône-Alpes"},
        {"CLARET", "05110 34270", "04 Alpes-de-Haute-Provence", "Provence-Alpes-Côte d'Azur"},
        {"RIBOUX", "13780", "83 Var", "Provence-Alpes-Côte d'Azur"},
        {"ELBEUF", "76410 76500", "76 Seine-Maritime", "Normandie"},
        {"ISSY-LES-MOULINEAUX", "92130", "92 Hauts-de-Seine", "Île-de-France"},
        {"RENNES", "35000 35200 35700", "35 Ille-et-Vilaine", "Bretagne"},
        {"MAMOUDZOU", "97600", "976 Mayotte", "Mayotte"},
        {"LE TAMPON", "97418 97430 97432", "974 La Réunion", "La Réunion"},
        {"MIQUELON-LANGLADE", "97500", "975 Saint-Pierre-et-Miquelon", "Collectivité d'outre-mer"},
        {"AJACCIO", "20000 20090 20129 20166 20167", "2A Corse-du-Sud", "Corse"},
        {"BASTIA", "20200 20600", "2B Haute-Corse", "Corse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.town);
        std::string codes;
        const calculator::PostcodeHit* first = nullptr;
        const auto hits = searchPostcodes(*lines, "", c.town, table());
        for (const auto& hit : hits) {
            // A town search matches on the start of the name, so longer names sharing that start
            // are skipped.
            if (hit.town != c.town)
                continue;
            codes += (codes.empty() ? "" : " ") + hit.code;
            first = first ? first : &hit;
        }
        EXPECT_EQ(codes, c.codes);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->departement, c.departement);
        EXPECT_EQ(first->region, c.region);
    }
}

// The shipped file against the official commune list (npm @etalab/decoupage-administratif):
// a place whose code the list gives to a commune of its name shows that commune's department
// (Corsica's 2A or 2B) with the list's name, and the region of that department: an overseas
// department is its own region, the collectivities "Collectivité d'outre-mer".
TEST(PostcodeData, ShippedFileAgainstTheOfficialCommuneList)
{
    // npmPackage gives the package directory when it is installed. The test skips when either tool
    // is missing.
    const auto etalab = testtools::npmPackage("@etalab/decoupage-administratif");
    if (!etalab || !testtools::haveProgram("/usr/bin/python3"))
        GTEST_SKIP() << "python3 or npm @etalab/decoupage-administratif not installed";
    // Per commune (current, delegated, associated, municipal district): its name as the file
    // writes town names, its department with name, region and zone, and its postcodes.
    const std::string script = R"(
import json, sys, unicodedata
data = sys.argv[1] + '/data/'
def fold(name):
    for a, b in (('œ', 'oe'), ('Œ', 'OE'), ('æ', 'ae'), ('Æ', 'AE')):
        name = name.replace(a, b)
    plain = unicodedata.normalize('NFKD', name).encode('ascii', 'ignore').decode('ascii')
    return ' '.join(plain.upper().split())
regions = {r['code']: r['nom'] for r in json.load(open(data + 'regions.json'))}
deps = {d['code']: d for d in json.load(open(data + 'departements.json'))}
for c in json.load(open(data + 'communes.json')):
    d = deps[c['departement']]
    print(fold(c['nom']), d['code'], d['nom'], regions[d['region']], d['zone'],
          ','.join(c.get('codesPostaux') or []), sep='\t')
)";
    // The script goes to python3 through "-", so it is read from input, and the package directory
    // becomes argv[1]. Output is one tab-separated row per commune: folded name, department code,
    // name, region, zone, then comma-separated postcodes.
    const auto out = testtools::runTool("/usr/bin/python3 - '" + etalab->string() + "'", script);
    ASSERT_TRUE(out);
    struct Dep {
        std::string name, region, zone;
    };
    // deps keeps the last row seen for each department code; every row of a department carries the
    // same fields. byCodeAndTown maps a (postcode, folded name) pair to a set, since communes of
    // the same name under one code can sit in several departments.
    std::map<std::string, Dep> deps;
    std::map<std::pair<std::string, std::string>, std::set<std::string>> byCodeAndTown;
    std::istringstream in(*out);
    std::string row;
    while (std::getline(in, row)) {
        std::istringstream f(row);
        std::string town, dep, codes, code;
        Dep d;
        std::getline(f, town, '\t');
        std::getline(f, dep, '\t');
        std::getline(f, d.name, '\t');
        std::getline(f, d.region, '\t');
        std::getline(f, d.zone, '\t');
        std::getline(f, codes, '\t');
        deps[dep] = d;
        std::istringstream c(codes);
        while (std::getline(c, code, ','))
            byCodeAndTown[{code, town}].insert(dep);
    }
    ASSERT_GT(byCodeAndTown.size(), 30000u);

    const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "codes_postaux.dat");
    ASSERT_TRUE(lines);
    std::vector<std::string> wrong;
    int checked = 0;
    for (const std::string& line : *lines) {
        // Each line is searched alone under its own code, so the single hit is that line's.
        const auto hits = searchPostcodes({line}, line.substr(0, 5), "", table());
        ASSERT_EQ(hits.size(), 1u) << line;
        const calculator::PostcodeHit& hit = hits[0];
        // A code of a neighbouring post office, a commune renamed or merged since the file's
        // source was made, or Monaco: not in the list under this code and name.
        const auto official = byCodeAndTown.find({hit.code, hit.town});
        if (official == byCodeAndTown.end())
            continue;
        ++checked;
        // The department code is the text before the first space, e.g. "75" from "75 Paris".
        const std::string shown = hit.departement.substr(0, hit.departement.find(' '));
        if (!official->second.count(shown)) {
            wrong.push_back(line + ": " + hit.departement);
            continue;
        }
        const Dep& d = deps[shown];
        // Communes in zone "com" show "Collectivité d'outre-mer"; every other commune shows its
        // department's region name.
        const std::string region = d.zone == "com" ? "Collectivité d'outre-mer" : d.region;
        if (hit.region != region)
            wrong.push_back(line + ": " + hit.region + ", not " + region);
        else if (hit.departement != shown + " " + d.name)
            wrong.push_back(line + ": " + hit.departement + ", not " + d.name);
    }
    // A floor on matched places, so that an empty or mostly unmatched list cannot pass.
    EXPECT_GT(checked, 34000) << checked;
    std::string first;
    // At most 30 mismatches are printed, to keep a failure message readable.
    for (std::size_t i = 0; i < wrong.size() && i < 30; ++i)
        first += "\n" + wrong[i];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " places, the first:" << first;
}

TEST(NameDays, FeastDayOfAListRow)
{
    const std::vector<shell::NameDay> table{{"Marie, Maria", "01/01"}, {"Basile", "02/01"}};
    // feastDay takes a 0-based row: row 1 is "Basile", and rows 2 and -1 fall outside the table.
    EXPECT_EQ(calculator::feastDay(table, 1), "02/01");
    EXPECT_FALSE(calculator::feastDay(table, 2));
    EXPECT_FALSE(calculator::feastDay(table, -1));
}

}  // namespace
