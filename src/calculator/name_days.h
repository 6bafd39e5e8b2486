// The name-day page: the day and month of the name chosen in the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/start_data.h"

namespace calculator {

// Row `row` of the name-day table (list position = row): its five-character day and month.
// Empty for a row outside the table.
std::optional<std::string> feastDay(const std::vector<shell::NameDay>& table, int row);

}  // namespace calculator
