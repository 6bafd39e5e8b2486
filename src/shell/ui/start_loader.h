// The start-up data loader and the tables it keeps for the whole program.
#pragma once

#include <array>
#include <vector>

#include "shell/start_data.h"
#include "shell/vsop_table.h"

namespace shell {

// At every load of the main window: language from "init"/des_trad, translation table, program
// title, name days from "prenoms.txt" (also into the main window's list `pr1` when it has
// one), planetary terms from "plan.txt" (read at the first vsop_table() after the load). A
// missing file leaves its table empty.
void load_start_data();

// The planetary series terms; no terms and every first_term -1 until a "plan.txt" is read.
const VsopTable& vsop_table();

// Row i: line i of "prenoms.txt" (names and day key).
const std::vector<NameDay>& prenoms();

// Rows 1..102 by department number (name, region).
const std::array<Departement, kDepartementRows>& departements();

// Row = byte code of ISO 8859-16 (name, code point).
const std::array<UnicodeName, 256>& noms_unicode();

}  // namespace shell
