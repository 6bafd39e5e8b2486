/*
 * Turns a double into the text of the "Fixe" and "Scient" display forms, and passes the "Stand"
 * form to the platform's general number format. Both forms first write the number with 15
 * significant digits in scientific notation using to_chars. Fixe uses that exponent only to pick
 * how many decimals snprintf prints. Scient rebuilds mantissa and exponent around the caller's
 * separator. Non-finite input gives an empty string in both forms.
 */
#include "calculator/display_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/numtext.h"

namespace calculator {

namespace {

constexpr int kSignificant = 15;
constexpr int kMaxDecimals = 20;

void trimZeros(std::string& s)
{
    while (!s.empty() && s.back() == '0')
        s.pop_back();
}

}  // namespace

std::string formatFixe(double x, char decimalSep)
{
    if (!std::isfinite(x))
        return {};
    int exp10 = 0;
    if (x != 0.0) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, kSignificant - 1);
        const std::string s(buf, res.ptr);
        exp10 = std::atoi(s.c_str() + s.find('e') + 1);
    }
    // The decimals keep 15 significant digits, within 0..20: 0.25 reads as "2.50000000000000e-01",
    // so exp10 = -1 and decimals = 15, "%.15f" gives "0.250000000000000", trimmed to "0,25"; 1E20
    // gives exp10 = 20, 14 - 20 clamped to 0, no dot printed, so frac is empty and the result ends
    // in the bare separator.
    const int decimals = std::clamp(kSignificant - 1 - exp10, 0, kMaxDecimals);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s(buf);
    const auto dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    trimZeros(frac);
    // A negative number that rounds to zero at the chosen decimals prints "-0", and so does -0.0
    // (it compares equal to 0, so exp10 stays 0); both show as "0,".
    if (intPart == "-0" && frac.empty())
        intPart = "0";
    return intPart + decimalSep + frac;
}

std::string formatScient(double x, char decimalSep)
{
    if (!std::isfinite(x))
        return {};
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, kSignificant - 1);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    const auto dot = s.find('.');
    std::string frac = s.substr(dot + 1, e - dot - 1);
    trimZeros(frac);
    const int exp10 = std::atoi(s.c_str() + e + 1);
    // 8 reads as "8.00000000000000e+00": frac trims to empty and exp10 is 0, giving "8,E+0".
    return s.substr(0, dot) + decimalSep + frac + 'E' + (exp10 < 0 ? '-' : '+') + std::to_string(std::abs(exp10));
}

std::string formatInMode(double x, DisplayMode mode, char decimalSep)
{
    switch (mode) {
    case DisplayMode::Fixe:
        return formatFixe(x, decimalSep);
    case DisplayMode::Scient:
        return formatScient(x, decimalSep);
    case DisplayMode::Stand:
        break;
    }
    return platform::formatNumber(x, decimalSep);
}

}  // namespace calculator
