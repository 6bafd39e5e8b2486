// Constants and unit tables, and the unit page's conversion (checked against GNU units).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculator/constants.h"
#include "platform/numtext.h"
#include "support/gnu_units.h"

namespace {

using calculator::ConstantTables;

// Identity translator handed to charge_constantes, so the translated columns come back exactly as
// stored and can be compared with the French texts below.
std::string same(const std::string& s) { return s; }

// Builds fresh tables with the identity translator; the separator only reaches the factor texts in
// unites column 3, as FactorTextsReadBackExactly checks for ',' and '.'.
ConstantTables charged(char sep = ',')
{
    ConstantTables t;
    calculator::charge_constantes(t, same, sep);
    return t;
}

// Names and unit texts (the values are checked against CODATA on the page's tape).
TEST(Constants, RowsAsStored)
{
    struct Row {
        int row;
        const char* name;
        const char* unit;
    };
    // Row numbers index the tables from 1. Compound units join their factors with a no-break space
    // (U+00A0), so a plain space in an expected text would not match.
    const Row rows[] = {
        {1, "Accélération gravitationnelle", "m/s2"},
        {3, "Charge élémentaire sur h", "A\u00a0J-1"},
        {4, "Charge spécifique de l'électron", "C\u00a0kg-1"},
        {7, "Constante de Faraday", "C\u00a0mol-1"},
        {10, "Constante de Planck", "eV\u00a0s"},
        {11, "Constante de Planck", "J\u00a0s"},
        {17, "Constante molaire de Planck", "J\u00a0s\u00a0mol-1"},
        {18, "Constante molaire de Planck (fois c)", "J\u00a0m\u00a0mol-1"},
        {19, "Constante molaire des gaz (Gaz parfaits)", "J\u00a0mol-1\u00a0K-1"},
        {20, "Constante newtonienne de gravitation", "m3\u00a0kg-1\u00a0s-2"},
        {21, "Loi de Wien sur le déplacement", "m\u00a0K"},
        {28, "Magnéton de Bohr", "m-1\u00a0T-1"},
        {41, "Perméabilité du vide", "N\u00a0A-2"},
        {45, "Quantized Hall resistance", "\u03a9"},
        {47, "Ratio de masse deutéron-électron", ""},
        {56, "Ratio de masse proton-muon", ""},
        {57, "Temps de Planck", "s"},
        {60, "Vitesse du son (0 \u00b0C)", "m/s"},  // the degree sign, not "º"
    };
    const auto t = charged();
    for (const auto& r : rows) {
        SCOPED_TRACE("row " + std::to_string(r.row));
        EXPECT_EQ(t.const_noms[r.row], r.name);
        EXPECT_EQ(t.const_unites[r.row], r.unit);
    }
    // Every row from 47 to 56 has an empty unit, not just the two listed above.
    for (int i = 47; i <= 56; ++i)
        EXPECT_EQ(t.const_unites[i], "") << i;
    // Index 0 and index 61 lie just outside the filled rows 1..60, and both stay empty.
    EXPECT_EQ(t.const_noms[0], "");
    EXPECT_EQ(t.const_noms[61], "");
}

TEST(Constants, ListEntries)
{
    const auto t = charged();
    // Entry i holds row i+1. Rows 10 and 11 share the name "Constante de Planck", so only row 11
    // takes its unit in brackets. That makes entry 9 the bare name and entry 10 "Constante de
    // Planck (J s)".
    const auto entries = calculator::constant_entries(t);
    ASSERT_EQ(entries.size(), 60u);
    EXPECT_EQ(entries[0], "Accélération gravitationnelle");
    EXPECT_EQ(entries[9], "Constante de Planck");
    EXPECT_EQ(entries[10], "Constante de Planck (J\u00a0s)");
    // Entry 24 is row 25, one of the suffixed rows. Row 28 ("Magnéton de Bohr", m-1 T-1) is
    // suffixed too, so three or more Bohr magneton entries differ only by their unit.
    EXPECT_EQ(entries[23], "Magnéton de Bohr");
    EXPECT_EQ(entries[24], "Magnéton de Bohr (Hz\u00a0T-1)");
    // Exactly rows 11, 13, 25..28 and 30..33 carry their unit; the others are the bare name.
    const std::vector<int> suffixed = {11, 13, 25, 26, 27, 28, 30, 31, 32, 33};
    // Checks the suffix rule on all 60 rows, so a newly suffixed or unsuffixed row fails here.
    for (int row = 1; row <= 60; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const bool hasUnit = std::find(suffixed.begin(), suffixed.end(), row) != suffixed.end();
        EXPECT_EQ(entries[row - 1],
                  hasUnit ? t.const_noms[row] + " (" + t.const_unites[row] + ")" : t.const_noms[row]);
    }
}

TEST(Constants, UnitTablesAndTranslation)
{
    ConstantTables t;
    // The bracketing translator shows which texts pass through translation: type names and unit
    // names get brackets, while abbreviations (column 2) and constant names do not.
    calculator::charge_constantes(t, [](const std::string& s) { return "[" + s + "]"; }, ',');
    EXPECT_EQ(t.types_unites[1][0], "1");
    EXPECT_EQ(t.types_unites[8][1], "[Température]");
    EXPECT_EQ(t.types_unites[9][1], "[Mesures de capacité]");
    // Types run 1..9, so type row 10 stays empty.
    EXPECT_EQ(t.types_unites[10][1], "");
    EXPECT_EQ(t.unites[9][1], "[Mètre]");
    // In unites, column 0 holds the type number as text, column 1 the translated name, column 2
    // the abbreviation and column 3 the factor text.
    EXPECT_EQ(t.unites[9][0], "2");
    EXPECT_EQ(t.unites[9][2], "m");  // abbreviations stay as they are
    EXPECT_EQ(t.unites[44][1], "[Pinte R.U.]");
    EXPECT_EQ(t.unites[45][1], "");
    EXPECT_EQ(t.const_noms[1], "Accélération gravitationnelle");  // constants stay French
    // Units per type: contiguous, in row order, and the counts the page lists.
    const int counts[10] = {0, 5, 8, 3, 3, 9, 2, 2, 3, 9};
    int row = 1;
    for (int type = 1; type <= 9; ++type)
        for (int k = 0; k < counts[type]; ++k, ++row)
            EXPECT_EQ(t.unites[row][0], std::to_string(type)) << row;
    EXPECT_EQ(row, 45);
}

TEST(Constants, FactorTextsReadBackExactly)
{
    // For both separators, every factor text must read back to exactly the double that unit_factor
    // returns. So the texts carry full precision, and readNumber accepts either separator.
    for (const char sep : {',', '.'}) {
        const auto t = charged(sep);
        for (int row = 1; row <= calculator::kUnitCount; ++row) {
            SCOPED_TRACE(std::string("separator ") + sep + ", row " + std::to_string(row));
            const auto read = platform::readNumber(t.unites[row][3]);
            ASSERT_TRUE(read.has_value()) << t.unites[row][3];
            EXPECT_EQ(*read, *calculator::unit_factor(row));
        }
        // Row 11's integer factor has no separator, and row 6 uses exponent form. In rows 34 and
        // 35 the separator sits inside negative fractional texts.
        EXPECT_EQ(t.unites[11][3], "1852");
        EXPECT_EQ(t.unites[6][3], "1E-10");
        EXPECT_EQ(t.unites[35][3], std::string("-272") + sep + "15");
        EXPECT_EQ(t.unites[34][3], std::string("-17") + sep + "2222222222222");
    }
    // unit_factor answers only for rows 1..kUnitCount.
    EXPECT_FALSE(calculator::unit_factor(0).has_value());
    EXPECT_FALSE(calculator::unit_factor(45).has_value());
}

// The conversion as the page runs it: positions within the type, factor texts of the table.
std::optional<float> convert(const ConstantTables& t, int typePos, double x, int from, int to)
{
    // Gathers the rows of the type at list position typePos (column 0 is typePos+1), in row order.
    // For example, typePos 1 gives rows 6..13, so position 3 is row 9 (Mètre) and position 4 is
    // row 10.
    std::vector<int> rows;
    for (int r = 1; r <= calculator::kUnitCount; ++r)
        if (t.unites[r][0] == std::to_string(typePos + 1))
            rows.push_back(r);
    // A position outside the type's rows yields an empty factor text rather than an out-of-range
    // index, leaving convert_units to reject it.
    const std::string f1 = from >= 0 && from < int(rows.size()) ? t.unites[rows[from]][3] : "";
    const std::string f2 = to >= 0 && to < int(rows.size()) ? t.unites[rows[to]][3] : "";
    return calculator::convert_units(typePos, x, from, to, f1, f2);
}

TEST(Constants, WorkedConversions)
{
    const auto t = charged(',');
    struct Case {
        const char* what;
        int type;
        double x;
        int from, to;
        const char* shown;  // general number format of a single, comma separator
    };
    // Temperature type 7 lists Celsius, Fahrenheit and Kelvin at positions 0, 1 and 2; type 1 is
    // lengths and type 2 is pressures. Trace for "mile to metre": position 4 is row 10, position 3
    // is row 9, and the result is 1609,344.
    const Case cases[] = {
        {"mile to metre", 1, 1, 4, 3, "1609,344"},
        {"metre to angstrom", 1, 1, 3, 0, "1E+10"},
        {"pascal to pascal", 2, 7.5, 2, 2, "7,5"},
        {"100 C to F", 7, 100, 0, 1, "212"},
        {"0 C to K", 7, 0, 0, 2, "273,15"},
        {"300 K to C", 7, 300, 2, 0, "26,85"},
        {"32 F to K", 7, 32, 1, 2, "273,15"},
        {"20 C to C", 7, 20, 0, 0, "20"},
        {"0 (junk) C to F", 7, 0, 0, 1, "32"},
        {"212 F to C", 7, 212, 1, 0, "100"},
        {"0 K to F", 7, 0, 2, 1, "-459,67"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = convert(t, c.type, c.x, c.from, c.to);
        ASSERT_TRUE(r.has_value());
        // Comparing the formatted single-precision text, not the float, checks what the page
        // shows. Large results switch to exponent form, as in "1E+10".
        EXPECT_EQ(platform::formatSingle(*r, ','), c.shown);
    }
}

TEST(Constants, FailedConversionsGiveNothing)
{
    const auto t = charged(',');
    struct Case {
        const char* what;
        int type;
        double x;
        int from, to;
        const char* f1;
        const char* f2;
    };
    // Types are valid only in 0..8 and unit positions only from 0. With factor 1E-10 as the
    // target, 1e30 becomes 1e40, above the largest float, so nothing is returned. A zero target
    // factor is refused rather than divided by. For temperatures the positions stop at 2.
    const Case cases[] = {
        {"no type", -1, 1, 0, 0, "1", "1"},
        {"type beyond the table", 9, 1, 0, 0, "1", "1"},
        {"no source unit", 1, 1, -1, 0, "", "1"},
        {"no target unit", 1, 1, 0, -1, "1", ""},
        {"unreadable factor", 1, 1, 0, 0, "abc", "1"},
        {"zero target factor", 1, 1, 0, 0, "1", "0"},
        {"beyond single precision", 1, 1e30, 0, 0, "1", "1E-10"},
        {"temperature without source", 7, 1, -1, 0, "", ""},
        {"temperature position beyond Kelvin", 7, 1, 0, 3, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(calculator::convert_units(c.type, c.x, c.from, c.to, c.f1, c.f2).has_value());
    }
    // 1e39 exceeds the float range, so the temperature formula also returns nothing.
    EXPECT_FALSE(calculator::convert_temperature(1e39, 0, 0).has_value());
}

// The GNU units expression of each unit row, empty for the temperatures (converted by their
// own formulas). A calorie row states its size in its name ("Calorie (4,183991 J)"), which
// is then its definition.
std::vector<std::string> gnuUnitNames(const ConstantTables& t)
{
    // Indexed by row-1, in the same row order as unites. A null entry marks a row whose definition
    // comes from its name; an empty string marks a temperature row, which the GNU tests skip.
    const char* const names[calculator::kUnitCount] = {
        "g", "lb", "oz", "slug", "u",
        "angstrom", "ft", "inch", "m", "mile", "nmi", "point", "yd",
        "atm", "mmHg", "Pa",
        "dyn", "lbf", "N",
        "btu", nullptr, nullptr, "erg", "eV", "ft lbf", "hp hour", "J", "Wh",
        "hp", "W",
        "gauss", "T",
        "", "", "",
        "uscup", "usgallon", "l", "usfloz", "uspint", "usquart", "ustablespoon", "usteaspoon", "brpint",
    };
    // One slot more than kUnitCount, so rows index directly and slot 0 stays unused.
    std::vector<std::string> out(calculator::kUnitCount + 1);
    for (int row = 1; row <= calculator::kUnitCount; ++row) {
        if (names[row - 1]) {
            out[row] = names[row - 1];
            continue;
        }
        const std::string& name = t.unites[row][1];
        const auto open = name.find('(');
        const auto joule = name.find(" J)");
        // A null-named row without "(... J)" in its name fails here and keeps an empty entry,
        // which then drops it from the GNU queries.
        EXPECT_TRUE(open != std::string::npos && joule != std::string::npos) << name;
        if (open == std::string::npos || joule == std::string::npos)
            continue;
        // Trace for "Calorie (4,183991 J)": the text between '(' and " J)" is "4,183991". The
        // comma becomes a point because GNU units reads '.', giving "4.183991 J".
        std::string size = name.substr(open + 1, joule - open - 1);
        std::replace(size.begin(), size.end(), ',', '.');
        out[row] = size + " J";
    }
    return out;
}

// Position of each unit row within its type's list, and the row of its type's base unit.
struct UnitPlace {
    int type;      // list position of the type
    int position;  // list position of the unit
    int baseRow;   // the row of factor 1 in the same type
};

std::vector<UnitPlace> unitPlaces(const ConstantTables& t)
{
    // For each row, type is column 0 minus 1 and position counts the same-type rows before it.
    // base is the last same-type row whose factor is exactly 1, or 0 if there is none. Example:
    // row 9 (Mètre) gets type 1 and position 3, since rows 6, 7 and 8 come before it.
    std::vector<UnitPlace> places(calculator::kUnitCount + 1);
    for (int row = 1; row <= calculator::kUnitCount; ++row) {
        const int type = std::stoi(t.unites[row][0]) - 1;
        int position = 0;
        int base = 0;
        for (int r = 1; r <= calculator::kUnitCount; ++r) {
            if (t.unites[r][0] != t.unites[row][0])
                continue;
            if (r < row)
                ++position;
            if (*calculator::unit_factor(r) == 1)
                base = r;
        }
        places[row] = {type, position, base};
    }
    return places;
}

// One of each unit in its type's base unit, as the page shows it (seven digits), is what GNU
// units gives for the unit's definition.
TEST(Constants, EachUnitShowsItsDefinition)
{
    // Skipped when GNU units is not installed.
    SKIP_IF_ABSENT(gnuunits::absent());
    const auto t = charged(',');
    const auto names = gnuUnitNames(t);
    const auto places = unitPlaces(t);
    std::vector<int> rows;
    std::vector<std::pair<std::string, std::string>> queries;
    // rows maps each query index back to its unit row, because skipped temperature rows leave
    // gaps.
    for (int row = 1; row <= calculator::kUnitCount; ++row) {
        if (names[row].empty())
            continue;
        rows.push_back(row);
        queries.emplace_back("1 " + names[row], names[places[row].baseRow]);
    }
    // All queries go in a single batch call. The answers come back in query order, each one
    // optional.
    const auto reply = gnuunits::convert(queries);
    ASSERT_TRUE(reply);
    const auto& answers = *reply;
    ASSERT_EQ(answers.size(), queries.size());
    for (std::size_t q = 0; q < rows.size(); ++q) {
        const int row = rows[q];
        const UnitPlace& p = places[row];
        SCOPED_TRACE(t.unites[row][1] + " (" + queries[q].first + " -> " + queries[q].second + ")");
        ASSERT_TRUE(answers[q].has_value());
        const auto r = convert(t, p.type, 1, p.position, places[p.baseRow].position);
        ASSERT_TRUE(r.has_value());
        // Both sides are rounded to the page's single-precision text, so they must agree on the
        // digits shown, not bit for bit.
        EXPECT_EQ(platform::formatSingle(*r, ','), platform::formatSingle(static_cast<float>(*answers[q]), ','));
    }
}

TEST(Constants, EveryUnitPairAgreesWithGnuUnits)
{
    SKIP_IF_ABSENT(gnuunits::absent());
    const auto t = charged(',');
    const auto names = gnuUnitNames(t);
    const auto places = unitPlaces(t);
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::pair<std::string, std::string>> queries;
    // Covers every ordered pair within one type, including a unit with itself.
    for (int a = 1; a <= calculator::kUnitCount; ++a)
        for (int b = 1; b <= calculator::kUnitCount; ++b)
            if (!names[a].empty() && places[a].type == places[b].type) {
                pairs.emplace_back(a, b);
                queries.emplace_back("1 " + names[a], names[b]);
            }
    const auto reply = gnuunits::convert(queries);
    ASSERT_TRUE(reply);
    const auto& answers = *reply;
    ASSERT_EQ(answers.size(), queries.size());
    for (std::size_t q = 0; q < pairs.size(); ++q) {
        const auto [a, b] = pairs[q];
        SCOPED_TRACE(queries[q].first + " -> " + queries[q].second);
        ASSERT_TRUE(answers[q].has_value());
        const auto r = convert(t, places[a].type, 1, places[a].position, places[b].position);
        ASSERT_TRUE(r.has_value());
        // The factors are the definitions: only the single-precision result differs.
        EXPECT_NEAR(*r / *answers[q], 1.0, 1.2e-7);
    }
}

// A temperature has no meaning below absolute zero, on any scale; at absolute zero each scale
// shows its own zero exactly (not -5,7E-14 K from 459,67 °F).
TEST(Constants, TemperaturesStopAtAbsoluteZero)
{
    // Absolute zero on each scale, indexed like the temperature positions: 0 Celsius, 1
    // Fahrenheit, 2 Kelvin.
    const double zero[3] = {-273.15, -459.67, 0};  // Celsius, Fahrenheit, Kelvin
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(std::to_string(a) + " -> " + std::to_string(b));
            // At absolute zero the result must equal the target's zero exactly, with no rounding
            // residue.
            EXPECT_EQ(calculator::convert_temperature(zero[a], a, b), static_cast<float>(zero[b]));
            EXPECT_FALSE(calculator::convert_temperature(zero[a] - 0.01, a, b).has_value());
            EXPECT_FALSE(calculator::convert_temperature(-1000, a, b).has_value());
            EXPECT_TRUE(calculator::convert_temperature(zero[a] + 0.01, a, b).has_value());
        }
    // Through the unit page's conversion too.
    EXPECT_FALSE(calculator::convert_units(calculator::kTemperatureType, -300, 0, 2, "", "").has_value());
}

TEST(Constants, TemperaturesAgreeWithGnuUnits)
{
    SKIP_IF_ABSENT(gnuunits::absent());
    // Values above absolute zero on all three scales (GNU units refuses the others).
    const char* scale[3] = {"tempC", "tempF", "tempK"};
    // 5 values on 3 scales, each converted to 3 scales, give 45 queries. std::to_string writes six
    // decimals, for example tempC(36.600000).
    const double values[] = {0.0, 36.6, 100.0, 300.0, 1000.0};
    std::vector<std::pair<std::string, std::string>> queries;
    for (const double x : values)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                queries.emplace_back(std::string(scale[a]) + "(" + std::to_string(x) + ")", scale[b]);
    const auto reply = gnuunits::convert(queries);
    ASSERT_TRUE(reply);
    const auto& answers = *reply;
    ASSERT_EQ(answers.size(), queries.size());
    // q advances in the same nested order the queries were built in, keeping answers aligned.
    std::size_t q = 0;
    for (const double x : values)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b, ++q) {
                SCOPED_TRACE(queries[q].first + " -> " + queries[q].second);
                ASSERT_TRUE(answers[q].has_value());
                const auto r = calculator::convert_temperature(x, a, b);
                ASSERT_TRUE(r.has_value());
                // Absolute 1e-4 plus relative 1e-6 covers the float result at both 0 and 1000.
                EXPECT_NEAR(*r, *answers[q], 1e-4 + 1e-6 * std::fabs(*answers[q]));
            }
}

}  // namespace
