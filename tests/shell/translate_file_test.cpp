// The shipped translation table: UTF-8 with CR LF, the header of the ten languages, every row a
// French text with its ten translations, and the editor's copy giving the same lines back.
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/textfile.h"
#include "shell/translation.h"
#include "shell/translation_grid.h"

namespace {

std::string shippedBytes()
{
    std::ifstream in(TOOLBOX_DATA_DIR "/translate.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '\t');)
        out.push_back(f);
    if (!line.empty() && line.back() == '\t')
        out.emplace_back();
    return out;
}

TEST(ShippedTranslations, EveryRowHasItsTenTranslations)
{
    const std::string bytes = shippedBytes();
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(platform::isValidUtf8(bytes));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "a line ends without CR at byte " << at;

    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/translate.txt");
    ASSERT_TRUE(lines && lines->size() > 1);
    EXPECT_EQ(fields(lines->front()),
              (std::vector<std::string>{"Français", "English", "Deutsch", "Español", "Italiano", "Português", "Nederlands",
                                        "Polski", "Svenska", "Dansk", "Norsk"}));
    std::set<std::string> keys;
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        SCOPED_TRACE(line);
        const auto f = fields(line);
        ASSERT_EQ(f.size(), 11u);
        for (const std::string& cell : f)
            EXPECT_NE(cell.find_first_not_of(' '), std::string::npos);
        EXPECT_TRUE(keys.insert(f[0]).second) << "a French text with two rows";
        // "[" only closes a key as the context of a text with two meanings: "Mars [planète]".
        const auto bracket = f[0].find('[');
        if (bracket != std::string::npos) {
            EXPECT_TRUE(bracket > 1 && f[0][bracket - 1] == ' ' && f[0].back() == ']' &&
                        f[0].find('[', bracket + 1) == std::string::npos);
        }
    }
}

TEST(ShippedTranslations, TheEditorsCopyGivesTheFileBack)
{
    const auto lines = platform::readTextLines(TOOLBOX_DATA_DIR "/translate.txt");
    ASSERT_TRUE(lines);
    const shell::TranslationGrid grid = shell::TranslationGrid::fromLines(*lines);
    EXPECT_EQ(grid.languages().size(), 10u);
    EXPECT_EQ(grid.rowCount() + 1, lines->size());
    EXPECT_EQ(grid.toLines(), *lines);
}

// Texts with two meanings in the shipped table: the month and the planet, the star map's speed
// and the hollow sphere's rotation, the plotter's verb and the trails box.
TEST(ShippedTranslations, TextsWithTwoMeaningsReadTheirContext)
{
    struct Case {
        int langue;
        const char* text;
        const char* context;
        const char* shown;
    };
    const Case cases[] = {
        {1, "Mars", "", "March"},        {1, "Mars", "planète", "Mars"},
        {4, "Mars", "", "Marzo"},        {4, "Mars", "planète", "Marte"},
        {1, "Mercure", "", "Mercury"},   {4, "Mercure", "planète", "Mercurio"},
        {1, "Vitesse", "", "Speed"},     {1, "Vitesse", "rotation", "Rotation"},
        {4, "Vitesse", "", "Velocità"},  {4, "Vitesse", "rotation", "Rotazione"},
        {1, "Trace", "", "Trails"},      {1, "Trace", "tracer", "Plot"},
        {4, "Trace", "", "Scie"},        {4, "Trace", "tracer", "Traccia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.langue << " " << c.text << " [" << c.context << "]");
        shell::Translator t;
        t.setLangue(c.langue);
        ASSERT_TRUE(t.read(TOOLBOX_DATA_DIR "/translate.txt", false));
        EXPECT_EQ(t.traduit(c.text, ',', c.context), c.shown);
    }
}

}  // namespace
