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

}  // namespace

struct Step {
    char op = 0;  // 0 (none yet), + - * / \ ^
    bool negate = false;
    Kind kind = Kind::Number;
    Func func = Func::None;
    int child = -1;  // Group: index of the inner sequence
    double number = 0;
    // Filled once the step is read:
    bool additive = true;  // op 0, "+" or "-": the operand starts a new term
    bool flip = false;     // the operand enters negated (its own sign, and "-" for a new term)
    bool clean = false;    // Number: the signed value is that of its own 15-digit text
    int decimals = 0;      // Number: decimal-length estimate of the signed value (up to ~340)
    double value = 0;      // Number: the signed value
};

struct Sequence {
    int first = 0;
    int count = 0;
};

struct Program {
    std::vector<Step> steps;
    std::vector<Sequence> sequences;
    int root = -1;
    bool ok = false;
    bool hasX = false;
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

// What evaluation needs of a step, counted once.
void prepare(Step& step)
{
    step.additive = step.op == 0 || step.op == '+' || step.op == '-';
    step.flip = step.negate != (step.op == '-');
    if (step.kind != Kind::Number)
        return;
    step.value = step.flip ? -step.number : step.number;
    if (!std::isfinite(step.value))
        return;
    step.decimals = decimalsOf(step.value);
    Decimal15 d;
    step.clean = round15(step.value, d) == step.value;
}

class Parser {
public:
    Parser(std::string_view text, Program& program) : m_text(text), m_program(program)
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
    }

private:
    // `inX`: inside the text of x, whose groups count no level.
    std::optional<int> sequence(std::size_t begin, std::size_t end, int depth, bool inX)
    {
        if (depth > kMaxNesting)
            return std::nullopt;
        std::vector<Step> steps;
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
                if (m_text[j] == kMarker) {
                    step.kind = Kind::XGroup;
                    m_program.hasX = true;
                    i = j + 1;
                } else {
                    const int close = m_match[j];
                    const std::size_t innerEnd = close < 0 ? end : static_cast<std::size_t>(close);
                    const bool x = inX || (step.func == Func::None && xShaped(m_text.substr(j + 1, innerEnd - j - 1)));
                    const auto child = sequence(j + 1, innerEnd, x ? depth : depth + 1, x);
                    if (!child)
                        return std::nullopt;
                    step.kind = Kind::Group;
                    step.child = *child;
                    i = close < 0 ? end : innerEnd + 1;
                }
            } else {
                const auto value = platform::readNumber(token);
                if (!value)
                    return std::nullopt;  // a word, "2)", "1E" ...
                step.number = *value;
                i = j;
            }
            prepare(step);
            steps.push_back(step);
            operandSeen = true;
            operatorSinceOperand = false;
            negate = false;
        }
        Sequence seq;
        seq.first = static_cast<int>(m_program.steps.size());
        seq.count = static_cast<int>(steps.size());
        m_program.steps.insert(m_program.steps.end(), steps.begin(), steps.end());
        m_program.sequences.push_back(seq);
        return static_cast<int>(m_program.sequences.size()) - 1;
    }

    std::string_view m_text;
    Program& m_program;
    std::vector<int> m_match;
};

Program parse(std::string_view text)
{
    Program program;
    Parser(text, program).run();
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

// A value on its way through a sequence, with what is known of its 15-digit text. Passed and
// returned by value, so that it stays in registers.
struct Operand {
    double value = 0;
    int decimals = kUnknown;  // decimal-length estimate (nb_decimales), or one of the codes
    bool clean = false;       // the value is that of its own 15-digit text

    static constexpr int kUnknown = -1;  // not counted yet
    static constexpr int kX = -2;        // the value is x: counted from x's digits
    static constexpr int kMinusX = -3;   // the value is -x
    static constexpr int kFailed = -4;   // the evaluation failed: no value

    bool failed() const { return decimals == kFailed; }
};

constexpr Operand kFailure = {0.0, Operand::kFailed, false};

class Evaluator {
public:
    Evaluator(const Program& program, RandomSource& rnd, const XValue& x)
        : m_program(program), m_rnd(rnd), m_x(x)
    {
    }

    Operand sequence(int index) const
    {
        const Sequence& seq = m_program.sequences[static_cast<std::size_t>(index)];
        Operand result{0.0, 1, true};
        Operand term{0.0, 1, true};
        const Step* step = m_program.steps.data() + seq.first;
        const Step* const last = step + seq.count;
        for (; step != last; ++step) {
            if (step->additive) {
                if (step->op != 0) {
                    result = closeTerm(result, term);
                    if (result.failed())
                        return kFailure;
                }
                term = operand(*step);
                if (term.failed())
                    return kFailure;
                continue;
            }
            const Operand v = operand(*step);
            if (v.failed())
                return kFailure;
            switch (step->op) {
            case '*': term.value *= v.value; break;
            case '/':
                if (v.value == 0)
                    return kFailure;
                term.value /= v.value;
                break;
            case '\\': {
                const auto q = integerQuotient(term.value, v.value);
                if (!q)
                    return kFailure;
                term.value = *q;
                break;
            }
            case '^':
                term.value = v.value == 2 ? term.value * term.value : std::pow(term.value, v.value);
                break;
            default: return kFailure;
            }
            if (!std::isfinite(term.value))
                return kFailure;
            term.decimals = Operand::kUnknown;
            term.clean = step->op == '\\';  // a whole number of at most ten digits
        }
        return closeTerm(result, term);
    }

private:
    // The operand of a step, with what is known of its digits.
    Operand operand(const Step& step) const
    {
        Operand v;
        switch (step.kind) {
        case Kind::Number:  // numbers carry no function
            if (!std::isfinite(step.value))
                return kFailure;
            return {step.value, step.decimals, step.clean};
        case Kind::XGroup:
            if (step.func == Func::None) {
                const int decimals = !m_x.known  ? Operand::kUnknown
                                     : step.flip ? Operand::kMinusX
                                                 : Operand::kX;
                return {step.flip ? -m_x.value : m_x.value, decimals, m_x.known};
            }
            v = {m_x.value, Operand::kUnknown, m_x.known};
            break;
        case Kind::Group:
            v = sequence(step.child);
            if (v.failed())
                return kFailure;
            break;
        }
        if (step.func != Func::None) {
            const auto r = applyFunc(step.func, v.value, m_rnd);
            if (!r || !std::isfinite(*r))
                return kFailure;
            v = {*r, Operand::kUnknown, step.func == Func::Abs && v.clean};
        }
        if (step.flip) {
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

    // Closing the term: the sum is rounded to the larger decimal-length estimate of its
    // operands (when below 15), which removes the noise of binary fractions.
    // Inlined: a call here costs more than the common cases (lone clean terms).
    [[gnu::always_inline]] Operand closeTerm(Operand result, Operand term) const
    {
        if (result.value == 0) {
            if (term.value == 0)
                return {0.0, 1, true};
            // 0 + term: rounding to at least the decimals term shows gives its 15-digit value,
            // which a clean term already is.
            if (term.clean)
                return term;
            Decimal15 d;
            const double rounded = round15(term.value, d);
            if (!std::isfinite(rounded))
                return kFailure;
            if (decimalsBelow15(d, term.value))
                return {rounded, Operand::kUnknown, true};
            return {term.value, Operand::kUnknown, false};
        }
        const double sum = result.value + term.value;
        if (!std::isfinite(sum))
            return kFailure;
        const int l = std::max(decimalsOf(result), decimalsOf(term));
        if (l >= 15)
            return {sum, Operand::kUnknown, false};
        const double rounded = roundAway15(sum, l);
        if (!std::isfinite(rounded))
            return kFailure;
        return {rounded, Operand::kUnknown, true};
    }

    const Program& m_program;
    RandomSource& m_rnd;
    const XValue& m_x;
    mutable int m_xDecimals[2] = {-1, -1};  // of x and of -x, once counted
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

FormulaFx::FormulaFx(std::string_view formula, char decimalSep)
    : m_program(std::make_shared<Program>(parse(markFormula(formula)))), m_decimalSep(decimalSep)
{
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
    return run(*m_program, rnd, xv);
}

bool FormulaFx::valid() const
{
    return m_program->ok;
}

}  // namespace mathlib
