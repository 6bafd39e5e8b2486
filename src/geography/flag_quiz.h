// The flag quiz's three counters: answers given, right answers and the success rate, kept
// as the texts the window shows.
#pragma once

#include <string>

namespace geography {

struct FlagScore {
    std::string answers;  // "12"
    std::string right;    // "9"
    std::string rate;     // "75.0 %", with the locale's decimal separator
};

// The counters after one answer: each count is read by its leading number (an empty or
// unreadable text counts 0) and raised, the rate is 100 x right / answers with one decimal.
FlagScore scoreAnswer(const FlagScore& score, bool right, char decimalSep);

}  // namespace geography
