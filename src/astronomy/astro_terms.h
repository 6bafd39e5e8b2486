// Term tables of the nutation series and of the lunar method (astro_terms_data.cpp).
#pragma once

#include <array>

namespace astronomy {

// One row of the IAU 1980 nutation series: the argument kD D + kM M + kM' M' + kF F + kΩ Ω,
// Δψ term (sinA + sinB T) sin(argument), Δε term (cosA + cosB T) cos(argument), in 0.0001".
struct NutationTerm {
    std::array<int, 5> multiples;  // D, M, M', F, Omega
    double sinA, sinB, cosA, cosB;
};

// One periodic term of the lunar method: coefficient × e^ePower × sin or cos of the argument
// kD D + kM M + kM' M' + kF F.
struct MoonTerm {
    double coefficientDeg;
    std::array<int, 4> multiples;  // D, M, M', F
    int ePower;
};

extern const std::array<NutationTerm, 63> kNutationTerms;
extern const std::array<MoonTerm, 50> kMoonLongitudeTerms;  // sine terms
extern const std::array<MoonTerm, 45> kMoonLatitudeTerms;   // sine terms
extern const std::array<MoonTerm, 30> kMoonParallaxTerms;   // cosine terms

}  // namespace astronomy
