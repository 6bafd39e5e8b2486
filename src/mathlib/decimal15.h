// Fast exact arithmetic on the 15-digit decimal text of a double: the digits that
// platform::formatNumber shows, the value read back from them, and the rounding of sums.
//
// The common cases run inline in floating point (the evaluator calls them for every sum); the
// rare ones (halfway cases, extreme magnitudes) take an exact integer route.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace mathlib {

// |x| rounded to 15 significant digits (halves to even on the exact binary value):
// |x| ~ mant * 10^(exp - 14), mant in [1E14, 1E15); mant = 0 for zero.
struct Decimal15 {
    std::uint64_t mant = 0;
    int exp = 0;
    bool negative = false;
};

// x must be finite.
Decimal15 decompose15(double x);

// The double nearest to the decimal (what reading the 15-digit text back gives); infinite
// when the text of a value next to the largest double overflows.
double value15(const Decimal15& d);

// The decimal-length estimate of a value whose decomposition is `d` (see nb_decimales).
inline int decimals15(const Decimal15& d, double x);

// decimals15(d, x) < 15, without counting the digits in the usual cases.
inline bool decimalsBelow15(const Decimal15& d, double x);

// decimals15(decompose15(x), x): nb_decimales of a finite value.
inline int decimalsOf(double x);

// The value rounded to `decimals` (0..14) places, halves away from zero, on its 15-digit text,
// and read back: the same as platform::roundHalfAway. Zero results are +0.
double roundAway15(const Decimal15& d, int decimals);

// value15(decompose15(x)), the decomposition left in `d`. x must be finite.
inline double round15(double x, Decimal15& d);

// roundAway15(decompose15(x), decimals). x must be finite.
inline double roundAway15(double x, int decimals);

namespace detail {

// Powers of ten that are exact doubles (10^22 is the last one).
inline constexpr double kExact10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline constexpr std::uint64_t kLow = 100000000000000ULL;    // 1E14
inline constexpr std::uint64_t kHigh = 1000000000000000ULL;  // 1E15

double round15Exact(double x, Decimal15& d);

inline double scale10(double ax, int k)
{
    return k >= 0 ? ax * kExact10[k] : ax / kExact10[-k];
}

// The floating-point route for about 1E-8 <= ax < 1E36, where 10^k (|k| <= 22) is exact:
// s = ax * 10^k is rounded once, so s - round(s) is a multiple of ulp(s) <= 1/8 and the error
// of s is at most ulp(s) / 2. The rounding to a whole number is then right unless s lies exactly
// halfway, which the exact route settles: false in that case and out of range.
// On success `scaled` is the 15-digit mantissa (1E14..1E15, whole) and ax ~ scaled * 10^-k.
inline bool splitFast(double ax, double& scaled, int& k)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &ax, sizeof bits);
    // Binary exponents -26..119 (biased 997..1142) keep |k| <= 22 below.
    const auto biased = static_cast<unsigned>(bits >> 52);
    if (biased - 997u > 1142u - 997u)
        return false;
    const int bexp = static_cast<int>(biased) - 1022;  // ax in [2^(bexp-1), 2^bexp)
    k = 14 - (((bexp - 1) * 78913) >> 18);  // floor(log10 ax) is 14 - k or 15 - k
    double s = scale10(ax, k);
    if (s > 1e15)
        s = scale10(ax, --k);
    const double r = (s + 0x1p52) - 0x1p52;  // to the nearest whole number, halves to even
    if (std::fabs(s - r) == 0.5)
        return false;
    scaled = r;
    return true;
}

// Number of trailing zero digits of a nonzero value below 1E15: v is divisible by 10^n when
// v * 5^-n (mod 2^64) rotated right by n stays below 2^64 / 10^n, which is then the quotient.
// Written without branches: whether a value ends in zeros is as good as random.
inline int trailingZeros(std::uint64_t v)
{
    constexpr std::uint64_t inv5 = 0xCCCCCCCCCCCCCCCDULL;  // 5 * inv5 = 1 (mod 2^64)
    constexpr std::uint64_t inv25 = inv5 * inv5;
    constexpr std::uint64_t inv625 = inv25 * inv25;
    constexpr std::uint64_t inv390625 = inv625 * inv625;
    constexpr std::uint64_t all = ~0ULL;
    int n = 0;
    std::uint64_t q = std::rotr(v * inv390625, 8);
    bool divides = q <= all / 100000000;
    v = divides ? q : v;
    n += divides ? 8 : 0;
    q = std::rotr(v * inv625, 4);
    divides = q <= all / 10000;
    v = divides ? q : v;
    n += divides ? 4 : 0;
    q = std::rotr(v * inv25, 2);
    divides = q <= all / 100;
    v = divides ? q : v;
    n += divides ? 2 : 0;
    q = std::rotr(v * inv5, 1);
    return n + (q <= all / 10 ? 1 : 0);
}

// The decimal-length estimate from n significant digits and the decimal exponent e.
constexpr int decimalLength(int n, int e, bool negative, bool atLeastOne)
{
    const bool fixed = e >= -4 && e < 15;
    int len = 0;
    if (fixed && e >= 0) {
        const int intLen = e + 1;
        len = n > intLen ? n + 1 : intLen;
    } else if (fixed) {
        len = 2 + (-e - 1) + n;
    } else {
        const int ae = e < 0 ? -e : e;
        const int expDigits = ae >= 100 ? 3 : 2;
        len = (n > 1 ? n + 1 : 1) + 2 + expDigits;
    }
    if (negative)
        ++len;
    int nb = 0;
    if (atLeastOne)
        nb = len - e;
    else if (!fixed)
        nb = (n - 1) - e;  // exponent form below 1: the decimals it stands for
    else
        nb = len;
    return nb < 0 ? 0 : nb;
}

// decimalLength for the fixed notation (decimal exponent -4..14), by exponent, sign, x >= 1 and
// digit count.
struct LengthTable {
    std::int8_t nb[19][2][2][16] = {};
};

constexpr LengthTable makeLengthTable()
{
    LengthTable t;
    for (int e = -4; e <= 14; ++e)
        for (int neg = 0; neg < 2; ++neg)
            for (int one = 0; one < 2; ++one)
                for (int n = 1; n <= 15; ++n)
                    t.nb[e + 4][neg][one][n] = static_cast<std::int8_t>(decimalLength(n, e, neg != 0, one != 0));
    return t;
}

inline constexpr LengthTable kLengths = makeLengthTable();

inline int lengthOf(int n, int e, bool negative, bool atLeastOne)
{
    if (e >= -4 && e <= 14)
        return kLengths.nb[e + 4][negative ? 1 : 0][atLeastOne ? 1 : 0][n];
    return decimalLength(n, e, negative, atLeastOne);
}

// For the fixed notation (decimal exponent -4..14): the fewest trailing zeros of the mantissa
// that bring the estimate below 15, by exponent, sign and x >= 1; 15 when none does. The
// estimate grows with the number of digits shown, so it is the first count that does.
struct BelowTable {
    std::int8_t zeros[19][2][2] = {};
};

constexpr BelowTable makeBelowTable()
{
    BelowTable t;
    for (int e = -4; e <= 14; ++e)
        for (int neg = 0; neg < 2; ++neg)
            for (int one = 0; one < 2; ++one) {
                int z = 0;
                while (z < 15 && decimalLength(15 - z, e, neg != 0, one != 0) >= 15)
                    ++z;
                t.zeros[e + 4][neg][one] = static_cast<std::int8_t>(z);
            }
    return t;
}

inline constexpr BelowTable kBelow = makeBelowTable();

constexpr std::uint64_t power(std::uint64_t base, int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= base;  // modulo 2^64
    return p;
}

// Whether v (nonzero, below 1E15) ends in at least z zero digits, z = 0..14 (see trailingZeros).
inline bool endsInZeros(std::uint64_t v, int z)
{
    static constexpr auto inverses = [] {
        std::array<std::uint64_t, 15> a{};
        for (int i = 0; i < 15; ++i)
            a[static_cast<std::size_t>(i)] = power(0xCCCCCCCCCCCCCCCDULL, i);
        return a;
    }();
    static constexpr auto limits = [] {
        std::array<std::uint64_t, 15> a{};
        for (int i = 0; i < 15; ++i)
            a[static_cast<std::size_t>(i)] = ~0ULL / power(10, i);
        return a;
    }();
    const auto i = static_cast<std::size_t>(z);
    return std::rotr(v * inverses[i], z) <= limits[i];
}

}  // namespace detail

inline bool decimalsBelow15(const Decimal15& d, double x)
{
    if (d.mant == 0 || d.exp < -4 || d.exp > 14)
        return decimals15(d, x) < 15;
    const int z = detail::kBelow.zeros[d.exp + 4][d.negative ? 1 : 0][x >= 1.0 ? 1 : 0];
    return z < 15 && detail::endsInZeros(d.mant, z);
}

inline int decimals15(const Decimal15& d, double x)
{
    if (d.mant == 0)
        return 1;  // "0"
    const int n = 15 - detail::trailingZeros(d.mant);  // digits shown
    return detail::lengthOf(n, d.exp, d.negative, x >= 1.0);
}

inline int decimalsOf(double x)
{
    const double ax = std::fabs(x);
    double scaled = 0;
    int k = 0;
    if (ax == 0.0 || !detail::splitFast(ax, scaled, k))
        return decimals15(decompose15(x), x);
    auto mant = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
    int e = 14 - k;
    if (mant == detail::kHigh) {
        mant = detail::kLow;
        ++e;
    }
    return detail::lengthOf(15 - detail::trailingZeros(mant), e, x < 0, x >= 1.0);
}

inline double round15(double x, Decimal15& d)
{
    const double ax = std::fabs(x);
    double scaled = 0;
    int k = 0;
    if (!detail::splitFast(ax, scaled, k))
        return detail::round15Exact(x, d);
    d.mant = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
    d.exp = 14 - k;
    d.negative = x < 0;
    if (d.mant == detail::kHigh) {
        d.mant = detail::kLow;
        ++d.exp;
    }
    // One correctly rounded operation on exact doubles, as value15 does.
    const double v = k >= 0 ? scaled / detail::kExact10[k] : scaled * detail::kExact10[-k];
    return x < 0 ? -v : v;
}

inline double roundAway15(double x, int decimals)
{
    const double ax = std::fabs(x);
    const double s = ax * detail::kExact10[decimals];
    if (s < 9e13) {
        // The 15-digit text of x shows more than `decimals` decimals. Its rounding moves s by at
        // most 0.05 and the product is off by at most 2^-7, so only a fraction near one half
        // needs the exact route.
        const double whole = static_cast<double>(static_cast<std::int64_t>(s));
        const double frac = s - whole;
        if (frac < 0.4375 || frac > 0.5625) {
            const double kept = frac > 0.5 ? whole + 1 : whole;
            if (kept == 0)
                return 0.0;
            const double v = kept / detail::kExact10[decimals];
            return x < 0 ? -v : v;
        }
    }
    return roundAway15(decompose15(x), decimals);
}

}  // namespace mathlib
