#include "mathlib/number_helpers.h"

#include <cmath>

#include "mathlib/decimal15.h"
#include "platform/numtext.h"

namespace mathlib {

namespace {

bool validBase(double base)
{
    return std::isfinite(base) && base >= 2 && base <= 36 && base == std::floor(base);
}

// One digit: 0-9 in the general number format (a fraction may stay in the lowest digit),
// 10-35 as A-Z.
std::string digitText(double r, char decimalSep)
{
    if (r > 9) {
        const double whole = std::floor(r);
        std::string s(1, static_cast<char>(static_cast<int>(whole) + 55));
        if (r != whole) {
            const std::string frac = platform::formatNumber(r - whole, decimalSep);
            s += frac.substr(frac.find(decimalSep) == std::string::npos ? 0 : frac.find(decimalSep));
        }
        return s;
    }
    return platform::formatNumber(r, decimalSep);
}

}  // namespace

std::optional<double> base_vers_dec(std::string_view digits, double base)
{
    if (!validBase(base))
        return std::nullopt;
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
        if (digits.empty())
            return std::nullopt;
    }
    double total = 0;
    for (char c : digits) {
        int v = 0;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'Z')
            v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 10;
        else
            return std::nullopt;
        total = total * base + v;  // Horner form of the sum of v * base^p
    }
    if (!std::isfinite(total))
        return std::nullopt;
    return negative ? -total : total;
}

std::string dec_vers_base(double number, double base, char decimalSep)
{
    if (!validBase(base) || !std::isfinite(number))
        return {};
    if (number < 0) {
        std::string text(1, '-');
        text += dec_vers_base(-number, base, decimalSep);
        return text;
    }
    std::string text;
    // At most about 1075 rounds (1E308 in base 2): each one divides by at least 2.
    while (number >= base) {
        const double r = std::fmod(number, base);
        text.insert(0, digitText(r, decimalSep));
        number = std::floor(number / base);
    }
    text.insert(0, digitText(number, decimalSep));
    return text;
}

double fact(double n)
{
    if (n > 170)
        return 1.7976931348623E+308;
    double product = 1;
    for (double i = 2; i <= n; ++i)
        product *= i;
    return product;
}

int nb_decimales(double x)
{
    if (!std::isfinite(x))
        return 0;
    return decimals15(decompose15(x), x);
}

}  // namespace mathlib
