// Expression evaluator: + - * / \ ^ with parentheses and named functions, read left to right.
#pragma once

#include <string_view>

namespace mathlib {

struct EvalResult {
    double value = 0.0;
    bool ok = false;  // false: the expression failed (the value is then not to be shown)
};

// `decimalSep` is the locale's separator, used in the texts sums are rounded on.
EvalResult evalue(std::string_view expression, char decimalSep = '.');
EvalResult evalue_fx(std::string_view formula, double x, char decimalSep = '.');

}  // namespace mathlib
