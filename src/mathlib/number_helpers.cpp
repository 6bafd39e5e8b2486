#include "mathlib/number_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "mathlib/decimal15.h"
#include "platform/numtext.h"
#include "platform/text_util.h"

namespace mathlib {

namespace {

constexpr std::uint64_t kWholeLimit = std::numeric_limits<std::int64_t>::max();  // 2^63 - 1

WholeNumber whole(bool negative, std::uint64_t magnitude)
{
    const auto v = static_cast<std::int64_t>(magnitude);
    return {WholeNumber::Kind::Whole, negative ? -v : v};
}

// Value of a digit character 0-9, A-Z or a-z; -1 for any other character.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return -1;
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

bool valid_base(double base)
{
    return std::isfinite(base) && base >= 2 && base <= 36 && base == std::floor(base);
}

std::optional<double> base_vers_dec(std::string_view digits, double base)
{
    if (!valid_base(base))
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
        const int v = digitValue(c);
        if (v < 0)
            return std::nullopt;
        total = total * base + v;  // Horner form of the sum of v * base^p
    }
    if (!std::isfinite(total))
        return std::nullopt;
    return negative ? -total : total;
}

std::string dec_vers_base(double number, double base, char decimalSep)
{
    if (!valid_base(base) || !std::isfinite(number))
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

WholeNumber base_vers_dec_exact(std::string_view digits, double base)
{
    if (!valid_base(base))
        return {};
    // Blanks around the digits are none of them; one between them stays refused.
    digits = platform::trimmed(digits, " \t");
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
        if (digits.empty())
            return {};
    }
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t total = 0;
    bool tooLarge = false;
    for (char c : digits) {
        const int v = digitValue(c);
        if (v < 0 || static_cast<std::uint64_t>(v) >= b)
            return {};  // a bad character, or a digit of no place in the base, fails even past the range
        if (tooLarge)
            continue;
        const auto digit = static_cast<std::uint64_t>(v);
        if (total > (kWholeLimit - digit) / b)
            tooLarge = true;
        else
            total = total * b + digit;
    }
    if (tooLarge)
        return {WholeNumber::Kind::TooLarge, 0};
    return whole(negative, total);
}

std::string dec_vers_base_exact(std::int64_t number, double base)
{
    if (!valid_base(base))
        return {};
    const auto b = static_cast<std::uint64_t>(base);
    // The magnitude in unsigned arithmetic, so that -2^63 has one too.
    std::uint64_t n = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    std::string text;
    do {
        const auto r = static_cast<int>(n % b);
        text.insert(text.begin(), static_cast<char>(r < 10 ? '0' + r : 'A' + r - 10));
        n /= b;
    } while (n > 0);
    if (number < 0)
        text.insert(text.begin(), '-');
    return text;
}

WholeNumber read_whole_number(std::string_view text)
{
    // The digits and the place of the decimal point are kept exactly, so a text too long or
    // too large for a double is still told apart from junk.
    const auto plain = platform::plainNumberText(text);
    if (!plain)
        return {};
    const std::string_view t = *plain;
    std::size_t i = 0;
    const bool negative = t[0] == '-';
    if (negative)
        ++i;
    std::string digits;   // the mantissa's digits from the first one not 0
    long long point = 0;  // value: 0.digits x 10^point
    bool afterSeparator = false;
    for (; i < t.size() && t[i] != 'e'; ++i) {
        const char c = t[i];
        if (c == '.') {
            afterSeparator = true;
            continue;
        }
        if (!afterSeparator)
            ++point;
        if (digits.empty() && c == '0')
            --point;  // 0.0d x 10^p is 0.d x 10^(p - 1)
        else
            digits += c;
    }
    if (i < t.size()) {
        ++i;  // the "e"
        bool expNegative = false;
        if (t[i] == '+' || t[i] == '-')
            expNegative = t[i++] == '-';
        long long exponent = 0;
        for (; i < t.size(); ++i)
            exponent = std::min(exponent * 10 + (t[i] - '0'), 1000000LL);  // far past any digit count
        point += expNegative ? -exponent : exponent;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();  // trailing zeros change neither the value nor its wholeness
    if (digits.empty())
        return whole(false, 0);
    if (point > 19)
        return {WholeNumber::Kind::TooLarge, 0};  // at least 10^19
    std::uint64_t magnitude = 0;
    for (long long d = 0; d < point; ++d) {
        const auto at = static_cast<std::size_t>(d);
        const std::uint64_t digit = at < digits.size() ? static_cast<std::uint64_t>(digits[at] - '0') : 0;
        if (magnitude > (kWholeLimit - digit) / 10)
            return {WholeNumber::Kind::TooLarge, 0};
        magnitude = magnitude * 10 + digit;
    }
    if (point < static_cast<long long>(digits.size()))
        return {WholeNumber::Kind::NotWhole, 0};
    return whole(negative, magnitude);
}

BaseDigits decimal_text_in_base(std::string_view text, double base, char decimalSep)
{
    const WholeNumber n = read_whole_number(text);
    switch (n.kind) {
    case WholeNumber::Kind::NotANumber:
    case WholeNumber::Kind::TooLarge:
        return {n.kind, {}};
    case WholeNumber::Kind::Whole:
        return {n.kind, dec_vers_base_exact(n.value, base)};
    case WholeNumber::Kind::NotWhole:
        break;
    }
    const auto fraction = platform::readNumber(text);
    if (!fraction || !(std::fabs(*fraction) < 9007199254740992.0))  // 2^53
        return {WholeNumber::Kind::TooLarge, {}};
    return {n.kind, dec_vers_base(*fraction, base, decimalSep)};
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
