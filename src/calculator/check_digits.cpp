#include "calculator/check_digits.h"

#include <vector>

namespace calculator {

std::optional<int> gs1CheckDigit(std::string_view data)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!data.empty() && blank(data.front()))
        data.remove_prefix(1);
    while (!data.empty() && blank(data.back()))
        data.remove_suffix(1);
    if (data.empty())
        return std::nullopt;

    // Digit value of each of the first 17 code points (0 for anything else).
    std::vector<int> digits;
    for (std::size_t i = 0; i < data.size() && digits.size() < kCheckDigitMaxData; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if ((byte & 0xC0) == 0x80)
            continue;  // continuation byte of a multi-byte character
        digits.push_back(byte >= '0' && byte <= '9' ? byte - '0' : 0);
    }
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += *it * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

}  // namespace calculator
