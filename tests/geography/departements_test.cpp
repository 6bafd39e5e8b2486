// The départements of the quiz: the table, the game's draw and marks, the map under the
// markers, and the names against the official list (npm @etalab/decoupage-administratif).
#include "geography/departement_quiz.h"
#include "geography/departements.h"
#include "geography/france_map.h"

#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "support/reference_tool.h"


namespace {

using namespace geography;

TEST(Departements, TableRowsAndMarkers)
{
    const auto& t = departementTable();
    struct Row {
        int row;
        const char* number;
        const char* name;
        const char* prefecture;
        const char* region;
        int marker;
    };
    // The chosen rows sit where row, number and marker part ways: row 19 is the last where all
    // three agree, rows 20 and 21 are Corsica with the codes "2A" and "2B", and from row 22 the
    // number is the row minus one, up to row 96 with "95".
    const Row rows[] = {
        {1, "1", "Ain", "Bourg-en-Bresse", "Auvergne-Rhône-Alpes", 1},
        {4, "4", "Alpes-de-Haute-Provence", "Digne-les-Bains", "Provence-Alpes-Côte d'Azur", 4},
        {19, "19", "Corrèze", "Tulle", "Nouvelle-Aquitaine", 19},
        {20, "2A", "Corse-du-Sud", "Ajaccio", "Corse", 201},
        {21, "2B", "Haute-Corse", "Bastia", "Corse", 202},
        {22, "21", "Côte-d'Or", "Dijon", "Bourgogne-Franche-Comté", 21},
        {23, "22", "Côtes-d'Armor", "Saint-Brieuc", "Bretagne", 22},
        {36, "35", "Ille-et-Vilaine", "Rennes", "Bretagne", 35},
        {76, "75", "Paris", "Paris", "Île-de-France", 75},
        {91, "90", "Territoire de Belfort", "Belfort", "Bourgogne-Franche-Comté", 90},
        {92, "91", "Essonne", "Évry-Courcouronnes", "Île-de-France", 91},
        {96, "95", "Val-d'Oise", "Pontoise", "Île-de-France", 95},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        // Rows are counted from 1, so row r is at index r - 1.
        const Departement& d = t[static_cast<std::size_t>(r.row - 1)];
        EXPECT_EQ(d.number, r.number);
        EXPECT_EQ(d.name, r.name);
        EXPECT_EQ(d.prefecture, r.prefecture);
        EXPECT_EQ(d.region, r.region);
        EXPECT_EQ(d.marker, r.marker);
    }
    // Marker numbers: the row up to 19, 201 and 202 for Corsica, then the row minus one.
    std::set<int> markers;
    std::set<std::string> regions;
    for (int row = 1; row <= kDepartementCount; ++row) {
        const Departement& d = t[static_cast<std::size_t>(row - 1)];
        // Worked values: row 19 gives 19, row 20 gives 201, row 21 gives 202, row 22 gives 21 and
        // row 96 gives 95.
        const int expected = row <= 19 ? row : row == 20 ? 201 : row == 21 ? 202 : row - 1;
        EXPECT_EQ(d.marker, expected) << row;
        markers.insert(d.marker);
        regions.insert(d.region);
    }
    // 96 distinct markers means no two rows share one, and 20 stays unused because Corsica takes
    // 201 and 202 instead.
    EXPECT_EQ(markers.size(), 96u);
    EXPECT_FALSE(markers.count(20));
    EXPECT_EQ(regions.size(), 13u);  // the metropolitan regions since 2016
}

// Each marker's centre pixel must lie inside its own département on the quiz map.
TEST(Departements, EveryMarkerStandsOnItsDepartement)
{
    const MapImage map = quizMap();
    ASSERT_EQ(map.width, kQuizMapWidth);
    ASSERT_EQ(map.height, kQuizMapHeight);
    for (const Departement& d : departementTable()) {
        SCOPED_TRACE(d.name);
        const int side = markerSize(d.marker);
        // Markers 75, 78 and 91 to 95 are 23 pixels square and every other marker is 31.
        EXPECT_EQ(side, d.marker == 75 || d.marker == 78 || (d.marker >= 91 && d.marker <= 95) ? 23 : 31);
        // The map names départements by two-character codes, so a one-digit number gains a leading
        // zero: "1" becomes "01", while "19" and "2A" stay as they are.
        const std::string code = d.number.size() == 1 ? "0" + d.number : d.number;
        // The centre is the top-left corner plus half the side; with a side of 31 that is an
        // offset of 15 pixels.
        EXPECT_EQ(map.departementAt(d.x + side / 2, d.y + side / 2), code);
    }
    // Black ground, no borders: land pixels between two départements are land too.
    EXPECT_EQ(map.argb[0], 0xff000000u);
    // A pixel on the inset's frame belongs to no département, so the lookup gives an empty code.
    EXPECT_EQ(map.departementAt(kInsetLeft, kInsetTop + 50), "");  // the inset's frame
}

TEST(Departements, NamesAgainstTheOfficialList)
{
    // The test is skipped when the npm package is not installed.
    SKIP_IF_ABSENT(reftool::absentNpm("@etalab/decoupage-administratif"));
    const auto etalab = reftool::npmPackage("@etalab/decoupage-administratif");
    // The script prints one tab-separated line for each metropolitan département: its code, its
    // name, the name of its chef-lieu looked up among current communes, and the region's name
    // looked up by its code.
    const std::string script =
        "const dir = process.argv[1];"
        "const d = require(dir + '/data/departements.json');"
        "const c = require(dir + '/data/communes.json');"
        "const r = new Map(require(dir + '/data/regions.json').map(x => [x.code, x.nom]));"
        "const names = new Map(c.filter(x => x.type === 'commune-actuelle').map(x => [x.code, x.nom]));"
        "for (const x of d) if (x.zone === 'metro')"
        " console.log([x.code, x.nom, names.get(x.chefLieu), r.get(x.region)].join('\\t'));";
    // With node -e, process.argv[1] is the first argument after the script, here the package
    // folder. The script sits in double quotes so its own single quotes pass through, and the
    // folder is in single quotes.
    const auto out = reftool::run("node -e \"" + script + "\" '" + etalab->string() + "'");
    ASSERT_TRUE(out);
    struct Official {
        std::string name, seat, region;
    };
    std::map<std::string, Official> official;
    std::istringstream lines(*out);
    std::string line;
    // Each line splits on tabs into four fields, and a field missing at the end of a line stays
    // empty.
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string code;
        Official o;
        std::getline(f, code, '\t');
        std::getline(f, o.name, '\t');
        std::getline(f, o.seat, '\t');
        std::getline(f, o.region, '\t');
        official[code] = o;
    }
    // There must be 96 official codes, and the loop below then requires every table row to have
    // one of them.
    ASSERT_EQ(official.size(), 96u);
    for (const Departement& d : departementTable()) {
        // The codes are padded to two characters the same way as for the map.
        const std::string code = d.number.size() == 1 ? "0" + d.number : d.number;
        SCOPED_TRACE(code);
        ASSERT_TRUE(official.count(code));
        EXPECT_EQ(d.name, official[code].name);
        EXPECT_EQ(d.prefecture, official[code].seat);
        EXPECT_EQ(d.region, official[code].region);
    }
}

TEST(DepartementQuiz, Marks)
{
    struct Case {
        long long found, clicks;
        const char* mark;
    };
    // The mark is found / clicks scaled to 20. 96 of 192 gives 10. 1 of 8 gives 2.5, shown as 2,
    // and 3 of 8 gives 7.5, shown as 8, so these cases fix how halves round. Zero clicks gives an
    // empty mark.
    const Case cases[] = {{1, 8, "2/20"}, {3, 8, "8/20"}, {96, 96, "20/20"}, {0, 5, "0/20"}, {0, 0, ""}, {96, 192, "10/20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        EXPECT_EQ(markText(c.found, c.clicks), c.mark);
    }
    struct Best {
        long long best;
        const char* mark;
    };
    // The best count is scaled as 96 / best × 20. 128 gives 15, 100 gives 19.2, shown as 19, and a
    // million gives 0. A best of 0 gives an empty mark.
    const Best bests[] = {{128, "15/20"}, {100, "19/20"}, {96, "20/20"}, {0, ""}, {1000000, "0/20"}};
    for (const Best& b : bests) {
        SCOPED_TRACE(b.best);
        EXPECT_EQ(bestMarkText(b.best), b.mark);
    }
}

// targetFor(r) picks entry (r - 1) mod remaining among the rows not yet found, in table order, so
// any draw from 1 to 96 lands on a row still to find. The fixed seed makes the sequence of draws
// the same on every run.
TEST(DepartementQuiz, TargetIsTheDrawThRowStillToFind)
{
    std::mt19937 rng(2024);
    DepartementQuiz quiz;
    EXPECT_EQ(quiz.remaining(), 96);
    EXPECT_EQ(quiz.targetFor(1), 1);
    EXPECT_EQ(quiz.targetFor(96), 96);
    // Each round finds one new row, because targetFor only returns unfound rows. After 95 rounds
    // one row is left.
    for (int round = 0; round < 95; ++round) {
        // Find one more row, drawn by the game itself.
        quiz.setFound(quiz.targetFor(DepartementQuiz::draw(rng)));
        std::vector<int> left;
        for (int row = 1; row <= 96; ++row)
            if (!quiz.found(row))
                left.push_back(row);
        ASSERT_EQ(quiz.remaining(), static_cast<int>(left.size()));
        for (int r = 1; r <= 96; ++r) {
            // Example: with rows 5, 40 and 80 left, draw 4 gives index 0, which is row 5, and draw
            // 3 gives row 80.
            const int expected = left[static_cast<std::size_t>((r - 1) % static_cast<int>(left.size()))];
            ASSERT_EQ(quiz.targetFor(r), expected) << "draw " << r << ", " << left.size() << " left";
        }
    }
    quiz.setFound(quiz.targetFor(1));
    EXPECT_EQ(quiz.remaining(), 0);
    // With nothing left to find, every draw gives 0.
    EXPECT_EQ(quiz.targetFor(5), 0);
    quiz.clearFound();
    EXPECT_EQ(quiz.remaining(), 96);
}

TEST(DepartementQuiz, DrawsCoverOneToNinetySix)
{
    std::mt19937 rng(7);
    std::set<int> seen;
    // With 20000 draws from a fixed seed, each of the 96 values should appear at least once while
    // none falls outside 1 to 96.
    for (int i = 0; i < 20000; ++i) {
        const int r = DepartementQuiz::draw(rng);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 96);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 96u);
}

}  // namespace
