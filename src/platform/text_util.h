// Small text helpers shared by the engines.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text without the leading and trailing characters found in `blanks`.
std::string_view trimmed(std::string_view s, std::string_view blanks = " \t\r\n");

// The text without leading and trailing spaces (tabs and line ends are kept).
std::string trimSpaces(std::string_view s);

}  // namespace platform
