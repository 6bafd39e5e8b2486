#include "shell/translation.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class TranslationFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = fs::temp_directory_path() /
                 (std::string("toolbox_translate_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
        std::ofstream(m_file, std::ios::binary)
            << "Français\tEnglish\tDeutsch\r\n"
               "Degrés\tDegrees\tGrad\r\n"
               "Radians\r\n"
               "Ouvrir\t  Open  \r\n"
               "Vide\t\tLeer\r\n";
    }
    void TearDown() override { fs::remove(m_file); }
    fs::path m_file;
};

TEST_F(TranslationFile, EachLanguageReadsItsColumn)
{
    struct Case {
        int langue;
        const char* degres;  // translation of "Degrés"
        const char* ouvrir;
    };
    // A line with fewer fields gives its last field.
    const Case cases[] = {{1, "Degrees", "Open"}, {2, "Grad", "Open"}, {3, "Grad", "Open"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langue);
        shell::Translator t;
        t.setLangue(c.langue);
        ASSERT_TRUE(t.read(m_file));
        ASSERT_EQ(t.rows().size(), 4u);
        EXPECT_EQ(t.rows()[0].french, "Degrés");
        EXPECT_EQ(t.rows()[0].translated, c.degres);
        EXPECT_EQ(t.rows()[2].translated, c.ouvrir);
    }
}

TEST_F(TranslationFile, LookupsFollowTheTable)
{
    shell::Translator t;
    t.setLangue(1);
    ASSERT_TRUE(t.read(m_file));
    EXPECT_EQ(t.traduit("Degrés"), "Degrees");
    EXPECT_EQ(t.traduit("  Degrés "), "Degrees");   // trimmed for the lookup
    EXPECT_EQ(t.traduit("Degrees"), "Degrees");     // already translated
    EXPECT_EQ(t.traduit("Vide"), "Vide");           // empty translation: the French text
    EXPECT_EQ(t.traduit("Radians"), "Radians");     // a line without TAB is its own translation
    EXPECT_EQ(t.rows().size(), 4u);
}

// A renamed text finds its row under either name: a stored former text the current row, and the
// current text the former row of a file written before the rename.
TEST(TranslationRenamed, EitherNameFindsTheRow)
{
    shell::Translator t;
    t.setLangue(1);
    t.setRows({{"Oscillateur Cmos LC", "CMOS LC oscillator"}, {"Homotétie", "Homothety"}, {"Cheval", "Horsepower"},
               {"Flérovium", "Flerovium"}});
    EXPECT_EQ(t.traduit("Ocsillateur Cmos LC"), "CMOS LC oscillator");
    EXPECT_EQ(t.traduit("Ununquadium"), "Flerovium");  // an element's temporary name
    EXPECT_EQ(t.traduit("Homothétie"), "Homothety");
    EXPECT_EQ(t.traduit("Cheval-vapeur britannique (hp)"), "Horsepower");
    EXPECT_EQ(t.traduit("Cheval"), "Horsepower");  // its own row comes first
    EXPECT_EQ(t.rows().size(), 4u);                // nothing appended
    // Another text keeps the plain lookup.
    EXPECT_EQ(t.traduit("Oscillateur Cmos RC"), "Oscillateur Cmos RC");
    EXPECT_EQ(t.rows().size(), 5u);
}

// Country names and captions whose French spelling was corrected: a translation file written
// before the correction gives its former row to the new text, and a setting holding the former
// text finds the new row.
TEST(TranslationRenamed, CorrectedCountriesAndCaptionsFindTheirRows)
{
    const std::pair<std::string, std::string> renamed[] = {
        {"Groënland", "Groenland"},
        {"Koweit", "Koweït"},
        {"Bahrein", "Bahreïn"},
        {"Turkmenistan", "Turkménistan"},
        {"Vénézuela", "Venezuela"},
        {"Guatémala", "Guatemala"},
        {"Iles Féroë", "Iles Féroé"},
        {"Hawaii", "Hawaï"},
        {"Dubai", "Dubaï"},
        {"Impédance Zr de L r //C à fréq.de résonance f(XL,r)", "Impédance Zr de L r //C à fréq. de résonance f(XL,r)"},
        {"Impédance Zr de L r //C à fréq.de résonance f(XL,Q)", "Impédance Zr de L r //C à fréq. de résonance f(XL,Q)"},
        {"Impédance Zr de L r //C à fréq.de résonance f(F,L,r)", "Impédance Zr de L r //C à fréq. de résonance f(F,L,r)"},
        {"Loi d'ohm.", "Loi d'Ohm"},
    };
    for (const auto& [former, current] : renamed) {
        SCOPED_TRACE(current);
        for (const bool fileBeforeTheCorrection : {true, false}) {
            shell::Translator t;
            t.setLangue(1);
            t.setRows({{fileBeforeTheCorrection ? former : current, "English"}});
            EXPECT_EQ(t.traduit(fileBeforeTheCorrection ? current : former), "English");
            EXPECT_EQ(t.rows().size(), 1u);  // nothing appended
        }
    }
}

TEST_F(TranslationFile, UnknownTextsAreAppendedFolded)
{
    shell::Translator t;
    t.setLangue(1);
    ASSERT_TRUE(t.read(m_file));
    const std::string caller = "Électronégativité";
    EXPECT_EQ(t.traduit(caller), "Électronégativité");
    EXPECT_EQ(caller, "Électronégativité");  // the caller's text never changes
    ASSERT_EQ(t.rows().size(), 5u);
    EXPECT_EQ(t.rows().back().french, "Électronegativite");  // capitals are not folded
    EXPECT_EQ(t.rows().back().translated, "");
    // "Degres" without its accent finds no row: folding applies to the text, not the table.
    EXPECT_EQ(t.traduit("Degres"), "Degres");
    EXPECT_EQ(t.rows().back().french, "Degres");
}

TEST_F(TranslationFile, NumbersAndEmptyTextsAreLeftAlone)
{
    shell::Translator t;
    t.setLangue(1);
    ASSERT_TRUE(t.read(m_file));
    EXPECT_EQ(t.traduit("3", ','), "3");
    EXPECT_EQ(t.traduit("-2,5", ','), "-2,5");
    EXPECT_EQ(t.traduit("", ','), "");
    EXPECT_EQ(t.rows().size(), 4u);
    EXPECT_EQ(t.traduit("007", ','), "007");  // not the format's text of 7: looked up
    EXPECT_EQ(t.rows().size(), 5u);
}

TEST_F(TranslationFile, FrenchNeedsNoTable)
{
    shell::Translator t;
    ASSERT_TRUE(t.read(m_file));
    EXPECT_TRUE(t.rows().empty());
    EXPECT_EQ(t.traduit("Radians"), "Radians");
    EXPECT_TRUE(t.rows().empty());
}

TEST_F(TranslationFile, MissingFileIsCreatedEmpty)
{
    fs::remove(m_file);
    shell::Translator t;
    t.setLangue(1);
    EXPECT_FALSE(t.read(m_file));
    EXPECT_TRUE(fs::exists(m_file));
    EXPECT_TRUE(t.rows().empty());
}

TEST_F(TranslationFile, RuntimeRowsStopAtTheCapButFileRowsDoNot)
{
    {
        std::ofstream out(m_file, std::ios::binary);
        out << "Français\tEnglish\r\n";
        for (int i = 0; i < 3500; ++i)
            out << "texte " << i << "\ttext " << i << "\r\n";
    }
    shell::Translator t;
    t.setLangue(1);
    ASSERT_TRUE(t.read(m_file));
    ASSERT_EQ(t.rows().size(), 3500u);
    EXPECT_EQ(t.traduit("texte 3499"), "text 3499");
    EXPECT_EQ(t.traduit("nouveau"), "nouveau");
    EXPECT_EQ(t.rows().size(), 3500u);
}

// A text with two meanings: the context's row first, then the text's own row; a context
// without its row is reported, never appended (it would hide the plain row).
TEST(TranslationContext, ContextRowComesFirst)
{
    shell::Translator t;
    t.setLangue(4);
    t.setRows({{"Mars", "Marzo"}, {"Mars [planète]", "Marte"}, {"Vitesse", "Velocità"}});
    std::vector<std::string> missed;
    t.setMissListener([&missed](const std::string& text) { missed.push_back(text); });
    struct Case {
        const char* text;
        const char* context;
        const char* shown;
    };
    const Case cases[] = {
        {"Mars", "", "Marzo"},
        {"Mars", "planète", "Marte"},
        {" Mars ", "planète", "Marte"},
        {"Vitesse", "rotation", "Velocità"},  // no row in that context: the plain row
        {"Marte", "", "Marte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " [" << c.context << "]");
        EXPECT_EQ(t.traduit(c.text, ',', c.context), c.shown);
    }
    EXPECT_EQ(missed, std::vector<std::string>{"Vitesse [rotation]"});
    EXPECT_EQ(t.rows().size(), 3u);
}

// Every text without a row reaches the listener, trimmed with its accents (the text its row
// needs), also past the cap when nothing more is appended.
TEST(TranslationContext, MissesReachTheListenerPastTheCap)
{
    shell::Translator t;
    t.setLangue(1);
    std::vector<shell::TradRow> rows(shell::Translator::kMaxRuntimeRows, shell::TradRow{"x", "y"});
    rows.front() = {"Degrés", "Degrees"};
    t.setRows(rows);
    std::vector<std::string> missed;
    t.setMissListener([&missed](const std::string& text) { missed.push_back(text); });
    EXPECT_EQ(t.traduit("Degrés"), "Degrees");
    EXPECT_EQ(t.traduit(" Électricité "), " Électricité ");
    EXPECT_EQ(t.traduit("12"), "12");
    EXPECT_EQ(missed, std::vector<std::string>{"Électricité"});
    EXPECT_EQ(t.rows().size(), shell::Translator::kMaxRuntimeRows);
}

TEST(Remplace, ReplacesEveryOccurrenceAndAlwaysEnds)
{
    struct Case {
        const char* text;
        const char* find;
        const char* repl;
        const char* result;
    };
    const Case cases[] = {
        {"1,5+2,5", ",", ".", "1.5+2.5"},
        {"1E-00", "E-0", "E-", "1E-0"},  // one pass per call: callers run it twice
        {"abc", "", "x", "abc"},         // empty searched text: nothing
        {"aa", "a", "aa", "aaaa"},       // replacement ending with the searched text
        {"x-y", "-", "--", "x--y"},
        {"été", "é", "e", "ete"},
        {"abc", "abc", "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " / " << c.find << " / " << c.repl);
        std::string s = c.text;
        shell::remplace(s, c.find, c.repl);
        EXPECT_EQ(s, c.result);
    }
    EXPECT_EQ(shell::foldAccents("éèêëàâûïçôÉ"), "eeeeaauiçôÉ");
}

}  // namespace
