// The builder's catalogue of 111 CSS level 2 properties on seven tabs, each with the value
// choices its list offers. Tab 8 is the style-sheet text; tabs 9 and 10 stay empty.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace graphics {

inline constexpr int kCssTabs = 10;        // tabs 1 to 10
inline constexpr int kCssProperties = 20;  // properties 1 to 20 on a tab
inline constexpr int kCssChoices = 30;     // choices 1 to 30 of a property
inline constexpr int kCssTextTab = 8;      // the "CSS File" tab

// Name of property p of tab t; empty where there is none (and outside the ranges).
const std::string& table_pr(int p, int t);

// Choice k of property p of tab t. Choice 1 is always the empty text ("not set").
const std::string& choix_pr(int k, int p, int t);

// The choices a property's list offers: choice 1 up to, not including, the first empty
// choice after it. Empty where there is no property.
std::vector<std::string> propertyChoices(int p, int t);

// A choice standing for a typed value ("<length>", "<color>"...).
bool isPlaceholder(const std::string& choice);

// Number of the property's first placeholder choice, 0 when it has none.
int firstPlaceholder(int p, int t);

// "Font/Text" ... "CSS File".
const std::array<const char*, 8>& cssTabCaptions();

}  // namespace graphics
