// Digits of e and π in base-10000 limbs: the integer part, " , ", then groups of four
// decimals. N decimals asked give 4·(Int(N / 4) − 1) decimals shown (one guard limb is
// computed and not shown); N below 8 shows none ("2 , ", "3 , "), a negative N counts as 0.
//
// e: 1 + 1/1·(1 + 1/2·(1 + … (1 + 1/180))), dividing down from 180.
// π: 2 + 1/3·(2 + 2/5·(2 + 3/7·(…))), with about N·log2(10) + 10 terms so that every shown
// decimal is right.
#pragma once

#include <string>

namespace graphics {

inline constexpr int kMaxDecimalsE = 300;
inline constexpr int kMaxDecimalsPi = 10000;

// The caller caps N (kMaxDecimalsE, kMaxDecimalsPi); larger values are cut here as well.
std::string dec_e(int decimals);
std::string dec_pi(int decimals);

}  // namespace graphics
