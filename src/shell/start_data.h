// Tables the start-up loader fills: planetary series terms ("plan.txt"), name days
// ("prenoms.txt"), French departments and the names of the ISO 8859-16 characters.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shell/vsop_table.h"

namespace shell {

// One "plan.txt" line in fixed columns (counted from 1): 1-2 code, 3 variable, 4 power digit,
// 5-22 A, 23-40 B, 41-58 C. A short line reads as if padded with spaces; a field without a
// number gives 0; A, B, C are the doubles nearest to the text.
VsopTerm parseVsopLine(std::string_view line);

// Every line is a term, in file order (no cap); `first_term` is the first row of each code.
VsopTable parseVsopTable(const std::vector<std::string>& lines);

struct NameDay {
    std::string names;  // the line from its sixth character on
    std::string key;    // its first five characters (day and month), shown unchanged
};

// One row per line, in file order. Characters are counted in UTF-8 code points.
std::vector<NameDay> parseNameDays(const std::vector<std::string>& lines);

struct Departement {
    std::string name;
    std::string region;
};

inline constexpr int kDepartementRows = 113;  // rows 1..102, 111, 112 hold departments; 0, 103..110 stay empty
inline constexpr int kCorseDuSudRow = 111;     // 2A
inline constexpr int kHauteCorseRow = 112;     // 2B

// Row = department number: 1..95 metropolitan (20 Corsica as one), 96..101 overseas, 102 Monaco;
// 111 and 112 Corsica's two departments.
const std::array<Departement, kDepartementRows>& departementTable();

struct UnicodeName {
    const char* name;       // Unicode name; "<control>" for 128..159, ISO 6429 names for 0..31, 127
    const char* codePoint;  // four upper-case hex digits
};

// Row = byte code of ISO/IEC 8859-16.
const std::array<UnicodeName, 256>& unicodeNames();

}  // namespace shell
