/*
 * Holds the periodic table's literal French element names, their states, the property names and
 * the units shared by all elements. charge_elements clears every cell of ElementTables, then fills
 * it from these literals and from kElementData's per-element values and remarks. Because of that
 * clearing, the result does not depend on what the tables held before. The two name lookups return
 * the untranslated French literals directly.
 */
#include "calculator/elements.h"

namespace calculator {

namespace {

struct NamedElement {
    const char* name;
    std::int16_t state;
};

// Index = atomic number - 1.
const NamedElement kNames[kElementCount] = {
    {"Hydrogène", kGas}, {"Hélium", kGas}, {"Lithium", kSolid}, {"Béryllium", kSolid},
    {"Bore", kSolid}, {"Carbone", kSolid}, {"Azote", kGas}, {"Oxygène", kGas},
    {"Fluor", kGas}, {"Néon", kGas}, {"Sodium", kSolid}, {"Magnésium", kSolid},
    {"Aluminium", kSolid}, {"Silicium", kSolid}, {"Phosphore", kSolid}, {"Soufre", kSolid},
    {"Chlore", kGas}, {"Argon", kGas}, {"Potassium", kSolid}, {"Calcium", kSolid},
    {"Scandium", kSolid}, {"Titane", kSolid}, {"Vanadium", kSolid}, {"Chrome", kSolid},
    {"Manganèse", kSolid}, {"Fer", kSolid}, {"Cobalt", kSolid}, {"Nickel", kSolid},
    {"Cuivre", kSolid}, {"Zinc", kSolid}, {"Gallium", kSolid}, {"Germanium", kSolid},
    {"Arsenic", kSolid}, {"Sélénium", kSolid}, {"Brome", kLiquid}, {"Krypton", kGas},
    {"Rubidium", kSolid}, {"Strontium", kSolid}, {"Yttrium", kSolid}, {"Zirconium", kSolid},
    {"Niobium", kSolid}, {"Molybdène", kSolid}, {"Technétium", kSynthetic},
    {"Ruthénium", kSolid}, {"Rhodium", kSolid}, {"Palladium", kSolid}, {"Argent", kSolid},
    {"Cadmium", kSolid}, {"Indium", kSolid}, {"Étain", kSolid}, {"Antimoine", kSolid},
    {"Tellure", kSolid}, {"Iode", kSolid}, {"Xénon", kGas}, {"Césium", kSolid},
    {"Baryum", kSolid}, {"Lanthane", kSolid}, {"Cérium", kSolid}, {"Praséodyme", kSolid},
    {"Néodyme", kSolid}, {"Prométhium", kSynthetic}, {"Samarium", kSolid},
    {"Europium", kSolid}, {"Gadolinium", kSolid}, {"Terbium", kSolid},
    {"Dysprosium", kSolid}, {"Holmium", kSolid}, {"Erbium", kSolid}, {"Thulium", kSolid},
    {"Ytterbium", kSolid}, {"Lutétium", kSolid}, {"Hafnium", kSolid}, {"Tantale", kSolid},
    {"Tungstène", kSolid}, {"Rhénium", kSolid}, {"Osmium", kSolid}, {"Iridium", kSolid},
    {"Platine", kSolid}, {"Or", kSolid}, {"Mercure", kLiquid}, {"Thallium", kSolid},
    {"Plomb", kSolid}, {"Bismuth", kSolid}, {"Polonium", kSolid}, {"Astate", kSolid},
    {"Radon", kGas}, {"Francium", kSolid}, {"Radium", kSolid}, {"Actinium", kSolid},
    {"Thorium", kSolid}, {"Protactinium", kSolid}, {"Uranium", kSolid},
    {"Neptunium", kSynthetic}, {"Plutonium", kSynthetic}, {"Américium", kSynthetic},
    {"Curium", kSynthetic}, {"Berkélium", kSynthetic}, {"Californium", kSynthetic},
    {"Einsteinium", kSynthetic}, {"Fermium", kSynthetic}, {"Mendélévium", kSynthetic},
    {"Nobélium", kSynthetic}, {"Lawrencium", kSynthetic}, {"Rutherfordium", kSynthetic},
    {"Dubnium", kSynthetic}, {"Seaborgium", kSynthetic}, {"Bohrium", kSynthetic},
    {"Hassium", kSynthetic}, {"Meitnerium", kSynthetic}, {"Darmstadtium", kSynthetic},
    {"Roentgenium", kSynthetic}, {"Copernicium", kSynthetic}, {"Nihonium", kSynthetic},
    {"Flérovium", kSynthetic}, {"Moscovium", kSynthetic}, {"Livermorium", kSynthetic},
    {"Tennesse", kSynthetic}, {"Oganesson", kSynthetic},
};

// Index = property number - 1, so property 1 is the air abundance and property 25 the molar
// volume; ElementTables indexes properties by number, which leaves slot 0 unnamed.
const char* const kPropertyNames[kPropertyCount] = {
    "Abondance de l'élément (air)",
    "Abondance de l'élément (croûte terrestre)",
    "Abondance de l'élément (océans)",
    "Année de découverte",
    "Chaleur d'atomisation",
    "Conductibilité thermique",
    "Densité (g dm-3)",
    "Électronégativité",
    "Énergie de 1re ionisation",
    "Énergie de 2e ionisation",
    "Énergie de 3e ionisation",
    "Enthalpie de fusion",
    "Enthalpie d'évaporation",
    "État physique (20 °C)",
    "Groupe",
    "Masse atomique relative",
    "Nombre atomique",
    "Nombre d'oxydation",
    "Période",
    "Point d'ébullition",
    "Point de fusion",
    "Rayon atomique",
    "Résistivité électrique (20 °C)",
    "Température critique",
    "Volume molaire (cm3 mol-1)",
};

// Remarks that are the same for every element: (property number, unit).
struct UnitRemark {
    // Property number 1..25, used directly as the first index of prop_remarques.
    int property;
    const char* unit;
};
// Each listed property gets this unit for all 118 elements; a property neither listed here nor in
// kPerElementRemarks keeps an empty remark.
const UnitRemark kUnitRemarks[] = {
    {1, "ppm"},       {2, "ppm"},       {3, "ppm"},       {5, "kJ mol-1"},
    {6, "W m-1 K-1"}, {9, "kJ mol-1"},  {10, "kJ mol-1"}, {11, "kJ mol-1"},
    {12, "kJ mol-1"}, {13, "kJ mol-1"}, {20, "°C"},       {21, "°C"},
    {22, "pm"},       {23, "µOhm cm"},  {24, "°C"},
};

// Properties whose remark is per element, in the order of ElementData::remarks.
constexpr int kPerElementRemarks[3] = {7, 18, 25};

}  // namespace

std::string element_name_fr(int index)
{
    // Out-of-range indices give an empty string instead of reading outside kNames.
    return index >= 0 && index < kElementCount ? kNames[index].name : "";
}

std::string property_name_fr(int number)
{
    // Numbers are 1-based: number 1 reads kPropertyNames[0].
    return number >= 1 && number <= kPropertyCount ? kPropertyNames[number - 1] : "";
}

void charge_elements(ElementTables& t, const Translate& traduit)
{
    // Clearing first also empties element slots 118..120 and properties 26..30, which the loops
    // below never write; elem_etat of those slots is left at kSolid (0).
    t.elem_noms.fill({});
    t.elem_etat.fill(kSolid);
    t.prop_noms.fill({});
    for (auto& row : t.prop_valeurs)
        row.fill({});
    for (auto& row : t.prop_remarques)
        row.fill({});

    for (int e = 0; e < kElementCount; ++e) {
        t.elem_etat[e] = kNames[e].state;
        // The table holds what traduit returns for the French name; the state is copied as is.
        t.elem_noms[e] = traduit(kNames[e].name);
    }
    // prop_noms[0] is not written here and stays empty from the fill above.
    for (int p = 1; p <= kPropertyCount; ++p)
        t.prop_noms[p] = traduit(kPropertyNames[p - 1]);

    // Row 0 gets "-" for every element as well, and no later loop writes it; rows 1..25 are
    // overwritten just below.
    for (int p = 0; p <= kPropertyCount; ++p)
        for (int e = 0; e < kElementCount; ++e)
            t.prop_valeurs[p][e] = "-";
    // Values are copied as text, "." decimal point and "-" where unknown: property 17 of element 0
    // comes from kElementData[0].values[16].
    for (int e = 0; e < kElementCount; ++e)
        for (int p = 1; p <= kPropertyCount; ++p)
            t.prop_valeurs[p][e] = kElementData[e].values[p - 1];

    // None of these properties is 7, 18 or 25, so this loop and the next write different rows and
    // their order does not matter.
    for (const auto& r : kUnitRemarks)
        for (int e = 0; e < kElementCount; ++e)
            t.prop_remarques[r.property][e] = r.unit;
    // The k-th remark lands in property kPerElementRemarks[k]: remarks[1] of element e goes to
    // prop_remarques[18][e].
    for (int e = 0; e < kElementCount; ++e)
        for (int k = 0; k < 3; ++k)
            t.prop_remarques[kPerElementRemarks[k]][e] = kElementData[e].remarks[k];
}

}  // namespace calculator
