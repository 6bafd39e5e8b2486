/*
 * Turns colour texts into 32-bit colour values and looks up the 16-colour palette.
 */
#include "platform/colours.h"

#include <cctype>
#include <cstdint>

namespace platform {

std::optional<VbColour> parseVbColour(std::string_view text)
{
    // Only spaces are trimmed; a tab makes the text junk.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int base = 10;
    // The size check needs a digit after "&H", so "&H" alone stays decimal and fails on its "&".
    if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        base = 16;
        text.remove_prefix(2);
        if (!text.empty() && text.back() == '&')
            text.remove_suffix(1);
    }
    // At most 10 digits keeps v far below 2^64 in either base, so the accumulation cannot overflow
    // before the range check.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
            digit = std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        else
            return std::nullopt;
        v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (v > 0xFFFFFFFFu)
        return std::nullopt;
    return static_cast<VbColour>(v);
}

std::optional<VbColour> qbColour(int n)
{
    // Entries are built with vbRgb, so blue sits in the high byte: entry 1 (dark blue) is
    // 0x800000.
    static constexpr VbColour kPalette[16] = {
        vbRgb(0, 0, 0),     vbRgb(0, 0, 128),   vbRgb(0, 128, 0),   vbRgb(0, 128, 128),
        vbRgb(128, 0, 0),   vbRgb(128, 0, 128), vbRgb(128, 128, 0), vbRgb(192, 192, 192),
        vbRgb(128, 128, 128), vbRgb(0, 0, 255), vbRgb(0, 255, 0),   vbRgb(0, 255, 255),
        vbRgb(255, 0, 0),   vbRgb(255, 0, 255), vbRgb(255, 255, 0), vbRgb(255, 255, 255),
    };
    if (n < 0 || n > 15)
        return std::nullopt;
    return kPalette[n];
}

}  // namespace platform
