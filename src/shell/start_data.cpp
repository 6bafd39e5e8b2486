/*
 * Turns the start-up text files into tables. Fixed-column lines of "plan.txt" become series terms,
 * and the table records the first row of each of the eight body codes. Name-day lines are split
 * after their fifth UTF-8 character into key and names. The department table is built once, on the
 * first call, from a name list and a region list that is applied over it. Numbers are read without
 * any locale, so a comma in a field never acts as a decimal point.
 */
#include "shell/start_data.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace shell {

namespace {

// Locale-free reading of a fixed-width field: leading spaces, an optional sign, digits with "."
// as decimal point, an optional exponent; stops at the first character that cannot go on.
double fieldNumber(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    // from_chars below neither skips spaces nor accepts '+', so both are consumed here and the
    // sign is applied at the end; `start` marks the first digit or point.
    const std::size_t start = i;
    bool digits = false;
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
        ++i;
        digits = true;
    }
    if (i < field.size() && field[i] == '.') {
        ++i;
        while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
            ++i;
            digits = true;
        }
    }
    // A field with no digit before or after the point, such as blanks or a lone ".", reads as 0.
    if (!digits)
        return 0.0;
    // The exponent is taken only when digits follow its optional sign, so "1.5e" and "1.5E+" read
    // as 1.5. "  -1.25E+03xyz" stops before "xyz" and gives -1250.
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < field.size() && (field[j] == '+' || field[j] == '-'))
            ++j;
        if (j < field.size() && std::isdigit(static_cast<unsigned char>(field[j]))) {
            while (j < field.size() && std::isdigit(static_cast<unsigned char>(field[j])))
                ++j;
            i = j;
        }
    }
    double value = 0.0;
    // Only the scanned span is parsed. from_chars ignores the locale, and its default general
    // format accepts both the plain and the exponent forms.
    const auto r = std::from_chars(field.data() + start, field.data() + i, value);
    // Out of range: no usable number.
    if (r.ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

// A start past the end gives an empty view, and substr clips `count` to the line. This is how a
// short line reads as if padded with spaces.
std::string_view columns(std::string_view line, std::size_t from, std::size_t count)
{
    if (from >= line.size())
        return {};
    return line.substr(from, count);
}

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t utf8Prefix(std::string_view text, std::size_t count)
{
    // Each step passes one lead byte and then every continuation byte (10xxxxxx). For "été", a
    // count of 2 gives 3 bytes. A count beyond the text gives its whole size.
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return i;
}

constexpr const char* kBodyCodes[8] = {"EA", "ME", "VE", "MA", "JU", "SA", "UR", "NE"};

}  // namespace

VsopTerm parseVsopLine(std::string_view line)
{
    VsopTerm t;
    // The code is padded to two characters so that a line of one character still compares against
    // the two-letter codes. A power that is not a digit gives 0.
    t.code = std::string(columns(line, 0, 2));
    t.code.resize(2, ' ');
    const auto v = columns(line, 2, 1);
    t.variable = v.empty() ? ' ' : v[0];
    const auto p = columns(line, 3, 1);
    t.power = (!p.empty() && p[0] >= '0' && p[0] <= '9') ? p[0] - '0' : 0;
    t.a = fieldNumber(columns(line, 4, 18));
    t.b = fieldNumber(columns(line, 22, 18));
    t.c = fieldNumber(columns(line, 40, 18));
    return t;
}

VsopTable parseVsopTable(const std::vector<std::string>& lines)
{
    VsopTable table;
    table.terms.reserve(lines.size());
    for (const std::string& line : lines) {
        // A code's slot is set only while it still holds -1, so it keeps the first row with that
        // code. A code absent from the lines leaves its slot untouched.
        const int row = static_cast<int>(table.terms.size());
        table.terms.push_back(parseVsopLine(line));
        for (int k = 0; k < 8; ++k)
            if (table.first_term[k] == -1 && table.terms.back().code == kBodyCodes[k])
                table.first_term[k] = row;
    }
    return table;
}

std::vector<NameDay> parseNameDays(const std::vector<std::string>& lines)
{
    std::vector<NameDay> days;
    days.reserve(lines.size());
    for (const std::string& line : lines) {
        // A line shorter than five characters becomes a key with empty names.
        const std::size_t cut = utf8Prefix(line, 5);
        days.push_back({line.substr(cut), line.substr(0, cut)});
    }
    return days;
}

const std::array<Departement, kDepartementRows>& departementTable()
{
    // The lambda runs once, on the first call; later calls return the same array. Rows it does not
    // fill keep empty name and region.
    static const std::array<Departement, kDepartementRows> kTable = [] {
        static const char* const kNames[] = {
            "Ain", "Aisne", "Allier", "Alpes-de-Haute-Provence", "Hautes-Alpes", "Alpes-Maritimes",
            "Ardèche", "Ardennes", "Ariège", "Aube", "Aude", "Aveyron", "Bouches-du-Rhône",
            "Calvados", "Cantal", "Charente", "Charente-Maritime", "Cher", "Corrèze", "Corse",
            "Côte-d'Or", "Côtes-d'Armor", "Creuse", "Dordogne", "Doubs", "Drôme", "Eure",
            "Eure-et-Loir", "Finistère", "Gard", "Haute-Garonne", "Gers", "Gironde", "Hérault",
            "Ille-et-Vilaine", "Indre", "Indre-et-Loire", "Isère", "Jura", "Landes", "Loir-et-Cher",
            "Loire", "Haute-Loire", "Loire-Atlantique", "Loiret", "Lot", "Lot-et-Garonne", "Lozère",
            "Maine-et-Loire", "Manche", "Marne", "Haute-Marne", "Mayenne", "Meurthe-et-Moselle",
            "Meuse", "Morbihan", "Moselle", "Nièvre", "Nord", "Oise", "Orne", "Pas-de-Calais",
            "Puy-de-Dôme", "Pyrénées-Atlantiques", "Hautes-Pyrénées", "Pyrénées-Orientales",
            "Bas-Rhin", "Haut-Rhin", "Rhône", "Haute-Saône", "Saône-et-Loire", "Sarthe", "Savoie",
            "Haute-Savoie", "Paris", "Seine-Maritime", "Seine-et-Marne", "Yvelines", "Deux-Sèvres",
            "Somme", "Tarn", "Tarn-et-Garonne", "Var", "Vaucluse", "Vendée", "Vienne",
            "Haute-Vienne", "Vosges", "Yonne", "Territoire de Belfort", "Essonne", "Hauts-de-Seine",
            "Seine-Saint-Denis", "Val-de-Marne", "Val-d'Oise", "Guadeloupe", "Martinique", "Guyane",
            "La Réunion", "Saint-Pierre-et-Miquelon", "Mayotte", "Monaco"};
        struct Region {
            const char* name;
            std::vector<int> departements;
        };
        // The regions in force; row 20 stands for Corsica in files that do not name its two
        // departments, rows 111 and 112 are 2A and 2B.
        const Region kRegions[] = {
            {"Auvergne-Rhône-Alpes", {1, 3, 7, 15, 26, 38, 42, 43, 63, 69, 73, 74}},
            {"Bourgogne-Franche-Comté", {21, 25, 39, 58, 70, 71, 89, 90}},
            {"Bretagne", {22, 29, 35, 56}},
            {"Centre-Val de Loire", {18, 28, 36, 37, 41, 45}},
            {"Corse", {20, kCorseDuSudRow, kHauteCorseRow}},
            {"Grand Est", {8, 10, 51, 52, 54, 55, 57, 67, 68, 88}},
            {"Hauts-de-France", {2, 59, 60, 62, 80}},
            {"Île-de-France", {75, 77, 78, 91, 92, 93, 94, 95}},
            {"Normandie", {14, 27, 50, 61, 76}},
            {"Nouvelle-Aquitaine", {16, 17, 19, 23, 24, 33, 40, 47, 64, 79, 86, 87}},
            {"Occitanie", {9, 11, 12, 30, 31, 32, 34, 46, 48, 65, 66, 81, 82}},
            {"Pays de la Loire", {44, 49, 53, 72, 85}},
            {"Provence-Alpes-Côte d'Azur", {4, 5, 6, 13, 83, 84}},
            // Each overseas department is a region of its own.
            {"Guadeloupe", {96}},
            {"Martinique", {97}},
            {"Guyane", {98}},
            {"La Réunion", {99}},
            {"Mayotte", {101}},
            {"Collectivité d'outre-mer", {100}},
            {"Monaco", {102}},
        };
        std::array<Departement, kDepartementRows> t;
        // The row is the department number and kNames is zero-based: row 1 is kNames[0].
        for (int d = 1; d <= 102; ++d)
            t[d].name = kNames[d - 1];
        t[kCorseDuSudRow].name = "Corse-du-Sud";
        t[kHauteCorseRow].name = "Haute-Corse";
        // Regions are applied by row after the names, which covers rows 20, 111 and 112. Row 100
        // gets "Collectivité d'outre-mer".
        for (const Region& r : kRegions)
            for (int d : r.departements)
                t[d].region = r.name;
        return t;
    }();
    return kTable;
}

}  // namespace shell
