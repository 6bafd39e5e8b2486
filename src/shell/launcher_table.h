// The launcher's buttons and the tool windows they open: one table, index -> caption,
// page, column, window name and window caption.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

enum class LauncherPage { Education, Games, Professional };

struct LauncherButton {
    int index;                        // cjeux(index); 37 does not exist
    std::string_view caption;
    LauncherPage page;
    int column;                       // 0-based, left to right
    int row;                          // 0-based, top to bottom
    std::string_view window;          // empty: the tables page
    std::string_view windowCaption;
    bool maximised = false;           // shown maximised after opening
};

struct ToolWindowInfo {
    std::string_view name;
    std::string_view caption;
};

inline constexpr int kLauncherButtonCount = 71;  // indices 0..71 without 37
inline constexpr int kLauncherLastIndex = 71;
inline constexpr std::string_view kTablesPage = "tables/tables.htm";

// Every button, page by page, column by column, top to bottom.
std::span<const LauncherButton> launcher_buttons();
// The button of that index, or null (37, out of range).
const LauncherButton* launcher_button(int index);

// The button's group as its tag text: "2" education, "1" games, "3" professional.
std::string_view launcher_tag(LauncherPage page);
// Colour of a group while the mouse is over the launcher (red + 256 green + 65536 blue).
std::uint32_t launcher_group_colour(LauncherPage page);
inline constexpr std::uint32_t kLauncherHoverColour = 33023;  // orange, &H0080FF

// The headings of the education page's five columns.
std::span<const std::string_view> education_headings();

// Every window the launcher and the main window open, each name once, with its caption.
std::span<const ToolWindowInfo> tool_windows();
const ToolWindowInfo* tool_window(std::string_view name);

}  // namespace shell
