// A style sheet entry with only its selector set, and readable test output for styles.
#pragma once

#include <ostream>
#include <string>

#include "graphics/css_style.h"

namespace graphics_test {

inline graphics::style_css named(const std::string& nom)
{
    graphics::style_css s;
    s.nom = nom;
    return s;
}

// "p { color: red; font-size: 12|px; }": every set place in catalogue order, the unit after "|".
inline std::string summary(const graphics::style_css& s)
{
    std::string text = s.nom + " {";
    for (int t = 1; t <= graphics::kCssTabs; ++t)
        for (int p = 1; p <= graphics::kCssProperties; ++p) {
            const graphics::CssValue& v = s.at(t, p);
            if (v.valeur.empty() && v.unite.empty())
                continue;
            const std::string name = graphics::table_pr(p, t).empty()
                                         ? std::to_string(t) + "." + std::to_string(p)
                                         : graphics::table_pr(p, t);
            text += " " + name + ": " + v.valeur + (v.unite.empty() ? "" : "|" + v.unite) + ";";
        }
    return text + " }";
}

}  // namespace graphics_test

namespace graphics {

inline void PrintTo(const CssValue& v, std::ostream* os) { *os << '"' << v.valeur << "\" \"" << v.unite << '"'; }
inline void PrintTo(const style_css& s, std::ostream* os) { *os << graphics_test::summary(s); }

}  // namespace graphics
