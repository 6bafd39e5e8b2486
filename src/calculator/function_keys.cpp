#include "calculator/function_keys.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "calculator/display_forms.h"
#include "calculator/special_functions.h"
#include "mathlib/trigo.h"
#include "platform/arith.h"

namespace calculator {

using platform::finite;

namespace {

constexpr std::array<std::string_view, kFunctionKeyCount> kCaptions = {
    "Sin", "Cos", "Tan", "Sec", "Cosec", "Cotan", "√", "Ln", "", "1/x", "x²", "%", "", "",
    "Asin", "Asec", "Acos", "Acosec", "Atan", "Acotan",
    "Hsin", "Hcos", "Htan", "Hsec", "Hcotan", "Hcosec", "HAsin", "HAcos", "HAtan",
    "HAsec", "HAcotn", "HAcosc", "Log", "", "n!"};

// The exact text of a direct trigonometric key (0..5) at a quarter turn: q is 1, 2 or 3
// quarters (2 also for the π key's text in radians).
const char* exactText(int index, int q)
{
    static const char* const table[3][6] = {
        {"1", "0", "Inf", "Inf", "1", "0"},    // 90° / 100 gon
        {"0", "-1", "0", "-1", "Inf", "Inf"},  // 180° / 200 gon / π
        {"-1", "0", "-Inf", "Inf", "-1", "0"},  // 270° / 300 gon
    };
    return table[q - 1][index];
}

}  // namespace

bool hasFunctionKey(int index) { return index >= 0 && index < kFunctionKeyCount && index != 12 && index != 13; }

std::string_view functionKeyCaption(int index)
{
    return index >= 0 && index < kFunctionKeyCount ? kCaptions[static_cast<std::size_t>(index)] : std::string_view{};
}

double angleFactor(int angleUnit)
{
    // Full-precision factors: the 15-digit ones make 0 "Acos" in grads 99,9999999999998.
    switch (angleUnit) {
    case 1: return std::numbers::pi / 180;
    case 2: return std::numbers::pi / 200;
    default: return 1.0;
    }
}

std::optional<double> functionValue(int index, double x, int angleUnit)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const double k = angleFactor(angleUnit);
    auto perUnit = [k](std::optional<double> radians) -> std::optional<double> {
        if (!radians)
            return std::nullopt;
        return finite(*radians / k);
    };
    switch (index) {
    case 0: return finite(std::sin(k * x));
    case 1: return finite(std::cos(k * x));
    case 2: return finite(std::tan(k * x));
    case 3: return mathlib::sec(k * x);
    case 4: return mathlib::cosec(k * x);
    case 5: return mathlib::cotan(k * x);
    case 6: return x < 0 ? std::nullopt : finite(std::sqrt(x));
    case 7: return x <= 0 ? std::nullopt : finite(std::log(x));
    case 8: return finite(std::exp(x));
    case 9: return x == 0 ? std::nullopt : finite(1.0 / x);
    case 10: return finite(x * x);
    case 11: return finite(x / 100);
    case 14: return perUnit(mathlib::arcsin(x));
    case 15: return perUnit(mathlib::arcsec(x));
    case 16: return perUnit(mathlib::arccos(x));
    case 17: return perUnit(mathlib::arccosec(x));
    case 18: return perUnit(std::atan(x));
    case 19: return perUnit(mathlib::arccotan(x));
    case 20: return mathlib::hsin(x);
    case 21: return mathlib::hcos(x);
    case 22: return mathlib::htan(x);
    case 23: return mathlib::hsec(x);
    case 24: return mathlib::hcotan(x);
    case 25: return mathlib::hcosec(x);
    case 26: return mathlib::harcsin(x);
    case 27: return mathlib::harccos(x);
    case 28: return mathlib::harctan(x);
    case 29: return mathlib::harcsec(x);
    case 30: return mathlib::harccotan(x);
    case 31: return mathlib::harccosec(x);
    case 32: return x <= 0 ? std::nullopt : finite(std::log10(x));
    case 33: return finite(std::pow(10.0, x));
    case 34: return factorielle(std::floor(x));
    default: return std::nullopt;
    }
}

void functionKey(KeypadEngine& e, int index)
{
    // No value since a failure: nothing to apply the function to.
    if (!hasFunctionKey(index) || e.holdsNoValue())
        return;
    e.last_tape_text = e.readout;
    const std::optional<double> read = e.readoutValue();
    if (!read) {
        // A text that is not a number keeps its text and gives no value.
        e.fail();
        e.mem_op();
        return;
    }
    double a = *read;

    std::string text;  // the exact text, when one applies
    if (index <= 5) {
        int quarter = 0;
        if (e.angle_unit == 0) {
            if (e.readout == e.piText())
                quarter = 2;
        } else {
            // Whole turns off: fmod is exact, so every double ends in [0, turn).
            const double turn = e.angle_unit == 1 ? 360.0 : 400.0;
            a = std::fmod(a, turn);
            if (a < 0)
                a += turn;
            if (a >= turn)
                a = 0;
            const double q = a / (turn / 4);
            if (q == 1 || q == 2 || q == 3)
                quarter = static_cast<int>(q);
        }
        if (quarter != 0)
            text = exactText(index, quarter);
    }
    std::optional<double> value;
    if (!text.empty()) {
        e.readout = text;
        value = e.readoutValue();
    } else {
        // Angles of the direct keys go in reduced, which keeps large angles accurate.
        value = functionValue(index, index <= 5 ? a : *read, e.angle_unit);
        // Outside the domain: no value, and none shown.
        e.readout = value ? e.fmt(*value) : std::string();
    }
    if (!value) {
        // "Inf" at a quarter turn, or a failure: the calculator holds no value.
        e.fail();
        e.mem_op();
        return;
    }
    e.has_decimal = *value != std::floor(*value);
    e.set_result_from_readout();
    const std::string form = formatInMode(*value, e.display_mode, e.decimal_separator);
    if (!form.empty())
        e.readout = form;
    e.mem_op();
}

}  // namespace calculator
