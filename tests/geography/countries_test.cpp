// The countries table: its rows, the map placement, the search from a map point and the
// quiz draw; every country's place against npm world-countries' coordinates and outlines.
#include "geography/countries.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/reference_tool.h"

namespace {

using geography::Country;
using geography::tab_pays;

TEST(CountriesTable, RowsAndEmptyRows)
{
    struct Row {
        int row;
        const char* file;
        const char* name;
        int c1, c2;
    };
    const Row kRows[] = {
        {1, "acores.gif", "Açores", 51, 208},
        {42, "canaries.gif", "Afrique du Nord espagnole", 62, 195},  // 28° N 15° W
        {73, "france.gif", "France", 41, 177},
        {116, "iles_kermadec.gif", "Îles Kermadec", 119, 358},  // 29° S 178° W
        {200, "sao_tome_principe.gif", "Sao Tomé-et-Principe", 90, 173},
        {211, "st_kitts_&_nevis.gif", "Saint-Christophe-et-Niévès", 73, 243},
        {246, "zimbabwe.gif", "Zimbabwe (Rhodésie)", 107, 148},
        // Placed at the islands themselves.
        {114, "iles_vierges_gb.gif", "Îles Vierges britanniques", 72, 245},
        {169, "niue.gif", "Niué", 109, 350},
        {230, "tonga.gif", "Tonga", 111, 355},
        {232, "tunisie.gif", "Tunisie", 56, 171},  // 34° N 9° E
        // Names as their countries spell them; the files keep their names.
        {9, "anguille.gif", "Anguilla", 71, 243},
        {65, "erithree.gif", "Érythrée", 74, 141},
        {133, "kyrghizistan.gif", "Kirghizistan", 47, 106},
        {157, "moldavie.gif", "Moldavie", 43, 151},
        {216, "ste_helene.gif", "Sainte-Hélène", 106, 186},
        {223, "tajikistan.gif", "Tadjikistan", 51, 111},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.row);
        const Country& c = tab_pays(r.row);
        EXPECT_EQ(c.file, r.file);
        EXPECT_EQ(c.name, r.name);
        EXPECT_EQ(c.c1, r.c1);
        EXPECT_EQ(c.c2, r.c2);
    }
    for (int row : {-1, 0, 247, 300, 301}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(tab_pays(row).file.empty());
        EXPECT_TRUE(tab_pays(row).name.empty());
        EXPECT_EQ(tab_pays(row).c1, 0);
        EXPECT_EQ(tab_pays(row).c2, 0);
    }
    for (int row = 1; row <= geography::kCountryCount; ++row) {
        SCOPED_TRACE(row);
        const Country& c = tab_pays(row);
        EXPECT_TRUE(c.file.ends_with(".gif"));
        EXPECT_FALSE(c.name.empty());
        EXPECT_TRUE(c.c1 >= 0 && c.c1 <= 180) << c.c1;
        EXPECT_TRUE(c.c2 >= 0 && c.c2 < 360) << c.c2;
    }
}

TEST(CountriesTable, MapPlacement)
{
    const auto france = geography::mapPosition(73, 750, 375);
    EXPECT_DOUBLE_EQ(france.x, 381.25);
    EXPECT_NEAR(france.y, 85.4167, 1e-4);
    EXPECT_NEAR(geography::mapPosition(235, 750, 375).x, 750 - 750 / 360.0, 1e-9);  // Tuvalu, 179° E
    EXPECT_NEAR(geography::mapPosition(71, 750, 375).x, 750 - 2 * 750 / 360.0, 1e-9);  // Fidji, 178° E
    const auto greenland = geography::mapPosition(81, 360, 180);  // one pixel a degree
    EXPECT_DOUBLE_EQ(greenland.x, 135);
    EXPECT_DOUBLE_EQ(greenland.y, 20);
}

// Every row has a place of its own (CEI, Palestine and Vatican too) and is found there.
TEST(CountriesTable, NearestRowFromTheMap)
{
    std::map<std::pair<int, int>, int> rowAt;
    for (int r = 1; r <= geography::kCountryCount; ++r) {
        const auto [it, fresh] = rowAt.try_emplace({tab_pays(r).c1, tab_pays(r).c2}, r);
        EXPECT_TRUE(fresh) << tab_pays(r).name << " shares its place with " << tab_pays(it->second).name;
    }
    for (int r = 1; r <= geography::kCountryCount; ++r) {
        SCOPED_TRACE(r);
        const auto p = geography::mapPosition(r, 750, 375);
        EXPECT_EQ(geography::nearestCountry(p.x, p.y, 750, 375), r);
    }
    // Near France but not on it: still France; the middle of the Pacific finds a Pacific row.
    const auto france = geography::mapPosition(73, 750, 375);
    EXPECT_EQ(geography::nearestCountry(france.x + 0.9, france.y + 0.9, 750, 375), 73);
    const int pacific = geography::nearestCountry(20, 200, 750, 375);
    EXPECT_TRUE(tab_pays(pacific).c2 > 300) << pacific;
}

TEST(CountriesTable, QuizDrawWeightsAndRedirects)
{
    const std::pair<int, int> kRedirects[] = {{82, 73}, {90, 73}, {153, 73}, {155, 73}, {191, 73},
                                              {214, 73}, {242, 73}, {100, 69}, {105, 69},
                                              {73, 73}, {69, 69}, {1, 1}, {246, 246}};
    for (auto [row, asked] : kRedirects)
        EXPECT_EQ(geography::quizRow(row), asked) << row;

    // One draw from the middle of each 1/246 slice of [0, 1).
    std::map<int, int> asked;
    for (int k = 0; k < geography::kCountryCount; ++k)
        ++asked[geography::drawQuizCountry((k + 0.5) / geography::kCountryCount)];
    EXPECT_EQ(asked[73], 8);
    EXPECT_EQ(asked[69], 3);
    EXPECT_EQ(asked.size(), std::size_t{geography::kCountryCount - 9});
    for (int redirected : {82, 90, 153, 155, 191, 214, 242, 100, 105})
        EXPECT_EQ(asked.count(redirected), 0u) << redirected;
    EXPECT_EQ(geography::drawQuizCountry(0.0), 1);
    EXPECT_EQ(geography::drawQuizCountry(std::nextafter(1.0, 0.0)), 246);
}

// Rows and the ISO codes of the countries or territories they name in npm world-countries.
const std::pair<int, const char*> kIsoCodes[] = {
    {2, "AF"}, {3, "ZA"}, {4, "AL"}, {5, "DZ"}, {6, "DE"}, {7, "AD"}, {8, "AO"}, {9, "AI"},
    {10, "AG"}, {12, "SA"}, {13, "AR"}, {14, "AM"}, {15, "AW"}, {17, "AU"}, {18, "AT"}, {19, "AZ"},
    {20, "BS"}, {21, "BH"}, {22, "BD"}, {23, "PW"}, {24, "BE"}, {25, "BZ"}, {26, "BJ"}, {27, "BM"},
    {28, "BT"}, {29, "BY"}, {30, "MM"}, {31, "BO"}, {32, "BA"}, {33, "BW"}, {34, "BR"}, {35, "BN"},
    {36, "BG"}, {37, "BF"}, {38, "BI"}, {39, "KH"}, {40, "CM"}, {41, "CA"}, {43, "CV"}, {45, "CF"},
    {46, "CL"}, {47, "CN"}, {48, "CY"}, {49, "CO"}, {50, "KM"}, {51, "CG"}, {52, "KP"}, {53, "KR"},
    {54, "CR"}, {55, "CI"}, {56, "HR"}, {57, "CU"}, {58, "DK"}, {59, "DJ"}, {60, "DM"}, {61, "AE"},
    {62, "EG"}, {63, "AE"}, {64, "EC"}, {65, "ER"}, {66, "ES"}, {67, "EE"}, {68, "FM"}, {69, "US"},
    {70, "ET"}, {71, "FJ"}, {72, "FI"}, {73, "FR"}, {74, "GA"}, {75, "GM"}, {76, "GE"}, {77, "GH"},
    {78, "GI"}, {79, "GR"}, {80, "GD"}, {81, "GL"}, {83, "GU"}, {84, "GT"}, {85, "GG"}, {86, "GN"},
    {87, "GW"}, {88, "GQ"}, {89, "GY"}, {91, "HT"}, {93, "HN"}, {94, "HK"}, {95, "HU"}, {96, "CX"},
    {97, "CC"}, {98, "IM"}, {99, "MU"}, {101, "KY"}, {102, "CK"}, {103, "FK"}, {104, "FO"},
    {106, "MP"}, {108, "MH"}, {109, "NF"}, {110, "PN"}, {111, "SB"}, {112, "TK"}, {113, "TC"},
    {114, "VG"}, {115, "VI"}, {117, "IN"}, {118, "ID"}, {119, "IQ"}, {120, "IR"}, {121, "IE"},
    {122, "IS"}, {123, "IL"}, {124, "IT"}, {125, "JM"}, {126, "JP"}, {127, "JE"}, {128, "JO"},
    {129, "KZ"}, {130, "KE"}, {131, "KI"}, {132, "KW"}, {133, "KG"}, {134, "BB"}, {135, "LA"},
    {136, "LS"}, {137, "LV"}, {138, "LB"}, {139, "LR"}, {140, "LY"}, {141, "LI"}, {142, "LT"},
    {143, "LU"}, {144, "MO"}, {145, "MG"}, {147, "MY"}, {148, "MW"}, {149, "MV"}, {150, "ML"},
    {151, "MT"}, {152, "MA"}, {153, "MQ"}, {154, "MR"}, {155, "YT"}, {156, "MX"}, {157, "MD"},
    {158, "MC"}, {159, "MN"}, {160, "MS"}, {161, "MZ"}, {162, "NA"}, {163, "NR"}, {164, "NP"},
    {165, "SZ"}, {166, "NI"}, {167, "NE"}, {168, "NG"}, {169, "NU"}, {170, "NO"}, {171, "NC"},
    {172, "NZ"}, {173, "OM"}, {174, "UG"}, {175, "UZ"}, {176, "PK"}, {177, "PS"}, {178, "PA"},
    {179, "PG"}, {180, "PY"}, {181, "NL"}, {182, "PE"}, {183, "PH"}, {184, "PL"}, {185, "PF"},
    {186, "PR"}, {187, "PT"}, {188, "QA"}, {189, "DO"}, {190, "CZ"}, {191, "RE"}, {192, "RO"},
    {193, "GB"}, {194, "RU"}, {195, "RW"}, {196, "EH"}, {197, "SV"}, {198, "AS"}, {199, "WS"},
    {200, "ST"}, {201, "SN"}, {202, "RS"}, {203, "SC"}, {204, "SL"}, {205, "SG"}, {206, "SK"},
    {207, "SI"}, {208, "SO"}, {209, "SD"}, {210, "LK"}, {211, "KN"}, {212, "SM"}, {213, "SX"},
    {214, "PM"}, {215, "VC"}, {216, "SH"}, {217, "LC"}, {218, "SE"}, {219, "CH"}, {220, "SR"},
    {221, "SY"}, {222, "TW"}, {223, "TJ"}, {224, "TZ"}, {226, "TD"}, {227, "TH"}, {229, "TG"},
    {230, "TO"}, {231, "TT"}, {232, "TN"}, {233, "TM"}, {234, "TR"}, {235, "TV"}, {236, "UA"},
    {237, "UY"}, {238, "VU"}, {239, "VA"}, {240, "VE"}, {241, "VN"}, {242, "WF"}, {243, "YE"},
    {244, "CD"}, {245, "ZM"}, {246, "ZW"},
};

double degreesApart(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double rad = std::numbers::pi / 180;
    const double c = std::sin(lat1 * rad) * std::sin(lat2 * rad) +
                     std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::cos((lon1 - lon2) * rad);
    return std::acos(std::clamp(c, -1.0, 1.0)) / rad;
}

// A generous distance from world-countries' point of each country: wide enough for Russia,
// Canada and the spread-out island states, far too narrow for a sign or hemisphere error.
TEST(CountriesTable, PlacesAgreeWithWorldCountries)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    SKIP_IF_ABSENT(reftool::absentNpm("world-countries", false));
    const std::string json = (reftool::npmRoot() / "node_modules/world-countries/countries.json").string();
    const auto out = reftool::run(std::string(reftool::kPython) +
                                  " -c \"import json,sys\nfor c in json.load(open(sys.argv[1])):\n"
                                      " print(c['cca2'], *c['latlng'])\" '" + json + "'");
    ASSERT_TRUE(out.has_value());
    std::map<std::string, std::pair<double, double>> places;
    std::istringstream in(*out);
    std::string code;
    double lat, lon;
    while (in >> code >> lat >> lon)
        places[code] = {lat, lon};
    ASSERT_GT(places.size(), 200u);
    for (auto [row, iso] : kIsoCodes) {
        SCOPED_TRACE(std::string(tab_pays(row).name) + " " + iso);
        ASSERT_TRUE(places.count(iso));
        const double rowLat = 90 - tab_pays(row).c1;
        const double rowLon = 180 - tab_pays(row).c2;
        EXPECT_LT(degreesApart(rowLat, rowLon, places[iso].first, places[iso].second), 22.0);
    }
}

// The French names world-countries gives these countries.
TEST(CountriesTable, NamesAgainstWorldCountries)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    SKIP_IF_ABSENT(reftool::absentNpm("world-countries", false));
    const std::string json = (reftool::npmRoot() / "node_modules/world-countries/countries.json").string();
    const auto out = reftool::run(std::string(reftool::kPython) +
                                  " -c \"import json,sys\nfor c in json.load(open(sys.argv[1])):\n"
                                      " print(c['cca2'], c['translations']['fra']['common'], sep='\\t')\" '" +
                                      json + "'");
    ASSERT_TRUE(out.has_value());
    std::map<std::string, std::string> french;
    std::istringstream in(*out);
    for (std::string line; std::getline(in, line);)
        french[line.substr(0, 2)] = line.substr(3);
    const std::pair<int, const char*> kRows[] = {
        {9, "AI"}, {65, "ER"}, {133, "KG"}, {157, "MD"}, {223, "TJ"}, {232, "TN"},
    };
    for (auto [row, iso] : kRows) {
        SCOPED_TRACE(iso);
        EXPECT_EQ(tab_pays(row).name, french[iso]);
    }
}

// A box of latitudes and longitudes in degrees, east positive.
struct OutlineBox {
    double south = -90, north = 90, west = -180, east = 180;
    bool holds(double lat, double lon) const { return lat >= south && lat <= north && lon >= west && lon <= east; }
};

// The rows whose French name is not world-countries' name of their country or territory: the
// outlines (world-countries' alpha-3 codes) they lie in and, for islands of a larger country,
// a box that picks those islands' parts of its outline and holds the point.
struct RowOutline {
    int row;
    const char* codes;
    OutlineBox box = {};
};
const RowOutline kRowOutlines[] = {
    {1, "PRT", {36, 40, -32, -24}},  // the Azores
    {11, "CUW BES SXM"},             // the islands of the former Netherlands Antilles
    {16, "SHN", {-10, -6, -16, -12}},  // Ascension
    {23, "PLW"},
    {32, "BIH"},
    {42, "ESP", {27, 36, -19, -2}},  // Spain in Africa: the Canaries, Ceuta, Melilla
    {43, "CPV"},
    {44, "ARM AZE BLR KAZ KGZ MDA RUS TJK UZB"},  // the Commonwealth's members
    {45, "CAF"},
    {51, "COG"},
    {52, "PRK"},
    {61, "ARE"},
    {69, "USA"},
    {92, "USA", {18, 29, -179, -154}},  // Hawaii
    {100, "UMI", {26, 30, -179, -176}},  // Midway
    {103, "FLK"},
    {105, "UMI", {15, 18, -171, -168}},  // Johnston
    {106, "MNP"},
    {107, "PYF", {-11, -7, -142, -137}},  // the Marquesas
    {115, "VIR"},
    {116, "NZL", {-32, -28, -180, -176}},  // the Kermadec Islands
    {134, "BRB"},
    {146, "PRT", {29, 34, -18, -15}},  // Madeira
    {165, "SWZ"},
    {199, "WSM"},
    {216, "SHN", {-17, -15, -7, -5}},  // St Helena itself
    {225, "AUS", {-44, -39.5, 143, 149}},  // Tasmania
    {228, "CHN", {27, 37, 78, 104}},  // on the Tibetan plateau
    {239, "VAT"},
    {244, "COD"},
};

using OutlineRing = std::vector<std::pair<double, double>>;  // (longitude, latitude) points
using OutlinePart = std::vector<OutlineRing>;                // an outer ring, then its holes

// The longitudes where the rings cross the parallel `lat`, sorted: a point of that parallel
// lies inside when an odd number of them lie west of it.
std::vector<double> outlineCrossings(const std::vector<const OutlinePart*>& parts, double lat)
{
    std::vector<double> xs;
    for (const OutlinePart* part : parts)
        for (const OutlineRing& ring : *part)
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const auto [x1, y1] = ring[j];
                const auto [x2, y2] = ring[i];
                if ((y1 > lat) != (y2 > lat))
                    xs.push_back(x1 + (lat - y1) * (x2 - x1) / (y2 - y1));
            }
    std::sort(xs.begin(), xs.end());
    return xs;
}

bool insideOutline(const std::vector<const OutlinePart*>& parts, double lat, double lon)
{
    const auto xs = outlineCrossings(parts, lat);
    for (double x : {lon, lon - 360, lon + 360})
        if ((std::lower_bound(xs.begin(), xs.end(), x) - xs.begin()) % 2 == 1)
            return true;
    return false;
}

// Whether some point of whole degrees lies inside.
bool wholeDegreeInside(const std::vector<const OutlinePart*>& parts)
{
    double south = 90, north = -90;
    for (const OutlinePart* part : parts)
        for (const auto& [x, y] : part->front()) {
            south = std::min(south, y);
            north = std::max(north, y);
        }
    for (double lat = std::ceil(south); lat <= north; ++lat) {
        const auto xs = outlineCrossings(parts, lat);
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            if (std::floor(xs[i + 1]) > xs[i])  // a whole degree in (xs[i], xs[i + 1]]
                return true;
    }
    return false;
}

// Distance in degrees on the map from (lat, lon) to the nearest point of the rings.
double degreesFromOutline(const std::vector<const OutlinePart*>& parts, double lat, double lon)
{
    double best = 360;
    for (const OutlinePart* part : parts)
        for (const OutlineRing& ring : *part)
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                // The segment taken on the point's side of the 180th meridian.
                const double x1 = lon + std::remainder(ring[j].first - lon, 360.0);
                const double x2 = x1 + std::remainder(ring[i].first - ring[j].first, 360.0);
                const double y1 = ring[j].second, y2 = ring[i].second;
                const double dx = x2 - x1, dy = y2 - y1, len = dx * dx + dy * dy;
                const double t = len == 0 ? 0 : std::clamp(((lon - x1) * dx + (lat - y1) * dy) / len, 0.0, 1.0);
                best = std::min(best, std::hypot(x1 + t * dx - lon, y1 + t * dy - lat));
            }
    return best;
}

// Every row's point lies in its country or territory: inside its outline in world-countries;
// for islands and microstates that no point of whole degrees falls inside, within 0.75° of it
// (the nearest point of whole degrees to any place lies within 0.71°). Rows match their
// country by French name, or by the table above.
TEST(CountriesTable, PlacesInTheirCountriesOutline)
{
    SKIP_IF_ABSENT(reftool::absentPython({}, "python3"));
    SKIP_IF_ABSENT(reftool::absentNpm("world-countries", false));
    const std::string dir = (reftool::npmRoot() / "node_modules/world-countries").string();
    // Reads "row<TAB>name" lines; prints "name <row> <codes...>" for the countries of that French
    // name (accents, case, brackets, "&" and "St" aside), then every country's outline as
    // "part <code>" lines, each followed by its rings as "ring [[lon,lat],...]".
    const std::string script = R"py(
import json, re, sys, unicodedata
root = sys.argv[1]
def key(name):
    s = "".join(c for c in unicodedata.normalize("NFKD", name) if not unicodedata.combining(c)).lower()
    s = re.sub(r"\(.*?\)", " ", s).replace("&", " et ")
    return " ".join({"st": "saint", "ste": "sainte"}.get(w, w) for w in re.findall(r"[a-z0-9]+", s))
countries = json.load(open(root + "/countries.json", encoding="utf-8"))
codes = {}
for c in countries:
    for name in c["translations"]["fra"].values():
        codes.setdefault(key(name), set()).add(c["cca3"])
for line in sys.stdin.buffer.read().decode("utf-8").splitlines():
    row, name = line.split("\t")
    print("name", row, *sorted(codes.get(key(name), ())))
for c in countries:
    for f in json.load(open(root + "/data/" + c["cca3"].lower() + ".geo.json", encoding="utf-8"))["features"]:
        g = f.get("geometry")
        for part in (g["coordinates"] if g["type"] == "MultiPolygon" else [g["coordinates"]]) if g else []:
            print("part", c["cca3"])
            for ring in part:
                print("ring", json.dumps(ring, separators=(",", ":")))
)py";
    std::string names;
    for (int row = 1; row <= geography::kCountryCount; ++row)
        names += std::to_string(row) + '\t' + std::string(tab_pays(row).name) + '\n';
    const auto out = reftool::run(std::string(reftool::kPython) + " -c '" + script + "' '" + dir + "'", names);
    ASSERT_TRUE(out.has_value());

    std::map<int, std::vector<std::string>> codesByName;
    std::map<std::string, std::vector<OutlinePart>> outlines;
    std::vector<OutlinePart>* country = nullptr;
    std::istringstream lines(*out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "name") {
            int row;
            words >> row;
            auto& codes = codesByName[row];
            for (std::string code; words >> code;)
                codes.push_back(code);
        } else if (kind == "part") {
            std::string code;
            words >> code;
            country = &outlines[code];
            country->emplace_back();
        } else if (kind == "ring" && country) {
            // [[lon,lat],[lon,lat],...]: the first two numbers of each innermost bracket.
            OutlineRing ring;
            const char* end = line.data() + line.size();
            for (const char* p = line.data(); (p = std::find(p, end, '[')) != end;) {
                double x, y;
                auto r = std::from_chars(++p, end, x);
                if (r.ec != std::errc() || r.ptr == end || *r.ptr != ',')
                    continue;
                r = std::from_chars(r.ptr + 1, end, y);
                if (r.ec == std::errc())
                    ring.push_back({x, y});
                p = r.ptr;
            }
            if (!ring.empty())
                country->back().push_back(std::move(ring));
        }
    }
    ASSERT_GT(outlines.size(), 240u);
    ASSERT_EQ(codesByName.size(), std::size_t{geography::kCountryCount});

    std::map<int, const RowOutline*> byRow;
    for (const RowOutline& r : kRowOutlines)
        byRow[r.row] = &r;
    for (int row = 1; row <= geography::kCountryCount; ++row) {
        const Country& c = tab_pays(row);
        SCOPED_TRACE(std::to_string(row) + " " + std::string(c.name));
        std::vector<std::string> codes = codesByName[row];
        OutlineBox box;
        if (const auto it = byRow.find(row); it != byRow.end()) {
            EXPECT_TRUE(codes.empty()) << "named after " << codes.front() << ": no entry needed";
            std::istringstream in(it->second->codes);
            codes.assign(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
            box = it->second->box;
        }
        std::vector<const OutlinePart*> parts;
        for (const std::string& code : codes)
            for (const OutlinePart& part : outlines[code])
                if (!part.empty() && std::any_of(part.front().begin(), part.front().end(),
                                                 [&](const auto& p) { return box.holds(p.second, p.first); }))
                    parts.push_back(&part);
        if (parts.empty()) {
            ADD_FAILURE() << "no outline";
            continue;
        }
        const double lat = 90 - c.c1, lon = 180 - c.c2;
        std::string where = std::to_string(c.c1) + ", " + std::to_string(c.c2) + " (" + std::to_string(int(lat)) +
                            "° " + std::to_string(int(lon)) + "°) in";
        for (const std::string& code : codes)
            where += " " + code;
        EXPECT_TRUE(box.holds(lat, lon)) << where;
        if (wholeDegreeInside(parts))
            EXPECT_TRUE(insideOutline(parts, lat, lon)) << "outside " << where;
        else
            EXPECT_LE(degreesFromOutline(parts, lat, lon), 0.75) << "far from " << where;
    }
}

}  // namespace
