// Series lists: numbers joined by ";", the form in which series pass between windows and
// through the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotting {

// One value per item: n items for n - 1 separators, ";" or a line break (CR LF, CR or LF);
// an empty text is one value 0, a trailing ";" adds a 0, line breaks at the end are ignored. Each item is read as a leading number: blanks skipped, "." or "," as decimal
// separator, E or D exponents, "&H" and "&O" for hexadecimal and octal digits; an item
// without a number reads 0.
std::vector<double> parseSeriesList(std::string_view text);

// The values of a series typed or pasted into a box: as parseSeriesList, but each item must be
// a number as a user types it (or "&H"/"&O" digits, or blank for 0); empty when one is not.
std::optional<std::vector<double>> readSeriesList(std::string_view text);

// The leading number of one item, as parseSeriesList reads it.
double readSeriesItem(std::string_view item);

// Items joined by ";" (no trailing separator).
std::string joinSeries(const std::vector<std::string>& items);

}  // namespace plotting
