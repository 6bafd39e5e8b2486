// The builder's catalogue of 111 CSS level 2 properties on seven tabs, each with the value
// choices its list offers. Tab 8 is the style-sheet text; tabs 9 and 10 stay empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/inputs.h"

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

// The values a placeholder that stands for a number takes for property p of tab t ("<length>",
// "<percentage>", "<number>", "<integer>", "<angle>", "<frequency>", "<time>"): most are never
// negative (a width, a padding, a font size); margins, offsets, spacings and indents take either
// sign, an elevation -90 to 90 degrees, an azimuth -360 to 360. Empty for any other choice.
std::optional<platform::Domain> cssNumberDomain(int p, int t, const std::string& choice);

// The units a value of property p of tab t may carry, lower case: those of the kinds its
// placeholders stand for ("px", "em"... for a length, "%" for a percentage; none for a number or
// an integer alone).
std::vector<std::string_view> cssUnits(int p, int t);

// A number typed for such a placeholder (either decimal separator, blanks between groups of
// three digits), perhaps followed by one of `units` in any case ("3vw", as a sheet read back
// gives it), as a style sheet writes it: "." for the separator, no exponent ("12,5" is "12.5").
// Empty for junk, another unit ("12deg" for a font size), a number outside `domain` or one a
// sheet cannot write plainly.
std::optional<std::string> cssNumber(std::string_view typed, const platform::Domain& domain,
                                     const std::vector<std::string_view>& units);

// A number one of the number placeholders of property p of tab t takes, with a unit the
// property takes, as a sheet writes it ("1,5em" is "1.5em"); empty for anything else.
std::optional<std::string> cssNumberTaken(int p, int t, std::string_view typed);

// Whether `typed` is one of the property's choices, in any case ("BOLD" is "bold").
bool cssOffers(int p, int t, std::string_view typed);

// Whether property p of tab t takes `typed` as its value: a blank (not set), a choice of its
// list in any case, a number one of its placeholders takes, several of those ("underline
// overline"), or any text where a placeholder stands for free text (a colour, an address).
bool cssValueTaken(int p, int t, std::string_view typed);

// Whether property p of tab t takes `typed` as its unit: a blank, or a unit it takes in any case.
bool cssUnitTaken(int p, int t, std::string_view typed);

// Two values of property p of tab t that write different lines: two of its keywords, else a
// keyword and the number 1; none when it has no such pair.
std::optional<std::pair<std::string, std::string>> cssValueSamples(int p, int t);

// "Font/Text" ... "CSS File".
const std::array<const char*, 8>& cssTabCaptions();

}  // namespace graphics
