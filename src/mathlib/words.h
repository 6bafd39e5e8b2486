// Amounts of money in words, as on a cheque: French (en_lettres) and English (in_words).
#pragma once

#include <string>

namespace mathlib {

// Amounts up to 999999999.99; beyond: "Chiffre trop grand !" / "Number too large !".
// A negative amount is written as its magnitude after "moins" / "minus".
std::string en_lettres(double amount, const std::string& unit, const std::string& subunit);
std::string in_words(double amount, const std::string& unit, const std::string& subunit);

// A group of three digits (0..999) with a leading space; " zéro" / " zero" for 0.
// `beforeThousand`: the group is followed by "mille" ("deux cent mille", not "cents").
std::string centaines_lettres(int n, bool beforeThousand);
std::string hundreds_words(int n);

// Words of one digit; "" outside 0..9.
std::string chiffre_lettres(int d);
std::string digit_word(int d);

}  // namespace mathlib
