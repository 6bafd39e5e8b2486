#include "graphics/digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace graphics {

namespace {

constexpr std::uint32_t kBase = 10000;

// Limb 0 is the integer part, limb k the k-th group of four decimals; limbs 0 to L + 1 are
// used, limb L being a guard.
using Limbs = std::vector<std::int64_t>;

int limbCount(int decimals, int cap)
{
    return std::max(1, std::clamp(decimals, 0, cap) / 4);
}

// Divides limbs 0 to last by d (truncating), top down.
void divide(Limbs& a, int last, std::uint32_t d)
{
    std::uint32_t r = 0;
    for (int k = 0; k <= last; ++k) {
        // r < d and a limb < 10000, so this stays below 2^32 for d below 429,000.
        const std::uint32_t t = r * kBase + static_cast<std::uint32_t>(a[static_cast<std::size_t>(k)]);
        const std::uint32_t q = t / d;
        r = t - q * d;
        a[static_cast<std::size_t>(k)] = q;
    }
}

// Multiplies limbs 0 to last by m, carrying from the bottom up.
void multiply(Limbs& a, int last, std::uint32_t m)
{
    std::uint32_t carry = 0;
    for (int k = last; k >= 1; --k) {
        // A limb below 10000 times m below 400,000 stays below 2^32 with its carry.
        const std::uint32_t t = static_cast<std::uint32_t>(a[static_cast<std::size_t>(k)]) * m + carry;
        carry = t / kBase;
        a[static_cast<std::size_t>(k)] = t - carry * kBase;
    }
    a[0] = a[0] * m + carry;
}

std::string text(const Limbs& a, int limbs)
{
    std::string out = std::to_string(a[0]) + " , ";
    out.reserve(out.size() + 4 * static_cast<std::size_t>(limbs));
    char group[8];
    for (int k = 1; k < limbs; ++k) {
        std::snprintf(group, sizeof group, "%04d", static_cast<int>(a[static_cast<std::size_t>(k)]));
        out += group;
    }
    return out;
}

}  // namespace

std::string dec_e(int decimals)
{
    const int L = limbCount(decimals, kMaxDecimalsE);
    Limbs a(static_cast<std::size_t>(L) + 2, 0);
    a[0] = 1;
    for (std::uint32_t i = 180; i >= 2; --i) {
        divide(a, L, i);
        a[0] += 1;
    }
    a[0] += 1;
    return text(a, L);
}

std::string dec_pi(int decimals)
{
    const int L = limbCount(decimals, kMaxDecimalsPi);
    // Each term adds about log10(2) decimals; the last term's error is below 10^-(4L + 3).
    const int terms = static_cast<int>(std::ceil((4.0 * L + 4) * std::log2(10.0))) + 10;
    Limbs a(static_cast<std::size_t>(L) + 2, 0);
    a[0] = 2;
    for (int k = terms; k >= 1; --k) {
        // What this term contributes is scaled by about 2^-(k-1) afterwards: limbs past that
        // precision cannot reach the shown digits.
        const int drop = static_cast<int>((k - 1) * std::log10(2.0) / 4) - 2;
        const int last = std::clamp(L - std::max(0, drop), 1, L);
        multiply(a, last, static_cast<std::uint32_t>(k));
        divide(a, last, static_cast<std::uint32_t>(2 * k + 1));
        a[0] += 2;
    }
    return text(a, L);
}

}  // namespace graphics
