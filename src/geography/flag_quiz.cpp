/*
 * Turns one answer into the flag quiz's next counter texts, reading the old counts back from the
 * texts the window shows.
 */
#include "geography/flag_quiz.h"

#include <cmath>

#include "platform/numtext.h"

namespace geography {

namespace {

long long countOf(const std::string& text)
{
    const double v = platform::leadingNumber(text);
    // Counts are whole and never negative; anything else starts again from 0.
    return std::isfinite(v) && v >= 0 && v < 9e15 ? static_cast<long long>(v) : 0;
}

}  // namespace

FlagScore scoreAnswer(const FlagScore& score, bool right, char decimalSep)
{
    const long long answers = countOf(score.answers) + 1;
    const long long good = countOf(score.right) + (right ? 1 : 0);
    FlagScore next;
    next.answers = std::to_string(answers);
    next.right = right ? std::to_string(good) : score.right;
    // answers is at least 1, so the division is defined. For example, 9 right of 12 gives 75.0,
    // shown as "75.0 %".
    const double rate = 100.0 * static_cast<double>(good) / static_cast<double>(answers);
    next.rate = platform::formatFixed(rate, 1, decimalSep) + " %";
    return next;
}

}  // namespace geography
