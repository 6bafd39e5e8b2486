// Reading of the start-up data files: planetary terms in fixed columns, name days.
#include "shell/start_data.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geography/run_tool.h"
#include "platform/textfile.h"

namespace {

// Builds a term line: a 4-character head, then three numbers each right-aligned in 18 columns, 58
// columns in all.
std::string planLine(const std::string& head, const std::string& a, const std::string& b, const std::string& c)
{
    auto field = [](const std::string& v) { return std::string(18 - v.size(), ' ') + v; };
    return head + field(a) + field(b) + field(c);
}

struct LineCase {
    const char* what;
    std::string line;
    std::string code;
    char variable;
    int power;
    double a, b, c;
};

TEST(VsopLine, FieldsReadFromFixedColumns)
{
    // The cases show how fields are read. A number stops at the first character that cannot
    // continue it, so "7.0.1" gives 7 and "abc" gives 0. Fields past the end of a short line read
    // 0. A power that is not a digit reads 0. 1E400, beyond the double range, reads 0.
    const LineCase cases[] = {
        {"plain term", planLine("EAl0", "1.75347045673", "0.00000000000", "6283.07584999140"), "EA", 'l', 0,
         1.75347045673, 0.0, 6283.07584999140},
        {"every digit kept", planLine("JUb3", "0.1234567891", "4.5", "12.25"), "JU", 'b', 3, 0.1234567891, 4.5, 12.25},
        {"sign and exponent", planLine("NEr5", "-1.5E-3", "+2.5e2", "3"), "NE", 'r', 5, -0.0015, 250.0, 3.0},
        {"junk after the number", planLine("MAl1", "2.5xyz", "abc", "7.0.1"), "MA", 'l', 1, 2.5, 0.0, 7.0},
        {"short line", "SAr2     1.5", "SA", 'r', 2, 1.5, 0.0, 0.0},
        {"code only", "UR", "UR", ' ', 0, 0.0, 0.0, 0.0},
        {"text past column 58 ignored", planLine("VEl0", "1", "2", "3") + "999999", "VE", 'l', 0, 1.0, 2.0, 3.0},
        {"power not a digit", planLine("MEbx", "1", "2", "3"), "ME", 'b', 0, 1.0, 2.0, 3.0},
        {"out of range", planLine("EAl0", "1E400", "1", "1"), "EA", 'l', 0, 0.0, 1.0, 1.0},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const shell::VsopTerm t = shell::parseVsopLine(c.line);
        EXPECT_EQ(t.code, c.code);
        EXPECT_EQ(t.variable, c.variable);
        EXPECT_EQ(t.power, c.power);
        EXPECT_EQ(t.a, c.a);  // exact: the nearest double to the text
        EXPECT_EQ(t.b, c.b);
        EXPECT_EQ(t.c, c.c);
    }
}

// Only the first row of each body code is recorded: Earth at 0, Jupiter at 1200 and Neptune at
// 1202. Slots with no rows stay −1.
TEST(VsopTable, FirstTermOfEachBody)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 1200; ++i)
        lines.push_back(planLine("EAl0", "1", "0", "0"));
    lines.push_back(planLine("JUl0", "2", "0", "0"));  // line 1201
    lines.push_back(planLine("JUb0", "3", "0", "0"));
    lines.push_back(planLine("NEr1", "4", "0", "0"));
    lines.push_back(planLine("EAr0", "5", "0", "0"));  // a later Earth row does not move first_term
    const shell::VsopTable t = shell::parseVsopTable(lines);
    ASSERT_EQ(t.terms.size(), 1204u);
    const std::array<int, 8> expected{0, -1, -1, -1, 1200, -1, -1, 1202};
    EXPECT_EQ(t.first_term, expected);
    // The late Earth row is still stored, at index 1203, even though first_term ignores it.
    EXPECT_EQ(t.terms[1203].a, 5.0f);
}

TEST(VsopTable, NoLinesLeaveEveryFirstTermMissing)
{
    // With no lines there are no terms, and all eight slots of first_term hold −1.
    const shell::VsopTable t = shell::parseVsopTable({});
    EXPECT_TRUE(t.terms.empty());
    for (int f : t.first_term)
        EXPECT_EQ(f, -1);
}

TEST(VsopTable, MoreThan32001TermsAreAllKept)
{
    // 32500 ME rows and then one SA row: SA's slot 5 gets 32500, and all 32501 rows are kept.
    std::vector<std::string> lines(32500, planLine("MEl0", "1", "0", "0"));
    lines.push_back(planLine("SAl0", "9", "0", "0"));
    const shell::VsopTable t = shell::parseVsopTable(lines);
    EXPECT_EQ(t.terms.size(), 32501u);
    EXPECT_EQ(t.first_term[5], 32500);
}

// The shipped file: every term of VSOP87D for the eight planets (block sizes from the
// headers of the VSOP87D.* files).
TEST(ShippedPlanFile, HoldsEveryTermOfTheEightPlanets)
{
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/plan.txt");
    ASSERT_TRUE(lines.has_value());
    const shell::VsopTable t = shell::parseVsopTable(*lines);
    EXPECT_EQ(t.terms.size(), 31577u);
    // Earth 2425, Mercury 6827, Venus 1682, Mars 5483, Jupiter 3483, Saturn 5759, Uranus 3989.
    const std::array<int, 8> expected{0, 2425, 9252, 10934, 16417, 19900, 25659, 29648};
    EXPECT_EQ(t.first_term, expected);
}

// Heliocentric L, B, R from the shipped terms, t in Julian millennia from J2000.
std::array<double, 3> evaluate(const shell::VsopTable& t, int body, double jd)
{
    // tm is time in Julian millennia from JD 2451545.0; for JD 2415020.0, tm = −36525 / 365250 =
    // −0.1.
    const double tm = (jd - 2451545.0) / 365250.0;
    // A body's rows are the consecutive run sharing the code of its first row, so the loop stops
    // at the first row with another code. first_term[body] must not be −1.
    const std::string code = t.terms[static_cast<std::size_t>(t.first_term[body])].code;
    std::array<double, 3> lbr{};
    for (std::size_t i = static_cast<std::size_t>(t.first_term[body]); i < t.terms.size() && t.terms[i].code == code; ++i) {
        const shell::VsopTerm& term = t.terms[i];
        // Each term adds a · tm^power · cos(b + c · tm) to the series of its variable.
        const double v = term.a * std::pow(tm, term.power) * std::cos(term.b + term.c * tm);
        // 'l' goes to slot 0 and 'b' to slot 1; every other variable, i.e. 'r', goes to slot 2.
        lbr[term.variable == 'l' ? 0 : term.variable == 'b' ? 1 : 2] += v;
    }
    return lbr;
}

struct CheckCase {
    const char* what;
    int body;  // index in first_term
    double jd;
    double l, b, r;  // rad, rad, AU
};

// Source: vsop87.chk, VSOP87D block (Bretagnon & Francou), reference positions.
constexpr CheckCase kCheck[] = {
    {"Earth 2000-01-01 12h", 0, 2451545.0, 1.7519238681, -0.0000039656, 0.9833276819},
    {"Earth 1899-12-31 12h", 0, 2415020.0, 1.7391225563, -0.0000005679, 0.9832689778},
    {"Jupiter 2000-01-01 12h", 4, 2451545.0, 0.6334614186, -0.0205001039, 4.9653813154},
    {"Jupiter 1899-12-31 12h", 4, 2415020.0, 4.0927527024, 0.0161446618, 5.3850276671},
    {"Neptune 1899-12-31 12h", 7, 2415020.0, 1.4956195225, -0.0219610030, 29.8710345051},
};

TEST(ShippedPlanFile, SeriesMatchTheCheckFile)
{
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/plan.txt");
    ASSERT_TRUE(lines.has_value());
    const shell::VsopTable t = shell::parseVsopTable(*lines);
    for (const CheckCase& c : kCheck) {
        SCOPED_TRACE(c.what);
        const auto lbr = evaluate(t, c.body, c.jd);
        const double twoPi = 2 * 3.14159265358979323846;
        // fmod keeps the sign of its input, so adding 2π and reducing again maps L into [0, 2π):
        // −0.5 becomes 2π − 0.5.
        const double l = std::fmod(std::fmod(lbr[0], twoPi) + twoPi, twoPi);
        // The check file's ten decimals.
        EXPECT_NEAR(l, c.l, 2e-10);
        // B and R are compared as summed, with no reduction.
        EXPECT_NEAR(lbr[1], c.b, 2e-10);
        EXPECT_NEAR(lbr[2], c.r, 2e-10);
    }
}

struct NameDayCase {
    const char* what;
    std::string line;
    std::string key, names;
};

TEST(NameDays, KeyIsTheFirstFiveCharacters)
{
    // The key is the first five characters, not bytes, and the rest is kept unchanged, leading
    // space included. In "1er éMarie" the é counts as one character, and a line of five characters
    // or fewer is all key.
    const NameDayCase cases[] = {
        {"no separator", "01/01Almaque, Télémaque", "01/01", "Almaque, Télémaque"},
        {"separator stays with the names", "17/03 Patrick", "17/03", " Patrick"},
        {"accented key counted in characters", "1er éMarie", "1er é", "Marie"},
        {"five characters only", "02/02", "02/02", ""},
        {"short line", "3/3", "3/3", ""},
        {"empty line", "", "", ""},
    };
    std::vector<std::string> lines;
    for (const auto& c : cases)
        lines.push_back(c.line);
    // Each input line gives one entry, even the empty one, so the indexes match the cases.
    const auto days = shell::parseNameDays(lines);
    ASSERT_EQ(days.size(), std::size(cases));
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(days[i].key, cases[i].key);
        EXPECT_EQ(days[i].names, cases[i].names);
    }
}

TEST(ShippedNameDays, OneLinePerDayOfALeapYear)
{
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/prenoms.txt");
    ASSERT_TRUE(lines.has_value());
    const auto days = shell::parseNameDays(*lines);
    ASSERT_EQ(days.size(), 366u);
    EXPECT_EQ(days.front().key, "01/01");
    // Index 59 is 29/02, because January's 31 days and February's first 28 come before it.
    EXPECT_EQ(days[59].key, "29/02");
    EXPECT_EQ(days.back().key, "31/12");
    for (const auto& d : days)
        EXPECT_FALSE(d.names.empty()) << d.key;
}

// Each name of a day is one name (maybe with its other spellings in brackets): no sentence of
// the calendar the names come from ("Bernadette et aux Nadine").
TEST(ShippedNameDays, EveryNameIsOneName)
{
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/prenoms.txt");
    ASSERT_TRUE(lines.has_value());
    const auto days = shell::parseNameDays(*lines);
    const std::map<std::string, std::string> named = {
        {"18/02", "Bernadette, Nadine"}, {"27/08", "Edwige, Monique, Joseph"},
        {"19/03", "Joseph"}, {"12/01", "Tatiana, Alfred, Ailred (Aelred, Eilred, Elred)"}};
    for (const auto& d : days) {
        SCOPED_TRACE(d.key);
        if (named.count(d.key)) {
            EXPECT_EQ(d.names, named.at(d.key));
        }
        std::string rest = d.names;
        // Each " (" is removed together with everything up to its ')', so "Ailred (Aelred, Eilred,
        // Elred)" leaves "Ailred".
        for (std::size_t open; (open = rest.find(" (")) != std::string::npos;)
            rest.erase(open, rest.find(')', open) + 1 - open);  // other spellings
        std::istringstream names(rest);
        // After splitting on commas and dropping one leading space, a name must be non-empty, have
        // no space, and not start with a lowercase ASCII letter; this rejects fragments such as
        // "et aux Nadine".
        for (std::string name; std::getline(names, name, ',');) {
            if (name.starts_with(" "))
                name.erase(0, 1);
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(name.find(' '), std::string::npos) << "'" << name << "'";
            EXPECT_FALSE(!name.empty() && name.front() >= 'a' && name.front() <= 'z') << "'" << name << "'";
        }
    }
}

TEST(Departements, NamesAndRegionsByNumber)
{
    const auto& t = shell::departementTable();
    const struct {
        int number;
        const char* name;
        const char* region;
    } cases[] = {
        {1, "Ain", "Auvergne-Rhône-Alpes"}, {4, "Alpes-de-Haute-Provence", "Provence-Alpes-Côte d'Azur"},
        {20, "Corse", "Corse"}, {35, "Ille-et-Vilaine", "Bretagne"}, {75, "Paris", "Île-de-France"},
        {76, "Seine-Maritime", "Normandie"}, {96, "Guadeloupe", "Guadeloupe"},
        {99, "La Réunion", "La Réunion"}, {100, "Saint-Pierre-et-Miquelon", "Collectivité d'outre-mer"},
        {101, "Mayotte", "Mayotte"}, {102, "Monaco", "Monaco"}, {0, "", ""}, {103, "", ""}, {110, "", ""},
        {shell::kCorseDuSudRow, "Corse-du-Sud", "Corse"}, {shell::kHauteCorseRow, "Haute-Corse", "Corse"},
    };
    // The table is indexed by department number. Rows 0, 103 and 110 are empty, row 20 is Corsica
    // as one row, and Corsica's two departments have separate rows at kCorseDuSudRow and
    // kHauteCorseRow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(t[c.number].name, c.name);
        EXPECT_EQ(t[c.number].region, c.region);
    }
    // Each row from 1 to 102 has a region.
    for (int d = 1; d <= 102; ++d)
        EXPECT_FALSE(t[d].region.empty()) << d;
}

// Names and regions against the official list (npm @etalab/decoupage-administratif): rows 1 to
// 95, Corsica's two and the overseas rows spelt as the list spells them, in the regions in
// force (row 20, Corsica in older files, in Corsica's); an overseas department is its own
// region, a collectivity "Collectivité d'outre-mer".
TEST(Departements, AgainstTheOfficialList)
{
    const auto etalab = testtools::npmPackage("@etalab/decoupage-administratif");
    if (!etalab || !testtools::haveProgram("/usr/bin/python3"))
        GTEST_SKIP() << "python3 or npm @etalab/decoupage-administratif not installed";
    // The script prints one TAB-separated line per department: code, name, region name and zone.
    const std::string script = R"(
import json, sys
data = sys.argv[1] + '/data/'
regions = {r['code']: r['nom'] for r in json.load(open(data + 'regions.json'))}
for d in json.load(open(data + 'departements.json')):
    print(d['code'], d['nom'], regions[d['region']], d['zone'], sep='\t')
)";
    const auto out = testtools::runTool("/usr/bin/python3 - '" + etalab->string() + "'", script);
    ASSERT_TRUE(out);
    struct Official {
        std::string name, region, zone;
    };
    std::map<std::string, Official> official;
    std::istringstream in(*out);
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string code;
        Official o;
        std::getline(f, code, '\t');
        std::getline(f, o.name, '\t');
        std::getline(f, o.region, '\t');
        std::getline(f, o.zone, '\t');
        official[code] = o;
    }
    // At least 101 departments are expected, the count of rows 1 to 95 plus 2A, 2B and the five
    // overseas codes.
    ASSERT_GE(official.size(), 101u);
    const auto& t = shell::departementTable();
    for (int d = 1; d <= 95; ++d) {
        // Codes are two digits, e.g. 5 gives "05". Row 20 has no code of its own, so it is
        // compared with 2A and only its region is checked.
        const std::string code = d == 20 ? "2A" : (d < 10 ? "0" : "") + std::to_string(d);
        SCOPED_TRACE(code);
        ASSERT_TRUE(official.count(code));
        if (d != 20) {
            EXPECT_EQ(t[d].name, official[code].name);
        }
        EXPECT_EQ(t[d].region, official[code].region);
    }
    // Row 20's region must also be that of 2B, since it stands for both departments.
    EXPECT_EQ(official["2B"].region, t[20].region);
    const std::pair<int, std::string> kOthers[] = {
        {shell::kCorseDuSudRow, "2A"}, {shell::kHauteCorseRow, "2B"}, {96, "971"}, {97, "972"},
        {98, "973"}, {99, "974"}, {100, "975"}, {101, "976"},
    };
    for (const auto& [d, code] : kOthers) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(official.count(code));
        EXPECT_EQ(t[d].name, official[code].name);
        // A zone of "com" marks a collectivity, which the table labels "Collectivité d'outre-mer";
        // every other overseas row must carry the list's region name.
        EXPECT_EQ(t[d].region, official[code].zone == "com" ? "Collectivité d'outre-mer" : official[code].region);
    }
}

TEST(UnicodeNames, Iso8859_16Rows)
{
    // The table is indexed by byte value. Where ISO-8859-16 differs from Latin-1 the row gives the
    // other code point, as bytes 164 and 170 show, and bytes 128 to 159 are named "<control>".
    const auto& t = shell::unicodeNames();
    const struct {
        int byte;
        const char* name;
        const char* code;
    } cases[] = {
        {0, "NULL", "0000"}, {9, "HORIZONTAL TABULATION", "0009"}, {65, "LATIN CAPITAL LETTER A", "0041"},
        {127, "DELETE", "007F"}, {128, "<control>", "0080"}, {159, "<control>", "009F"},
        {164, "EURO SIGN", "20AC"}, {170, "LATIN CAPITAL LETTER S WITH COMMA BELOW", "0218"},
        {255, "LATIN SMALL LETTER Y WITH DIAERESIS", "00FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_STREQ(t[c.byte].name, c.name);
        EXPECT_STREQ(t[c.byte].codePoint, c.code);
    }
}

}  // namespace
