/*
 * Reads a law text of the beam solver back into a LawPolynomial of degree five or less, which can
 * then be evaluated and differentiated. readNumberAt isolates one number and leaves its conversion
 * to platform::readNumber. parseLaw turns the signs and "x" powers around each number into
 * coefficients.
 */
#include "physics/beam_law.h"

#include <cctype>
#include <string>

#include "platform/numtext.h"

namespace physics {

namespace {

bool isDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }
bool isSep(char ch) { return ch == ',' || ch == '.'; }

// The number starting at i (digits, separator, exponent); i moves past it.
std::optional<double> readNumberAt(std::string_view t, std::size_t& i)
{
    const std::size_t start = i;
    while (i < t.size() && (isDigit(t[i]) || isSep(t[i])))
        ++i;
    // The exponent is taken only when at least one digit follows. In "1E" the scan stops at E, and
    // parseLaw then rejects the text.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        if (j < t.size() && isDigit(t[j])) {
            while (j < t.size() && isDigit(t[j]))
                ++j;
            i = j;
        }
    }
    return platform::readNumber(t.substr(start, i - start));
}

}  // namespace

// Horner's scheme from the highest coefficient. Example: c = {1,2,3} at x = 2 gives (3*2+2)*2+1 =
// 17.
double LawPolynomial::at(double x) const
{
    double y = 0;
    for (std::size_t k = c.size(); k-- > 0;)
        y = y * x + c[k];
    return y;
}

LawPolynomial LawPolynomial::derivative() const
{
    LawPolynomial d;
    // The top coefficient moves down to c[4], and c[5] is left at 0.
    for (std::size_t k = 1; k < c.size(); ++k)
        d.c[k - 1] = static_cast<double>(k) * c[k];
    return d;
}

std::optional<LawPolynomial> parseLaw(std::string_view t)
{
    LawPolynomial law;
    double sign = 1;
    bool any = false;
    std::size_t i = 0;
    while (i < t.size()) {
        const char ch = t[i];
        if (ch == ' ') {
            ++i;
        } else if (ch == '+') {
            ++i;
        } else if (ch == '-') {
            // Each '-' flips the sign, including a number's own minus. So "- -0,007 x2" adds
            // +0.007 to c[2].
            sign = -sign;
            ++i;
        } else if (isDigit(ch) || (isSep(ch) && i + 1 < t.size() && isDigit(t[i + 1]))) {
            const auto v = readNumberAt(t, i);
            if (!v)
                return std::nullopt;
            while (i < t.size() && t[i] == ' ')
                ++i;
            std::size_t power = 0;
            if (i < t.size() && t[i] == 'x') {
                ++i;
                power = 1;
                // A power digit stands alone; digits that go on are the next number.
                if (i < t.size() && t[i] >= '2' && t[i] <= '5' &&
                    (i + 1 == t.size() || (!isDigit(t[i + 1]) && !isSep(t[i + 1])))) {
                    // "x25" keeps power 1 and reads 25 as the next number.
                    power = static_cast<std::size_t>(t[i] - '0');
                    ++i;
                }
            }
            // Terms with the same power add together. The sign is then reset for the next term.
            law.c[power] += sign * *v;
            sign = 1;
            any = true;
        } else {
            return std::nullopt;
        }
    }
    if (!any)
        return std::nullopt;
    return law;
}

}  // namespace physics
