// Formulas written the way the catalogue captions show them ("x = a * Cos(u) ^ 2"), compiled
// once and evaluated at each grid point. Operators + - * / ^ with parentheses; "^" binds
// tighter than a leading minus ("-Cos(v) ^ 2" is -(cos v)^2) and groups left to right; names
// are read without regard to case. Functions: Cos Sin Tan Exp Log Sqr Abs Atn ArcTan ArcSin,
// the hyperbolic HCos HSin HTan, and the closed forms cosh sinh tanh sech sec Arcsinh;
// constant Pi. Variables: u v a b c d, and x y z, the point's coordinates as already written.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viewer3d {

enum FormulaVar { kVarU, kVarV, kVarA, kVarB, kVarC, kVarD, kVarX, kVarY, kVarZ, kVarCount };

// NaN in a variable marks a value that is missing (a box that holds no number): a formula
// that uses it fails.
using FormulaVars = std::array<double, kVarCount>;

class CaptionFormula {
public:
    // `text` may start with its "x = " label. `aliases` maps further names onto variables
    // (one catalogue entry reads "theta" as v). Empty when the text does not parse.
    static std::optional<CaptionFormula> compile(std::string_view text,
                                                 const std::vector<std::pair<std::string, FormulaVar>>& aliases = {});

    // Empty when a step fails: logarithm of a number that is not positive, square root of a
    // negative one, fractional power of a negative one, 0 to a negative power, arc sine
    // beyond 1 in magnitude, division by zero, any step that overflows or is not finite, a
    // missing variable.
    std::optional<double> operator()(const FormulaVars& vars) const;

    enum class Op : unsigned char {
        Number, Var, Neg, Add, Sub, Mul, Div, Pow,
        Cos, Sin, Tan, Exp, Log, Sqr, Abs, Atn, ArcSin,
        HCos, HSin, HTan, Cosh, Sinh, Tanh, Sech, Sec, Arcsinh,
    };
    struct Step {
        Op op;
        int var;
        double number;
    };

private:
    std::vector<Step> m_code;  // postfix
};

// Evaluates the x, y and z formulas in turn, each one statement: a coordinate whose formula
// fails (or is missing) keeps its value, and a later formula sees the x and y just written.
void writeCoordinates(const std::array<std::optional<CaptionFormula>, 3>& xyz, FormulaVars vars, double& x,
                      double& y, double& z);

}  // namespace viewer3d
