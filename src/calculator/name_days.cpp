/*
 * Returns the key of the name-day table row at a list position, or nothing outside the table.
 */
#include "calculator/name_days.h"

namespace calculator {

std::optional<std::string> feastDay(const std::vector<shell::NameDay>& table, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= table.size())
        return std::nullopt;
    return table[static_cast<std::size_t>(row)].key;
}

}  // namespace calculator
