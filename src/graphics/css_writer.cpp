/*
 * Turns the builder's styles into the lines of a style sheet and of an HTML preview page that
 * imports it. Each style becomes its selector, "{", one "name: value;" line per set catalogue
 * place in tab then property order, and "}". previewSheet puts a ".try" block for the edited style
 * before all the others, and previewPage shows one sample paragraph per style. sticksToValue
 * decides whether a unit is glued to its value, and the reader uses it too, so a written sheet
 * reads back alike.
 */
#include "graphics/css_writer.h"

#include "platform/text_util.h"

namespace graphics {

namespace {

std::vector<std::string> pageHead()
{
    return {"<HTML>", "<HEAD>", "<STYLE type=text/css>@import url(\"css_builder.css\");", "</STYLE>", "</HEAD>", "<BODY>"};
}

std::string sample(std::string_view cls, std::string_view shown)
{
    const std::string c = htmlEscape(cls);
    const std::string s = htmlEscape(shown);
    return "<P class=\"" + c + "\">Look at style! Look at style " + s + "! <BR>Look at this style! Look at style " + s +
           "!</P>";
}

}  // namespace

bool sticksToValue(std::string_view unit)
{
    // The match is exact in case: "Khz" sticks but "khz" or "PX" is written after a blank.
    static constexpr std::string_view units[] = {"in", "cm", "mm", "pt", "pc", "em", "ex",
                                                 "px", "+",  "-",  "deg", "Khz", "%"};
    for (std::string_view u : units)
        if (unit == u)
            return true;
    return false;
}

std::string joinValue(std::string valeur, std::string unite)
{
    // A brace would end the block early when the sheet is read back.
    const auto brace = [](char c) { return c == '{' || c == '}'; };
    std::erase_if(valeur, brace);
    std::erase_if(unite, brace);
    const std::string unit(platform::trimmed(unite, " "));
    // Example: value "12" with unit " px" trims to "px", which sticks, giving "12px". Unit "auto"
    // gives "12 auto", and an empty unit trims "12 " to "12".
    if (sticksToValue(unit))
        return std::string(platform::trimmed(valeur, " ")) + unit;
    return std::string(platform::trimmed(valeur + " " + unite, " "));
}

std::vector<std::string> declarationLines(const style_css& style)
{
    std::vector<std::string> lines;
    for (int t = 1; t <= kCssTabs; ++t)
        for (int p = 1; p <= kCssProperties; ++p) {
            const CssValue& v = style.at(t, p);
            // A place holding only a unit writes nothing, and so does a place whose property the
            // catalogue has no name for.
            if (v.valeur.empty() || table_pr(p, t).empty())
                continue;
            const std::string value = joinValue(v.valeur, v.unite);
            // A value made only of braces and blanks ends up empty here and gives no line.
            if (value.empty())
                continue;
            lines.push_back(table_pr(p, t) + ": " + value + ";");
        }
    return lines;
}

std::vector<std::string> styleBlock(const style_css& style)
{
    std::vector<std::string> lines = {style.nom, "{"};
    for (auto& l : declarationLines(style))
        lines.push_back(std::move(l));
    lines.push_back("}");
    return lines;
}

std::vector<std::string> previewSheet(const std::vector<style_css>& styles, const style_css* current)
{
    // The edited style goes under class "try", which both sample paragraphs of previewPage use.
    // With `current` null the block stays empty.
    std::vector<std::string> lines = {".try", "{"};
    if (current)
        for (auto& l : declarationLines(*current))
            lines.push_back(std::move(l));
    lines.push_back("}");
    for (const style_css& s : styles)
        for (auto& l : styleBlock(s))
            lines.push_back(std::move(l));
    return lines;
}

std::vector<std::string> previewPage(const std::vector<style_css>& styles, std::string_view listText)
{
    std::vector<std::string> lines = pageHead();
    lines.push_back(sample("try", listText));
    lines.push_back(sample("try", listText));
    lines.push_back("<P></P>");
    lines.push_back("<P></P>");
    for (const style_css& s : styles) {
        std::string_view n = s.nom;
        // ".big" becomes class "big". Selectors starting with "a:", even after the dot is dropped,
        // get no sample paragraph.
        if (n.starts_with('.'))
            n.remove_prefix(1);
        if (n.starts_with("a:"))
            continue;
        lines.push_back(sample(n, n));
        lines.push_back("<P></P>");
    }
    lines.push_back("</BODY>");
    lines.push_back("</HTML>");
    return lines;
}

// The same head and "try" paragraphs as a preview, but with an empty rule and no per-style
// samples.
std::vector<std::string> loadStateSheet() { return {".try", "{", "}"}; }

std::vector<std::string> loadStatePage()
{
    std::vector<std::string> lines = pageHead();
    const std::string fixed =
        "<P class=\"try\">Look at this style! Look at this style! <BR>Look at this style! Look at this style!</P>";
    lines.push_back(fixed);
    lines.push_back(fixed);
    lines.push_back("</BODY>");
    lines.push_back("</HTML>");
    return lines;
}

std::string cssTabText(const style_css& style)
{
    const std::vector<std::string> lines = styleBlock(style);
    // The lines are joined with CRLF, and no break follows the closing "}".
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += "\r\n" + lines[i];
    return text;
}

std::vector<std::string> savedSheet(const std::vector<style_css>& styles)
{
    std::vector<std::string> lines;
    for (const style_css& s : styles)
        for (auto& l : styleBlock(s))
            lines.push_back(std::move(l));
    return lines;
}

// Escaping the five characters keeps a quote in a selector or in the list text inside the class
// attribute or paragraph it is written into.
std::string htmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace graphics
