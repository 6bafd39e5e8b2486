/*
 * Answers the calculator's whole-number keys: primality, factorisation, nearest primes, decimal to
 * fraction, Roman numerals, binomial expansion text, circle and sphere measures, arrangements,
 * combinations and square and cube facts. Values arrive as doubles, and each public function
 * checks finiteness and the 2^53 limit before converting to 64-bit integers. Results come back as
 * a KeyOutcome with a value or text, or as an empty optional. The prime searches and factorisation
 * share isPrime, built on mulMod and powMod, while the fraction search relies on round15 and text
 * comparison in the general number format.
 */
#include "calculator/integer_tools.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "calculator/special_functions.h"
#include "platform/arith.h"
#include "platform/numtext.h"

namespace calculator {

using platform::finite;
using platform::isWhole;

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Widening to 128 bits before multiplying keeps a*b exact for any 64-bit a and b, so the remainder
// is right even for a modulus near 2^64.
u64 mulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

// Square-and-multiply: each set bit of e, lowest first, multiplies r by the current base^(2^k);
// for example 3^5 mod 7 gives r = 3, then 3*4 = 12 mod 7 = 5.
u64 powMod(u64 base, u64 e, u64 m)
{
    u64 r = 1;
    base %= m;
    while (e) {
        if (e & 1)
            r = mulMod(r, base, m);
        base = mulMod(base, base, m);
        e >>= 1;
    }
    return r;
}

// The value rounded to the 15 significant digits of its general number format.
double round15(double y)
{
    // Formatting and reading back snaps off binary noise such as 0.07*10 = 0.7000000000000001, so
    // repeated scaling by ten does not drift; if the text cannot be read, y passes unchanged.
    return platform::readNumber(platform::formatNumber(y)).value_or(y);
}

// Euclid's algorithm with fmod is exact on whole doubles; it returns 0 only when both inputs are
// 0, which the caller checks.
double gcd(double a, double b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    while (b > 0) {
        const double r = std::fmod(a, b);
        a = b;
        b = r;
    }
    return a;
}

// Whole numbers below 2^53 in full; the general number format would cut a 16th digit.
std::string wholeText(u64 v) { return std::to_string(v); }

}  // namespace

// NaN and values of 2^53 and above fail the first test and are formatted normally; the integer
// conversion takes the magnitude, and the sign is added back as text.
std::string wholeNumberText(double v, char decimalSep)
{
    if (!(std::fabs(v) < kExactLimit) || v != std::trunc(v))
        return platform::formatNumber(v, decimalSep);
    const std::string digits = wholeText(static_cast<u64>(std::fabs(v)));
    return v < 0 ? "-" + digits : digits;
}

bool isPrime(u64 m)
{
    if (m < 2)
        return false;
    // Dividing by the small primes first settles every multiple of them, and leaves m odd and
    // above 37, so every base used below is smaller than m.
    for (u64 p : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        if (m % p == 0)
            return m == p;
    }
    // Miller-Rabin with the first twelve primes as bases is exact for every 64-bit number.
    u64 d = m - 1;
    // Writes m - 1 as d * 2^s with d odd; for m = 41, 40 = 5 * 2^3 gives d = 5 and s = 3.
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    // For each base, x = a^d passes at 1 or m - 1; otherwise up to s - 1 squarings must reach m -
    // 1, or the base proves m composite.
    for (u64 a : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        u64 x = powMod(a, d, m);
        if (x == 1 || x == m - 1)
            continue;
        bool composite = true;
        for (int r = 1; r < s && composite; ++r) {
            x = mulMod(x, x, m);
            if (x == m - 1)
                composite = false;
        }
        if (composite)
            return false;
    }
    return true;
}

std::vector<PrimeFactor> factorise(u64 m)
{
    std::vector<PrimeFactor> out;
    // Tracks whether what is left of m is prime and is rechecked after every division, so the loop
    // stops as soon as the remainder needs no further search; for 194, dividing out 2 leaves the
    // prime 97 and the loop never runs.
    bool cofactorPrime = isPrime(m);
    auto divideOut = [&](u64 d) {
        if (m % d != 0)
            return;
        PrimeFactor f{d, 0};
        while (m % d == 0) {
            m /= d;
            ++f.exponent;
        }
        out.push_back(f);
        cofactorPrime = isPrime(m);
    };
    divideOut(2);
    divideOut(3);
    // Trial division by 6k - 1 and 6k + 1; a prime cofactor ends the search at once.
    for (u64 d = 5; !cofactorPrime && d * d <= m; d += 6) {
        divideOut(d);
        divideOut(d + 2);
    }
    // A remainder above 1 is a single prime: either it tested prime, or no divisor up to its
    // square root was found.
    if (m != 1)
        out.push_back({m, 1});
    return out;
}

// The search starts one below the whole part and counts down, so 7.9 gives 5; it always ends,
// since 2 is prime and v is at least 3 here.
NumberAnswer previousPrime(double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= kExactLimit)
        return {KeyOutcome::TooLarge, 0};
    const double v = std::floor(x);
    if (v <= 1)
        return {KeyOutcome::Nothing, 0};
    if (v == 2)
        return {KeyOutcome::Value, 2};
    u64 c = static_cast<u64>(v) - 1;
    while (!isPrime(c))
        --c;
    return {KeyOutcome::Value, static_cast<double>(c)};
}

// The search starts one above the whole part, so 7.9 gives 11.
NumberAnswer nextPrime(double x)
{
    if (!std::isfinite(x) || std::fabs(x) >= kExactLimit)
        return {KeyOutcome::TooLarge, 0};
    const double v = std::floor(x);
    if (v <= -1)
        return {KeyOutcome::Nothing, 0};
    if (v == 0)
        return {KeyOutcome::Value, 2};
    u64 c = static_cast<u64>(v) + 1;
    while (!isPrime(c))
        ++c;
    // Above the last prime below 2^53 the next one has no exact double: refused as too large.
    if (static_cast<double>(c) >= kExactLimit)
        return {KeyOutcome::TooLarge, 0};
    return {KeyOutcome::Value, static_cast<double>(c)};
}

// A non-whole finite value is NotWhole and anything not finite is TooLarge; -12 gives the lines
// "-1", "2^2", "3".
FactorLines factorLines(double x, char decimalSep)
{
    (void)decimalSep;  // whole numbers carry no separator
    if (!isWhole(x)) {
        if (std::isfinite(x))
            return {KeyOutcome::NotWhole, {}};
        return {KeyOutcome::TooLarge, {}};
    }
    if (x == 0)
        return {KeyOutcome::Zero, {}};
    if (std::fabs(x) >= kExactLimit)
        return {KeyOutcome::TooLarge, {}};
    FactorLines r{KeyOutcome::Value, {}};
    if (x < 0)
        r.lines.push_back("-1");
    for (const PrimeFactor& f : factorise(static_cast<u64>(std::fabs(x)))) {
        std::string line = wholeText(f.prime);
        if (f.exponent > 1)
            line += "^" + std::to_string(f.exponent);
        r.lines.push_back(line);
    }
    return r;
}

// For 0.75: y becomes 7.5 with up = 1, the search finds 15/2, the scaling gives 15/20, and the gcd
// 5 reduces it to 3/4.
std::optional<Fraction> decimalToFraction(double x)
{
    if (!std::isfinite(x) || x == 0)
        return std::nullopt;
    // A whole number is its own numerator (1234567 over 1); the search below, its numerators
    // held to 100000 of x scaled into [1, 10], would only come near it.
    if (std::fabs(x) < kExactLimit && x == std::trunc(x))
        return Fraction{x, 1.0};
    double y = std::fabs(x);
    int up = 0;    // times y was multiplied by 10
    int down = 0;  // times y was divided by 10
    while (y < 1) {
        y = round15(y * 10);
        ++up;
    }
    while (y > 10) {
        y = round15(y / 10);
        ++down;
    }
    const std::string target = platform::formatNumber(y);
    // Starting best at 100000 makes the first candidate the fallback; when no quotient matches y's
    // text, the closest i/j seen is kept.
    double best = 100000;
    double bi = 1, bj = 1;
    bool found = false;
    for (int i = 1; i <= 100000 && !found; ++i) {
        // The quotients of floor(i/y) and the next denominator bracket y, so no other denominator
        // comes closer for this numerator.
        const double j0 = std::floor(i / y);
        for (double j : {j0, j0 + 1}) {
            if (j == 0)
                continue;
            const double q = i / j;
            // Only a q this close can share y's fifteen digits.
            if (std::fabs(q - y) <= 1e-12 * y && platform::formatNumber(q) == target) {
                bi = i;
                bj = j;
                found = true;
                break;
            }
            if (std::fabs(y - q) < best) {
                best = std::fabs(y - q);
                bi = i;
                bj = j;
            }
        }
    }
    // Undoes the scaling: each division by ten multiplies the numerator by 10 and each
    // multiplication by ten multiplies the denominator by 10.
    double n = bi, d = bj;
    if (down > 0)
        n *= std::pow(10.0, down);
    else
        d *= std::pow(10.0, up);
    // A large power of ten can overflow, which gives no fraction.
    if (!std::isfinite(n) || !std::isfinite(d))
        return std::nullopt;
    const double g = gcd(n, d);
    if (g > 0) {
        n /= g;
        d /= g;
    }
    return Fraction{x < 0 ? -n : n, d};
}

// Each decimal digit, from units upward, is written with its rank's one, five and ten letters and
// prepended; 1994 gives IV, XC, CM and M, so MCMXCIV. Below 4000 the thousands digit is at most 3,
// so the '?' letters are never reached.
std::string num2Roman(int n)
{
    if (n <= 0 || n >= 4000)
        return {};
    static const char* const letters = "IVXLCDM";
    std::string out;
    for (int rank = 0; n > 0 && rank < 4; ++rank, n /= 10) {
        const int d = n % 10;
        const char one = letters[2 * rank];
        const char five = rank < 3 ? letters[2 * rank + 1] : '?';
        const char ten = rank < 3 ? letters[2 * rank + 2] : '?';
        std::string s;
        switch (d) {
        case 1: s = {one}; break;
        case 2: s = {one, one}; break;
        case 3: s = {one, one, one}; break;
        case 4: s = {one, five}; break;
        case 5: s = {five}; break;
        case 6: s = {five, one}; break;
        case 7: s = {five, one, one}; break;
        case 8: s = {five, one, one, one}; break;
        case 9: s = {one, ten}; break;
        default: break;
        }
        out = s + out;
    }
    return out;
}

Expansion binomialExpansion(double x, char decimalSep)
{
    if (!isWhole(x))
        return {std::isfinite(x) ? KeyOutcome::NotWhole : KeyOutcome::TooLarge, {}};
    if (x < 0)
        return {KeyOutcome::Negative, {}};
    // Above 170 the factorials of the coefficients overflow.
    if (x > 170)
        return {KeyOutcome::TooLarge, {}};
    const int n = static_cast<int>(x);
    if (n == 0)
        return {KeyOutcome::Value, "1"};
    if (n == 1)
        return {KeyOutcome::Value, "x+y"};
    // Each coefficient n!/(i!(n-i)!) is built from doubles, and below 2^53 it is rounded to remove
    // division error; n = 3 gives x^3+3*x^2*y+3*x*y^2+y^3, where the coefficient 1 and the powers
    // 1 and 0 are left out.
    const double nf = *factorielle(n);
    std::string e;
    for (int i = 0; i <= n; ++i) {
        double c = nf / *factorielle(i) / *factorielle(n - i);
        if (c < kExactLimit)
            c = std::round(c);
        std::string term;
        if (c != 1)
            term += platform::formatNumber(c, decimalSep) + "*";
        const int px = n - i;
        if (px != 0) {
            term += "x";
            if (px != 1)
                term += "^" + std::to_string(px);
        }
        if (px != 0 && i != 0)
            term += "*";
        if (i != 0) {
            term += "y";
            if (i != 1)
                term += "^" + std::to_string(i);
        }
        if (i > 0)
            e += "+";
        e += term;
    }
    return {KeyOutcome::Value, e};
}

// r is the radius: 2πr, πr², 4πr² and 4πr³/3; any other selector gives no value.
std::optional<double> circleMeasure(int which, double r)
{
    constexpr double pi = std::numbers::pi;
    switch (which) {
    case 0: return finite(r * 2 * pi);
    case 1: return finite(r * r * pi);
    case 2: return finite(r * r * 4 * pi);
    case 3: return finite((r * r * r * 4 * pi) / 3);
    default: return std::nullopt;
    }
}

// Works on a = floor(n) and b = floor(n - m); n = 5, m = 2 multiplies 4*5 = 20. A negative m can
// lift b above a (n = 5.7, m = -0.5 gives a = 5, b = 6), and then the product runs from a + 1 to b
// and its reciprocal is returned.
std::optional<double> arrangements(double n, double m)
{
    if (!std::isfinite(n) || !std::isfinite(m) || std::fabs(n) >= kExactLimit || std::fabs(m) >= kExactLimit)
        return std::nullopt;
    const double a = std::floor(n), b = std::floor(n - m);
    if (a < 0 || b < 0)
        return std::nullopt;
    // a!/b! as one product; every factor from the second on is at least 2, so an overflow
    // ends the loop within about a thousand steps.
    const bool inverse = b > a;
    const u64 lo = static_cast<u64>(inverse ? a : b) + 1;
    const u64 hi = static_cast<u64>(inverse ? b : a);
    double p = 1;
    for (u64 k = lo; k <= hi; ++k) {
        p *= static_cast<double>(k);
        if (!std::isfinite(p))
            return std::nullopt;
    }
    return inverse ? 1 / p : p;
}

std::optional<double> combinations(double n, double m)
{
    if (!std::isfinite(n) || !std::isfinite(m) || std::fabs(n) >= kExactLimit || std::fabs(m) >= kExactLimit)
        return std::nullopt;
    const double a = std::floor(n), c = std::floor(m), b = std::floor(n - m);
    if (a < 0 || b < 0 || c < 0)
        return std::nullopt;
    // a!/(b! c!) = C(b + c, min) (times a when the fractional parts made a = b + c + 1);
    // each step keeps a whole number, and each factor is at least 2.
    const u64 small = static_cast<u64>(std::min(b, c));
    const u64 large = static_cast<u64>(std::max(b, c));
    // Exact in whole numbers while below 2^53: r·(L+t)/t with the common factor of r and t
    // taken out first, then in doubles.
    u64 exact = 1;
    u64 t = 1;
    // For C(200, 2), small = 2 and large = 198: t = 1 gives 199, and t = 2 multiplies by 200/2 to
    // give 19900.
    for (; t <= small; ++t) {
        const u64 g = std::gcd(exact, t);
        const u64 f = (large + t) / (t / g);
        // Stops the whole-number loop before the next product would reach 2^53; the remaining
        // factors continue in doubles from the same t.
        if (exact / g > static_cast<u64>(kExactLimit) / f)
            break;
        exact = exact / g * f;
    }
    double r = static_cast<double>(exact);
    for (; t <= small; ++t) {
        r = r * (static_cast<double>(large) + static_cast<double>(t)) / static_cast<double>(t);
        if (!std::isfinite(r))
            return std::nullopt;
    }
    if (a > b + c)
        r *= a;
    return finite(r);
}

// For N = 10 it gives squares 9 and 16, sums of squares 14 and 30, cubes 8 and 27, sums of cubes 9
// and 36, and sumToN 55.
NumberFacts numberFacts(double n)
{
    NumberFacts f;
    if (!std::isfinite(n)) {
        f.outcome = KeyOutcome::Failed;
        return f;
    }
    if (std::fabs(n) >= kExactLimit) {
        f.outcome = KeyOutcome::TooLarge;
        return f;
    }
    f.outcome = KeyOutcome::Value;
    // The sum of the whole numbers is set for every finite N below 2^53, negative ones included,
    // before the N < 0 return.
    f.sumToN = n * (n + 1) / 2;
    if (n < 0)
        return f;
    f.squaresAndCubes = true;
    // i² > N  <=>  i² > floor(N) for whole i: integer roots with a correction step.
    const u64 whole = static_cast<u64>(std::floor(n));
    // The double root may be off by one for large numbers; the two correction loops bring s, and c
    // below, to the exact floor root.
    u64 s = static_cast<u64>(std::sqrt(static_cast<double>(whole)));
    while (s > 0 && s * s > whole)
        --s;
    while ((s + 1) * (s + 1) <= whole)
        ++s;
    u64 c = static_cast<u64>(std::cbrt(static_cast<double>(whole)));
    while (c > 0 && c * c * c > whole)
        --c;
    while ((c + 1) * (c + 1) * (c + 1) <= whole)
        ++c;
    // The sums come from the closed forms (i-1)i(2i-1)/6 and ((j-1)j/2)², worked in long double
    // and then converted to double.
    const long double i = static_cast<long double>(s + 1);
    const long double j = static_cast<long double>(c + 1);
    f.squareBelow = static_cast<double>((i - 1) * (i - 1));
    f.squareAbove = static_cast<double>(i * i);
    f.sumSquaresBelow = static_cast<double>((i - 1) * i * (2 * i - 1) / 6);
    f.sumSquaresAbove = static_cast<double>((i - 1) * i * (2 * i - 1) / 6 + i * i);
    const long double cubes = ((j - 1) * j / 2) * ((j - 1) * j / 2);
    f.cubeBelow = static_cast<double>((j - 1) * (j - 1) * (j - 1));
    f.cubeAbove = static_cast<double>(j * j * j);
    f.sumCubesBelow = static_cast<double>(cubes);
    f.sumCubesAbove = static_cast<double>(cubes + j * j * j);
    return f;
}

}  // namespace calculator
