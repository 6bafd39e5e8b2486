// Style sheets and the preview page written from the builder's styles. Every function gives
// the lines of a file; files end each line with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/css_style.h"

namespace graphics {

// A unit of the rows' unit lists ("px", "%", "deg"...), written stuck to its value.
bool sticksToValue(std::string_view unit);

// The value followed by its unit, trimmed, without "{" or "}": a unit that sticks to its value
// is joined without a blank ("12px"), any other text follows after one blank.
std::string joinValue(std::string valeur, std::string unite);

// "name: value;" for every value of a catalogue property that joins to some text, in
// catalogue order.
std::vector<std::string> declarationLines(const style_css& style);

// The selector, "{", the declarations, "}".
std::vector<std::string> styleBlock(const style_css& style);

// css_builder.css: a ".try" block with the current style's declarations (none when there is
// no current style), then every style's block.
std::vector<std::string> previewSheet(const std::vector<style_css>& styles, const style_css* current);

// style.htm: two "try" samples naming `listText`, then a sample paragraph for every style
// whose class (its name without one leading ".") does not begin with "a:".
std::vector<std::string> previewPage(const std::vector<style_css>& styles, std::string_view listText);

// The pair written when the builder opens, before any style exists.
std::vector<std::string> loadStateSheet();
std::vector<std::string> loadStatePage();

// The text of the "CSS File" tab: the style's block joined by CR LF, no line end after "}".
std::string cssTabText(const style_css& style);

// A saved style sheet: every style's block.
std::vector<std::string> savedSheet(const std::vector<style_css>& styles);

// & < > " ' as character references.
std::string htmlEscape(std::string_view text);

}  // namespace graphics
