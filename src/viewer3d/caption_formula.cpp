/*
 * Compiles caption formulas into postfix steps with a recursive-descent Parser and evaluates them
 * on a fixed stack. compile parses the text, then rejects code whose stack would exceed 64 values,
 * so operator() can index its 64-slot array without further checks. Each step either pushes a
 * number or variable, combines the top two values, or replaces the top value through apply. Each
 * arithmetic result passes through checked or a domain test, and the first failure makes the whole
 * evaluation empty. writeCoordinates runs the three coordinate formulas over a private copy of the
 * variables.
 */
#include "viewer3d/caption_formula.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "mathlib/trigo.h"

namespace viewer3d {

namespace {

using Op = CaptionFormula::Op;
using Step = CaptionFormula::Step;

std::string lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

struct FunctionName {
    const char* name;
    Op op;
};
// Names are matched exactly after lower-casing, so "arcsin" and "arcsinh" never collide, while
// "atn" and "arctan" give the same step.
constexpr FunctionName kFunctions[] = {
    {"cos", Op::Cos},   {"sin", Op::Sin},         {"tan", Op::Tan},     {"exp", Op::Exp},
    {"log", Op::Log},   {"sqr", Op::Sqr},         {"abs", Op::Abs},     {"atn", Op::Atn},
    {"arctan", Op::Atn}, {"arcsin", Op::ArcSin},  {"hcos", Op::HCos},   {"hsin", Op::HSin},
    {"htan", Op::HTan}, {"cosh", Op::Cosh},       {"sinh", Op::Sinh},   {"tanh", Op::Tanh},
    {"sech", Op::Sech}, {"sec", Op::Sec},         {"arcsinh", Op::Arcsinh},
};

// Precedence climbs from expr (+ -) through term (* /), unary (sign) and power (^) to primary.
// Each rule emits its operator after its operands, so "2 - 3 * x" becomes 2, 3, x, Mul, Sub.
class Parser {
public:
    Parser(std::string_view text, const std::vector<std::pair<std::string, FormulaVar>>& aliases)
        : m_s(text), m_aliases(aliases)
    {
    }

    bool parse(std::vector<Step>& out)
    {
        skipLabel();
        if (!expr())
            return false;
        blanks();
        if (m_pos != m_s.size())
            return false;
        out = std::move(m_code);
        return true;
    }

private:
    void blanks()
    {
        while (m_pos < m_s.size() && m_s[m_pos] == ' ')
            ++m_pos;
    }
    bool eat(char c)
    {
        blanks();
        if (m_pos < m_s.size() && m_s[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    char peek()
    {
        blanks();
        return m_pos < m_s.size() ? m_s[m_pos] : '\0';
    }
    // "x = ", "y =", "z =(" ...
    void skipLabel()
    {
        blanks();
        // The label is skipped only when the first '=' lies at most two characters past the first
        // non-blank and everything before it is x, y, z or blanks. So "x = a" and " y=a" lose
        // their label, while "xy = a" keeps it and then fails to parse.
        const std::size_t eq = m_s.find('=');
        if (eq != std::string_view::npos && eq <= m_pos + 2) {
            const std::string head = lower(m_s.substr(m_pos, eq - m_pos));
            if (head.find_first_not_of("xyz ") == std::string::npos && !head.empty())
                m_pos = eq + 1;
        }
    }
    void emit(Op op, int var = 0, double number = 0) { m_code.push_back({op, var, number}); }

    bool expr()
    {
        if (!term())
            return false;
        for (;;) {
            if (eat('+')) {
                if (!term())
                    return false;
                emit(Op::Add);
            } else if (eat('-')) {
                if (!term())
                    return false;
                emit(Op::Sub);
            } else {
                return true;
            }
        }
    }
    bool term()
    {
        if (!unary())
            return false;
        for (;;) {
            if (eat('*')) {
                if (!unary())
                    return false;
                emit(Op::Mul);
            } else if (eat('/')) {
                if (!unary())
                    return false;
                emit(Op::Div);
            } else {
                return true;
            }
        }
    }
    bool unary()
    {
        // A leading minus is applied after the whole power, so "-Cos(v) ^ 2" emits v, Cos, 2, Pow,
        // Neg.
        if (eat('-')) {
            if (!unary())
                return false;
            emit(Op::Neg);
            return true;
        }
        if (eat('+'))
            return unary();
        return power();
    }
    bool power()
    {
        if (!primary())
            return false;
        // The loop makes ^ group left to right: "2 ^ 3 ^ 2" is (2 ^ 3) ^ 2 = 64.
        while (eat('^')) {
            if (!exponent())
                return false;
            emit(Op::Pow);
        }
        return true;
    }
    // The operand of "^" may carry its own sign: 2 ^ -1.
    bool exponent()
    {
        if (eat('-')) {
            if (!exponent())
                return false;
            emit(Op::Neg);
            return true;
        }
        return primary();
    }
    bool primary()
    {
        const char c = peek();
        if (c == '(') {
            ++m_pos;
            return expr() && eat(')');
        }
        // A number may start with a digit or with a dot.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.')
            return number();
        if (std::isalpha(static_cast<unsigned char>(c)))
            return name();
        return false;
    }
    bool number()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_s.size() && (std::isdigit(static_cast<unsigned char>(m_s[m_pos])) || m_s[m_pos] == '.'))
            ++m_pos;
        const std::string digits(m_s.substr(start, m_pos - start));
        char* end = nullptr;
        const double v = std::strtod(digits.c_str(), &end);
        // strtod must take every character read, so "1.2.3" or a lone "." fails; there is no
        // exponent notation, because letters end the run.
        if (end != digits.c_str() + digits.size())
            return false;
        emit(Op::Number, 0, v);
        return true;
    }
    bool name()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_s.size() && std::isalnum(static_cast<unsigned char>(m_s[m_pos])))
            ++m_pos;
        const std::string id = lower(m_s.substr(start, m_pos - start));
        // peek skips blanks, so "Cos (u)" is still a call; a name followed by '(' that is not a
        // function fails instead of being read as a variable.
        if (peek() == '(') {
            for (const FunctionName& f : kFunctions)
                if (id == f.name) {
                    ++m_pos;
                    if (!expr() || !eat(')'))
                        return false;
                    emit(f.op);
                    return true;
                }
            return false;
        }
        if (id == "pi") {
            emit(Op::Number, 0, mathlib::kPi);
            return true;
        }
        // Aliases are tried before the built-in names, so an alias spelled like a built-in
        // variable decides what that name reads.
        for (const auto& [alias, var] : m_aliases)
            if (id == lower(alias)) {
                emit(Op::Var, var);
                return true;
            }
        // kVars follows the FormulaVar order, so index k is the variable's slot: "x" is 6, which
        // is kVarX.
        static constexpr const char* kVars[kVarCount] = {"u", "v", "a", "b", "c", "d", "x", "y", "z"};
        for (int k = 0; k < kVarCount; ++k)
            if (id == kVars[k]) {
                emit(Op::Var, k);
                return true;
            }
        return false;
    }

    std::string_view m_s;
    const std::vector<std::pair<std::string, FormulaVar>>& m_aliases;
    std::size_t m_pos = 0;
    std::vector<Step> m_code;
};

std::optional<double> checked(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> power(double a, double b)
{
    // For example, (-8) ^ (1 / 3) is empty, while (-8) ^ 2 gives 64.
    if (a < 0 && b != std::floor(b))
        return std::nullopt;
    if (a == 0 && b < 0)
        return std::nullopt;
    return checked(std::pow(a, b));
}

std::optional<double> apply(Op op, double x)
{
    switch (op) {
    case Op::Neg: return -x;
    case Op::Cos: return std::cos(x);
    case Op::Sin: return std::sin(x);
    case Op::Tan: return checked(std::tan(x));
    case Op::Exp: return checked(std::exp(x));
    case Op::Log:
        // The test is written as !(x > 0) so that a NaN argument fails too.
        if (!(x > 0))
            return std::nullopt;
        return std::log(x);
    case Op::Sqr:
        if (x < 0)
            return std::nullopt;
        return std::sqrt(x);
    case Op::Abs: return std::fabs(x);
    case Op::Atn: return std::atan(x);
    case Op::ArcSin: return mathlib::arcsin(x);
    case Op::HCos: return mathlib::hcos(x);
    case Op::HSin: return mathlib::hsin(x);
    case Op::HTan: return mathlib::htan(x);
    // When exp overflows (|x| above about 709), these results become infinite or NaN, and checked
    // turns them into an empty result: tanh(800) is inf / inf, which is NaN and so empty.
    case Op::Cosh: return checked((std::exp(x) + std::exp(-x)) / 2);
    case Op::Sinh: return checked((std::exp(x) - std::exp(-x)) / 2);
    case Op::Tanh: return checked((std::exp(x) - std::exp(-x)) / (std::exp(x) + std::exp(-x)));
    case Op::Sech: return checked(2 / (std::exp(x) + std::exp(-x)));
    case Op::Sec: {
        const double c = std::cos(x);
        if (c == 0)
            return std::nullopt;
        return checked(1 / c);
    }
    case Op::Arcsinh: {
        const auto root = checked(std::sqrt(1 + x * x));
        // For large negative x the sum x + root rounds to 0: x = -1e9 gives root 1e9 and an empty
        // result instead of log(0).
        if (!root || !(x + *root > 0))
            return std::nullopt;
        return std::log(x + *root);
    }
    // Any op not handled above gives an empty result.
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<CaptionFormula> CaptionFormula::compile(std::string_view text,
                                                      const std::vector<std::pair<std::string, FormulaVar>>& aliases)
{
    CaptionFormula f;
    Parser p(text, aliases);
    if (!p.parse(f.m_code))
        return std::nullopt;
    // The evaluation stack holds 64 values.
    int depth = 0;
    // Numbers and variables push one value, binary steps pop two and push one, and unary steps
    // leave the depth unchanged; "a + b" peaks at 2.
    for (const Step& s : f.m_code) {
        if (s.op == Op::Number || s.op == Op::Var)
            ++depth;
        else if (s.op == Op::Add || s.op == Op::Sub || s.op == Op::Mul || s.op == Op::Div || s.op == Op::Pow)
            --depth;
        if (depth > 64)
            return std::nullopt;
    }
    return f;
}

std::optional<double> CaptionFormula::operator()(const FormulaVars& vars) const
{
    double stack[64];
    int top = -1;
    for (const Step& s : m_code) {
        switch (s.op) {
        case Op::Number:
            stack[++top] = s.number;
            continue;
        case Op::Var: {
            // s.var indexes vars directly; NaN marks a missing box and makes the formula fail.
            const double v = vars[static_cast<std::size_t>(s.var)];
            if (std::isnan(v))
                return std::nullopt;
            stack[++top] = v;
            continue;
        }
        case Op::Add:
        case Op::Sub:
        case Op::Mul:
        case Op::Div:
        case Op::Pow: {
            // b is popped, and a stays on top to be overwritten with the result, so the operand
            // order is a - b, a / b and a ^ b.
            const double b = stack[top--];
            double& a = stack[top];
            std::optional<double> r;
            switch (s.op) {
            case Op::Add: r = checked(a + b); break;
            case Op::Sub: r = checked(a - b); break;
            case Op::Mul: r = checked(a * b); break;
            case Op::Div: r = b == 0 ? std::nullopt : checked(a / b); break;
            default: r = power(a, b); break;
            }
            if (!r)
                return std::nullopt;
            a = *r;
            continue;
        }
        // The remaining ops are one-argument functions, applied in place to the top value.
        default: {
            const auto r = apply(s.op, stack[top]);
            if (!r)
                return std::nullopt;
            stack[top] = *r;
        }
        }
    }
    // Well-formed postfix leaves exactly one value on the stack.
    if (top != 0)
        return std::nullopt;
    return stack[0];
}

void writeCoordinates(const std::array<std::optional<CaptionFormula>, 3>& xyz, FormulaVars vars, double& x,
                      double& y, double& z)
{
    // vars is a copy, so writing the new x and y into it lets the y and z formulas use them
    // without touching the caller's array. With u = 3, x = "u" and y = "x * 2" give x = 3 and y =
    // 6.
    double* out[3] = {&x, &y, &z};
    for (std::size_t k = 0; k < 3; ++k)
        if (const auto r = xyz[k] ? (*xyz[k])(vars) : std::nullopt) {
            *out[k] = *r;
            vars[kVarX + k] = *r;
        }
}

}  // namespace viewer3d
