/*
 * Holds a fixed catalogue of CSS properties grouped into seven tabs, each property with its
 * keyword and placeholder choices, and checks typed values against it. The row table is copied
 * once into fixed arrays indexed from 1 by tab, property and choice, where choice 1 is always
 * empty. table_pr and choix_pr are the only readers of those arrays; out of range they return an
 * empty string, which the callers take as the end of a list or as no property. Numeric
 * placeholders get a platform::Domain and a list of units. cssNumber normalises one typed number,
 * and cssValueTaken accepts a whole typed value built from keywords and numbers.
 */
#include "graphics/css_catalogue.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include "platform/numtext.h"
#include "platform/text_util.h"

namespace graphics {

namespace {

// tab runs from 1 to 7, in the order of cssTabCaptions.
struct Row {
    int tab;
    const char* name;
    std::vector<const char*> choices;  // after the empty first choice
};

// The lists are built on the first call; style and width are shared by several rows. Tables copies
// them without bounds checks, so a tab may hold at most kCssProperties rows and a row at most
// kCssChoices - 1 choices.
const std::vector<Row>& rows()
{
    static const char* const borderStyles[] = {"hidden", "dotted", "dashed", "solid", "groove",
                                               "ridge", "inset", "outset", "double", "inherit"};
    static const std::vector<const char*> style(std::begin(borderStyles), std::end(borderStyles));
    static const std::vector<const char*> width = {"<length>", "thin", "medium", "thick", "inherit"};
    static const std::vector<Row> table = {
        // Font/Text
        {1, "font", {"caption", "icon", "menu", "message-box", "small-caption", "status-bar", "inherit"}},
        {1, "font-family", {"<family-name>", "inherit"}},
        {1, "font-size", {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large",
                          "smaller", "larger", "<length>", "<percentage>", "inherit"}},
        {1, "font-size-adjust", {"<number>", "none", "inherit"}},
        {1, "font-stretch", {"normal", "wider", "narrower", "ultra-condensed", "extra-condensed",
                             "condensed", "semi-condensed", "semi-expanded", "expanded",
                             "extra-expanded", "ultra-expanded", "inherit"}},
        {1, "font-style", {"normal", "italic", "oblique", "inherit"}},
        {1, "font-variant", {"normal", "small-caps", "inherit"}},
        {1, "font-weight", {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500",
                            "600", "700", "800", "900", "inherit"}},
        {1, "letter-spacing", {"normal", "<length>", "inherit"}},
        {1, "text-align", {"left", "right", "center", "justify", "<string>", "inherit"}},
        {1, "text-decoration", {"none", "underline", "overline", "line-through", "blink", "inherit"}},
        {1, "text-indent", {"<length>", "<percentage>", "inherit"}},
        {1, "text-shadow", {"none", "<color>", "inherit"}},
        {1, "text-transform", {"capitalize", "uppercase", "lowercase", "none", "inherit"}},
        {1, "white-space", {"normal", "pre", "nowrap", "inherit"}},
        {1, "word-spacing", {"normal", "<length>", "inherit"}},
        // Borders/Tables
        {2, "border-top-color", {"<color>", "inherit"}},
        {2, "border-right-color", {"<color>", "inherit"}},
        {2, "border-bottom-color", {"<color>", "inherit"}},
        {2, "border-left-color", {"<color>", "inherit"}},
        {2, "border-top-style", style},
        {2, "border-right-style", style},
        {2, "border-bottom-style", style},
        {2, "border-left-style", style},
        {2, "border-top-width", width},
        {2, "border-right-width", width},
        {2, "border-bottom-width", width},
        {2, "border-left-width", width},
        {2, "border-collapse", {"collapse", "separate", "inherit"}},
        {2, "border-spacing", {"<length>", "inherit"}},
        {2, "caption-side", {"top", "bottom", "left", "right", "inherit"}},
        {2, "empty-cells", {"show", "hide", "inherit"}},
        {2, "speak-header", {"once", "always", "inherit"}},
        {2, "table-layout", {"auto", "fixed", "inherit"}},
        // Lists
        {3, "list-style", {"list-style-type", "list-style-position", "list-style-image", "inherit"}},
        {3, "list-style-image", {"<url>", "none", "inherit"}},
        {3, "list-style-position", {"inside", "outside", "inherit"}},
        {3, "list-style-type", {"disc", "circle", "square", "decimal", "decimal-leading-zero",
                                "lower-roman", "upper-roman", "lower-greek", "lower-alpha",
                                "lower-latin", "upper-alpha", "upper-latin", "hebrew", "armenian",
                                "georgian", "cjk-ideographic", "hiragana", "katakana",
                                "hiragana-iroha", "katakana-iroha", "none", "inherit"}},
        {3, "marker-offset", {"<length>", "auto", "inherit"}},
        {3, "margin-top", {"<length>", "inherit"}},
        {3, "margin-right", {"<length>", "inherit"}},
        {3, "margin-bottom", {"<length>", "inherit"}},
        {3, "margin-left", {"<length>", "inherit"}},
        {3, "outline", {"outline-color", "outline-style", "outline-width", "inherit"}},
        {3, "outline-color", {"<color>", "invert", "inherit"}},
        {3, "outline-style", {"dotted", "dashed", "solid", "groove", "ridge", "inset", "outset",
                              "double", "inherit"}},
        {3, "outline-width", width},
        {3, "padding-top", {"<length>", "inherit"}},
        {3, "padding-right", {"<length>", "inherit"}},
        {3, "padding-bottom", {"<length>", "inherit"}},
        {3, "padding-left", {"<length>", "inherit"}},
        // Color/Backgnd
        {4, "background-attachment", {"scroll", "fixed", "inherit"}},
        {4, "background-color", {"<color>", "transparent", "inherit"}},
        {4, "background-image", {"<url>", "none", "inherit"}},
        {4, "background-position", {"top", "center", "bottom", "left", "center", "right", "inherit"}},
        {4, "background-repeat", {"repeat", "repeat-x", "repeat-y", "no-repeat", "inherit"}},
        {4, "color", {"<color>", "inherit"}},
        {4, "height", {"<length>", "<percentage>", "auto", "inherit"}},
        {4, "line-height", {"normal", "<number>", "<length>", "<percentage>", "inherit"}},
        {4, "max-height", {"<length>", "<percentage>", "none", "inherit"}},
        {4, "max-width", {"<length>", "<percentage>", "none", "inherit"}},
        {4, "min-height", {"<length>", "<percentage>", "inherit"}},
        {4, "min-width", {"<length>", "<percentage>", "inherit"}},
        {4, "width", {"<length>", "<percentage>", "auto", "inherit"}},
        // Positioning
        {5, "bottom", {"<length>", "<percentage>", "auto", "inherit"}},
        {5, "clip", {"<shape>", "auto", "inherit"}},
        {5, "left", {"<length>", "<percentage>", "auto", "inherit"}},
        {5, "overflow", {"visible", "hidden", "scroll", "auto", "inherit"}},
        {5, "right", {"<length>", "<percentage>", "auto", "inherit"}},
        {5, "top", {"<length>", "<percentage>", "auto", "inherit"}},
        {5, "vertical-align", {"baseline", "sub", "super", "top", "text-top", "middle", "bottom",
                               "text-bottom", "<percentage>", "<length>", "inherit"}},
        {5, "z-index", {"auto", "<integer>", "inherit"}},
        {5, "marks", {"crop", "cross", "none", "inherit"}},
        {5, "orphans", {"<integer>", "inherit"}},
        {5, "page", {"<identifier>", "auto"}},
        {5, "page-break-after", {"auto", "always", "avoid", "left", "right", "inherit"}},
        {5, "page-break-before", {"auto", "always", "avoid", "left", "right", "inherit"}},
        {5, "page-break-inside", {"avoid", "auto", "inherit"}},
        {5, "size", {"auto", "portrait", "landscape", "inherit"}},
        {5, "widows", {"<integer>", "inherit"}},
        // Classification
        {6, "clear", {"none", "left", "right", "both", "inherit"}},
        {6, "display", {"inline", "block", "list-item", "run-in", "compact", "marker", "table",
                        "inline-table", "table-row-group", "table-header-group",
                        "table-footer-group", "table-row", "table-column-group", "table-column",
                        "table-cell", "table-caption", "none", "inherit"}},
        {6, "float", {"left", "right", "none", "inherit"}},
        {6, "position", {"static", "relative", "absolute", "fixed", "inherit"}},
        {6, "visibility", {"visible", "hidden", "collapse", "inherit"}},
        {6, "cursor", {"crosshair", "default", "pointer", "move", "e-resize", "ne-resize",
                       "nw-resize", "n-resize", "se-resize", "sw-resize", "s-resize", "w-resize",
                       "text", "wait", "help", "inherit"}},
        {6, "content", {"<string>", "<url>", "open-quote", "close-quote", "no-open-quote",
                        "no-close-quote", "inherit"}},
        {6, "counter-increment", {"<identifier>", "none", "inherit"}},
        {6, "counter-reset", {"<identifier>", "none", "inherit"}},
        {6, "quotes", {"none", "inherit"}},
        {6, "direction", {"ltr", "rtl", "inherit"}},
        {6, "unicode-bidi", {"normal", "embed", "bidi-override", "inherit"}},
        // Aural
        {7, "azimuth", {"<angle>", "left-side", "far-left", "left", "center-left", "center",
                        "center-right", "right", "far-right", "right-side", "behind", "leftwards",
                        "rightwards", "inherit"}},
        {7, "cue", {"cue-before", "cue-after", "inherit"}},
        {7, "cue-after", {"<url>", "none", "inherit"}},
        {7, "cue-before", {"<url>", "none", "inherit"}},
        {7, "elevation", {"<angle>", "below", "level", "above", "higher", "lower", "inherit"}},
        {7, "pause", {"<time>", "inherit"}},
        {7, "pause-after", {"<time>", "<percentage>", "inherit"}},
        {7, "pause-before", {"<time>", "<percentage>", "inherit"}},
        {7, "pitch", {"<frequency>", "x-low", "low", "medium", "high", "x-high", "inherit"}},
        {7, "pitch-range", {"<number>", "inherit"}},
        {7, "play-during", {"auto", "none", "inherit"}},
        {7, "richness", {"<number>", "inherit"}},
        {7, "speak", {"normal", "none", "spell-out", "inherit"}},
        {7, "speak-numeral", {"digits", "continuous", "inherit"}},
        {7, "speak-punctuation", {"code", "none", "inherit"}},
        {7, "speech-rate", {"<number>", "x-slow", "slow", "medium", "fast", "x-fast", "faster",
                            "slower", "inherit"}},
        {7, "stress", {"<number>", "inherit"}},
        {7, "voice-family", {"<specific-voice>", "male", "female", "child", "inherit"}},
        {7, "volume", {"<number>", "<percentage>", "silent", "x-soft", "soft", "medium", "loud",
                       "x-loud", "inherit"}},
    };
    return table;
}

// Filled once from the rows: properties numbered from 1 on each tab in row order.
struct Tables {
    // Indexed [tab - 1][property - 1]; slots past a tab's last row stay empty.
    std::string names[kCssTabs][kCssProperties];
    // Slot 0 is left empty for the empty first choice, so choice k of a row lands in slot k + 1.
    std::string choices[kCssTabs][kCssProperties][kCssChoices];

    Tables()
    {
        int count[kCssTabs] = {};
        for (const Row& r : rows()) {
            const int t = r.tab - 1;
            // A property's number is its position among the rows of its tab: "font-family" is
            // property 2 of tab 1.
            const int p = count[t]++;
            names[t][p] = r.name;
            for (std::size_t k = 0; k < r.choices.size(); ++k)
                choices[t][p][k + 1] = r.choices[k];
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// A shared empty string, so the lookups can return a reference even when out of range.
const std::string& none()
{
    static const std::string empty;
    return empty;
}

// Every index in this file is 1-based.
bool inRange(int v, int high) { return v >= 1 && v <= high; }

}  // namespace

// The property comes before the tab. The result is empty for an index out of range or an unused
// slot.
const std::string& table_pr(int p, int t)
{
    if (!inRange(p, kCssProperties) || !inRange(t, kCssTabs))
        return none();
    return tables().names[t - 1][p - 1];
}

const std::string& choix_pr(int k, int p, int t)
{
    if (!inRange(k, kCssChoices) || !inRange(p, kCssProperties) || !inRange(t, kCssTabs))
        return none();
    return tables().choices[t - 1][p - 1][k - 1];
}

// The list always starts with the empty choice 1, then takes choices up to the first empty slot or
// kCssChoices. "font-style" gives "", "normal", "italic", "oblique", "inherit". An unknown
// property gives an empty list.
std::vector<std::string> propertyChoices(int p, int t)
{
    std::vector<std::string> list;
    if (table_pr(p, t).empty())
        return list;
    list.push_back(choix_pr(1, p, t));
    for (int k = 2; k <= kCssChoices && !choix_pr(k, p, t).empty(); ++k)
        list.push_back(choix_pr(k, p, t));
    return list;
}

bool isPlaceholder(const std::string& choice) { return !choice.empty() && choice.front() == '<'; }

// Positions count the empty first choice, so they match choix_pr numbering: "font-size" has
// "<length>" after one empty and nine keyword choices, and gives 11. The result is 0 when the
// property has no placeholder.
int firstPlaceholder(int p, int t)
{
    const auto list = propertyChoices(p, t);
    for (std::size_t k = 0; k < list.size(); ++k)
        if (isPlaceholder(list[k]))
            return static_cast<int>(k) + 1;
    return 0;
}

// Only the seven numeric placeholders get a domain; "<color>", "<url>" and the like give none,
// which marks them as free text. The default is non-negative. Offsets and positions may be
// negative, the two angles are bounded, and "orphans"/"widows" are at least 1. Of the four scales,
// only the "<number>" choice is limited to 0..100, so "volume" as "<percentage>" stays
// non-negative.
std::optional<platform::Domain> cssNumberDomain(int p, int t, const std::string& choice)
{
    using platform::Domain;
    static const std::string_view kNumbers[] = {"<length>", "<percentage>", "<number>", "<integer>",
                                                "<angle>",  "<frequency>",  "<time>"};
    if (table_pr(p, t).empty() || std::find(std::begin(kNumbers), std::end(kNumbers), choice) == std::end(kNumbers))
        return std::nullopt;
    const std::string& name = table_pr(p, t);
    Domain d = Domain::nonNegative();
    static const std::string_view kSigned[] = {"letter-spacing", "word-spacing", "text-indent", "marker-offset",
                                               "margin-top",     "margin-right", "margin-bottom", "margin-left",
                                               "bottom",         "left",         "right",        "top",
                                               "vertical-align", "z-index"};
    if (std::find(std::begin(kSigned), std::end(kSigned), name) != std::end(kSigned))
        d = Domain::any();
    else if (name == "azimuth")
        d = Domain::closed(-360, 360);
    else if (name == "elevation")
        d = Domain::closed(-90, 90);
    else if (name == "orphans" || name == "widows")
        d = Domain::atLeast(1);
    else if (choice == "<number>" && (name == "pitch-range" || name == "richness" || name == "stress" || name == "volume"))
        d = Domain::closed(0, 100);
    // "<integer>" narrows any of these to whole numbers: "z-index" takes any whole number,
    // "orphans" whole numbers from 1.
    return choice == "<integer>" ? d.wholeOnly() : d;
}

// Pools the units of every placeholder the property offers: "line-height" gets the length units
// and then "%", because "<number>" adds none. All units are lower case.
std::vector<std::string_view> cssUnits(int p, int t)
{
    static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kUnits = {
        {"<length>", {"em", "ex", "ch", "rem", "vw", "vh", "vmin", "vmax", "cm", "mm", "q", "in", "pt", "pc", "px"}},
        {"<percentage>", {"%"}},
        {"<angle>", {"deg", "grad", "rad", "turn"}},
        {"<time>", {"s", "ms"}},
        {"<frequency>", {"hz", "khz"}},
    };
    std::vector<std::string_view> units;
    for (const std::string& choice : propertyChoices(p, t))
        for (const auto& [kind, its] : kUnits)
            if (choice == kind)
                units.insert(units.end(), its.begin(), its.end());
    return units;
}

std::optional<std::string> cssNumber(std::string_view typed, const platform::Domain& domain,
                                     const std::vector<std::string_view>& units)
{
    // A unit may follow the number in the box itself, as a sheet read back gives it ("3vw").
    std::string_view t = platform::trimmed(typed, " ");
    // Peels trailing letters and '%' off the end: "3vw" splits into "3" and "vw", "12.5%" into
    // "12.5" and "%".
    std::size_t end = t.size();
    while (end > 0 && (std::isalpha(static_cast<unsigned char>(t[end - 1])) || t[end - 1] == '%'))
        --end;
    // The unit is matched in lower case but returned as typed, so "3VW" comes back as "3VW".
    std::string unit(t.substr(end));
    std::string lowered = unit;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    // A number with no unit passes this test for any domain.
    if (!unit.empty() && std::find(units.begin(), units.end(), lowered) == units.end())
        return std::nullopt;
    const auto v = platform::readTypedNumber(t.substr(0, end));
    if (!v || !domain.contains(*v))
        return std::nullopt;
    // A sheet writes plain decimals: no value in exponent form.
    std::string text = platform::formatNumber(*v == 0 ? 0.0 : *v, '.');
    if (text.find('E') != std::string::npos)
        return std::nullopt;
    return text + unit;
}

namespace {

// Goes through unsigned char, because tolower on a negative char value is undefined.
std::string lowerCase(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// Tries the numeric choices in list order and returns the first accepted text. The pooled units go
// with every domain, so a unit of one placeholder is accepted under the domain of another.
std::optional<std::string> cssNumberTaken(int p, int t, std::string_view typed)
{
    const auto units = cssUnits(p, t);
    for (const std::string& c : propertyChoices(p, t))
        if (const auto domain = cssNumberDomain(p, t, c))
            if (auto number = cssNumber(typed, *domain, units))
                return number;
    return std::nullopt;
}

// The comparison ignores case and does not trim. Placeholder texts count as choices too, so typing
// "<length>" is offered.
bool cssOffers(int p, int t, std::string_view typed)
{
    const std::string lowered = lowerCase(typed);
    const auto choices = propertyChoices(p, t);
    return !typed.empty() &&
           std::any_of(choices.begin(), choices.end(), [&](const std::string& c) { return !c.empty() && lowerCase(c) == lowered; });
}

// A blank value is accepted. A property with a non-numeric placeholder accepts any text.
bool cssValueTaken(int p, int t, std::string_view typed)
{
    const std::string_view value = platform::trimmed(typed, " \t");
    if (value.empty())
        return true;
    const auto choices = propertyChoices(p, t);
    // A colour, an address, a name: any text.
    if (std::any_of(choices.begin(), choices.end(), [&](const std::string& c) { return isPlaceholder(c) && !cssNumberDomain(p, t, c); }))
        return true;
    // One word passes as an offered choice or as an accepted number.
    const auto taken = [&](std::string_view word) { return cssOffers(p, t, word) || cssNumberTaken(p, t, word).has_value(); };
    // The whole value is tried first, so a single word never needs the split below.
    if (taken(value))
        return true;
    // Several keywords or numbers ("underline overline", "top left").
    std::vector<std::string_view> words;
    // Splits only on spaces: runs of spaces give empty pieces, which are skipped, and tabs stay
    // inside words.
    for (std::size_t i = 0; i < value.size();) {
        const std::size_t end = std::min(value.find(' ', i), value.size());
        if (end > i)
            words.push_back(value.substr(i, end - i));
        i = end + 1;
    }
    // At least two words, every one accepted: "underline overline" passes for "text-decoration".
    return words.size() > 1 && std::all_of(words.begin(), words.end(), taken);
}

// Blank is accepted; otherwise the unit must be one of the property's units, in any case.
bool cssUnitTaken(int p, int t, std::string_view typed)
{
    const std::string_view unit = platform::trimmed(typed, " \t");
    if (unit.empty())
        return true;
    const auto units = cssUnits(p, t);
    return std::find(units.begin(), units.end(), lowerCase(unit)) != units.end();
}

// The first two keywords in list order, as "normal" and "italic" for "font-style". With a single
// keyword, the number 1 is paired with it if the property takes it. "font-family", with only
// "inherit" and a non-numeric placeholder, gives none.
std::optional<std::pair<std::string, std::string>> cssValueSamples(int p, int t)
{
    std::vector<std::string> keywords;
    for (const std::string& c : propertyChoices(p, t))
        if (!c.empty() && !isPlaceholder(c))
            keywords.push_back(c);
    if (keywords.size() >= 2)
        return std::pair{keywords[0], keywords[1]};
    if (keywords.size() == 1 && cssNumberTaken(p, t, "1"))
        return std::pair{keywords[0], std::string("1")};
    return std::nullopt;
}

// Seven captions follow Row::tab 1 to 7; the eighth, "CSS File", has no rows.
const std::array<const char*, 8>& cssTabCaptions()
{
    static const std::array<const char*, 8> captions = {
        "Font/Text", "Borders/Tables", "Lists", "Color/Backgnd", "Positioning", "Classification", "Aural", "CSS File",
    };
    return captions;
}

}  // namespace graphics
