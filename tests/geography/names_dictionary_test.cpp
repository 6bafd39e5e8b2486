// The French names of the countries, and of the départements, their seats and regions, as the
// French dictionary (Debian's hunspell-fr) writes them.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geography/countries.h"
#include "geography/departements.h"
#include "support/reference_tool.h"

namespace {

// Words of the names that the dictionary does not hold, and why they stay.
const std::map<std::string, const char*> kKeptWords = {
    // abbreviations
    {"CEI", "Communauté des États indépendants"},
    // names written as their owner or the ISO 3166 French list writes them
    {"Viet", "Viet Nam, the United Nations' French name"},
    {"Nam", "Viet Nam"},
    {"Sao", "Sao Tomé, ISO 3166 French name"},
    {"Nigéria", "ISO 3166 French name"},
    {"Libéria", "ISO 3166 French name"},
    {"Palau", "the republic's own name"},
    {"Belau", "the republic's own name"},
    {"Niué", "Niue, French usage"},
    {"Saïpan", "Saipan, French usage"},
    {"Ngwane", "Swaziland's own name"},
    // names the dictionary lacks
    {"Ellice", "Îles Ellice"},
    {"Johnston", "Île Johnston"},
    {"Kermadec", "Îles Kermadec"},
    {"Midway", "Îles Midway"},
};

// The words of `names` the dictionary refuses, but the kept ones. A capital keeps its accent
// ("Îles", "États", "Égypte"), as French typography writes it.
std::set<std::string> namesMisspelt(const std::vector<std::string>& names)
{
    std::vector<std::string> words;
    for (const std::string& name : names) {
        std::istringstream in(name);
        for (std::string w; in >> w;)
            words.push_back(w);
    }
    std::set<std::string> misspelt;
    for (const std::string& w : reftool::frenchRefusedWords(words))
        if (!kKeptWords.count(w))
            misspelt.insert(w);
    return misspelt;
}

TEST(NamesDictionary, CountriesAreWrittenAsTheDictionaryWritesThem)
{
    SKIP_IF_ABSENT(reftool::absentProgram("hunspell", "hunspell"));
    SKIP_IF_ABSENT(reftool::absentFile("/usr/share/hunspell/fr_FR.dic", "hunspell-fr"));
    std::vector<std::string> names;
    for (int row = 1; row <= geography::kCountryCount; ++row)
        names.emplace_back(geography::tab_pays(row).name);
    EXPECT_EQ(namesMisspelt(names), std::set<std::string>{});

    // The dictionary takes the mended names, and knows what it refuses: no name is kept blindly.
    EXPECT_EQ(reftool::frenchRefusedWords({"Groenland", "Koweït", "Bahreïn", "Turkménistan", "Venezuela", "Guatemala",
                                 "Féroé", "Hawaï", "Dubaï"}),
              std::set<std::string>{});
    EXPECT_EQ(reftool::frenchRefusedWords({"Groënland", "Koweit", "Bahrein", "Vénézuela", "Guatémala", "Féroë"}).size(), 6u);
    // Nor a capital without its accent, nor a compound name without its hyphens.
    EXPECT_EQ(reftool::frenchRefusedWords({"Iles", "Etats", "Egypte", "Emirats", "Papouasie-Nouvelle-Guinée", "États-Unis",
                                 "Pays-Bas", "Royaume-Uni", "Trinité-et-Tobago"}),
              (std::set<std::string>{"Iles", "Etats", "Egypte", "Emirats"}));
}

TEST(NamesDictionary, DepartementsSeatsAndRegionsAreWrittenAsTheDictionaryWritesThem)
{
    SKIP_IF_ABSENT(reftool::absentProgram("hunspell", "hunspell"));
    SKIP_IF_ABSENT(reftool::absentFile("/usr/share/hunspell/fr_FR.dic", "hunspell-fr"));
    std::vector<std::string> names;
    for (const geography::Departement& d : geography::departementTable()) {
        names.push_back(d.name);
        names.push_back(d.prefecture);
        names.push_back(d.region);
    }
    ASSERT_EQ(names.size(), 3u * geography::kDepartementCount);
    EXPECT_EQ(namesMisspelt(names), std::set<std::string>{});
}

}  // namespace
