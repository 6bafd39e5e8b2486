/*
 * Holds the built-in tables of physical constants, unit types and units, copies them into the
 * shared 1-based ConstantTables, and converts values between units. charge_constantes fills the
 * tables, translating unit and type names and writing each factor as text with the caller's
 * decimal separator. constant_entries builds the list labels from the filled tables, so it needs
 * that call first. convert_units reads the factor texts back for ordinary units, while
 * temperatures go through convert_temperature, which works on list positions and ignores factors;
 * every result is narrowed to single precision through toSingle.
 */
#include "calculator/constants.h"

#include <cfloat>
#include <cmath>

#include "platform/numtext.h"

namespace calculator {

namespace {

// One row of the constants list: the French name shown to the user, the value in the stated unit,
// and the unit text, empty for a pure ratio.
struct Constant {
    const char* name;
    double value;
    const char* unit;
};

// CODATA 2018 values; those made only of the exact e, h, k, N_A and c to 15 digits. Units
// as SI writes them: a space between symbols, a no-break one ("\u00a0") so that a unit is
// never cut at the end of a tape line, and "-1" for a reciprocal. Row 60 writes the ordinal
// indicator U+00BA.
const Constant kConstants[kConstantCount] = {
    {"Accélération gravitationnelle", 9.80665, "m/s2"},
    {"Charge élémentaire", 1.602176634E-19, "C"},
    {"Charge élémentaire sur h", 2.41798924208492E+14, "A\u00a0J-1"},
    {"Charge spécifique de l'électron", -1.75882001076E+11, "C\u00a0kg-1"},
    {"Constante d'Avogadro", 6.02214076E+23, "mol-1"},
    {"Constante de Boltzmann", 1.380649E-23, "J\u00a0K-1"},
    {"Constante de Faraday", 96485.33212331, "C\u00a0mol-1"},
    {"Constante de Loschmidt (273,15 K, 101,325 kPa)", 2.68678011179844E+25, "m-3"},
    {"Constante de masse atomique", 1.66053906660E-27, "kg"},
    {"Constante de Planck", 4.13566769692386E-15, "eV\u00a0s"},
    {"Constante de Planck", 6.62607015E-34, "J\u00a0s"},
    {"Constante de Planck sur 2pi", 6.58211956950907E-16, "eV\u00a0s"},
    {"Constante de Planck sur 2pi", 1.05457181764616E-34, "J\u00a0s"},
    {"Constante de Rydberg", 10973731.568160, "m-1"},
    {"Constante de Rydberg fois c", 3.2898419602508E+15, "Hz"},
    {"Constante de Stefan-Boltzmann", 5.67037441918443E-8, "W\u00a0m-2\u00a0K-4"},
    {"Constante molaire de Planck", 3.99031271289343E-10, "J\u00a0s\u00a0mol-1"},
    {"Constante molaire de Planck (fois c)", 0.119626565638697, "J\u00a0m\u00a0mol-1"},
    {"Constante molaire des gaz (Gaz parfaits)", 8.31446261815324, "J\u00a0mol-1\u00a0K-1"},
    {"Constante newtonienne de gravitation", 6.67430E-11, "m3\u00a0kg-1\u00a0s-2"},
    {"Loi de Wien sur le déplacement", 0.00289777195518517, "m\u00a0K"},
    {"Longueur de Planck", 1.616255E-35, "m"},
    {"Magnetic flux quantum", 2.06783384846193E-15, "Wb"},
    {"Magnéton de Bohr", 5.7883818060E-5, "eV\u00a0T-1"},
    {"Magnéton de Bohr", 1.39962449361E+10, "Hz\u00a0T-1"},
    {"Magnéton de Bohr", 9.2740100783E-24, "J\u00a0T-1"},
    {"Magnéton de Bohr", 0.67171381563, "K\u00a0T-1"},
    {"Magnéton de Bohr", 46.686447783, "m-1\u00a0T-1"},
    {"Magnéton nucléaire", 3.15245125844E-8, "eV\u00a0T-1"},
    {"Magnéton nucléaire", 5.0507837461E-27, "J\u00a0T-1"},
    {"Magnéton nucléaire", 3.6582677756E-4, "K\u00a0T-1"},
    {"Magnéton nucléaire", 0.0254262341353, "m-1\u00a0T-1"},
    {"Magnéton nucléaire", 7.6225932291, "MHz\u00a0T-1"},
    {"Masse de l'électron", 9.1093837015E-31, "kg"},
    {"Masse de Planck", 2.176434E-8, "kg"},
    {"Masse du deutéron", 3.3435837724E-27, "kg"},
    {"Masse du muon", 1.883531627E-28, "kg"},
    {"Masse du neutron", 1.67492749804E-27, "kg"},
    {"Masse du proton", 1.67262192369E-27, "kg"},
    {"Masse molaire du carbone 12", 0.0119999999958, "kg\u00a0mol-1"},
    {"Perméabilité du vide", 1.25663706212E-6, "N\u00a0A-2"},
    {"Permittivity of vacuum", 8.8541878128E-12, "F\u00a0m-1"},
    {"Pression atmosphérique standard", 101.325, "kPa"},
    {"Quantized Hall conductance", 3.87404586493183E-5, "S"},  // e²/h
    {"Quantized Hall resistance", 25812.8074593045, "Ω"},     // h/e², ohm sign U+03A9
    {"Quotient fréquence/voltage de Josephson", 4.83597848416984E+14, "Hz\u00a0V-1"},
    {"Ratio de masse deutéron-électron", 3670.48296788, ""},
    {"Ratio de masse deutéron-proton", 1.99900750139, ""},
    {"Ratio de masse électron-deutéron", 2.724437107462E-4, ""},
    {"Ratio de masse électron-muon", 4.83633169E-3, ""},
    {"Ratio de masse électron-proton", 5.44617021487E-4, ""},
    {"Ratio de masse muon-électron", 206.7682830, ""},
    {"Ratio de masse neutron-électron", 1838.68366173, ""},
    {"Ratio de masse neutron-proton", 1.00137841931, ""},
    {"Ratio de masse proton-électron", 1836.15267343, ""},
    {"Ratio de masse proton-muon", 8.88024337, ""},
    {"Temps de Planck", 5.391247E-44, "s"},
    {"Unité de masse atomique", 1.66053906660E-27, "kg"},
    {"Vitesse de la lumière dans le vide", 299792.458, "km/s"},
    {"Vitesse du son (0 \u00b0C)", 331.5, "m/s"},
};

// List position p of a type is row p + 1 of types_unites. "Température" must stay at position
// kTemperatureType, or convert_units would stop routing temperatures to convert_temperature.
const char* const kUnitTypes[kUnitTypeCount] = {
    "Poids et masse", "Distance", "Pression", "Force", "Énergie",
    "Puissance", "Magnétisme", "Température", "Mesures de capacité",
};

// type is the 1-based row in kUnitTypes that the unit belongs to. factor is one unit in that
// type's base unit; for the three temperature rows no conversion in this file reads it.
struct Unit {
    int type;
    const char* name;
    const char* abbreviation;
    double factor;
};

// The factor is one unit in the type's base unit (the row whose factor is 1): the unit's
// definition, international foot and avoirdupois pound, US gallon of 231 in³, imperial gallon
// of 4.54609 l, International Table Btu, CODATA 2018 electronvolt and atomic mass unit. The
// two calories are the sizes their names state.
const Unit kUnits[kUnitCount] = {
    {1, "Gramme", "g", 1},
    {1, "Livre masse", "lbm", 453.59237},
    {1, "Once", "ozm", 28.349523125},         // lb / 16
    {1, "Slug", "sg", 14593.9029372064},      // lbf s² / ft
    {1, "U (unité de masse atomique)", "u", 1.66053906660E-24},
    {2, "Angstrom", "ang", 1E-10},
    {2, "Pied", "ft", 0.3048},
    {2, "Pouce", "in", 0.0254},
    {2, "Mètre", "m", 1},
    {2, "Mille", "mi", 1609.344},
    {2, "Mille nautique", "Nmi", 1852},
    {2, "Pica (1/72 in.)", "Pica", 0.000352777777777778},
    {2, "Yard (ou Verge)", "yd", 0.9144},
    {3, "Atmosphère", "atm", 101325},
    {3, "mm de mercure", "mmHg", 133.322387415},  // 13.5951 g/cm³ × 1 mm × 9.80665 m/s²
    {3, "Pascal", "Pa", 1},
    {4, "Dyne", "dyn", 1E-5},
    {4, "Livre force", "lbf", 4.4482216152605},   // lb × 9.80665 m/s²
    {4, "Newton", "N", 1},
    {5, "British Thermal Unit", "BTU", 1055.05585262},
    {5, "Calorie (4,183991 J)", "c", 4.183991},
    {5, "Calorie (4,186795 J)", "cal", 4.186795},
    {5, "Erg", "e", 1E-7},
    {5, "Électronvolt", "eV", 1.602176634E-19},
    {5, "Livre pied", "flb", 1.3558179483314},     // ft × lbf
    {5, "Cheval-vapeur britannique-heure (hp h)", "HPh", 2684519.53769617},  // hp × 3600 s
    {5, "Joule", "J", 1},
    {5, "Watt-heure", "Wh", 3600},
    {6, "Cheval-vapeur britannique (hp)", "HP", 745.69987158227},  // mechanical horsepower, 550 ft lbf/s
    {6, "Watt", "W", 1},
    {7, "Gauss", "ga", 1E-4},
    {7, "Tesla", "T", 1},
    {8, "Degré Celsius", "C", 1},
    {8, "Degré Fahrenheit", "F", -17.2222222222222},
    {8, "Degré Kelvin", "K", -272.15},
    {9, "Tasse U.S.A.", "cup", 0.2365882365},                // gal / 16
    {9, "Gallon U.S.A.", "gal", 3.785411784},
    {9, "Litre", "l", 1},
    {9, "Once fluide U.S.A.", "oz", 0.0295735295625},        // gal / 128
    {9, "Pinte U.S.A.", "pt", 0.473176473},                  // gal / 8
    {9, "Quart U.S.A.", "qt", 0.946352946},                  // gal / 4
    {9, "Cuillère à soupe U.S.A.", "tbs", 0.01478676478125},  // gal / 256
    {9, "Cuillère à thé U.S.A.", "tsp", 0.00492892159375},   // gal / 768
    {9, "Pinte R.U.", "uk_pt", 0.56826125},                  // imperial gallon / 8
};

// Every conversion result in this file passes through here, so all of them come out single
// precision.
std::optional<float> toSingle(double r) { return platform::asSingle(r); }

}  // namespace

void charge_constantes(ConstantTables& t, const Translate& traduit, char decimalSep)
{
    // Resetting first empties every cell the loops below do not write, including row 0 and the
    // unused columns of both arrays.
    t = ConstantTables{};
    // Table rows start at 1, so row i takes element i - 1 of the built-in arrays; the same offset
    // holds in every loop below.
    for (int i = 1; i <= kConstantCount; ++i) {
        const Constant& c = kConstants[i - 1];
        t.const_noms[i] = c.name;
        t.const_valeurs[i] = c.value;
        t.const_unites[i] = c.unit;
    }
    for (int i = 1; i <= kUnitCount; ++i) {
        t.unites[i][0] = std::to_string(kUnits[i - 1].type);
        t.unites[i][1] = kUnits[i - 1].name;
        t.unites[i][2] = kUnits[i - 1].abbreviation;
    }
    for (int i = 1; i <= kUnitTypeCount; ++i) {
        t.types_unites[i][0] = std::to_string(i);
        t.types_unites[i][1] = kUnitTypes[i - 1];
    }
    // Only unit and type names go through the translator; constant names always stay as written in
    // kConstants.
    for (int i = 1; i <= kUnitCount; ++i)
        t.unites[i][1] = traduit(t.unites[i][1]);
    for (int i = 1; i <= kUnitTypeCount; ++i)
        t.types_unites[i][1] = traduit(t.types_unites[i][1]);
    // The factor texts are written last, with the caller's separator. These are the texts
    // convert_units reads back, so the factor shown to the user and the one used in the arithmetic
    // are the same text.
    for (int i = 1; i <= kUnitCount; ++i)
        t.unites[i][3] = platform::formatNumber(kUnits[i - 1].factor, decimalSep, 15);
}

std::vector<std::string> constant_entries(const ConstantTables& t)
{
    std::vector<std::string> entries;
    entries.reserve(kConstantCount);
    for (int i = 1; i <= kConstantCount; ++i) {
        if (t.const_noms[i] == t.const_noms[i - 1])
            entries.push_back(t.const_noms[i] + " (" + t.const_unites[i] + ")");
        else
            entries.push_back(t.const_noms[i]);
    }
    return entries;
}

// Reads the built-in array, not the formatted texts, so it returns the exact double. For example,
// row 2 gives 453.59237 whatever the locale.
std::optional<double> unit_factor(int row)
{
    if (row < 1 || row > kUnitCount)
        return std::nullopt;
    return kUnits[row - 1].factor;
}

std::optional<float> convert_temperature(double x, int a, int b)
{
    if (a < 0 || a > 2 || b < 0 || b > 2)
        return std::nullopt;
    // Below absolute zero a temperature has no meaning; at it, every scale shows its own zero
    // exactly, not the rounding of 273,15 and 459,67 (-5,7E-14 K).
    const double kelvin = a == 0 ? x + 273.15 : (a == 1 ? 5 * (x - 32) / 9 + 273.15 : x);
    // Tolerance around 0 K. The -5,7E-14 K left by converting -273.15 °C falls inside it, so that
    // input gets the exact zeros below.
    constexpr double kRoundingK = 1e-9;
    // The negated >= also refuses a NaN x. For example, -300 °C gives -26.85 K and an empty
    // result.
    if (!(kelvin >= -kRoundingK))
        return std::nullopt;
    // At absolute zero, the target scale's own zero is returned directly instead of computed, so
    // no rounding residue appears.
    if (kelvin <= kRoundingK)
        return toSingle(b == 0 ? -273.15 : (b == 1 ? -459.67 : 0.0));
    // When source and target are the same scale, no branch matches and x is kept. For example, 100
    // °C to °F gives 32 + 9 × 100 / 5 = 212.
    double r = x;
    if (a == 0 && b == 1)
        r = 32 + 9 * x / 5;
    else if (a == 1 && b == 0)
        r = 5 * (x - 32) / 9;
    else if (a == 0 && b == 2)
        r = x + 273.15;
    else if (a == 2 && b == 0)
        r = x - 273.15;
    else if (a == 2 && b == 1)
        r = 32 + 9 * (x - 273.15) / 5;
    else if (a == 1 && b == 2)
        r = 5 * (x - 32) / 9 + 273.15;
    return toSingle(r);
}

std::optional<float> convert_units(int typePos, double x, int fromPos, int toPos,
                                   std::string_view f1Text, std::string_view f2Text)
{
    // typePos -1 (no type chosen) or a negative unit position gives empty. Positions inside the
    // type are range-checked only for temperatures.
    if (typePos < 0 || typePos >= kUnitTypeCount || fromPos < 0 || toPos < 0)
        return std::nullopt;
    if (typePos == kTemperatureType)
        return convert_temperature(x, fromPos, toPos);
    // Example, 2 ft to in with ',' texts: "0,3048" and "0,0254" give 2 × 0,3048 / 0,0254 = 24.
    const auto f1 = platform::readNumber(f1Text);
    const auto f2 = platform::readNumber(f2Text);
    // An unreadable factor text refuses the whole conversion, and an f2 of 0 is refused before the
    // division.
    if (!f1 || !f2 || *f2 == 0)
        return std::nullopt;
    return toSingle(x * *f1 / *f2);
}

}  // namespace calculator
