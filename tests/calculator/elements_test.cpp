// Element table: layout of the arrays, the reference rows, rebuilding, the values checked
// against python3-periodictable and the oxidation numbers against python3-pymatgen.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/elements.h"
#include "platform/numtext.h"
#include "support/reference_tool.h"

// Named: its helpers share names with other tests compiled in the same batch.
namespace elements_test {

using calculator::ElementTables;

std::string same(const std::string& s) { return s; }

ElementTables charged()
{
    ElementTables t;
    calculator::charge_elements(t, same);
    return t;
}

constexpr int kHe = 1, kC = 5, kTc = 42, kHg = 79, kFl = 113;

TEST(Elements, ReferenceRowsAsStored)
{
    // Columns: helium, carbon, technetium, mercury; row = property number - 1.
    const std::array<std::array<const char*, 4>, 25> rows = {{
        {"5.2", "336.7", "-", "-"},
        {"0.008", "200", "-", "0.08"},
        {"7.2E-6", "28", "-", "3E-5"},
        {"1868", "", "1937", "-1500"},
        {"0", "711.2", "678", "64.463"},
        {"0.155", "5.7", "50.6", "8.34"},
        {"~1760", "3513", "11500", "13546"},
        {"-", "2.55", "2.1", "1.9"},
        {"2372.34", "1086.46", "702.42", "1007.07"},
        {"5250.56", "2352.65", "1472.38", "1809.69"},
        {"-", "4620.5", "2850.2", "3299.82"},
        {"0.021", "105", "23.81", "2.331"},
        {"0.082", "710.9", "585.22", "59.11"},
        {"gaz", "solide", "solide", "liquide"},
        {"18", "14", "7", "12"},
        {"4.002602", "12.0107", "[98]", "200.59"},
        {"2", "6", "43", "80"},
        {"0", "-4", "4", "1"},
        {"1", "2", "5", "6"},
        {"-268.93", "4827", "4265", "356.73"},
        {"-272.2", "3550", "2157", "-38.83"},
        {"128", "77.2", "135.2", "150.3"},
        {"-", "1375", "16.9", "95.8"},
        {"-267.97", "6470", "11227", "1462"},
        {"~2.27", "3.42", "8.52", "14.81"},
    }};
    const int elements[4] = {kHe, kC, kTc, kHg};
    const auto t = charged();
    for (int p = 1; p <= 25; ++p)
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("property " + std::to_string(p) + ", element " + std::to_string(elements[k]));
            EXPECT_EQ(t.prop_valeurs[p][elements[k]], rows[p - 1][k]);
        }

    struct Remark {
        int element, property;
        const char* text;
    };
    const Remark remarks[] = {
        {kHe, 7, "(solid ,pressure 6.9 MPa)"}, {kHe, 25, "(solid, pressure 6,9 MPa)"},
        {kC, 7, "(diamant, 293 K)"},           {kC, 25, "(diamant, 293 K)"},
        {kTc, 7, "(est., 293 K)"},             {kTc, 25, "(est., 293 K)"},
        {kHg, 7, "(293 K)"},                   {kHg, 25, "(293 K)"},
        {kC, 18, "4"},   {kTc, 18, "7"},    {kHg, 18, "2"},   {kHe, 18, ""},
        {0, 18, "1"},    {25, 18, "3"},     {16, 18, "7"},    {91, 18, "6"},
        {87, 7, "r. (293 K)"}, {87, 25, "(est., 293 K)"},
        {kHg, 20, "°C"}, {kHe, 23, "µOhm cm"}, {kC, 6, "W m-1 K-1"}, {kTc, 1, "ppm"},
        {kHg, 16, ""},   {kHg, 8, ""},
    };
    for (const auto& r : remarks) {
        SCOPED_TRACE("property " + std::to_string(r.property) + ", element " + std::to_string(r.element));
        EXPECT_EQ(t.prop_remarques[r.property][r.element], r.text);
    }
    // Oxidation numbers named for hydrogen and iron.
    EXPECT_EQ(t.prop_valeurs[18][0], "-1");
    EXPECT_EQ(t.prop_valeurs[18][25], "2");
}

TEST(Elements, ArrayLayout)
{
    const auto t = charged();
    EXPECT_EQ(t.elem_noms[0], "Hydrogène");
    EXPECT_EQ(t.elem_noms[111], "Copernicium");
    EXPECT_EQ(t.elem_noms[112], "Nihonium");
    EXPECT_EQ(t.elem_noms[kFl], "Flérovium");
    EXPECT_EQ(t.elem_noms[117], "Oganesson");
    EXPECT_EQ(t.prop_noms[20], "Point d'ébullition");
    EXPECT_EQ(t.prop_noms[1], "Abondance de l'élément (air)");
    // The oceans' hydrogen and oxygen are the water itself.
    EXPECT_EQ(t.prop_valeurs[3][0], "(H2O)");
    EXPECT_EQ(t.prop_valeurs[3][7], "(H2O)");
    EXPECT_EQ(t.prop_valeurs[3][10], "10800");  // sodium keeps its number
    EXPECT_EQ(t.prop_noms[25], "Volume molaire (cm3 mol-1)");
    EXPECT_EQ(t.prop_noms[0], "");
    EXPECT_EQ(t.prop_noms[26], "");
    for (int e = 0; e < calculator::kElementSlots; ++e) {
        SCOPED_TRACE("element " + std::to_string(e));
        if (e < calculator::kElementCount) {
            EXPECT_EQ(t.prop_valeurs[0][e], "-");
            EXPECT_FALSE(t.elem_noms[e].empty());
            EXPECT_EQ(t.prop_valeurs[17][e], std::to_string(e + 1));
            for (int p = 26; p < calculator::kPropertySlots; ++p)
                EXPECT_EQ(t.prop_valeurs[p][e], "");
        } else {
            EXPECT_EQ(t.elem_noms[e], "");
            EXPECT_EQ(t.elem_etat[e], 0);
            for (int p = 0; p < calculator::kPropertySlots; ++p) {
                EXPECT_EQ(t.prop_valeurs[p][e], "");
                EXPECT_EQ(t.prop_remarques[p][e], "");
            }
        }
    }
}

// Period 7 complete: the elements named since 2012 carry their discovery year, group, mass
// number of the longest-lived isotope known, atomic number and period, and nothing more.
TEST(Elements, LastElementsOfPeriodSeven)
{
    struct Row {
        int element;
        const char *year, *group, *mass;
    };
    const Row rows[] = {
        {112, "2004", "13", "[286]"},  // nihonium, RIKEN's first event, as IUPAC credits it
        {kFl, "1998", "14", "[289]"},  // flerovium, the program's own row
        {114, "2004", "15", "[289]"},  // moscovium
        {115, "2000", "16", "[293]"},  // livermorium
        {116, "2010", "17", "[294]"},  // tennessine
        {117, "2002", "18", "[294]"},  // oganesson
    };
    const auto t = charged();
    for (const Row& r : rows) {
        const std::map<int, std::string> known = {{4, r.year}, {14, "solide"},  {15, r.group}, {16, r.mass},
                                                  {17, std::to_string(r.element + 1)}, {18, ""}, {19, "7"}};
        for (int p = 1; p <= 25; ++p) {
            SCOPED_TRACE("element " + std::to_string(r.element) + ", property " + std::to_string(p));
            const auto it = known.find(p);
            EXPECT_EQ(t.prop_valeurs[p][r.element], it == known.end() ? "-" : it->second);
        }
        EXPECT_EQ(t.elem_etat[r.element], calculator::kSynthetic);
    }
    // No oxidation number for astatine and from index 104 on.
    EXPECT_EQ(t.prop_valeurs[18][84], "");
    for (int e = 104; e < calculator::kElementCount; ++e)
        EXPECT_EQ(t.prop_valeurs[18][e], "") << e;
}

// The oxidation number is the lowest of the element's common oxidation states and its remark
// the highest (chlorine -1 and 7, uranium 6 and 6), as pymatgen's element table lists them;
// an element without a number has no remark.
TEST(Elements, OxidationNumbersAreTheCommonStatesOfPymatgen)
{
    SKIP_IF_ABSENT(reftool::absentPython({"pymatgen"}, "python3-pymatgen"));
    const auto printed = reftool::runPython(
        "from pymatgen.core.periodic_table import Element\n"
        "for z in range(1, 119):\n"
        "    s = Element.from_Z(z).common_oxidation_states\n"
        "    print(z, min(s) if s else '-', max(s) if s else '-')\n");
    ASSERT_TRUE(printed);
    // Where the program shows another number or remark: atomic number -> (number, remark).
    // pymatgen lists no state for the noble gases and rutherfordium, and stops at osmium(IV).
    const std::map<int, std::pair<std::string, std::string>> exceptions = {
        {2, {"0", ""}},     // helium: the program's own reference row
        {36, {"2", "2"}},   // krypton: KrF2 (Greenwood and Earnshaw, Chemistry of the Elements)
        {54, {"2", "6"}},   // xenon: XeF2, XeF4, XeF6 and XeO3 (the same)
        {76, {"4", "8"}},   // osmium: OsO4, its best-known compound, is osmium(VIII)
        {85, {"", ""}},     // astatine: no number shown
        {86, {"2", "2"}},   // radon: RnF2 (the same)
        {104, {"4", "4"}},  // rutherfordium(IV), as hafnium above it (the same)
    };
    const auto t = charged();
    int compared = 0;
    for (const std::string& line : *printed) {
        std::istringstream fields(line);
        int z = 0;
        std::string lowest, highest;
        ASSERT_TRUE(fields >> z >> lowest >> highest) << line;
        const int e = z - 1;
        SCOPED_TRACE("atomic number " + std::to_string(z));
        const std::string& value = t.prop_valeurs[18][e];
        const std::string& remark = t.prop_remarques[18][e];
        ++compared;
        if (const auto it = exceptions.find(z); it != exceptions.end()) {
            EXPECT_EQ(value, it->second.first);
            EXPECT_EQ(remark, it->second.second);
        } else if (lowest == "-") {
            // No common state: "-", or nothing for the named elements from dubnium on.
            EXPECT_EQ(value, z >= 105 ? "" : "-");
            EXPECT_EQ(remark, "");
        } else {
            EXPECT_EQ(value, lowest);
            EXPECT_EQ(remark, highest);
        }
    }
    EXPECT_EQ(compared, calculator::kElementCount);
}

TEST(Elements, StatesAgreeWithPhysicalState)
{
    const auto t = charged();
    const std::map<int, int> special = {
        {34, calculator::kLiquid}, {79, calculator::kLiquid},
        {0, calculator::kGas},  {1, calculator::kGas},  {6, calculator::kGas},
        {7, calculator::kGas},  {8, calculator::kGas},  {9, calculator::kGas},
        {16, calculator::kGas}, {17, calculator::kGas}, {35, calculator::kGas},
        {53, calculator::kGas}, {85, calculator::kGas},
        {42, calculator::kSynthetic}, {60, calculator::kSynthetic}};
    for (int e = 0; e < calculator::kElementCount; ++e) {
        SCOPED_TRACE("element " + std::to_string(e));
        int expected = calculator::kSolid;
        if (const auto it = special.find(e); it != special.end())
            expected = it->second;
        else if (e >= 92)
            expected = calculator::kSynthetic;
        EXPECT_EQ(t.elem_etat[e], expected);
        const char* word = expected == calculator::kLiquid ? "liquide"
                           : expected == calculator::kGas  ? "gaz"
                                                           : "solide";
        EXPECT_EQ(t.prop_valeurs[14][e], word);
    }
}

TEST(Elements, UnitRemarksOnEveryElement)
{
    const auto t = charged();
    const std::map<int, std::string> units = {
        {1, "ppm"}, {2, "ppm"}, {3, "ppm"}, {5, "kJ mol-1"}, {6, "W m-1 K-1"},
        {9, "kJ mol-1"}, {10, "kJ mol-1"}, {11, "kJ mol-1"}, {12, "kJ mol-1"},
        {13, "kJ mol-1"}, {20, "°C"}, {21, "°C"}, {22, "pm"}, {23, "µOhm cm"}, {24, "°C"}};
    for (const auto& [p, unit] : units)
        for (int e = 0; e < calculator::kElementCount; ++e)
            ASSERT_EQ(t.prop_remarques[p][e], unit) << "property " << p << " element " << e;
    // Density and molar volume share their condition except for helium and radium.
    for (int e = 0; e < calculator::kElementCount; ++e) {
        if (e != kHe && e != 87) {
            EXPECT_EQ(t.prop_remarques[7][e], t.prop_remarques[25][e]) << e;
        }
    }
}

TEST(Elements, RebuildRestoresAndTranslatesFromFrench)
{
    int calls = 0;
    auto star = [&calls](const std::string& s) {
        ++calls;
        return s + "*";
    };
    ElementTables t;
    calculator::charge_elements(t, star);
    EXPECT_EQ(t.elem_noms[0], "Hydrogène*");
    EXPECT_EQ(t.prop_noms[16], "Masse atomique relative*");
    EXPECT_EQ(t.elem_noms[117], "Oganesson*");
    EXPECT_EQ(calls, 118 + 25);
    // Values and the state words are never translated.
    EXPECT_EQ(t.prop_valeurs[14][0], "gaz");

    // A reader changed states, values and cells beyond the table.
    t.elem_etat[0] = 0;
    t.elem_etat[120] = 2;
    t.prop_valeurs[16][0] = "x";
    t.elem_noms[118] = "y";
    calculator::charge_elements(t, star);
    EXPECT_EQ(t.elem_noms[0], "Hydrogène*");  // from the French literal, not "Hydrogène**"
    EXPECT_EQ(t.elem_etat[0], calculator::kGas);
    EXPECT_EQ(t.elem_etat[120], 0);
    EXPECT_EQ(t.prop_valeurs[16][0], "1.00794");
    EXPECT_EQ(t.elem_noms[118], "");
}

TEST(Elements, ValuesAreNumbersInTheirEncoding)
{
    // Every value is "-", empty, a state word, "[n]", "(H2O)", or a "." number with an
    // optional "~"; never a comma.
    const auto t = charged();
    for (int e = 0; e < calculator::kElementCount; ++e)
        for (int p = 1; p <= 25; ++p) {
            const std::string& v = t.prop_valeurs[p][e];
            if (v.empty() || v == "-" || v == "solide" || v == "liquide" || v == "gaz" || v == "(H2O)")
                continue;
            std::string n = v[0] == '~' ? v.substr(1) : v;
            if (n.front() == '[' && n.back() == ']')
                n = n.substr(1, n.size() - 2);
            EXPECT_EQ(n.find(','), std::string::npos) << p << "/" << e << ": " << v;
            EXPECT_TRUE(platform::readNumber(n).has_value()) << p << "/" << e << ": " << v;
        }
}

double numberOf(std::string v)
{
    if (!v.empty() && v[0] == '~')
        v = v.substr(1);
    if (v.size() > 2 && v.front() == '[')
        v = v.substr(1, v.size() - 2);
    return platform::readNumber(v).value_or(NAN);
}

TEST(Elements, AgreesWithPeriodictable)
{
    SKIP_IF_ABSENT(reftool::absentPython({"periodictable"}, "python3-periodictable"));
    const auto printed = reftool::run(std::string(reftool::kPython) + " -c '"
                                      "import periodictable as pt\n"
                                      "for e in pt.elements:\n"
                                      "    if 1 <= e.number <= 118:\n"
                                      "        print(e.number, repr(float(e.mass)), e.density or 0, e.covalent_radius or 0)\n'");
    ASSERT_TRUE(printed);
    const std::string& out = *printed;
    const auto t = charged();
    // The program's own reference rows are not taken from this source.
    const std::map<int, bool> own = {{kHe, true}, {kC, true}, {kTc, true}, {kHg, true}};
    std::istringstream lines(out);
    int checked = 0, z = 0;
    double mass = 0, density = 0, radius = 0;
    while (lines >> z >> mass >> density >> radius) {
        const int e = z - 1;
        if (own.count(e))
            continue;
        SCOPED_TRACE("atomic number " + std::to_string(z));
        const std::string& m = t.prop_valeurs[16][e];
        if (mass == std::floor(mass))
            EXPECT_EQ(m, "[" + std::to_string(static_cast<int>(mass)) + "]");
        else
            EXPECT_DOUBLE_EQ(numberOf(m), mass);
        // Krypton and xenon: the source's figure is not the liquid's at the condition it names
        // (LiquefiedGasDensitiesAreTheLiquidsAtTheirCondition checks them).
        const bool liquefiedGasMended = z == 36 || z == 54;
        if (density > 0 && !liquefiedGasMended) {
            EXPECT_NEAR(numberOf(t.prop_valeurs[7][e]), density * 1000, 0.006);
            EXPECT_NEAR(numberOf(t.prop_valeurs[25][e]), mass / density, 0.006);
        } else if (density <= 0) {
            EXPECT_EQ(t.prop_valeurs[7][e], "-");
        }
        if (radius > 0) {
            EXPECT_NEAR(numberOf(t.prop_valeurs[22][e]), radius * 100, 0.06);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 118 - 4);  // every line of the source was read
}

TEST(Elements, LiquefiedGasDensitiesAreTheLiquidsAtTheirCondition)
{
    // A gas whose density is given "(liquid, T K)" has the density of its liquid at T. For the
    // simple fluids, Guggenheim's law of corresponding states gives that liquid's density from
    // the critical point within about 1 %:
    // rho / rho_c = 1 + 3/4 (1 - T/Tc) + 7/4 (1 - T/Tc)^(1/3).
    // Critical temperatures (K) and densities (g dm-3) of the NIST fluid tables.
    struct Fluid {
        int element;
        double tc, rhoc;
    };
    const Fluid fluids[] = {
        {6, 126.192, 313.3},    // nitrogen
        {7, 154.581, 436.1},    // oxygen
        {17, 150.687, 535.6},   // argon
        {35, 209.48, 909.2},    // krypton
        {53, 289.733, 1102.9},  // xenon
    };
    const auto t = charged();
    for (const Fluid& f : fluids) {
        SCOPED_TRACE("element " + std::to_string(f.element));
        const std::string& condition = t.prop_remarques[7][f.element];
        double kelvin = 0;
        ASSERT_EQ(std::sscanf(condition.c_str(), "(liquid, %lf K)", &kelvin), 1) << condition;
        const double x = 1 - kelvin / f.tc;
        const double liquid = f.rhoc * (1 + 0.75 * x + 1.75 * std::cbrt(x));
        EXPECT_NEAR(numberOf(t.prop_valeurs[7][f.element]), liquid, liquid * 0.02);
    }
}

}  // namespace elements_test