#include "calculator/keypad_engine.h"

#include <cmath>

#include "mathlib/eval_formules.h"
#include "mathlib/number_helpers.h"
#include "platform/inputs.h"
#include "platform/numtext.h"

namespace calculator {

namespace {

// The result of "=" taken from the entry as it stands (what a key or a page wrote): in the
// standard form the entry keeps its text when that reads as the result and the form's 15
// digits would not, so that π keeps the text its trigonometric keys know and a prime of 16
// digits stays that prime.
std::string entryResultText(double x, const std::string& entry, DisplayMode mode, char decimalSep)
{
    const std::string shown = formatInMode(x, mode, decimalSep);
    if (mode == DisplayMode::Stand && platform::readTypedNumber(entry) == x && platform::readTypedNumber(shown) != x)
        return entry;
    return shown;
}

}  // namespace

KeypadEngine::KeypadEngine(char decimalSep)
{
    load(decimalSep, 0);
}

void KeypadEngine::load(char decimalSep, int angleUnit)
{
    decimal_separator = decimalSep;
    readout = zeroText();
    has_decimal = false;
    operand_count = 0;
    last_input = LastInput::None;
    pending_op = ' ';
    entry_text.clear();
    display_mode = DisplayMode::Stand;
    angle_unit = angleUnit >= 0 && angleUnit <= 2 ? angleUnit : 0;
    last_ce_time.reset();
    no_value = false;
    memory_list.clear();
    last_tape_text.clear();
    m_history.clear();
}

std::optional<double> KeypadEngine::readoutValue() const
{
    return platform::readTypedNumber(readout);
}

void KeypadEngine::fail()
{
    no_value = true;
    // "=" is what waits: the next number completes it as itself.
    operand_count = 1;
    pending_op = '=';
    has_decimal = false;
    last_input = LastInput::Ops;
}

std::string KeypadEngine::fmt(double x) const
{
    return platform::formatNumber(x, decimal_separator);
}

std::string KeypadEngine::piText() const
{
    return std::string("3") + decimal_separator + "1415926535897932";
}

std::string KeypadEngine::zeroText() const
{
    return std::string("0") + decimal_separator;
}

void KeypadEngine::digitKey(int d)
{
    if (d < 0 || d > 9)
        return;
    const char digit = static_cast<char>('0' + d);
    if (last_input != LastInput::Nums) {
        readout = std::string(1, decimal_separator);
        has_decimal = false;
    }
    if (has_decimal) {
        readout += digit;
    } else {
        // The readout ends with the separator while none was typed: 1, then 12,
        // A readout without separator (rewritten by the focus-lost step) takes the digit too.
        const auto sep = readout.find(decimal_separator);
        readout = readout.substr(0, sep) + digit + decimal_separator;
    }
    if (last_input == LastInput::Neg)
        readout.insert(0, "-");
    last_input = LastInput::Nums;
}

void KeypadEngine::separatorKey()
{
    if (last_input == LastInput::Neg)
        readout = std::string("-0") + decimal_separator;
    else if (last_input != LastInput::Nums)
        readout = zeroText();
    has_decimal = true;
    last_input = LastInput::Nums;
}

void KeypadEngine::operatorKey(int index)
{
    if (index < 0 || index > 5)
        return;
    // No value since a failure: nothing to operate on until a new number comes. A minus
    // starts a negative one, as at a fresh start.
    if (holdsNoValue()) {
        if (kOperatorCodes[index] == '-' && last_input != LastInput::Neg) {
            readout = "-" + zeroText();
            has_decimal = false;
            last_input = LastInput::Neg;
            mem_op();
        }
        return;
    }
    no_value = false;
    const char c = kOperatorCodes[index];
    if (c == '=')
        mem_op();
    entry_text = readout;
    if (last_input == LastInput::Nums)
        ++operand_count;
    switch (operand_count) {
    case 0:
        if (c == '-' && last_input != LastInput::Neg) {
            readout.insert(0, "-");
            last_input = LastInput::Neg;
        }
        break;
    case 1:
        if (const auto v = readoutValue()) {
            operand1 = *v;
        } else if (last_input != LastInput::Neg) {
            // A readout that holds no number gives no operand: the readout keeps its text.
            fail();
            mem_op();
            return;
        }
        // A minus right after an operator starts a negative number.
        if (c == '-' && last_input != LastInput::Nums && pending_op != '=') {
            readout = "-";
            last_input = LastInput::Neg;
        }
        break;
    case 2: {
        // Recorded as a state from which "=" completes the same operation again.
        snapshot(1, LastInput::Nums);
        // An impossible operation (division by zero, overflow) leaves no value and shows none;
        // an unreadable second operand keeps its text and gives none either.
        const auto v = platform::readTypedNumber(entry_text);
        if (v)
            operand2 = *v;
        if (!v || !applyPending()) {
            if (v)
                readout.clear();
            fail();
            mem_op();
            return;
        }
        readout = pending_op == '=' ? entryResultText(operand1, entry_text, display_mode, decimal_separator)
                                    : formatInMode(operand1, display_mode, decimal_separator);
        operand_count = 1;
        break;
    }
    default:
        break;
    }
    if (last_input != LastInput::Neg) {
        last_input = LastInput::Ops;
        pending_op = c;
    }
    mem_op();
}

bool KeypadEngine::applyPending()
{
    const double a = operand1;
    const double b = operand2;
    std::optional<double> r;
    int decimals = std::max(mathlib::nb_decimales(a), mathlib::nb_decimales(b));
    switch (pending_op) {
    case '+':
        r = a + b;
        break;
    case '-':
        r = a - b;
        break;
    case 'x':
        r = a * b;
        decimals = mathlib::nb_decimales(a) + mathlib::nb_decimales(b);
        break;
    case '/':
        if (b == 0.0) {
            if (m_events.divisionByZero)
                m_events.divisionByZero();
        } else {
            r = a / b;
        }
        break;
    case '=':
        r = b;
        break;
    case '^':
        r = std::pow(a, b);
        break;
    default:
        return true;  // nothing pending
    }
    if (!r || !std::isfinite(*r))
        return false;  // impossible operation: no value
    if ((pending_op == '+' || pending_op == '-' || pending_op == 'x') && decimals < 15)
        r = platform::roundHalfAway(*r, decimals);
    operand1 = *r;
    return true;
}

void KeypadEngine::cancelEntry(std::int64_t nowSecond)
{
    readout = zeroText();
    has_decimal = false;
    last_input = LastInput::Ce;
    no_value = false;
    if (last_ce_time && *last_ce_time == nowSecond) {
        operand1 = 0.0;
        operand2 = 0.0;
        operand_count = 0;
        last_input = LastInput::None;
        pending_op = ' ';
    }
    last_ce_time = nowSecond;
}

void KeypadEngine::changeSign()
{
    if (const auto v = readoutValue())
        readout = fmt(-*v);
    valid_entry();
}

void KeypadEngine::eKey()
{
    readout = fmt(std::exp(1.0));
    valid_entry();
}

void KeypadEngine::piKey()
{
    readout = piText();
    valid_entry();
}

void KeypadEngine::alea(std::mt19937& rng)
{
    float u = static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(rng));
    // Seven digits must not round up to 1.
    if (u > 0.9999999f)
        u = 0.9999999f;
    readout = platform::formatSingle(u, decimal_separator);
    valid_entry();
}

void KeypadEngine::stepKey(int delta)
{
    // A readout without a number gets none: no earlier value comes back through this key.
    const auto v = readoutValue();
    if (!v || !std::isfinite(*v + delta))
        return;
    readout = fmt(*v + delta);
    last_input = LastInput::Nums;
}

void KeypadEngine::cycleDisplayMode()
{
    display_mode = static_cast<DisplayMode>((static_cast<int>(display_mode) + 1) % 3);
    if (const auto v = readoutValue())
        readout = formatInMode(*v, display_mode, decimal_separator);
}

void KeypadEngine::cycleAngleUnit()
{
    angle_unit = (angle_unit + 1) % 3;
}

char KeypadEngine::readoutCharTyped(char c)
{
    if (c == '.' || c == ',') {
        has_decimal = true;
        last_input = LastInput::Nums;
        return decimal_separator;
    }
    if (c >= '0' && c <= '9')
        last_input = LastInput::Nums;
    return c;
}

// A text that already reads as a number stays as it is (1E+20, "8," in "Fixe", the π text);
// an expression that fails keeps its text and leaves the calculator without a value, so that no
// key takes it as an operand nor shows an earlier result in its place.
bool KeypadEngine::evaluateReadout()
{
    if (readoutValue()) {
        no_value = false;
        return true;
    }
    // An empty readout holds no expression: it stays empty rather than becoming 0.
    const bool blank = readout.find_first_not_of(' ') == std::string::npos;
    const auto r = blank ? mathlib::EvalResult{} : mathlib::evalue(readout, decimal_separator);
    if (r.ok && std::isfinite(r.value)) {
        readout = fmt(r.value);
        no_value = false;
        return true;
    }
    fail();
    return false;
}

void KeypadEngine::readoutEnter()
{
    mem_op();
    if (evaluateReadout())
        operatorKey(kEqualsKey);
}

void KeypadEngine::readoutFocusLost()
{
    // Leaving an untouched readout records nothing, so that the next undo steps back at once.
    const Snapshot now{operand1, operand2, has_decimal, operand_count, last_input, pending_op, readout, no_value};
    if (const Snapshot* last = m_history.current(); !last || !(*last == now))
        mem_op();
    const std::string before = readout;
    evaluateReadout();
    if (readout != before)
        mem_op();
}

void KeypadEngine::paste(const std::string& text)
{
    readout = text;
    set_result_from_readout();
}

void KeypadEngine::sto()
{
    if (const auto v = readoutValue()) {
        memory_list.push_back(fmt(*v));
        memory_register = *v;
    }
    valid_entry();
}

void KeypadEngine::rcl()
{
    readout = fmt(memory_register);
    valid_entry();
}

void KeypadEngine::sPlus()
{
    const auto v = readoutValue();
    if (v && std::isfinite(memory_register + *v)) {
        memory_list.push_back(fmt(*v));
        memory_register += *v;
    }
    valid_entry();
}

void KeypadEngine::sMinus()
{
    const auto v = readoutValue();
    if (v && std::isfinite(memory_register - *v)) {
        memory_list.push_back(fmt(-*v));
        memory_register -= *v;
    }
    valid_entry();
}

void KeypadEngine::cm()
{
    memory_list.clear();
    memory_register = 0.0;
}

void KeypadEngine::chooseMemoryEntry(int i)
{
    const int n = static_cast<int>(memory_list.size());
    if (i == 0)
        readout = fmt(memory_register);
    else if (i >= 1 && i <= n)
        readout = memory_list[static_cast<std::size_t>(i - 1)];
    else
        return;
    set_result_from_readout();
}

void KeypadEngine::undo()
{
    if (const Snapshot* s = m_history.undo())
        restore(*s);
}

void KeypadEngine::redo()
{
    if (const Snapshot* s = m_history.redo())
        restore(*s);
}

void KeypadEngine::restore(const Snapshot& s)
{
    operand1 = s.operand1;
    operand2 = s.operand2;
    has_decimal = s.has_decimal;
    // Only one operand can be waiting: a larger count would make every operator key ignored.
    operand_count = s.operand_count > 1 ? 1 : s.operand_count;
    last_input = s.last_input;
    pending_op = s.pending_op;
    readout = s.readout;
    no_value = s.no_value;
}

void KeypadEngine::valid_entry()
{
    // No number (a key with no value emptied the readout, or a failed key left text that is
    // not one): nothing is completed, the readout keeps its text and the calculator holds no
    // value.
    if (!readoutValue()) {
        fail();
        mem_op();
        return;
    }
    last_input = LastInput::Nums;
    operatorKey(kEqualsKey);
    ++valid_entries;
}

void KeypadEngine::set_result_from_readout()
{
    const auto v = readoutValue();
    if (!v) {
        // A text that is not a number (a paste, a failed key) is no result to go on from.
        fail();
        return;
    }
    no_value = false;
    last_input = LastInput::Ops;
    operand_count = 1;
    operand1 = *v;
}

void KeypadEngine::mem_op()
{
    snapshot(operand_count, last_input);
}

void KeypadEngine::snapshot(int count, LastInput input)
{
    m_history.push({operand1, operand2, has_decimal, count, input, pending_op, readout, no_value});
    const bool zero = readout.empty() || readout == "0" || readout == "0." || readout == "0,";
    if (!zero && readout != last_tape_text) {
        if (m_events.tapeLine)
            m_events.tapeLine(readout);
        last_tape_text = readout;
    }
}

double fround(double& x)
{
    if (std::fabs(x) < 0.0001)
        x = 0.0;
    return platform::roundHalfEven(x, 3);
}

std::string fsgn(double x)
{
    return x < 0 ? "-" : "+";
}

}  // namespace calculator
