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

    // The digits, of which the first 17 count; blanks between groups are left out, and any
    // other character refuses the text.
    std::vector<int> digits;
    for (const char c : data) {
        if (blank(c))
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;
        if (digits.size() < kCheckDigitMaxData)
            digits.push_back(c - '0');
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
