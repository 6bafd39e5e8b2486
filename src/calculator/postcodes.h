// French postcode look-up over the lines of "codes_postaux.dat" (five-character code, then the
// town name), with the department and region of each place. A place whose commune lies in
// another department than its code's first digits say has its town padded to 45 characters
// and that department's number after it ("01200ELOISE", blanks, "74"); so has every Corsican
// place, with "2A" or "2B".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shell/start_data.h"

namespace calculator {

inline constexpr int kTownWidth = 45;        // longer town names are cut
inline constexpr int kDepartementWidth = 30; // department and region names are cut

using DepartementTable = std::array<shell::Departement, shell::kDepartementRows>;

struct PostcodeHit {
    std::string code;          // five characters
    std::string town;          // cut to 45 characters and trimmed
    std::string departement;   // department text, " ", its name ("75 Paris", "971 Guadeloupe")
    std::string region;
    std::string label() const { return town + " (" + code + ")"; }
};

// Row of the departments table for a postcode: its first two characters as a number, 98 gives
// 102 (Monaco), 97 gives the first three characters minus 875 (971 is 96 ... 976 is 101);
// the department numbers "2A" and "2B" give their own rows.
int departementRow(std::string_view code);

// The department text of a postcode: two characters below 97, else three ("971", "980").
std::string departementText(std::string_view code);

// Every line whose code begins with `code` (when it is not blank) or else whose town begins
// with `town`, in file order, compared without regard to case (accents folded as well).
// Both blank: nothing. The department is the line's own when it has one, else the code's.
// A department number with no row in the table gives an empty name and region.
std::vector<PostcodeHit> searchPostcodes(const std::vector<std::string>& lines, std::string_view code,
                                         std::string_view town, const DepartementTable& departements);

// Upper case without accents (Latin letters; UTF-8 in and out), for the town comparison.
std::string foldForSearch(std::string_view text);

// The first `count` UTF-8 code points of the text.
std::string utf8Left(std::string_view text, int count);

}  // namespace calculator
