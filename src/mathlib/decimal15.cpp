#include "mathlib/decimal15.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace mathlib {

namespace {

using u128 = unsigned __int128;

using detail::kExact10;
using detail::kHigh;
using detail::kLow;

constexpr std::array<u128, 33> makePow5()
{
    std::array<u128, 33> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 5;
    return p;
}
constexpr auto kPow5 = makePow5();

constexpr std::array<std::uint64_t, 16> makePow10()
{
    std::array<std::uint64_t, 16> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr auto kPow10 = makePow10();

// Doubles nearest to 10^-20 .. 10^22, for a first guess of the decimal exponent.
constexpr std::array<double, 43> kNear10 = {
    1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10,
    1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,
    1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};

// Small values, about 1E-30 <= ax < 1.5E-8 (10^k not exact, 22 < k <= 45): ax * 10^k as the
// unevaluated sum p + e of two doubles, from two exact powers of ten with the error of each
// product kept by a fused multiply-add (about 2^-100 relative). The rounding to a whole number
// is taken unless the fraction is near one half; such values go the exact way.
bool splitSmall(double ax, std::uint64_t& mant, int& exp)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &ax, sizeof bits);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased < 925 || biased >= 997)
        return false;
    const int bexp = biased - 1022;
    int k = 14 - (((bexp - 1) * 78913) >> 18);
    for (int tries = 0; tries < 2; ++tries, --k) {
        if (k < 22 || k > 44)
            return false;
        const double p2 = kExact10[k - 22];
        const double t = ax * 1e22;
        const double tErr = std::fma(ax, 1e22, -t);
        const double p = t * p2;
        const double e = std::fma(t, p2, -p) + tErr * p2;
        if (p + e > 1e15)
            continue;
        const double r = std::nearbyint(p);
        const double f = (p - r) + e;  // p - r is exact
        if (std::fabs(std::fabs(f) - 0.5) < 0x1p-20)
            return false;
        const double whole = f > 0.5 ? r + 1 : f < -0.5 ? r - 1 : r;
        if (whole < 1e14)
            return false;
        mant = static_cast<std::uint64_t>(whole);
        exp = 14 - k;
        if (mant == kHigh) {
            mant = kLow;
            ++exp;
        }
        return true;
    }
    return false;
}

// mant * 10^p for -44 <= p < -22 by two exact divisions, their remainders kept by fused
// multiply-adds; false when the result lies too near a rounding boundary to be sure of.
bool valueSmall(std::uint64_t mant, int p, double& v)
{
    if (p < -44 || p >= -22)
        return false;
    const double m = static_cast<double>(mant);  // below 2^53: exact
    const double d2 = kExact10[-p - 22];
    const double q1 = m / 1e22;
    const double r1 = std::fma(-q1, 1e22, m);  // m = q1 * 1E22 + r1, exactly
    const double q = q1 / d2;
    const double r2 = std::fma(-q, d2, q1);  // q1 = q * d2 + r2, exactly
    const double c = (r2 + r1 / 1e22) / d2;  // the value is q + c
    std::uint64_t bits = 0;
    std::memcpy(&bits, &q, sizeof bits);
    constexpr std::uint64_t fraction = (1ULL << 52) - 1;
    if ((bits & fraction) < 4 || (bits & fraction) > fraction - 4 || (bits >> 52) == 0)
        return false;  // near a power of two, where the spacing changes, or subnormal
    // |c| is under two ulps of q: q + c rounds right unless it lies near a halfway point.
    const double ulp = std::nextafter(q, HUGE_VAL) - q;
    const double t = std::fabs(c) / ulp;
    if (std::fabs(t - std::floor(t) - 0.5) < 0x1p-30)
        return false;
    v = q + c;
    return true;
}

// The reference route: the shortest-digits printer rounds to 15 digits, halves to even.
Decimal15 decomposeSlow(double ax, bool negative)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
    Decimal15 d;
    d.negative = negative;
    std::uint64_t m = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    d.mant = m;
    if (p < res.ptr && *++p == '+')
        ++p;
    std::from_chars(p, res.ptr, d.exp);
    return d;
}

// The exact route: ax * 10^k = m * 5^k * 2^(q+k) in 128-bit integers, so the tie rule is exact.
Decimal15 decomposeExact(double ax, bool negative)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &ax, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0)
        return decomposeSlow(ax, negative);  // subnormal
    const std::uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);  // ax = m * 2^q exactly
    const int q = biased - 1075;
    const int bexp = q + 53;  // ax in [2^(bexp-1), 2^bexp)
    int e = ((bexp - 1) * 78913) >> 18;  // floor((bexp - 1) * log10(2))
    if (e >= -20 && e < 22 && ax >= kNear10[static_cast<std::size_t>(e + 21)])
        ++e;  // first guess of floor(log10 ax); the integer test below settles it
    for (int tries = 0; tries < 4; ++tries) {
        const int k = 14 - e;
        if (k < 0 || k > 32)
            break;
        const int s = q + k;
        if (s >= 0) {  // the scaled value would reach 2^52 > 1E15
            ++e;
            continue;
        }
        const int sh = -s;
        if (sh >= 127)
            break;
        const u128 prod = static_cast<u128>(m) * kPow5[static_cast<std::size_t>(k)];
        const u128 whole = prod >> sh;
        if (whole < kLow) {
            --e;
            continue;
        }
        if (whole >= kHigh) {
            ++e;
            continue;
        }
        const u128 rem = prod & ((static_cast<u128>(1) << sh) - 1);
        const u128 half = static_cast<u128>(1) << (sh - 1);
        auto mant = static_cast<std::uint64_t>(whole);
        if (rem > half || (rem == half && (mant & 1)))
            ++mant;
        if (mant == kHigh) {
            mant = kLow;
            ++e;
        }
        return {mant, e, negative};
    }
    return decomposeSlow(ax, negative);
}

}  // namespace

Decimal15 decompose15(double x)
{
    const bool negative = std::signbit(x) && x != 0.0;
    const double ax = std::fabs(x);
    if (ax == 0.0)
        return {0, 0, false};
    double scaled = 0;
    int k = 0;
    if (detail::splitFast(ax, scaled, k)) {
        auto mant = static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled));
        int e = 14 - k;
        if (mant == kHigh) {
            mant = kLow;
            ++e;
        }
        return {mant, e, negative};
    }
    Decimal15 d;
    if (splitSmall(ax, d.mant, d.exp)) {
        d.negative = negative;
        return d;
    }
    return decomposeExact(ax, negative);
}

double detail::round15Exact(double x, Decimal15& d)
{
    d = decompose15(x);
    return value15(d);
}

double value15(const Decimal15& d)
{
    if (d.mant == 0)
        return 0.0;
    std::uint64_t mant = d.mant;
    int p = d.exp - 14;
    while (p < -22 && mant % 10 == 0) {
        mant /= 10;
        ++p;
    }
    double v = 0;
    // Both factors are exact doubles, so one operation rounds correctly, as reading the text does.
    if (p >= 0 && p <= 22) {
        v = static_cast<double>(mant) * kExact10[static_cast<std::size_t>(p)];
    } else if (p < 0 && p >= -22) {
        v = static_cast<double>(mant) / kExact10[static_cast<std::size_t>(-p)];
    } else if (!valueSmall(mant, p, v)) {
        char text[48];
        char* end = std::to_chars(text, text + 24, mant).ptr;
        *end++ = 'e';
        end = std::to_chars(end, text + sizeof text, p).ptr;
        const auto res = std::from_chars(text, end, v);
        if (res.ec == std::errc::result_out_of_range)
            v = p > 0 ? HUGE_VAL : 0.0;  // the text of values next to the largest double overflows
    }
    return d.negative ? -v : v;
}

double roundAway15(const Decimal15& d, int decimals)
{
    if (d.mant == 0)
        return 0.0;
    const int shown = 14 - d.exp;  // decimals of mant * 10^(exp - 14)
    if (shown <= decimals)
        return value15(d);
    const int cut = shown - decimals;
    std::uint64_t kept = 0;
    if (cut == 15) {
        kept = d.mant >= 5 * kLow ? 1 : 0;
    } else if (cut < 15) {
        const std::uint64_t p = kPow10[static_cast<std::size_t>(cut)];
        kept = d.mant / p;
        if (d.mant % p >= 5 * kPow10[static_cast<std::size_t>(cut - 1)])
            ++kept;
    }
    if (kept == 0)
        return 0.0;
    const double v = static_cast<double>(kept) / kExact10[static_cast<std::size_t>(decimals)];
    return d.negative ? -v : v;
}

}  // namespace mathlib
