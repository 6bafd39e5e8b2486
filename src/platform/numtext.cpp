/*
 * Writes doubles as text in a general form with a chosen separator and significant-digit count, or
 * with fixed decimals, and floats within a width; reads numbers with ',' or '.' as separator.
 * Formatting takes rounded digits from std::to_chars and lays them out by exponent; reading
 * normalizes the text, parses it with std::from_chars, turns underflow into 0 and refuses
 * overflow. roundHalfEven scales the double, while roundHalfAway rounds through formatFixed's
 * decimal text.
 */
#include "platform/numtext.h"
#include "platform/text_util.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform {

namespace {

// Decimal digits and exponent of |x| rounded to `significant` digits: x = 0.d1d2... * 10^(exp+1).
struct Decimal {
    std::string digits;  // without trailing zeros, at least one digit
    int exp = 0;         // exponent of the first digit
    bool negative = false;
};

// Scientific to_chars with significant - 1 decimals: 123.4 at 5 digits gives "1.2340e+02", so
// digits "1234" and exp 2.
Decimal decompose(double x, int significant)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                             significant - 1);
    std::string s(buf, res.ptr);
    Decimal d;
    d.negative = std::signbit(x) && x != 0.0;
    const auto ePos = s.find('e');
    std::string mant = s.substr(0, ePos);
    d.exp = std::atoi(s.c_str() + ePos + 1);
    for (char c : mant)
        if (c != '.')
            d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The text of 0.d1d2...dn * 10^(exp + 1): fixed below 10^significant and from 1E-4 on, else
// d1.d2...E+XX (at least two exponent digits). Written into a buffer, then one string; n and
// significant at most 40.
std::string layOut(const char* digits, int n, int exp, bool negative, char decimalSep, int significant)
{
    char out[96];  // up to 40 digits: at most 82 characters
    char* o = out;
    if (negative)
        *o++ = '-';
    // Fixed form for first-digit exponents from -4 to significant - 1, scientific otherwise.
    if (exp >= -4 && exp < significant) {
        // Below 1: "0", the separator, then -exp - 1 zeros: digits "12" with exp -4 give 0.00012.
        if (exp < 0) {
            *o++ = '0';
            *o++ = decimalSep;
            for (int k = -exp - 1; k > 0; --k)
                *o++ = '0';
            o = std::copy(digits, digits + n, o);
        } else if (n <= exp + 1) {
            o = std::copy(digits, digits + n, o);
            for (int k = exp + 1 - n; k > 0; --k)
                *o++ = '0';
        } else {
            o = std::copy(digits, digits + exp + 1, o);
            *o++ = decimalSep;
            o = std::copy(digits + exp + 1, digits + n, o);
        }
        return std::string(out, o);
    }
    *o++ = digits[0];
    // Scientific form: digits "15" with exp 7 give 1.5E+07.
    if (n > 1) {
        *o++ = decimalSep;
        o = std::copy(digits + 1, digits + n, o);
    }
    *o++ = 'E';
    *o++ = exp < 0 ? '-' : '+';
    const int a = std::abs(exp);
    // Exponents under 10 get a leading zero, so there are always at least two exponent digits.
    if (a < 10)
        *o++ = '0';
    o = std::to_chars(o, out + sizeof out, a).ptr;
    return std::string(out, o);
}

}  // namespace

std::string formatNumber(double x, char decimalSep, int significant)
{
    // Infinities and NaN give an empty string; zero, -0.0 included, gives "0".
    if (!std::isfinite(x))
        return {};
    if (x == 0.0)
        return "0";
    significant = std::clamp(significant, 1, 40);
    // The digits rounded to `significant` in place, without intermediate strings.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, significant - 1);
    char digits[48];
    int n = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[n++] = *p;
    int exp = 0;
    if (p < res.ptr) {
        ++p;
        // from_chars takes no leading '+', so it is skipped; a '-' is read with the exponent.
        if (p < res.ptr && *p == '+')
            ++p;
        std::from_chars(p, res.ptr, exp);
    }
    while (n > 1 && digits[n - 1] == '0')
        --n;
    return layOut(digits, n, exp, std::signbit(x), decimalSep, significant);
}

std::string formatSingle(float x, char decimalSep)
{
    return formatNumber(static_cast<double>(x), decimalSep, 7);
}

std::optional<float> asSingle(double x)
{
    const double m = std::fabs(x);
    // The negated test also refuses NaN; non-zero magnitudes below the smallest normal float are
    // refused too.
    if (!(m <= std::numeric_limits<float>::max()) || (m != 0 && m < std::numeric_limits<float>::min()))
        return std::nullopt;
    return static_cast<float>(x);
}

namespace {

// "1.5E+07" as "1.5E7", "2E-05" as "2E-5": the exponent without its plus sign and leading zeros.
std::string compactExponent(std::string text)
{
    const auto e = text.find_first_of("Ee");
    if (e == std::string::npos)
        return text;
    std::string head = text.substr(0, e) + 'E';
    std::size_t i = e + 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            head += '-';
        ++i;
    }
    // Leading zeros go but the last digit stays: "1E+00" gives "1E0".
    while (i + 1 < text.size() && text[i] == '0')
        ++i;
    return head + text.substr(i);
}

bool readsBack(const std::string& text, float x)
{
    // Read with leadingNumber and narrowed to float, it must equal x exactly.
    return static_cast<float>(leadingNumber(text)) == x;
}

}  // namespace

std::optional<std::string> formatSingleExact(float x, std::size_t width)
{
    if (!std::isfinite(x))
        return std::nullopt;
    const std::string general = formatSingle(x, '.');
    // The seven-digit form is preferred when it fits and reads back.
    if (general.size() <= width && readsBack(general, x))
        return general;
    // The shortest digits that give x back, in fixed and in exponent form.
    std::optional<std::string> best;
    for (const auto format : {std::chars_format::fixed, std::chars_format::scientific}) {
        char buf[64];
        // Without a precision, to_chars gives the shortest text that reads back as the float.
        const auto res = std::to_chars(buf, buf + sizeof buf, x, format);
        const std::string text = compactExponent(std::string(buf, res.ptr));
        // Only a strictly shorter text replaces the first, so fixed wins a tie.
        if (text.size() <= width && readsBack(text, x) && (!best || text.size() < best->size()))
            best = text;
    }
    return best;
}

std::string formatSingleFitting(float x, std::size_t width)
{
    if (auto exact = formatSingleExact(x, width))
        return *exact;
    if (!std::isfinite(x))
        return {};
    // With no exact text fitting, fewer digits are tried from 9 down, compacting the exponent when
    // too wide; if none fits, the seven-digit text is returned whatever its width.
    for (int digits = 9; digits >= 1; --digits) {
        std::string text = formatNumber(static_cast<double>(x), '.', digits);
        if (text.size() > width)
            text = compactExponent(text);
        if (text.size() <= width)
            return text;
    }
    return formatSingle(x, '.');
}

namespace {

// For a number text out of the double range ("-12.5e-400"): true when it is too small
// (its first significant digit stands below 1E-300), false when it is too large.
bool underflows(const std::string& s)
{
    const auto e = s.find('e');
    const std::string mantissa = s.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
        // Exponents beyond any double are clipped; only the side matters here.
        const std::string digits = s.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        for (char c : digits)
            if (c >= '0' && c <= '9')
                exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
        if (negative)
            exponent = -exponent;
    }
    const auto point = mantissa.find('.');
    const std::size_t intEnd = point == std::string::npos ? mantissa.size() : point;
    const auto first = mantissa.find_first_of("123456789");
    // No non-zero digit means the value is zero, which counts as too small.
    if (first == std::string::npos)
        return true;
    // The power of ten of the first significant digit: "-12.5e-400" gives position 1, and 1 - 400
    // = -399 < -300; "0.005" gives -3.
    const long position = first < intEnd ? static_cast<long>(intEnd - first) - 1 : -static_cast<long>(first - intEnd);
    return position + exponent < -300;
}

}  // namespace

// Normalizes a trimmed text for from_chars: a '+' is dropped, the first ',' or '.' becomes '.', an
// exponent must have digits, and nothing may follow: " +1,5E3 " gives "1.5e3".
std::optional<std::string> plainNumberText(std::string_view text)
{
    const std::string_view t = trimmed(text, " \t");
    const std::size_t e = t.size();
    std::string s;
    std::size_t i = 0;
    if (i < e && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-')
            s += '-';
        ++i;
    }
    int digits = 0;
    bool sep = false;
    for (; i < e; ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            s += c;
            ++digits;
        } else if ((c == ',' || c == '.') && !sep) {
            sep = true;
            s += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < e && (t[i] == 'E' || t[i] == 'e')) {
        s += 'e';
        ++i;
        if (i < e && (t[i] == '+' || t[i] == '-'))
            s += t[i++];
        int expDigits = 0;
        for (; i < e && t[i] >= '0' && t[i] <= '9'; ++i, ++expDigits)
            s += t[i];
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != e)
        return std::nullopt;
    return s;
}

std::optional<double> readNumber(std::string_view text)
{
    auto plain = plainNumberText(text);
    if (!plain)
        return std::nullopt;
    std::string& s = *plain;
    if (s.back() == '.')
        s.pop_back();  // "78," reads 78
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text fully read but out of range: "1E-400" reads 0, while "1E400" falls to the refusal
    // below.
    if (res.ec == std::errc::result_out_of_range && res.ptr == s.data() + s.size() && underflows(s))
        return 0.0;  // "1E-400" is as good as 0, like any very small number
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool isBlankText(std::string_view text) { return trimmed(text).empty(); }

std::optional<double> readNumberOr(std::string_view text, std::optional<double> whenBlank)
{
    return isBlankText(text) ? whenBlank : readNumber(text);
}

// Reads only the number a text begins with: all whitespace is removed first (so "1 2x" reads 12),
// ',' counts only with commaToo, 'D' or 'd' may mark the exponent, and an exponent without digits
// is ignored ("2e" reads 2).
std::optional<double> leadingNumberOf(std::string_view text, bool commaToo)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            s += c;
    std::string n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-')
            n += '-';
        ++i;
    }
    int digits = 0;
    bool sep = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            n += c;
            ++digits;
        } else if ((c == '.' || (commaToo && c == ',')) && !sep) {
            sep = true;
            n += '.';
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string ex = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ex += s[j++];
        int expDigits = 0;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j, ++expDigits)
            ex += s[j];
        if (expDigits > 0)
            n += ex;
    }
    if (n.back() == '.')
        n.pop_back();
    double v = 0;
    auto res = std::from_chars(n.data(), n.data() + n.size(), v);
    // Underflow gives 0; overflow gives empty, as does a text with no digits.
    if (res.ec == std::errc::result_out_of_range && underflows(n))
        return 0.0;
    if (res.ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double leadingNumber(std::string_view text, bool commaToo) { return leadingNumberOf(text, commaToo).value_or(0.0); }

bool isPlainNumberText(std::string_view text, char decimalSep)
{
    if (text.empty())
        return false;
    // The number the text starts with, read in the locale (separator `decimalSep`).
    std::string s(text);
    std::size_t i = 0;
    std::string n;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        n += s[i++];
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == decimalSep))
        n += s[i++];
    const auto v = readNumber(n);
    // True only when the text is exactly formatNumber's output: with ',', "1,5" passes but "1,50"
    // and "+1,5" do not.
    return v && formatNumber(*v, decimalSep) == text;
}

double roundHalfEven(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    const double scale = std::pow(10.0, decimals);
    const double y = x * scale;
    if (!std::isfinite(y))
        return x;
    // nearbyint rounds in the current rounding mode, ties to even under the default; a scaled
    // value that overflows leaves x unchanged.
    return std::nearbyint(y) / scale;
}

std::string formatFixed(double x, int decimals, char decimalSep)
{
    if (!std::isfinite(x))
        return {};
    if (decimals < 0)
        decimals = 0;
    if (decimals > 30)
        decimals = 30;
    // Work on the 15-significant-digit decimal text of x.
    const Decimal d = x == 0.0 ? Decimal{"0", 0, false} : decompose(x, 15);
    // Digits as an integer string scaled so that the last `decimals` digits are decimals.
    // Value = 0.digits * 10^(exp+1); position of decimal point after (exp+1) digits.
    std::string all = d.digits;
    int pointPos = d.exp + 1;  // digits before the point
    // First digit after the point: 0.00123 has digits "123" and exp -3, so pointPos is -2 and "00"
    // is prefixed.
    if (pointPos < 0) {
        all.insert(0, static_cast<std::size_t>(-pointPos), '0');
        pointPos = 0;
    }
    if (static_cast<int>(all.size()) < pointPos)
        all.append(static_cast<std::size_t>(pointPos) - all.size(), '0');
    const int keep = pointPos + decimals;
    bool roundUp = false;
    if (static_cast<int>(all.size()) > keep) {
        // Half up on the magnitude, by the first dropped digit: 2.675 is "2675" at 15 digits, so
        // two decimals give 2.68.
        roundUp = all[static_cast<std::size_t>(keep)] >= '5';
        all.resize(static_cast<std::size_t>(keep));
    } else {
        all.append(static_cast<std::size_t>(keep) - all.size(), '0');
    }
    // A keep of 0 leaves nothing: 0.7 with no decimals becomes "0", then rounds up to "1".
    if (all.empty()) {
        all.push_back('0');
        ++pointPos;
    }
    if (roundUp) {
        int k = static_cast<int>(all.size()) - 1;
        while (k >= 0) {
            if (all[static_cast<std::size_t>(k)] == '9') {
                all[static_cast<std::size_t>(k)] = '0';
                --k;
            } else {
                ++all[static_cast<std::size_t>(k)];
                break;
            }
        }
        // A carry past the first digit adds a digit: 9.96 at one decimal gives "99", then "00",
        // then "100", so 10.0.
        if (k < 0) {
            all.insert(all.begin(), '1');
            ++pointPos;
        }
    }
    std::string intPart = all.substr(0, static_cast<std::size_t>(pointPos));
    std::string decPart = all.substr(static_cast<std::size_t>(pointPos));
    // Leading zeros go but one digit stays; an empty integer part (pointPos 0) gets "0" below.
    const auto firstDigit = std::min(intPart.find_first_not_of('0'), intPart.size() - 1);
    intPart.erase(0, firstDigit);
    if (intPart.empty())
        intPart.push_back('0');
    // A value that rounds to zero drops its minus: -0.001 at two decimals gives "0.00".
    const bool allZero =
        intPart.find_first_not_of('0') == std::string::npos && decPart.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !allZero) ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out += decimalSep;
        out += decPart;
    }
    return out;
}

double roundHalfAway(double x, int decimals)
{
    if (!std::isfinite(x))
        return x;
    if (decimals < 0) {
        const double scale = std::pow(10.0, -decimals);
        // With decimals -2, 1250 gives 12.5, rounded to 13, so 1300.
        return roundHalfAway(x / scale, 0) * scale;
    }
    // Rounds on formatFixed's decimal text rather than the binary value: 2.675 at 2 decimals gives
    // 2.68.
    const auto v = readNumber(formatFixed(x, decimals, '.'));
    // x is returned unchanged when the text does not read back.
    return v ? *v : x;
}

}  // namespace platform
