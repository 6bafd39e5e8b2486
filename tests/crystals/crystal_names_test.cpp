// The names of the crystal forms, as the French dictionary (Debian's hunspell-fr) writes them:
// the list shows them in every language, so a French reader reads "Tétraèdre", never "Tetraedre".
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crystals/shared_table.h"
#include "support/reference_tool.h"

namespace {

// Words of the names that the dictionary does not hold, and why they stay.
const std::map<std::string, const char*> kCrystalKeptWords = {
    {"Greenockite", "mineral name"},
    // crystallographic forms, built of the dictionary's words (tétraèdre, octaèdre, hexa-, ...)
    {"Bipyramide", "crystal form"},
    {"Didodécaèdre", "crystal form"},
    {"Gyroèdre", "crystal form"},
    {"Hexaoctaèdre", "crystal form"},
    {"Hexatétraèdre", "crystal form"},
    {"Pentagonotritétraèdre", "crystal form"},
    {"Scalénoèdre", "crystal form"},
    {"Tétragonotrioctaèdre", "crystal form"},
    {"Tétragonotritétraèdre", "crystal form"},
    {"Tétrahexaèdre", "crystal form"},
    {"Trigonotrioctaèdre", "crystal form"},
    {"Trigonotritétraèdre", "crystal form"},
    {"ditrigonale", "crystal form"},
};

TEST(CrystalNames, WrittenAsTheDictionaryWritesThem)
{
    SKIP_IF_ABSENT(reftool::absentProgram("hunspell", "hunspell"));
    SKIP_IF_ABSENT(reftool::absentFile("/usr/share/hunspell/fr_FR.dic", "hunspell-fr"));
    std::vector<std::string> words;
    for (const std::string& name : crystals_test::table().names) {
        std::istringstream in(name);
        for (std::string w; in >> w;)
            if (w.find_first_not_of("0123456789") != std::string::npos)
                words.push_back(w);
    }
    ASSERT_EQ(crystals_test::table().names.size(), 47u);
    std::set<std::string> misspelt;
    for (const std::string& w : reftool::frenchRefusedWords(words))
        if (!kCrystalKeptWords.count(w))
            misspelt.insert(w);
    EXPECT_EQ(misspelt, std::set<std::string>{});

    // The dictionary refuses the names without their accents, and each kept word is one it
    // refuses: nothing is kept blindly.
    EXPECT_EQ(reftool::frenchRefusedWords({"Tetraedre", "Octaedre", "Galene", "Rhomboedre", "Tétraèdre", "Octaèdre", "Galène",
                                   "Rhomboèdre", "Trapézoèdre", "Cassitérite", "Dodécaèdre", "rhomboédrique"}),
              (std::set<std::string>{"Tetraedre", "Octaedre", "Galene", "Rhomboedre"}));
    std::vector<std::string> kept;
    for (const auto& [word, why] : kCrystalKeptWords)
        kept.push_back(word);
    EXPECT_EQ(reftool::frenchRefusedWords(kept).size(), kept.size());
}

}  // namespace
