// Sums of series given as a formula in n: the term at n, and the partial sum from a first
// index, stopped when the terms grow again after the tenth index.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mathlib/eval_formules.h"

namespace plotting {

// The term at n. A free N (no letter A-Z beside it, any case) stands for n in parentheses,
// "N!" for n! (exponent written as a power of ten); function names read in any case.
mathlib::EvalResult evaluaten(std::string_view term, double n, char decimalSep = '.');

// True when the term reads as a formula in n (its value at some n may still fail); false for
// a blank term, an unknown name or a junk token.
bool seriesTermValid(std::string_view term, char decimalSep = '.');

// True when the term has the same value at every index: no free N and no "rnd".
bool seriesTermConstant(std::string_view term, char decimalSep = '.');

// The partial sum, one term per step() so that a window can show it growing. A constant term is
// summed at once, as its count times its value (done() from the start).
class SeriesSum {
public:
    SeriesSum(std::string term, double firstIndex, double lastIndex, char decimalSep = '.');

    // Adds the next term; false when the sum is over (no step is then left).
    bool step();
    bool done() const { return m_done; }

    // The partial sum: none until a term has been added, and none for good once a term has no
    // value (1/n at 0, sqrt(n-3) at 1): a sum over an infinite or missing term has none, so the
    // terms after it are not added. None either once the terms grew again after the tenth
    // index: the sum stopped there is not the sum up to the last index.
    std::optional<double> sum() const
    {
        return m_added && !m_undefined && !m_diverged ? std::optional<double>(m_sum) : std::nullopt;
    }
    // The term at the last index (0 when it failed), whatever index the sum stopped at.
    double lastTerm() const { return m_atLast; }
    // True when the term at the last index failed to evaluate (it is then shown empty).
    bool lastTermFailed() const { return m_atLastFailed; }
    bool diverged() const { return m_diverged; }
    double index() const { return m_i; }

private:
    std::string m_term;
    double m_i;
    double m_last;
    char m_sep;
    double m_b = 0;  // the term before, for the divergence test
    double m_atLast = 0;  // the term at the last index, from the start
    bool m_atLastFailed = false;
    double m_sum = 0;
    bool m_done = false;
    bool m_added = false;
    bool m_undefined = false;
    bool m_diverged = false;
};

}  // namespace plotting
