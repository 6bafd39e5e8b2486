// Names and words whose spelling was corrected in what users read: each corrected French text
// has its row in the shipped translation table, and no shipped text shows a former misspelling;
// the help pages name the keys and the widening button as the main window shows them.
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

std::string spellingsDataFile(const std::string& name)
{
    std::ifstream in(std::string(TOOLBOX_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The French column of the shipped translation table.
std::set<std::string> spellingsFrenchRows()
{
    std::set<std::string> rows;
    const std::string table = spellingsDataFile("translate.txt");
    for (std::size_t at = table.find("\r\n"); at != std::string::npos;) {
        const std::size_t next = table.find("\r\n", at + 2);
        const std::string line = table.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        if (!line.empty())
            rows.insert(line.substr(0, line.find('\t')));
        at = next;
    }
    return rows;
}

// Former misspellings: none may show in a French text again.
const char* const kFormerSpellings[] = {
    "Meractor", "Ocsillateur", "nimporte", "Statellite", "Homotétie", "liasions", "désserrage", "Majenta",
    "newtonnienne", "deutron", "deuteron", "Magneton", "Mendelévium", "Francaise", "Ellipsoide", "ellipsoide",
    "Applatissement", "Independants", "L'Hay-les-Roses", "Conoide", "Plucker", "Austrina", "pontomino", "Tetraedrique",
    "Unun", "Groënland", "Koweit", "Bahrein", "Turkmenistan", "Vénézuela", "Guatémala", "Féroë", "fréq.de",
    "Loi d'ohm"};

TEST(CorrectedSpellings, EachHasItsRow)
{
    const std::set<std::string> rows = spellingsFrenchRows();
    ASSERT_GT(rows.size(), 1000u);
    const char* const corrected[] = {
        "Convertisseur de Coordonnées Universal Transverse Mercator",
        "Oscillateur Cmos LC",
        "Impédance d'un circuit L,r//C à n'importe quelle fréquence",
        "Ce Satellite tourne autour du Soleil. Cliquez pour trouver la position du Soleil !",
        "Homothétie",
        "Cliquez pour trouver le Centre d'Homothétie !",
        "Calcul d'une poutre en liaisons pivot et ponctuelle chargée uniformément",
        "Coefficient de frottement (desserrage)",
        "CD = Couple de desserrage (N·m/kN)",
        "Magenta",
        "Constante newtonienne de gravitation",
        "Masse du deutéron",
        "Ratio de masse deutéron-proton",
        "Magnéton de Bohr",
        "Magnéton nucléaire",
        "Mendélévium",
        "Darmstadtium",
        "Roentgenium",
        "Copernicium",
        "Flérovium",
        "Polynésie Française",
        "Ellipsoïde",
        "Rayon Equatorial de l'ellipsoïde",
        "Inverse de l'aplatissement",
        "L'Haÿ-les-Roses",
        "Cheval-vapeur britannique (hp)",
        "Cheval-vapeur britannique-heure (hp h)",
        "Tasse U.S.A.",
        "Gallon U.S.A.",
        "Once fluide U.S.A.",
        "Quart U.S.A.",
        "Cuillère à soupe U.S.A.",
        "Cuillère à thé U.S.A.",
        "Groenland",
        "Koweït",
        "Bahreïn",
        "Turkménistan",
        "Venezuela",
        "Guatemala",
        "Iles Féroé",
        "Impédance Zr de L r //C à fréq. de résonance f(XL,r)",
        "Impédance Zr de L r //C à fréq. de résonance f(XL,Q)",
        "Impédance Zr de L r //C à fréq. de résonance f(F,L,r)",
        "Loi d'Ohm",
    };
    for (const char* text : corrected)
        EXPECT_TRUE(rows.count(text)) << text;
    for (const std::string& row : rows)
        for (const char* former : kFormerSpellings)
            EXPECT_EQ(row.find(former), std::string::npos) << row;
}

TEST(CorrectedSpellings, NoShippedTextShowsAFormerSpelling)
{
    const std::string pages[] = {"help/help_0.htm", "help/help_1.htm", "help/help_2.htm", "help/help_3.htm",
                                 "help/help_4.htm", "help/help_5.htm", "help/help_6.htm", "help/help_7.htm",
                                 "help/help_8.htm", "help/help_9.htm", "help/help_10.htm", "constellations.txt"};
    for (const std::string& name : pages) {
        SCOPED_TRACE(name);
        const std::string text = spellingsDataFile(name);
        ASSERT_FALSE(text.empty());
        for (const char* former : kFormerSpellings)
            EXPECT_EQ(text.find(former), std::string::npos) << former;
    }
    // The star map labels the constellation as the IAU writes it.
    EXPECT_NE(spellingsDataFile("constellations.txt").find("\tCorona Australis\r\n"), std::string::npos);
}

// Every help page names the memory keys as the keypad shows them (Σ+, Σ-) and puts the button
// that widens the window where it stands: at the top, left of OFF.
TEST(HelpPages, NameTheKeysAndTheWideningButton)
{
    for (int langue = 0; langue <= 10; ++langue) {
        SCOPED_TRACE(langue);
        const std::string page = spellingsDataFile("help/help_" + std::to_string(langue) + ".htm");
        ASSERT_FALSE(page.empty());
        EXPECT_NE(page.find("<b>Σ+</b>, <b>Σ-</b>"), std::string::npos);
        EXPECT_EQ(page.find("<b>S+</b>"), std::string::npos);
        EXPECT_EQ(page.find("<b>S-</b>"), std::string::npos);
        EXPECT_EQ(page.find("right of the keypad"), std::string::npos);
        EXPECT_EQ(page.find("droite du clavier"), std::string::npos);
        const char* widening = langue == 0 ? "Le bouton en haut de la fenêtre, à gauche de « OFF », agrandit la fenêtre."
                                           : "The button at the top of the window, left of \"OFF\", widens the window.";
        EXPECT_NE(page.find(widening), std::string::npos);
    }
}

}  // namespace
