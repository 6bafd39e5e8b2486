// Reads a style sheet back into the builder's styles, line by line, in the layout the builder
// writes: a selector alone on a line, "{", one declaration per line, "}".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/css_style.h"

namespace graphics {

enum class CssReadError {
    None,
    CannotOpen,     // nothing was read
    TooManyStyles,  // a selector past kMaxStyles: the first kMaxStyles styles were read
};

struct CssReadResult {
    std::vector<style_css> styles;
    CssReadError error = CssReadError::None;
};

// Lines outside braces are selectors (a line holding "{" counts as inside); lines inside go
// to rempl() for the last selector read. A line with "}" but no "{" outside braces is skipped. One-line rules and several declarations on a line
// are not split.
CssReadResult readCssLines(const std::vector<std::string>& lines);
CssReadResult readCssFile(const std::filesystem::path& file);

// One declaration "name: value;" into `style`: the name is compared in lower case with the
// catalogue, the value keeps its case, only its first comma-separated part is kept, a text
// after a blank becomes the unit, and a length suffix ("12px") is split off a non-zero number.
void rempl(const std::string& line, style_css& style);

}  // namespace graphics
