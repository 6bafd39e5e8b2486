#include "calculator/constants.h"

#include <cfloat>
#include <cmath>

#include "platform/numtext.h"

namespace calculator {

namespace {

struct Constant {
    const char* name;
    double value;
    const char* unit;
};

// "\u00a0" is a no-break space; row 60 writes the ordinal indicator U+00BA.
const Constant kConstants[kConstantCount] = {
    {"Accélération gravitationnelle", 9.80665, "m/s2"},
    {"Charge élémentaire", 1.60217733E-19, "C"},
    {"Charge élémentaire sur h", 2.41798836E+14, "A/J-1"},
    {"Charge spécifique de l'électron", -1.75881962E+11, "C/kg-1"},
    {"Constante d'Avogadro", 6.0221367E+23, "mol-1"},
    {"Constante de Boltzmann", 1.380658E-23, "J/K-1"},
    {"Constante de Faraday", 96485.309, "C\u00a0mol-1"},
    {"Constante de Loschmidt (273,15 K, 101,325 kPa)", 2.686763E+25, "m-3"},
    {"Constante de masse atomique", 1.6605402E-27, "kg"},
    {"Constante de Planck", 4.1356692E-15, "eV/s"},
    {"Constante de Planck", 6.6260755E-34, "J/s"},
    {"Constante de Planck sur 2pi", 6.582122E-16, "eV/s"},
    {"Constante de Planck sur 2pi", 1.05457266E-34, "J/s"},
    {"Constante de Rydberg", 10973731.534, "m-1"},
    {"Constante de Rydberg fois c", 3.2898419499E+15, "Hz"},
    {"Constante de Stefan-Boltzmann", 5.67051E-8, "W m-2 K-4"},
    {"Constante molaire de Planck", 3.99031323E-10, "J/s/mol-1"},
    {"Constante molaire de Planck (fois c)", 0.11962658, "J/m\u00a0mol-1"},
    {"Constante molaire des gaz (Gaz parfaits)", 8.31451, "J\u00a0mol-1\u00a0K-1"},
    {"Constante newtonnienne de gravitation", 6.672E-11, "m2/kg2"},
    {"Loi de Wien sur le déplacement", 0.002897756, "m/K"},
    {"Longueur de Planck", 1.61605E-35, "m"},
    {"Magnetic flux quantum", 2.06783461E-15, "Wb"},
    {"Magneton de Bohr", 5.78838263E-5, "eV/T-1"},
    {"Magneton de Bohr", 1.39962418E+10, "Hz/T-1"},
    {"Magneton de Bohr", 9.2740154E-24, "J/T-1"},
    {"Magneton de Bohr", 0.6717099, "K/T-1"},
    {"Magneton de Bohr", 46.686437, "m-1/T-1"},
    {"Magneton nucléaire", 3.15245166E-8, "eV/T-1"},
    {"Magneton nucléaire", 5.0507866E-27, "J/T-1"},
    {"Magneton nucléaire", 0.0003658246, "K/T-1"},
    {"Magneton nucléaire", 0.0254262281, "m-1/T-1"},
    {"Magneton nucléaire", 7.6225914, "MHz/T-1"},
    {"Masse de l'électron", 9.1093897E-31, "kg"},
    {"Masse de Planck", 2.17671E-8, "kg"},
    {"Masse du deutron", 3.343586E-27, "kg"},
    {"Masse du muon", 1.8835327E-28, "kg"},
    {"Masse du neutron", 1.6749286E-27, "kg"},
    {"Masse du proton", 1.6726231E-27, "kg"},
    {"Masse molaire du carbone 12", 0.012, "kg/mol-1"},
    {"Perméabilité du vide", 1.2566370614E-6, "N/A-2"},
    {"Permittivity of vacuum", 8.854187817E-12, "F/m-1"},
    {"Pression atmosphérique standard", 101.325, "kPa"},
    {"Quantized Hall conductance", 3.87404614E-5, "S"},
    {"Quantized Hall resistance", 25812.8056, "Ω"},  // ohm sign U+03A9
    {"Quotient fréquence/voltage de Josephson", 4.8359767E+14, "Hz/V-1"},
    {"Ratio de masse deuteron-électron", 3670.483014, ""},
    {"Ratio de masse deuteron-proton", 1.999007496, ""},
    {"Ratio de masse électron-deuteron", 0.000272443707, ""},
    {"Ratio de masse électron-muon", 0.00483633218, ""},
    {"Ratio de masse électron-proton", 0.000544617013, ""},
    {"Ratio de masse muon-électron", 206.768262, ""},
    {"Ratio de masse neutron-électron", 1838.683662, ""},
    {"Ratio de masse neutron-proton", 1.001378404, ""},
    {"Ratio de masse proton-électron", 1836.152701, ""},
    {"Ratio de masse proton-muon", 8.8802444, ""},
    {"Temps de Planck", 5.39056E-44, "s"},
    {"Unité de masse atomique", 1.6605402E-27, "kg"},
    {"Vitesse de la lumière dans le vide", 299792.458, "km/s"},
    {"Vitesse du son (0 \u00baC)", 331.5, "m/s"},
};

const char* const kUnitTypes[kUnitTypeCount] = {
    "Poids et masse", "Distance", "Pression", "Force", "Energie",
    "Puissance", "Magnétisme", "Température", "Mesures de capacité",
};

struct Unit {
    int type;
    const char* name;
    const char* abbreviation;
    double factor;
};

// The factor is one unit in the type's base unit (the row whose factor is 1).
const Unit kUnits[kUnitCount] = {
    {1, "Gramme", "g", 1},
    {1, "Livre masse", "lbm", 453.592309748811},
    {1, "Once", "ozm", 28.3495152079732},
    {1, "Slug", "sg", 14593.8424189287},
    {1, "U (unité de masse atomique)", "u", 1.66053100460465E-24},
    {2, "Angstrom", "ang", 1E-10},
    {2, "Pied", "ft", 0.3048},
    {2, "Pouce", "in", 0.0254},
    {2, "Mètre", "m", 1},
    {2, "Mille", "mi", 1609.344},
    {2, "Mille nautique", "Nmi", 1852},
    {2, "Pica (1/72 in.)", "Pica", 0.0003527777777778},
    {2, "Yard (ou Verge)", "yd", 0.9144000003},
    {3, "Atmosphère", "atm", 101324.996583},
    {3, "mm de mercure", "mmHg", 133.322363925},
    {3, "Pascal", "Pa", 1},
    {4, "Dyne", "dyn", 1E-5},
    {4, "Livre force", "lbf", 4.448222},
    {4, "Newton", "N", 1},
    {5, "British Thermal Unit", "BTU", 1055.05813786749},
    {5, "Calorie (4,183991 J)", "c", 4.18399101363672},
    {5, "Calorie (4,186795 J)", "cal", 4.18679484613929},
    {5, "Erg", "e", 1.000000480657E-7},
    {5, "Electronvolt", "eV", 1.60219000146921E-19},
    {5, "Livre pied", "flb", 0.0421400003236424},
    {5, "Cheval-heure", "HPh", 2684517.4131617},
    {5, "Joule", "J", 1},
    {5, "Watt-heure", "Wh", 3599.9982055472},
    {6, "Cheval", "HP", 745.701},
    {6, "Watt", "W", 1},
    {7, "Gauss", "ga", 1E-4},
    {7, "Tesla", "T", 1},
    {8, "Degré Celsius", "C", 1},
    {8, "Degré Fahrenheit", "F", -17.2222222222222},
    {8, "Degré Kelvin", "K", -272.15},
    {9, "Tasse", "cup", 0.236639716032341},
    {9, "Gallon", "gal", 3.78623545651745},
    {9, "Litre", "l", 1},
    {9, "Once fluide", "oz", 0.0295799645040426},
    {9, "Pinte U.S.A.", "pt", 0.473279432064682},
    {9, "Quart", "qt", 0.946558864129363},
    {9, "Cuillère à soupe", "tbs", 0.0147899822520213},
    {9, "Cuillère à thé", "tsp", 0.0049299940840071},
    {9, "Pinte R.U.", "uk_pt", 0.568260698087162},
};

std::optional<float> toSingle(double r)
{
    if (!std::isfinite(r) || std::fabs(r) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(r);
}

}  // namespace

void charge_constantes(ConstantTables& t, const Translate& traduit, char decimalSep)
{
    t = ConstantTables{};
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
    for (int i = 1; i <= kUnitCount; ++i)
        t.unites[i][1] = traduit(t.unites[i][1]);
    for (int i = 1; i <= kUnitTypeCount; ++i)
        t.types_unites[i][1] = traduit(t.types_unites[i][1]);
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
    if (typePos < 0 || typePos >= kUnitTypeCount || fromPos < 0 || toPos < 0)
        return std::nullopt;
    if (typePos == kTemperatureType)
        return convert_temperature(x, fromPos, toPos);
    const auto f1 = platform::readNumber(f1Text);
    const auto f2 = platform::readNumber(f2Text);
    if (!f1 || !f2 || *f2 == 0)
        return std::nullopt;
    return toSingle(x * *f1 / *f2);
}

}  // namespace calculator
