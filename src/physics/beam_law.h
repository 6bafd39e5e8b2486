// Reading a law text of the beam solver back as a polynomial in x.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace physics {

// c[k] is the coefficient of x^k.
struct LawPolynomial {
    std::array<double, 6> c{};

    double at(double x) const;
    LawPolynomial derivative() const;
};

// Reads texts such as "7 x -2100", "-1,5E-08 x3 - -0,007 x2 " or "0": numbers with their
// own sign ("," or "." as separator), each optionally followed by "x" or "x2".."x5", joined
// by "+" or "-" signs (signs in a row multiply) or by nothing (a number right after an x
// term is added). Empty when the text is anything else.
std::optional<LawPolynomial> parseLaw(std::string_view text);

}  // namespace physics
