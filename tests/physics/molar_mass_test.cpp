// Molar masses: the worked examples, the grammar's nesting and coefficients, the result
// table, errors, python3-periodictable on random formulas, the history, the cell states, and the
// elements' names and symbols against IUPAC's.
#include "physics/molar_mass.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "calculator/elements.h"
#include "support/reference_tool.h"
#include "physics/periodic_table.h"

namespace {

using Counts = std::vector<std::pair<std::string, double>>;

Counts counts(const physics::MolarMass& m)
{
    Counts c;
    for (const auto& line : m.lines)
        c.emplace_back(physics::cellSymbol(line.element), line.count);
    return c;
}

struct Example {
    const char* formula;
    Counts atoms;  // in the order of the table
    double total;
};

const Example kExamples[] = {
    {"H2O", {{"H", 2}, {"O", 1}}, 18.01528},
    {"(BaH2O)2Mn5O10", {{"H", 4}, {"O", 12}, {"Mn", 5}, {"Ba", 2}}, 745.368805},
    {"(BeO)3.Al2O3.6(SiO2)", {{"Be", 3}, {"O", 18}, {"Al", 2}, {"Si", 6}}, 537.501822},
    {"CuSO4.5H2O", {{"H", 10}, {"O", 9}, {"S", 1}, {"Cu", 1}}, 249.685},
    {"Ca(OH)2", {{"H", 2}, {"O", 2}, {"Ca", 1}}, 74.09268},
    {"Co", {{"Co", 1}}, 58.9332},
    {"CO", {{"C", 1}, {"O", 1}}, 28.0101},
    // A coefficient multiplies its whole part; parentheses nest.
    {"3(NH4)2SO4", {{"H", 24}, {"N", 6}, {"O", 12}, {"S", 3}}, 3 * 132.13952},
    {"6(SiO2)2", {{"O", 24}, {"Si", 12}}, 12 * 60.0843},
    {"K4(Fe(CN)6)", {{"C", 6}, {"N", 6}, {"K", 4}, {"Fe", 1}}, 368.3426},
    {"H02O", {{"H", 2}, {"O", 1}}, 18.01528},  // a count may be written with a leading 0
    {"H2O.", {{"H", 2}, {"O", 1}}, 18.01528},
};

TEST(MolarMass, WorkedExamples)
{
    for (const Example& c : kExamples) {
        SCOPED_TRACE(c.formula);
        const auto m = physics::molarMass(c.formula);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(counts(*m), c.atoms);
        EXPECT_NEAR(m->total, c.total, 1e-9);
    }
}

TEST(MolarMass, MalformedFormulasAreErrors)
{
    for (const char* f : {"h2o", "Uun", "(H2", "H2)", "H2O)(", "0H2O", "H 2O", "Xx", "2.3,4", "((((H)",
                          // a count of 0 names no atom, as a coefficient of 0 does: never one atom
                          "H0O", "H00", "Ca(OH)0", "CuSO4.0H2O"}) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(physics::molarMass(f).has_value());
    }
}

TEST(MolarMass, ResultTable)
{
    const auto m = physics::molarMass("H2O");
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(physics::molarMassText(*m, ',', "Total"), "H\t2\t11,2%\t2,01588\r\nO\t1\t88,8%\t15,9994\r\nTotal\t\t\t18,01528");
    const auto barium = physics::molarMass("(BaH2O)2Mn5O10");
    ASSERT_TRUE(barium.has_value());
    EXPECT_EQ(physics::molarMassText(*barium, '.', "Gesamt"),
              "H\t4\t0.5%\t4.03176\r\nO\t12\t25.8%\t191.9928\r\nMn\t5\t36.9%\t274.690245\r\n"
              "Ba\t2\t36.8%\t274.654\r\nGesamt\t\t\t745.368805");
}

// Masses of random formulas with python3-periodictable, in its own notation: "." becomes "+"
// and a leading coefficient a count after parentheses ("3(NH4)2SO4" is "((NH4)2SO4)3").
const char* const kPeriodicScript = R"PY(
import re, sys
import periodictable
def theirs(part):
    m = re.match(r'(\d+)(.*)$', part)
    return '(%s)%s' % (m.group(2), m.group(1)) if m else part
for line in sys.stdin:
    f = periodictable.formula('+'.join(theirs(p) for p in line.strip().split('.')))
    print(repr(f.mass), sum(f.atoms.values()))
)PY";

TEST(MolarMass, RandomFormulasAgreeWithPeriodictable)
{
    std::mt19937 rng(7);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Natural elements whose standard masses have hardly moved.
    std::vector<int> elements;
    for (int e = 0; e < 83; ++e)
        if (e != 42 && e != 60)
            elements.push_back(e);
    const auto group = [&](auto&& self, int depth) -> std::string {
        std::string g;
        const int parts = 1 + pick(3);
        for (int i = 0; i < parts; ++i) {
            if (depth < 2 && pick(4) == 0)
                g += "(" + self(self, depth + 1) + ")";
            else
                g += physics::cellSymbol(elements[static_cast<std::size_t>(pick(static_cast<int>(elements.size())))]);
            if (pick(2) == 0)
                g += std::to_string(2 + pick(11));
        }
        return g;
    };
    std::vector<std::string> formulas;
    for (int i = 0; i < 60; ++i) {
        std::string f = (pick(3) == 0 ? std::to_string(2 + pick(5)) : "") + group(group, 0);
        if (pick(3) == 0)
            f += "." + std::to_string(1 + pick(9)) + "H2O";
        formulas.push_back(f);
    }
    SKIP_IF_ABSENT(reftool::absentPython({"periodictable"}, "python3-periodictable"));
    const auto out = reftool::runPython(kPeriodicScript, formulas);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), formulas.size());
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        SCOPED_TRACE(formulas[i]);
        const auto m = physics::molarMass(formulas[i]);
        ASSERT_TRUE(m.has_value());
        std::istringstream want((*out)[i]);
        double mass = 0, atoms = 0;
        want >> mass >> atoms;
        double ours = 0;
        for (const auto& line : m->lines)
            ours += line.count;
        EXPECT_EQ(ours, atoms);
        EXPECT_NEAR(m->total, mass, 0.02 * atoms);
    }
}

TEST(FormulaHistory, NoDuplicatesNoBlanks)
{
    physics::FormulaHistory h({"H2O", "  ", "NaCl "});
    EXPECT_FALSE(h.add("  H2O "));
    EXPECT_FALSE(h.add("NaCl"));
    EXPECT_FALSE(h.add("   "));
    EXPECT_TRUE(h.add(" CO2 "));
    EXPECT_EQ(h.entries(), (std::vector<std::string>{"H2O", "  ", "NaCl ", "CO2"}));
    EXPECT_EQ(h.fileLines(), (std::vector<std::string>{"H2O", "NaCl ", "CO2"}));
    h.clear();
    EXPECT_TRUE(h.fileLines().empty());
}

TEST(PeriodicTable, ArtificialElementsHaveNoAbundance)
{
    calculator::ElementTables t;
    calculator::charge_elements(t, [](const std::string& s) { return s; });
    // Whatever the shared table said, the abundances decide.
    t.elem_etat[0] = calculator::kSynthetic;
    t.elem_etat[91] = calculator::kSynthetic;
    physics::reclassifyStates(t);
    std::vector<std::string> artificial;
    for (int e = 0; e < physics::kCellCount; ++e)
        if (physics::hasCell(e) && t.elem_etat[static_cast<std::size_t>(e)] == calculator::kSynthetic)
            artificial.push_back(physics::cellSymbol(e));
    std::vector<std::string> expected = {"Tc", "Pm", "Po", "At", "Fr", "Ac"};
    for (int e = 92; e < physics::kCellCount; ++e)
        if (physics::hasCell(e))
            expected.push_back(physics::cellSymbol(e));
    EXPECT_EQ(artificial, expected);
    // A synthetic state becomes solid first: hydrogen, abundant, stays solid here.
    EXPECT_EQ(t.elem_etat[0], calculator::kSolid);
    EXPECT_EQ(t.elem_etat[6], calculator::kGas);
}

TEST(PeriodicTable, GridPlaces)
{
    struct Case {
        const char* symbol;
        int row, column;
    };
    const Case cases[] = {
        {"H", 1, 1},   {"He", 1, 18}, {"B", 2, 13},  {"Ne", 2, 18}, {"Al", 3, 13}, {"K", 4, 1},
        {"Kr", 4, 18}, {"Cs", 6, 1},  {"Ba", 6, 2},  {"Hf", 6, 4},  {"Rn", 6, 18}, {"La", 8, 4},
        {"Lu", 8, 18}, {"Ac", 9, 4},  {"Lr", 9, 18}, {"Fr", 7, 1},  {"Rf", 7, 4},  {"Cn", 7, 12},
        {"Nh", 7, 13}, {"Fl", 7, 14}, {"Mc", 7, 15}, {"Lv", 7, 16}, {"Ts", 7, 17}, {"Og", 7, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        int e = 0;
        while (e < physics::kCellCount && std::string(physics::cellSymbol(e)) != c.symbol)
            ++e;
        ASSERT_LT(e, physics::kCellCount);
        EXPECT_EQ(physics::cellPlace(e).row, c.row);
        EXPECT_EQ(physics::cellPlace(e).column, c.column);
    }
    // No two cells share a place, and every element up to oganesson has its cell: period 7
    // fills its 18 columns but the third, where the actinides' frame stands.
    std::set<std::pair<int, int>> places;
    for (int e = 0; e < 118; ++e) {
        ASSERT_TRUE(physics::hasCell(e)) << e;
        EXPECT_TRUE(places.insert({physics::cellPlace(e).row, physics::cellPlace(e).column}).second) << e;
    }
    for (int column = 1; column <= 18; ++column)
        EXPECT_EQ(places.count({7, column}), column == 3 ? 0u : 1u) << column;
    EXPECT_FALSE(physics::hasCell(118));
}

// The symbols of period 7's last elements read in a formula, with their mass numbers.
TEST(MolarMass, LastElementsOfPeriodSevenRead)
{
    const Example cases[] = {
        {"Og", {{"Og", 1}}, 294},
        {"NhMcLvTsOg", {{"Nh", 1}, {"Mc", 1}, {"Lv", 1}, {"Ts", 1}, {"Og", 1}}, 286 + 289 + 293 + 294 + 294},
        {"OgF4", {{"F", 4}, {"Og", 1}}, 294 + 4 * 18.9984032},
        {"2(TsH)", {{"H", 2}, {"Ts", 2}}, 2 * (294 + 1.00794)},
    };
    for (const Example& c : cases) {
        SCOPED_TRACE(c.formula);
        const auto m = physics::molarMass(c.formula);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(counts(*m), c.atoms);
        EXPECT_NEAR(m->total, c.total, 1e-9);
    }
    // Their former temporary symbols are no symbols.
    for (const char* f : {"Uut", "Uup", "Uus", "Uuo"})
        EXPECT_FALSE(physics::molarMass(f).has_value()) << f;
}

// The rows of the shipped translation table by French text: the French text, then English and
// the nine other languages.
std::map<std::string, std::vector<std::string>> periodicTranslationRows()
{
    std::ifstream in(std::string(TOOLBOX_DATA_DIR) + "/translate.txt", std::ios::binary);
    const std::string table{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::map<std::string, std::vector<std::string>> rows;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> columns;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            columns.push_back(cell);
        if (columns.size() == 11)
            rows[columns[0]] = columns;
    }
    return rows;
}

// The systematic name IUPAC gives an element before its name ("Ununtrium" for 113), and its
// symbol ("Uut").
std::pair<std::string, std::string> systematicName(int z)
{
    static const char* const roots[] = {"nil", "un", "bi", "tri", "quad", "pent", "hex", "sept", "oct", "enn"};
    std::string name, symbol;
    for (const char digit : std::to_string(z)) {
        const std::string root = roots[digit - '0'];
        name += root;
        symbol += root[0];
    }
    if (name.back() == 'i')
        name.pop_back();  // "bium", "trium"
    name += "ium";
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    symbol[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(symbol[0])));
    return {name, symbol};
}

// Every element carries IUPAC's name and symbol, up to oganesson. The Blue Obelisk Data
// Repository (Debian's bodr) spells the names as IUPAC does (aluminium, caesium, sulfur) and has
// the names given to elements 110, 111, 112, 114 and 116 in 2003-2012 (darmstadtium,
// roentgenium, copernicium, flerovium, livermorium); the English column of the translation
// table is compared, with the periodic table's symbols. For the elements it still lists under
// their temporary systematic names (113, 115, 117, 118, named in 2016) it must give the
// systematic name of that number, and python3-periodictable gives the name and symbol.
TEST(PeriodicTable, NamesAndSymbolsAreIupacs)
{
    const std::string bodr = "/usr/share/bodr/elements.xml";
    SKIP_IF_ABSENT(reftool::absentFile(bodr, "bodr"));
    SKIP_IF_ABSENT(reftool::absentPython({"periodictable"}, "python3-periodictable"));
    const auto printed = reftool::runPython(
        "import sys, xml.etree.ElementTree as ET\n"
        "import periodictable\n"
        "ns = {'c': 'http://www.xml-cml.org/schema'}\n"
        "for atom in ET.parse(sys.argv[1]).getroot().findall('c:atom', ns):\n"
        "    d = {s.get('dictRef'): s.get('value') or s.text for s in atom}\n"
        "    z = int(d['bo:atomicNumber'])\n"
        "    if 1 <= z <= 118:\n"
        "        e = periodictable.elements[z]\n"
        "        print(z, d['bo:symbol'], d['bo:name'], e.symbol, e.name.capitalize())\n",
        {}, "'" + bodr + "'");
    ASSERT_TRUE(printed);
    const auto rows = periodicTranslationRows();
    ASSERT_GT(rows.size(), 1000u);
    std::set<int> compared, fromPeriodictable;
    for (const std::string& line : *printed) {
        std::istringstream fields(line);
        int z = 0;
        std::string symbol, name, itsSymbol, itsName;
        ASSERT_TRUE(fields >> z >> symbol >> name >> itsSymbol >> itsName) << line;
        SCOPED_TRACE("atomic number " + std::to_string(z));
        if (name.rfind("Un", 0) == 0) {
            EXPECT_EQ(std::make_pair(name, symbol), systematicName(z));
            name = itsName;
            symbol = itsSymbol;
            fromPeriodictable.insert(z);
        }
        const int e = z - 1;
        ASSERT_TRUE(physics::hasCell(e));
        EXPECT_EQ(physics::cellSymbol(e), symbol);
        const std::string french = calculator::element_name_fr(e);
        const auto row = rows.find(french);
        ASSERT_NE(row, rows.end()) << french;
        EXPECT_EQ(row->second[1], name);
        compared.insert(z);
    }
    EXPECT_EQ(compared.size(), 118u);
    EXPECT_EQ(fromPeriodictable, (std::set<int>{113, 115, 117, 118}));

    // The renamed elements in all eleven languages: each name is its namesake's, none is a
    // temporary "Unun..." name.
    struct Renamed {
        int element;
        std::vector<std::string> stems;
    };
    const Renamed renamed[] = {
        {109, {"darmst", "darmszt"}},        // the city of Darmstadt
        {110, {"roentg", "röntg", "røntg"}},  // Wilhelm Conrad Röntgen
        {111, {"copern", "kopernik"}},       // Nicolaus Copernicus
        {112, {"nihon", "nihón"}},           // Japan (Nihon)
        {113, {"fler", "flér"}},             // the Flerov laboratory
        {114, {"mosc", "mosk"}},             // the Moscow region
        {115, {"liverm", "liwerm"}},         // the Lawrence Livermore laboratory
        {116, {"tenn", "tene"}},             // Tennessee
        {117, {"oganes", "oganés"}},         // Yuri Oganessian
    };
    const auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    for (const Renamed& r : renamed) {
        const auto row = rows.find(calculator::element_name_fr(r.element));
        ASSERT_NE(row, rows.end()) << r.element;
        for (const std::string& name : row->second) {
            const std::string l = lower(name);
            EXPECT_TRUE(std::any_of(r.stems.begin(), r.stems.end(), [&](const std::string& stem) { return l.find(stem) == 0; }))
                << r.element << ": " << name;
            EXPECT_EQ(l.find("unun"), std::string::npos) << name;
        }
    }
}

}  // namespace
