// Molar mass of a chemical formula, and the history of the formulas computed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace physics {

struct MolarMassLine {
    int element = 0;   // index = atomic number - 1
    double count = 0;  // atoms in the formula
    double mass = 0;   // count x atomic mass, g/mol
};

struct MolarMass {
    std::vector<MolarMassLine> lines;  // by element index, only elements present
    double total = 0;                  // g/mol
};

// Grammar: formula := part ("." part)*; part := [coefficient] group*;
// group := symbol [count] | "(" group* ")" [count]. Parentheses nest; a coefficient
// multiplies its whole part; a symbol is one capital or a capital and a small letter as in
// the table (the two-letter one wins: "Co" is cobalt, "CO" carbon and oxygen); a count of 0
// counts as 1. Empty when the text does not follow the grammar ("h2o", "Uun", "(H2"), names no
// element ("", "()"), or the total is not finite.
std::optional<MolarMass> molarMass(std::string_view formula);

// The result table: per element "symbol TAB count TAB share% TAB mass" (share with one
// decimal), then "totalWord TAB TAB TAB total" (the word "Total" in the language shown); lines
// end with CR LF, the last one without.
std::string molarMassText(const MolarMass& m, char decimalSep, std::string_view totalWord);

// Formula history: entries in the order added.
class FormulaHistory {
public:
    // Lines of the history file, as they are.
    explicit FormulaHistory(std::vector<std::string> entries = {}) : m_entries(std::move(entries)) {}

    // Adds the formula (blanks around it removed) unless it is empty or an entry equals it
    // once its own blanks are removed. True when added.
    bool add(std::string_view formula);
    void clear() { m_entries.clear(); }
    const std::vector<std::string>& entries() const { return m_entries; }
    // The lines to write: every entry that is not blank, as it is.
    std::vector<std::string> fileLines() const;

private:
    std::vector<std::string> m_entries;
};

}  // namespace physics
