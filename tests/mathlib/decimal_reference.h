// The decimal rules of the evaluator written from their definition, on the general number
// format's text: the reference the fast 15-digit arithmetic is checked against.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/numtext.h"

namespace testsupport {

// Same double to the bit (tells -0 from 0, and NaNs apart).
inline bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The estimate from the text itself, as the definition reads.
inline int referenceNb(double x)
{
    const std::string t = platform::formatNumber(x, ',');
    const int len = static_cast<int>(t.size());
    const auto ePos = t.find('E');
    int e = 0;
    if (ePos != std::string::npos) {
        e = std::stoi(t.substr(ePos + 1));
    } else {
        const std::string digits = t[0] == '-' ? t.substr(1) : t;
        const auto comma = digits.find(',');
        const std::string whole = digits.substr(0, comma);
        if (whole != "0") {
            e = static_cast<int>(whole.size()) - 1;
        } else {
            const auto first = digits.find_first_not_of('0', comma + 1);
            e = -static_cast<int>(first - comma);
        }
    }
    int nb = 0;
    if (x >= 1) {
        nb = len - e;
    } else if (ePos != std::string::npos) {
        const std::string mantissa = t.substr(t[0] == '-' ? 1 : 0, ePos - (t[0] == '-' ? 1 : 0));
        const int decimals = mantissa.size() > 1 ? static_cast<int>(mantissa.size()) - 2 : 0;
        nb = decimals - e;
    } else {
        nb = len;
    }
    return nb < 0 ? 0 : nb;
}

// Closing a term as the definition reads: the larger estimate of both operands, the sum, and
// when that estimate is below 15 the sum rounded on its text, halves away from zero (+0 for 0).
inline double referenceClose(double result, double term)
{
    const int l = std::max(referenceNb(result), referenceNb(term));
    const double sum = result + term;
    return l < 15 ? platform::roundHalfAway(sum, l) + 0.0 : sum;
}

}  // namespace testsupport
