/*
 * Trims characters of a given set from both ends of a text; a text made only of them gives an
 * empty view.
 */
#include "platform/text_util.h"

namespace platform {

std::string_view trimmed(std::string_view s, std::string_view blanks)
{
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::string trimSpaces(std::string_view s) { return std::string(trimmed(s, " ")); }

}  // namespace platform
