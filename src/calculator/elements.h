// Periodic-table data: element names and states, 25 properties per element, rebuilt from the
// literal table by charge_elements.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace calculator {

inline constexpr int kElementCount = 118;   // indices 0..117 (atomic number - 1) carry data
inline constexpr int kElementSlots = 121;   // arrays run 0..120
inline constexpr int kPropertyCount = 25;   // properties are numbered 1..25
inline constexpr int kPropertySlots = 31;   // arrays run 0..30

// Values of elem_etat.
enum ElementState : std::int16_t { kSolid = 0, kLiquid = 1, kGas = 2, kSynthetic = 3 };

// One row of the literal table: the 25 property values as text ("." decimal point,
// "-" where no value is known) and the remarks of properties 7, 18 and 25.
struct ElementData {
    const char* values[kPropertyCount];
    const char* remarks[3];
};
extern const ElementData kElementData[kElementCount];

// The shared element arrays. prop_valeurs and prop_remarques are indexed [property][element].
struct ElementTables {
    std::array<std::string, kElementSlots> elem_noms;
    std::array<std::int16_t, kElementSlots> elem_etat{};
    std::array<std::string, kPropertySlots> prop_noms;
    std::array<std::array<std::string, kElementSlots>, kPropertySlots> prop_valeurs;
    std::array<std::array<std::string, kElementSlots>, kPropertySlots> prop_remarques;
};

using Translate = std::function<std::string(const std::string&)>;

// Rebuilds every array from the literals: names (French, then `traduit`), states, property
// names (translated), "-" in properties 0..25 of elements 0..117, the known values, then the
// unit remarks and the measuring conditions. Cells outside those ranges are emptied.
void charge_elements(ElementTables& tables, const Translate& traduit);

// The French name of element `index` ("" outside 0..117).
std::string element_name_fr(int index);

// The French name of property `number` ("" outside 1..25).
std::string property_name_fr(int number);

}  // namespace calculator
