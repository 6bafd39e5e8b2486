// Reads a style sheet into the builder's styles: the builder's own layout (a selector alone on
// a line, "{", one declaration per line, "}") and the common ones ("p {" on one line, whole
// rules on one line, minified sheets, selector lists over several lines).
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

// Comments are left out; braces inside quotes, and ";" inside quotes or parentheses, are
// text. Outside braces, a line of text without "{" is a selector of its own unless it ends
// with "," (the list goes on in the next line); a "{" with no text before it opens the block
// of the last selector read; a "}" with no block open and the text before it are skipped;
// @import and other statements ending in ";" give no style. Inside a block, ";", "}" and the
// line end (unless the line ends with ":" or ",") end a declaration, which goes to rempl();
// blocks inside a block are skipped.
CssReadResult readCssLines(const std::vector<std::string>& lines);
CssReadResult readCssFile(const std::filesystem::path& file);

// One declaration "name: value;" into `style`: the name is compared in lower case with the
// catalogue, the value keeps its case, only its first comma-separated part is kept, a text
// after a blank becomes the unit (one that sticks to its value is read stuck to it), and a
// length suffix ("12px") is split off a non-zero number. Braces are left out of the value and
// the unit.
void rempl(const std::string& line, style_css& style);

}  // namespace graphics
