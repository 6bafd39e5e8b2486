// The launcher's table: every index once, pages and columns as laid out, window names.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "shell/launcher_table.h"

using shell::LauncherPage;

// Every index from 0 to kLauncherLastIndex must belong to exactly one button, except 37, which
// belongs to none; launcher_button must agree, returning null for 37 and for indices outside the
// range.
TEST(LauncherTable, EveryIndexButThirtySevenOnce)
{
    // A multiset rather than a set, so a duplicated index shows up as a count of 2 instead of
    // being silently merged.
    std::multiset<int> seen;
    for (const auto& b : shell::launcher_buttons())
        seen.insert(b.index);
    for (int i = 0; i <= shell::kLauncherLastIndex; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen.count(i), i == 37 ? 0u : 1u);
        EXPECT_EQ(shell::launcher_button(i) == nullptr, i == 37);
    }
    // This counts every entry, including any index outside 0..kLauncherLastIndex, which the
    // per-index loop above never visits.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(shell::kLauncherButtonCount));
    // -1 and 72 fall just outside the table, since 71 is the highest index any column below holds.
    EXPECT_EQ(shell::launcher_button(-1), nullptr);
    EXPECT_EQ(shell::launcher_button(72), nullptr);
}

// Each vector lists a column top to bottom, so a position in the vector is the expected row: index
// 30, third in Education column 0, must have row 2.
TEST(LauncherTable, ColumnsHoldTheirButtonsTopToBottom)
{
    struct Column {
        LauncherPage page;
        int column;
        std::vector<int> indices;
    };
    // Together these hold 25 + 24 + 22 = 71 indices, which is 0..71 without 37, so every button's
    // place is pinned.
    const Column columns[] = {
        {LauncherPage::Education, 0, {15, 2, 30, 31, 28}},
        {LauncherPage::Education, 1, {1, 21, 49, 20, 25}},
        {LauncherPage::Education, 2, {0, 34, 23, 41, 40}},
        {LauncherPage::Education, 3, {27, 35, 42, 36, 39}},
        {LauncherPage::Education, 4, {38, 29, 43, 44, 9}},
        {LauncherPage::Games, 0, {24, 4, 7, 18, 16, 45, 19, 26}},
        {LauncherPage::Games, 1, {3, 47, 17, 5, 6, 13, 8, 10}},
        {LauncherPage::Games, 2, {12, 14, 46, 22, 11, 32, 33, 48}},
        {LauncherPage::Professional, 0, {68, 67, 66, 65, 64, 63, 51}},
        {LauncherPage::Professional, 1, {60, 58, 61, 59, 56, 62, 52, 71}},
        {LauncherPage::Professional, 2, {70, 69, 55, 57, 54, 53, 50}},
    };
    for (const Column& c : columns) {
        // The page is cast to int so the trace can print it.
        SCOPED_TRACE(testing::Message() << "page " << static_cast<int>(c.page) << " column " << c.column);
        for (std::size_t row = 0; row < c.indices.size(); ++row) {
            const auto* b = shell::launcher_button(c.indices[row]);
            // ASSERT ends this case before b is dereferenced, if it is null.
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->page, c.page) << c.indices[row];
            EXPECT_EQ(b->column, c.column) << c.indices[row];
            EXPECT_EQ(b->row, static_cast<int>(row)) << c.indices[row];
        }
    }
}

// Captions alone do not pick the window: 24 and 31 are both "Satellites" but open different
// windows, while 16 and 69 open the same one. Index 71 carries no window name at all.
TEST(LauncherTable, ButtonsOpenTheirWindows)
{
    struct Case {
        int index;
        const char* caption;
        const char* window;
        const char* windowCaption;
        bool maximised;
    };
    const Case cases[] = {
        {24, "Satellites", "jeux2", "Jeux sur la Gravitation", true},
        {31, "Satellites", "sat", "Satellites", false},
        {16, "Géo (Monde)", "flags", "Flags", false},
        {69, "Géo (Monde)", "flags", "Flags", false},
        {45, "Géo (France)", "fgeo", "Géographie", false},
        {55, "Géo (France)", "fgeo1", "Géographie", false},
        {28, "Étoiles !", "stars", "Carte du Ciel ", false},
        {26, "Retz", "billard1", "Billard \"Le Retz\"", false},
        {22, "Carrom", "billard2", "Billard indien \"Carrom\"", false},
        {62, "Conv° Utm", "utm", "Convertisseur de Coordonnées Universal Transverse Mercator", false},
        {0, "y=f(x)", "fg", "Tracé de Fonctions", false},
        {50, "Complexes", "fcomplex", "Complex", false},
        {71, "Tables", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const auto* b = shell::launcher_button(c.index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->caption, c.caption);
        EXPECT_EQ(b->window, c.window);
        EXPECT_EQ(b->windowCaption, c.windowCaption);
        EXPECT_EQ(b->maximised, c.maximised);
    }
}

TEST(LauncherTable, GroupsHaveTheirTagsAndColours)
{
    EXPECT_EQ(shell::launcher_tag(LauncherPage::Games), "1");
    EXPECT_EQ(shell::launcher_tag(LauncherPage::Education), "2");
    EXPECT_EQ(shell::launcher_tag(LauncherPage::Professional), "3");
    EXPECT_EQ(shell::launcher_group_colour(LauncherPage::Games), 0xFFC0C0u);
    EXPECT_EQ(shell::launcher_group_colour(LauncherPage::Education), 0xFFFFC0u);
    EXPECT_EQ(shell::launcher_group_colour(LauncherPage::Professional), 0xC0E0FFu);
    EXPECT_EQ(shell::kLauncherHoverColour, 0x0080FFu);
}

// Names must be unique, and each button naming a window must find it in tool_windows with the same
// caption, so the two tables cannot drift apart.
TEST(LauncherTable, ToolWindowsListEachNameOnceWithTheLaunchersCaption)
{
    std::set<std::string_view> names;
    for (const auto& w : shell::tool_windows()) {
        SCOPED_TRACE(std::string(w.name));
        // insert reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(w.name).second);
        EXPECT_FALSE(w.caption.empty());
    }
    for (const auto& b : shell::launcher_buttons()) {
        // Buttons with no window name, such as 71, have nothing to look up.
        if (b.window.empty())
            continue;
        const auto* w = shell::tool_window(b.window);
        ASSERT_NE(w, nullptr) << b.window;
        EXPECT_EQ(w->caption, b.windowCaption);
    }
    // Opened from elsewhere: the composed-function surface and the translation editor.
    ASSERT_NE(shell::tool_window("csurf4"), nullptr);
    EXPECT_EQ(shell::tool_window("csurf4")->caption, "Composé de fonctions");
    ASSERT_NE(shell::tool_window("ztrad"), nullptr);
    EXPECT_EQ(shell::tool_window("ztrad")->caption, "Traduction");
    // An unknown name gives null rather than some default window.
    EXPECT_EQ(shell::tool_window("nothing"), nullptr);
}
