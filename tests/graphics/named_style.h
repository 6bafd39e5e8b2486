// A style sheet entry with only its selector set.
#pragma once

#include <string>

#include "graphics/css_style.h"

namespace graphics_test {

inline graphics::style_css named(const std::string& nom)
{
    graphics::style_css s;
    s.nom = nom;
    return s;
}

}  // namespace graphics_test
