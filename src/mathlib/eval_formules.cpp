#include "mathlib/eval_formules.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "mathlib/decimal15.h"
#include "mathlib/number_helpers.h"
#include "mathlib/trigo.h"
#include "platform/numtext.h"

namespace mathlib {

// ---------------------------------------------------------------------------------------------
// Random source

RandomSource::RandomSource(std::uint32_t seed) : m_gen(seed) {}

void RandomSource::reseed(std::uint32_t seed)
{
    m_gen.seed(seed);
}

float RandomSource::draw()
{
    // 24 random bits: every float of the form k / 2^24, all below 1.
    return static_cast<float>(m_gen() >> 8) * (1.0f / 16777216.0f);
}

float RandomSource::next(double v)
{
    if (v < 0) {
        const float f = static_cast<float>(v);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        m_gen.seed(bits);
        m_last = draw();
    } else if (v > 0) {
        m_last = draw();
    }
    return m_last;
}

RandomSource& default_random_source()
{
    static RandomSource source;
    return source;
}

// ---------------------------------------------------------------------------------------------
// Parsed form
//
// A text is a sequence of steps (operator, operand); a parenthesised part is a sequence of its
// own. The steps of one sequence are contiguous in Program::steps.

namespace {

enum class Func : std::uint8_t {
    None, Sin, Cos, Tan, Exp, Log, Atn, Abs, Sgn, Sqr, Rnd, Int,
    ArcCos, ArcCosec, ArcCotan, ArcSec, ArcSin, Cosec, Cotan, Sec,
    HArcCos, HArcCosec, HArcCotan, HArcSec, HArcSin, HArcTan,
    HCos, HCosec, HCotan, HSec, HSin, HTan, Fact,
};

struct NamedFunc {
    const char* name;
    Func func;
};

constexpr std::array<NamedFunc, 33> kFunctions = {{
    {"sin", Func::Sin},           {"cos", Func::Cos},           {"tan", Func::Tan},
    {"exp", Func::Exp},           {"log", Func::Log},           {"atn", Func::Atn},
    {"abs", Func::Abs},           {"sgn", Func::Sgn},           {"sqr", Func::Sqr},
    {"sqrt", Func::Sqr},          {"rnd", Func::Rnd},           {"int", Func::Int},
    {"arccos", Func::ArcCos},     {"arccosec", Func::ArcCosec}, {"arccotan", Func::ArcCotan},
    {"arcsec", Func::ArcSec},     {"arcsin", Func::ArcSin},     {"cosec", Func::Cosec},
    {"cotan", Func::Cotan},       {"sec", Func::Sec},           {"harccos", Func::HArcCos},
    {"harccosec", Func::HArcCosec}, {"harccotan", Func::HArcCotan}, {"harcsec", Func::HArcSec},
    {"harcsin", Func::HArcSin},   {"harctan", Func::HArcTan},   {"hcos", Func::HCos},
    {"hcosec", Func::HCosec},     {"hcotan", Func::HCotan},     {"hsec", Func::HSec},
    {"hsin", Func::HSin},         {"htan", Func::HTan},         {"f!", Func::Fact},
}};

enum class Kind : std::uint8_t { Number, Group, XGroup };

constexpr char kMarker = '\x01';  // a free X once the formula is marked

// A value on its way through a sequence, with what is known of its 15-digit text. No default
// values: the compiled route keeps arrays of them and fills them as it goes.
struct Operand {
    double value;
    int decimals;  // decimal-length estimate (nb_decimales), or one of the codes
    bool clean;    // the value is that of its own 15-digit text
    bool exact;    // compiled route: the value is exactly that text (implies clean)

    static constexpr int kUnknown = -1;  // not counted yet
    static constexpr int kX = -2;        // the value is x: counted from x's digits
    static constexpr int kMinusX = -3;   // the value is -x
    static constexpr int kFailed = -4;   // the evaluation failed: no value

    bool failed() const { return decimals == kFailed; }
};

constexpr Operand kFailure = {0.0, Operand::kFailed, false, false};

enum class Code : std::uint8_t {
    Close0,   // dst = 0 + a closed
    Close,    // dst = a + b closed
    Mul,      // dst = a * b
    Div,      // dst = a / b
    IDiv,     // dst = a \ b
    Pow,      // dst = a ^ b
    Square,   // dst = a * a (a ^ 2)
    Apply,    // dst = func(a)
    Negate,   // dst = -a
    Fail,     // the evaluation fails here
};

}  // namespace

struct Step {
    char op = 0;  // 0 (none yet), + - * / \ ^
    bool negate = false;
    Kind kind = Kind::Number;
    Func func = Func::None;
    int child = -1;  // Group: index of the inner sequence
    double number = 0;
    // Filled once the sequence is read:
    bool additive = true;  // op 0, "+" or "-": the operand starts a new term
    bool flip = false;     // the operand enters negated (its own sign, and "-" for a new term)
    bool negateChain = false;  // "-" for a new term whose operand is raised to a power: it
                               // applies to the power (10-3^2 is 10-(3^2))
    bool clean = false;    // Number: the signed value is that of its own 15-digit text
    int decimals = 0;      // Number: decimal-length estimate of the signed value (up to ~340)
    double value = 0;      // Number: the signed value
};

struct Sequence {
    int first = 0;
    int count = 0;
};

// One operation of the compiled form (see compile).
struct Instr {
    Code code = Code::Fail;
    Func func = Func::None;
    std::uint16_t dst = 0;
    std::uint16_t a = 0;
    std::uint16_t b = 0;
};

struct Program {
    std::vector<Step> steps;
    std::vector<Sequence> sequences;
    int root = -1;
    bool ok = false;
    bool hasX = false;
    bool variable = false;  // the whole formula holds x or "rnd"
    // The compiled form (empty when not compiled): operations, and the slots they start from.
    std::vector<Instr> code;
    std::vector<Operand> image;  // constants first, then x and -x, then the values met on the way
    int constants = 0;
    int resultSlot = 0;
    bool xDecimals[2] = {false, false};  // the decimal lengths of x, -x are read
};

namespace {

bool isOperator(char c)
{
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '\\' || c == '^';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::optional<Func> lookup(std::string_view name)
{
    if (name.empty())
        return Func::None;
    for (const NamedFunc& f : kFunctions) {
        const std::string_view n = f.name;
        if (n.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < n.size() && same; ++i)
            same = lower(name[i]) == n[i];
        if (same)
            return f.func;
    }
    return std::nullopt;
}

// "1E", "2,5e": a mantissa waiting for its exponent, so a following sign belongs to the number.
bool awaitsExponent(std::string_view token)
{
    if (token.size() < 2 || (token.back() != 'E' && token.back() != 'e'))
        return false;
    int digits = 0;
    int seps = 0;
    for (std::size_t i = 0; i + 1 < token.size(); ++i) {
        if (isDigit(token[i]))
            ++digits;
        else if (token[i] == ',' || token[i] == '.')
            ++seps;
        else
            return false;
    }
    return digits > 0 && seps <= 1;
}

// The text x is written as inside its parentheses: a number ("2", "-1,5"), or a mantissa
// times or over a power of ten ("1,5/(10^7)"). Such groups add no nesting level, so that a
// formula and its text with x written in meet the limit at the same depth.
bool xShaped(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    const auto digits = [&t, &i] {
        const std::size_t from = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        return i > from;
    };
    if (!digits())
        return false;
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        ++i;
        if (!digits())
            return false;
    }
    if (i == t.size())
        return true;
    if (t[i] != '*' && t[i] != '/')
        return false;
    const std::string_view power = t.substr(i + 1);
    if (power.size() < 6 || power.substr(0, 4) != "(10^" || power.back() != ')')
        return false;
    i += 5;
    return digits() && i + 1 == t.size();
}

// What evaluation needs of a step, counted once. `leading`: the first step of its sequence,
// whose sign belongs to the operand (-2^2 is 4); `powerBase`: a "^" step follows.
void prepare(Step& step, bool leading, bool powerBase)
{
    step.additive = step.op == 0 || step.op == '+' || step.op == '-';
    const bool minusTerm = step.op == '-' && !leading;
    const bool ownSign = step.negate != (step.op == '-' && leading);
    step.negateChain = minusTerm && powerBase;
    step.flip = ownSign != (minusTerm && !powerBase);
    if (step.kind != Kind::Number)
        return;
    step.value = step.flip ? -step.number : step.number;
    if (!std::isfinite(step.value))
        return;
    step.decimals = decimalsOf(step.value);
    Decimal15 d;
    step.clean = round15(step.value, d) == step.value;
}

double constantOperand(const Program& program, Step step);

class Parser {
public:
    Parser(std::string_view text, Program& program, bool fold)
        : m_text(text), m_program(program), m_fold(fold)
    {
        // Matching parentheses in one pass; an unmatched "(" runs to the end of the text.
        m_match.assign(text.size(), -1);
        std::vector<int> open;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '(') {
                open.push_back(static_cast<int>(i));
            } else if (text[i] == ')' && !open.empty()) {
                m_match[static_cast<std::size_t>(open.back())] = static_cast<int>(i);
                open.pop_back();
            }
        }
    }

    void run()
    {
        const auto root = sequence(0, m_text.size(), 0, false);
        m_program.ok = root.has_value();
        m_program.root = root.value_or(-1);
        m_program.variable = root && m_variable[static_cast<std::size_t>(*root)];
    }

private:
    // `inX`: inside the text of x, whose groups count no level.
    std::optional<int> sequence(std::size_t begin, std::size_t end, int depth, bool inX)
    {
        if (depth > kMaxNesting)
            return std::nullopt;
        std::vector<Step> steps;
        bool variable = false;  // holds x or "rnd"
        char pending = 0;
        bool negate = false;
        bool operatorSinceOperand = false;
        bool operandSeen = false;
        std::size_t i = begin;
        while (i < end) {
            const char c = m_text[i];
            if (c == ' ') {
                ++i;
                continue;
            }
            if (isOperator(c)) {
                if ((c == '+' || c == '-') && operatorSinceOperand) {
                    if (c == '-')
                        negate = !negate;  // the sign of the coming operand
                } else {
                    pending = c;  // a second operator replaces the first
                    negate = false;
                }
                operatorSinceOperand = true;
                ++i;
                continue;
            }
            if (operandSeen && !operatorSinceOperand)
                return std::nullopt;  // two operands without an operator: "2 3", "(1)(2)"
            Step step;
            step.op = pending;
            step.negate = negate;
            std::size_t j = i;
            while (j < end) {
                const char t = m_text[j];
                if (t == '(' || t == kMarker || t == ' ')
                    break;
                if (isOperator(t)) {
                    const bool exponentSign = (t == '+' || t == '-') && j + 1 < end &&
                                              isDigit(m_text[j + 1]) &&
                                              awaitsExponent(m_text.substr(i, j - i));
                    if (!exponentSign)
                        break;
                }
                ++j;
            }
            const std::string_view token = m_text.substr(i, j - i);
            if (j < end && (m_text[j] == '(' || m_text[j] == kMarker)) {
                const auto func = lookup(token);
                if (!func)
                    return std::nullopt;  // unknown name, or a number before "(": "2(3)"
                step.func = *func;
                variable = variable || step.func == Func::Rnd;
                if (m_text[j] == kMarker) {
                    step.kind = Kind::XGroup;
                    m_program.hasX = true;
                    variable = true;
                    i = j + 1;
                } else {
                    const int close = m_match[j];
                    const std::size_t innerEnd = close < 0 ? end : static_cast<std::size_t>(close);
                    const bool x = inX || (step.func == Func::None && xShaped(m_text.substr(j + 1, innerEnd - j - 1)));
                    const auto child = sequence(j + 1, innerEnd, x ? depth : depth + 1, x);
                    // Empty parentheses hold nothing to apply a function to: "()", "sin(".
                    if (!child || m_program.sequences[static_cast<std::size_t>(*child)].count == 0)
                        return std::nullopt;
                    step.kind = Kind::Group;
                    step.child = *child;
                    i = close < 0 ? end : innerEnd + 1;
                    if (m_variable[static_cast<std::size_t>(*child)]) {
                        variable = true;
                    } else if (m_fold && step.func != Func::Rnd) {
                        // A part without x or "rnd" is evaluated once, here; a failure stays one.
                        step.number = constantOperand(m_program, step);
                        step.kind = Kind::Number;
                        step.func = Func::None;
                        step.child = -1;
                    }
                }
            } else {
                const auto value = platform::readNumber(token);
                if (!value)
                    return std::nullopt;  // a word, "2)", "1E" ...
                step.number = *value;
                i = j;
            }
            steps.push_back(step);
            operandSeen = true;
            operatorSinceOperand = false;
            negate = false;
        }
        for (std::size_t k = 0; k < steps.size(); ++k)
            prepare(steps[k], k == 0, k + 1 < steps.size() && steps[k + 1].op == '^');
        Sequence seq;
        seq.first = static_cast<int>(m_program.steps.size());
        seq.count = static_cast<int>(steps.size());
        m_program.steps.insert(m_program.steps.end(), steps.begin(), steps.end());
        m_program.sequences.push_back(seq);
        m_variable.push_back(variable);
        return static_cast<int>(m_program.sequences.size()) - 1;
    }

    std::string_view m_text;
    Program& m_program;
    bool m_fold;
    std::vector<int> m_match;
    std::vector<bool> m_variable;  // by sequence: holds x or "rnd"
};

// `fold`: parts without x or "rnd" are evaluated once, at parse time.
Program parse(std::string_view text, bool fold = true)
{
    Program program;
    Parser(text, program, fold).run();
    return program;
}

// ---------------------------------------------------------------------------------------------
// Evaluation

std::optional<double> applyFunc(Func f, double v, RandomSource& rnd)
{
    switch (f) {
    case Func::None: return v;
    case Func::Sin: return std::sin(v);
    case Func::Cos: return std::cos(v);
    case Func::Tan: return std::tan(v);
    case Func::Exp: return std::exp(v);
    case Func::Log:
        if (!(v > 0))
            return std::nullopt;
        return std::log(v);
    case Func::Atn: return std::atan(v);
    case Func::Abs: return std::fabs(v);
    case Func::Sgn: return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
    case Func::Sqr:
        if (v < 0)
            return std::nullopt;
        return std::sqrt(v);
    case Func::Rnd: return static_cast<double>(rnd.next(v));
    case Func::Int: return std::floor(v);
    case Func::ArcCos: return arccos(v);
    case Func::ArcCosec: return arccosec(v);
    case Func::ArcCotan: return arccotan(v);
    case Func::ArcSec: return arcsec(v);
    case Func::ArcSin: return arcsin(v);
    case Func::Cosec: return cosec(v);
    case Func::Cotan: return cotan(v);
    case Func::Sec: return sec(v);
    case Func::HArcCos: return harccos(v);
    case Func::HArcCosec: return harccosec(v);
    case Func::HArcCotan: return harccotan(v);
    case Func::HArcSec: return harcsec(v);
    case Func::HArcSin: return harcsin(v);
    case Func::HArcTan: return harctan(v);
    case Func::HCos: return hcos(v);
    case Func::HCosec: return hcosec(v);
    case Func::HCotan: return hcotan(v);
    case Func::HSec: return hsec(v);
    case Func::HSin: return hsin(v);
    case Func::HTan: return htan(v);
    case Func::Fact:
        if (v > 170)
            return std::nullopt;  // above 170 the factorial overflows a double
        return fact(v);
    }
    return std::nullopt;
}

// Integer quotient: both operands rounded halves to even, in the 32-bit range, truncated.
std::optional<double> integerQuotient(double a, double b)
{
    const double ra = std::nearbyint(a);
    const double rb = std::nearbyint(b);
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (!(ra >= lo && ra <= hi && rb >= lo && rb <= hi) || rb == 0)
        return std::nullopt;
    return static_cast<double>(static_cast<std::int64_t>(ra) / static_cast<std::int64_t>(rb));
}

// The value that stands for x, with its decimal form when that is known.
struct XValue {
    double value = 0;
    Decimal15 digits;
    bool known = false;  // digits hold the decomposition of value
};


// The rules both routes share: operands of x and of functions, decimal lengths, closing a term.
class Rules {
public:
    Rules(RandomSource& rnd, const XValue& x) : m_rnd(rnd), m_x(x) {}

    // x (func None), with its digits counted from x's own when known.
    Operand xOperand(bool flip) const
    {
        const int decimals = !m_x.known ? Operand::kUnknown : flip ? Operand::kMinusX : Operand::kX;
        return {flip ? -m_x.value : m_x.value, decimals, m_x.known, false};
    }

    // v as the operand of a step: its function, then its sign.
    Operand finish(Operand v, Func func, bool flip) const
    {
        if (func != Func::None) {
            const auto r = applyFunc(func, v.value, m_rnd);
            if (!r || !std::isfinite(*r))
                return kFailure;
            v = {*r, Operand::kUnknown, func == Func::Abs && v.clean, false};
        }
        if (flip) {
            v.value = -v.value;
            v.decimals = Operand::kUnknown;
        }
        return v;
    }

    int decimalsOf(Operand v) const
    {
        switch (v.decimals) {
        case Operand::kX:
        case Operand::kMinusX: {
            int& known = m_xDecimals[v.decimals == Operand::kX ? 0 : 1];
            if (known < 0) {
                Decimal15 d;  // field by field, as x's digits were just written so
                d.mant = m_x.digits.mant;
                d.exp = m_x.digits.exp;
                d.negative = v.decimals == Operand::kX ? m_x.digits.negative
                                                       : d.mant != 0 && !m_x.digits.negative;
                known = decimals15(d, v.value);
            }
            return known;
        }
        case Operand::kUnknown: return mathlib::decimalsOf(v.value);
        default: return v.decimals;
        }
    }

    // 0 + term: rounding to at least the decimals term shows gives its 15-digit value, which a
    // clean term already is.
    [[gnu::always_inline]] Operand closeZero(Operand term) const
    {
        if (term.value == 0)
            return {0.0, 1, true, true};
        if (term.clean)
            return term;
        Decimal15 d;
        const double rounded = round15(term.value, d);
        if (!std::isfinite(rounded))
            return kFailure;
        if (decimalsBelow15(d, term.value))
            return {rounded, Operand::kUnknown, true, false};
        return {term.value, Operand::kUnknown, false, false};
    }

    // Closing the term: the sum is rounded to the larger decimal-length estimate of its
    // operands (when below 15), which removes the noise of binary fractions.
    // Inlined: a call here costs more than the common cases (lone clean terms).
    [[gnu::always_inline]] Operand closeTerm(Operand result, Operand term) const
    {
        if (result.value == 0)
            return closeZero(term);
        const double sum = result.value + term.value;
        if (!std::isfinite(sum))
            return kFailure;
        const int lr = decimalsOf(result);
        if (lr >= 15)
            return {sum, Operand::kUnknown, false, false};
        const int l = std::max(lr, decimalsOf(term));
        if (l >= 15)
            return {sum, Operand::kUnknown, false, false};
        const double rounded = roundAway15(sum, l);
        if (!std::isfinite(rounded))
            return kFailure;
        return {rounded, Operand::kUnknown, true, false};
    }

    // Integer quotient, "^" and the others inside a term; false when the step fails.
    static bool combine(char op, Operand& term, double v)
    {
        switch (op) {
        case '*': term.value *= v; break;
        case '/':
            if (v == 0)
                return false;
            term.value /= v;
            break;
        case '\\': {
            const auto q = integerQuotient(term.value, v);
            if (!q)
                return false;
            term.value = *q;
            break;
        }
        case '^': term.value = v == 2 ? term.value * term.value : std::pow(term.value, v); break;
        default: return false;
        }
        if (!std::isfinite(term.value))
            return false;
        term.decimals = Operand::kUnknown;
        term.clean = op == '\\';  // a whole number of at most ten digits
        return true;
    }

protected:
    RandomSource& m_rnd;
    const XValue& m_x;
    mutable int m_xDecimals[2] = {-1, -1};  // of x and of -x, once counted
};

// The step-by-step route: each parenthesised part evaluated when its step is met.
class Evaluator : public Rules {
public:
    Evaluator(const Program& program, RandomSource& rnd, const XValue& x) : Rules(rnd, x), m_program(program) {}

    Operand sequence(int index) const
    {
        const Sequence& seq = m_program.sequences[static_cast<std::size_t>(index)];
        Operand result{0.0, 1, true, true};
        Operand term{0.0, 1, true, true};
        const Step* step = m_program.steps.data() + seq.first;
        const Step* const last = step + seq.count;
        for (; step != last; ++step) {
            const Step& first = *step;
            if (first.additive && first.op != 0) {
                result = closeTerm(result, term);
                if (result.failed())
                    return kFailure;
            }
            Operand v = operand(first);
            if (v.failed())
                return kFailure;
            // Powers first, left to right.
            while (step + 1 != last && step[1].op == '^') {
                ++step;
                const Operand e = operand(*step);
                if (e.failed() || !combine('^', v, e.value))
                    return kFailure;
            }
            if (first.negateChain) {
                v.value = -v.value;
                v.decimals = Operand::kUnknown;
            }
            if (first.additive)
                term = v;
            else if (!combine(first.op, term, v.value))
                return kFailure;
        }
        return closeTerm(result, term);
    }

    // The operand of a step, with what is known of its digits.
    Operand operand(const Step& step) const
    {
        Operand v = kFailure;
        switch (step.kind) {
        case Kind::Number:  // numbers carry no function
            if (!std::isfinite(step.value))
                return kFailure;
            return {step.value, step.decimals, step.clean, false};
        case Kind::XGroup:
            if (step.func == Func::None)
                return xOperand(step.flip);
            v = {m_x.value, Operand::kUnknown, m_x.known, false};
            break;
        case Kind::Group:
            v = sequence(step.child);
            if (v.failed())
                return kFailure;
            break;
        }
        return finish(v, step.func, step.flip);
    }

private:
    const Program& m_program;
};

EvalResult run(const Program& program, RandomSource& rnd, const XValue& x)
{
    if (!program.ok)
        return {};
    const Operand v = Evaluator(program, rnd, x).sequence(program.root);
    if (v.failed())
        return {};
    return {v.value, true};
}

// The operand of a group step whose inner part holds neither x nor "rnd": its function's value
// (before its sign), NaN when it fails.
double constantOperand(const Program& program, Step step)
{
    RandomSource unused;
    const XValue none;
    step.flip = false;
    const Operand v = Evaluator(program, unused, none).operand(step);
    return v.failed() ? std::numeric_limits<double>::quiet_NaN() : v.value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Compiled form
//
// The steps in the order they are evaluated, as operations on numbered slots, with no call and
// no allocation: each operation reads one or two slots and writes one. While compiling, slot 0
// holds 0 and slots 1 and 2 hold x and -x; the slots are then renumbered with the constants
// first. Operations whose inputs are constants are done once, when compiling; decimal lengths
// are counted at most once per slot.

namespace {

constexpr std::uint16_t kZeroSlot = 0;
constexpr std::uint16_t kXSlot = 1;
constexpr std::uint16_t kMinusXSlot = 2;
constexpr int kStackSlots = 64;  // more take a buffer on the heap

// Doubles just below 10^(15 - l), l = 0..14: a sum of numbers of at most l decimals below this
// has at most 15 digits.
constexpr std::array<double, 15> kFits = [] {
    std::array<double, 15> f{};
    for (int l = 0; l < 15; ++l)
        f[static_cast<std::size_t>(l)] = 0.999 * detail::kExact10[15 - l];
    return f;
}();

inline int exponentField(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return static_cast<int>((bits >> 52) & 0x7FF);
}

// The sum s = a + b of two clean values (the doubles nearest to the decimals A and B of their
// texts) is the double nearest to A + B when the floating-point sum is exact and the operands'
// errors (under half an ulp of each, none for an exact one) stay under half an ulp of s; A + B
// then has at most l decimals, and at most 15 digits when |s| < kFits[l], so rounding the sum
// to l decimals gives A + B, whose nearest double is s. A decimal of at most 15 digits is never
// halfway between two doubles, so the bounds are strict; s must not be a power of two (the
// doubles below it are closer together).
inline bool sumIsNearest(const Operand& a, const Operand& b, double s, int l)
{
    if (!a.clean || !b.clean || !(std::fabs(s) < kFits[static_cast<std::size_t>(l)]))
        return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &s, sizeof bits);
    const int es = static_cast<int>((bits >> 52) & 0x7FF);
    if (es == 0 || (bits & ((1ULL << 52) - 1)) == 0)
        return false;  // zero, subnormal, power of two
    const int ea = a.exact ? 0 : std::max(exponentField(a.value), 1);
    const int eb = b.exact ? 0 : std::max(exponentField(b.value), 1);
    // Half an ulp of each inexact operand, added, within half an ulp of s.
    const int need = std::max(ea, eb) + (a.exact || b.exact ? 0 : 1);
    if (es < need)
        return false;
    const bool aBig = std::fabs(a.value) >= std::fabs(b.value);
    const double big = aBig ? a.value : b.value;
    const double small = aBig ? b.value : a.value;
    return s - big == small;  // the larger minus s is exact: a zero error means an exact sum
}

// One compiled operation on the slots; false when it fails. Shared by the compiler (constant
// inputs) and the run.
class Machine : public Rules {
public:
    Machine(RandomSource& rnd, const XValue& x) : Rules(rnd, x) {}

    [[gnu::always_inline]] bool step(const Instr& in, Operand* slot) const
    {
        Operand& a = slot[in.a];
        Operand& d = slot[in.dst];
        switch (in.code) {
        case Code::Close0: {
            const Operand r = closeZero(a);
            if (r.failed())
                return false;
            d = r;
            return true;
        }
        case Code::Close: return closeSlots(a, slot[in.b], d);
        case Code::Mul: d = {a.value * slot[in.b].value, Operand::kUnknown, false, false}; break;
        case Code::Div: {
            const double b = slot[in.b].value;
            if (b == 0)
                return false;
            d = {a.value / b, Operand::kUnknown, false, false};
            break;
        }
        case Code::IDiv: {
            const auto q = integerQuotient(a.value, slot[in.b].value);
            if (!q)
                return false;
            d = {*q, Operand::kUnknown, true, true};  // a whole number of at most ten digits
            return true;
        }
        case Code::Pow: {
            const double b = slot[in.b].value;
            d = {b == 2 ? a.value * a.value : std::pow(a.value, b), Operand::kUnknown, false, false};
            break;
        }
        case Code::Square: d = {a.value * a.value, Operand::kUnknown, false, false}; break;
        case Code::Apply: {
            Operand r = finish(a, in.func, false);
            if (r.failed())
                return false;
            r.exact = in.func == Func::Abs && a.exact;
            d = r;
            return true;
        }
        case Code::Negate: d = {-a.value, Operand::kUnknown, a.clean, a.exact}; return true;
        case Code::Fail: return false;
        }
        return std::isfinite(d.value);
    }

private:
    // closeTerm into d, with the decimal lengths kept in the slots.
    [[gnu::always_inline]] bool closeSlots(Operand& result, Operand& term, Operand& d) const
    {
        if (result.value == 0) {
            const Operand r = closeZero(term);
            d = r;
            return !r.failed();
        }
        const double sum = result.value + term.value;
        if (!std::isfinite(sum))
            return false;
        if (result.decimals < 0)
            result.decimals = decimalsOf(result);
        if (result.decimals >= 15) {
            d = {sum, Operand::kUnknown, false, false};
            return true;
        }
        if (term.decimals < 0)
            term.decimals = decimalsOf(term);
        const int l = std::max(result.decimals, term.decimals);
        if (l >= 15) {
            d = {sum, Operand::kUnknown, false, false};
            return true;
        }
        if (sumIsNearest(result, term, sum, l)) {
            d = {sum, Operand::kUnknown, true, result.exact && term.exact};
            return true;
        }
        const double rounded = roundAway15(sum, l);
        if (!std::isfinite(rounded))
            return false;
        d = {rounded, Operand::kUnknown, true, false};
        return true;
    }
};

// Whether v is exactly the decimal its 15-digit text shows: whole numbers below 1E15, and
// multiples of 2^-10 whose decimals fit in 15 digits.
bool exactDecimal(double v)
{
    if (!std::isfinite(v))
        return false;
    if (v == std::trunc(v))
        return std::fabs(v) < 1e15;
    const double k = v * 1024;  // exact
    if (k != std::trunc(k) || std::fabs(k) >= 0x1p53)
        return false;
    // v = k / 2^10 = k * 5^10 / 10^10
    auto digits = static_cast<unsigned __int128>(std::fabs(k)) * 9765625u;
    while (digits % 10 == 0)
        digits /= 10;
    return digits < static_cast<unsigned __int128>(1000000000000000ULL);
}

class Compiler {
public:
    explicit Compiler(Program& program) : m_program(program)
    {
        m_program.image.assign(3, Operand{0.0, 1, true, true});
        m_constant.assign(3, false);
        m_constant[kZeroSlot] = true;
    }

    // False when the program needs more slots than their numbers reach.
    bool run()
    {
        m_program.resultSlot = sequence(m_program.root);
        const std::size_t n = m_program.image.size();
        if (n >= 65535)
            return false;
        // Constants first (the only slots a run copies), then x and -x, then the others.
        std::vector<std::uint16_t> to(n);
        std::vector<Operand> image;
        image.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            if (m_constant[i]) {
                to[i] = static_cast<std::uint16_t>(image.size());
                image.push_back(m_program.image[i]);
            }
        m_program.constants = static_cast<int>(image.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!m_constant[i]) {
                to[i] = static_cast<std::uint16_t>(image.size());
                image.push_back(m_program.image[i]);
            }
        // Slots read by a close, directly or through a lone term's copy, want decimal lengths.
        std::vector<std::uint8_t> from(n, 0);  // 1: x, 2: -x, 0: other
        from[kXSlot] = 1;
        from[kMinusXSlot] = 2;
        for (Instr& in : m_program.code) {
            if (in.code == Code::Close0 && from[in.a] != 0)
                from[in.dst] = from[in.a];
            if (in.code == Code::Close) {
                for (const std::uint16_t s : {in.a, in.b})
                    if (from[s] != 0)
                        m_program.xDecimals[from[s] - 1] = true;
            }
            in.dst = to[in.dst];
            in.a = to[in.a];
            in.b = to[in.b];
        }
        m_program.resultSlot = to[static_cast<std::size_t>(m_program.resultSlot)];
        m_program.image = std::move(image);
        return true;
    }

private:
    std::uint16_t newSlot(bool constant, Operand value)
    {
        m_program.image.push_back(value);
        m_constant.push_back(constant);
        return static_cast<std::uint16_t>(m_program.image.size() - 1);
    }

    // Emits the operation, or does it now when its inputs are constants.
    std::uint16_t emit(Code code, std::uint16_t a, std::uint16_t b = 0, Func func = Func::None)
    {
        Instr in;
        in.code = code;
        in.func = func;
        in.a = a;
        in.b = b;
        const bool reads2 = code == Code::Close || code == Code::Mul || code == Code::Div ||
                            code == Code::IDiv || code == Code::Pow;
        if (m_constant[a] && (!reads2 || m_constant[b]) && func != Func::Rnd) {
            RandomSource unused;
            const XValue none;
            in.dst = newSlot(true, Operand{0.0, 1, true, false});
            if (Machine(unused, none).step(in, m_program.image.data()))
                return in.dst;
            return fail();  // whenever it is reached
        }
        in.dst = newSlot(false, Operand{0.0, 1, true, false});
        m_program.code.push_back(in);
        return in.dst;
    }

    std::uint16_t fail()
    {
        Instr in;
        in.code = Code::Fail;
        m_program.code.push_back(in);
        return kZeroSlot;
    }

    std::uint16_t sequence(int index)
    {
        const Sequence& seq = m_program.sequences[static_cast<std::size_t>(index)];
        std::uint16_t result = kZeroSlot;
        bool resultZero = true;  // the sum is still the 0 it starts with
        std::uint16_t term = kZeroSlot;
        const auto at = [this, &seq](int i) -> const Step& {
            return m_program.steps[static_cast<std::size_t>(seq.first + i)];
        };
        for (int i = 0; i < seq.count; ++i) {
            const Step& step = at(i);
            // The term is closed before the next operand is evaluated.
            if (step.additive && step.op != 0 && !(resultZero && term == kZeroSlot)) {
                result = resultZero ? emit(Code::Close0, term) : emit(Code::Close, result, term);
                resultZero = false;
            }
            std::uint16_t v = operand(step);
            // Powers first, left to right.
            while (i + 1 < seq.count && at(i + 1).op == '^') {
                ++i;
                v = power(v, operand(at(i)));
            }
            if (step.negateChain)
                v = emit(Code::Negate, v);
            switch (step.op) {
            case 0:
            case '+':
            case '-': term = v; break;
            case '*': term = emit(Code::Mul, term, v); break;
            case '/': term = emit(Code::Div, term, v); break;
            case '\\': term = emit(Code::IDiv, term, v); break;
            default: term = power(term, v); break;  // "^" before any operand
            }
        }
        return resultZero ? emit(Code::Close0, term) : emit(Code::Close, result, term);
    }

    std::uint16_t power(std::uint16_t base, std::uint16_t exponent)
    {
        if (m_constant[exponent] && m_program.image[exponent].value == 2)
            return emit(Code::Square, base);
        return emit(Code::Pow, base, exponent);
    }

    std::uint16_t operand(const Step& step)
    {
        switch (step.kind) {
        case Kind::Number:
            if (!std::isfinite(step.value))
                return fail();
            return newSlot(true, Operand{step.value, step.decimals, step.clean, step.clean && exactDecimal(step.value)});
        case Kind::XGroup:
            if (step.func == Func::None)
                return step.flip ? kMinusXSlot : kXSlot;
            return finish(kXSlot, step);
        case Kind::Group: break;
        }
        return finish(sequence(step.child), step);
    }

    std::uint16_t finish(std::uint16_t v, const Step& step)
    {
        if (step.func != Func::None)
            v = emit(Code::Apply, v, 0, step.func);
        if (step.flip)
            v = emit(Code::Negate, v);
        return v;
    }

    Program& m_program;
    std::vector<bool> m_constant;  // by slot
};

// Compiles the program unless it has too many slots (it is then evaluated step by step).
void compile(Program& program)
{
    if (!program.ok)
        return;
    if (!Compiler(program).run()) {
        program.code.clear();
        program.image.clear();
    }
}

EvalResult runCompiled(const Program& program, RandomSource& rnd, const XValue& x)
{
    Operand local[kStackSlots];
    std::vector<Operand> heap;
    const std::size_t n = program.image.size();
    Operand* slot = local;
    if (n > kStackSlots) {
        heap.resize(n);
        slot = heap.data();
    }
    const Operand* image = program.image.data();
    for (int i = 0; i < program.constants; ++i)
        slot[i] = image[i];
    // A whole x of at most 15 digits is exactly its text.
    const bool exact = x.known && std::fabs(x.value) < 1e15 && x.value == std::trunc(x.value);
    Operand& xs = slot[program.constants];
    Operand& minus = slot[program.constants + 1];
    xs = {x.value, Operand::kUnknown, x.known, exact};
    minus = {-x.value, Operand::kUnknown, x.known, exact};
    if (x.known) {  // counted from x's digits, once
        if (program.xDecimals[0])
            xs.decimals = decimals15(x.digits, x.value);
        if (program.xDecimals[1]) {
            Decimal15 d;
            d.mant = x.digits.mant;
            d.exp = x.digits.exp;
            d.negative = d.mant != 0 && !x.digits.negative;
            minus.decimals = decimals15(d, -x.value);
        }
    }
    const Machine machine(rnd, x);
    for (const Instr& in : program.code)
        if (!machine.step(in, slot))
            return {};
    return {slot[program.resultSlot].value, true};
}

// ---------------------------------------------------------------------------------------------
// Formulas in X

// x in the general number format, its exponent spelt out for the evaluator:
// 1,5E-07 becomes 1,5/(10^7), 2E+20 becomes 2*(10^20).
std::string xText(double x, char decimalSep)
{
    std::string t = platform::formatNumber(x, decimalSep);
    const auto e = t.find('E');
    if (e == std::string::npos || e + 2 > t.size())
        return t;
    const std::string mantissa = t.substr(0, e);
    const char sign = t[e + 1];
    std::string exponent = t.substr(e + 2);
    while (exponent.size() > 1 && exponent.front() == '0')
        exponent.erase(0, 1);
    return mantissa + (sign == '-' ? "/(10^" : "*(10^") + exponent + ")";
}

// The value of the parenthesised text that stands for x: for fixed-notation texts the 15-digit
// value of x (the text read back, then summed with 0); exponent forms go through the evaluator.
bool xValue(double x, char decimalSep, RandomSource& rnd, XValue& out)
{
    if (!std::isfinite(x))
        return false;
    // Fields written one by one: a copy of the whole would read them back before they land.
    out.value = round15(x, out.digits);
    if (out.digits.mant == 0 || (out.digits.exp >= -4 && out.digits.exp < 15)) {
        out.known = true;
        return true;
    }
    const EvalResult r = run(parse(xText(x, decimalSep)), rnd, XValue{});
    if (!r.ok)
        return false;
    out.value = r.value;
    out.known = false;
    return true;
}

// Upper-cased copy with every free X (and every "£") turned into the marker.
std::string markFormula(std::string_view formula)
{
    std::string up;
    up.reserve(formula.size());
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == kMarker) {
            up += '?';  // never taken for a marker
        } else if (c == '\xC2' && i + 1 < formula.size() && formula[i + 1] == '\xA3') {
            up += "\xC2\xA3";
            ++i;
        } else {
            up += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    std::string marked;
    marked.reserve(up.size());
    for (std::size_t i = 0; i < up.size(); ++i) {
        const char c = up[i];
        if (c == 'X' && (i == 0 || !capital(up[i - 1])) &&
            (i + 1 == up.size() || !capital(up[i + 1]))) {
            marked += kMarker;
        } else if (c == '\xC2' && i + 1 < up.size() && up[i + 1] == '\xA3') {
            marked += kMarker;
            ++i;
        } else {
            marked += c;
        }
    }
    return marked;
}

}  // namespace

EvalResult evalue(std::string_view expression, char decimalSep)
{
    return evalue(expression, decimalSep, default_random_source());
}

EvalResult evalue(std::string_view expression, char /*decimalSep*/, RandomSource& rnd)
{
    // Numbers read with either separator, so the locale's own does not change any value.
    return run(parse(expression), rnd, XValue{});
}

EvalResult detail::evalue_plain(std::string_view expression, RandomSource& rnd)
{
    return run(parse(expression, false), rnd, XValue{});
}

std::string substitue_x(std::string_view formula, double x, char decimalSep)
{
    const std::string marked = markFormula(formula);
    std::string inner(1, '(');
    inner += xText(x, decimalSep);
    inner += ')';
    std::string out;
    for (char c : marked) {
        if (c == kMarker)
            out += inner;
        else
            out += c;
    }
    return out;
}

EvalResult evalue_fx(std::string_view formula, double x, char decimalSep)
{
    return FormulaFx(formula, decimalSep)(x);
}

FormulaFx::FormulaFx(std::string_view formula, char decimalSep) : m_decimalSep(decimalSep)
{
    auto program = std::make_shared<Program>(parse(markFormula(formula)));
    compile(*program);
    m_program = std::move(program);
}

EvalResult FormulaFx::operator()(double x) const
{
    return evaluate(x, default_random_source());
}

EvalResult FormulaFx::evaluate(double x, RandomSource& rnd) const
{
    if (!m_program->ok)
        return {};
    XValue xv;
    if (m_program->hasX && !xValue(x, m_decimalSep, rnd, xv))
        return {};
    return m_program->image.empty() ? run(*m_program, rnd, xv) : runCompiled(*m_program, rnd, xv);
}

EvalResult FormulaFx::evaluate_plain(double x, RandomSource& rnd) const
{
    if (!m_program->ok)
        return {};
    XValue xv;
    if (m_program->hasX && !xValue(x, m_decimalSep, rnd, xv))
        return {};
    return run(*m_program, rnd, xv);
}

bool FormulaFx::valid() const
{
    return m_program->ok;
}

bool FormulaFx::constant() const
{
    return m_program->ok && !m_program->variable;
}

}  // namespace mathlib
