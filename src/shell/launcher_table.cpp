/*
 * Holds the launcher's buttons in one constant table, ordered by page, column and row, and answers
 * lookups by linear search over it. Each LauncherButton carries the button's index, caption, page,
 * column and row, the window it opens with that window's caption, and whether it opens maximised.
 * tool_windows() builds once, from the same table, the list of distinct window names, then appends
 * the windows opened from elsewhere. The pointers and spans these functions return point into
 * static storage that lasts until the program ends.
 */
#include "shell/launcher_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace shell {

namespace {

using P = LauncherPage;

// A row's position in this array is not its index field: buttons are ordered by page and place, so
// lookups by index search the whole table. An empty window, as for "Tables", means the tables
// page, and one window may be opened by two buttons, as "flags" is by 16 and 69.
constexpr LauncherButton kButtons[] = {
    // Education: Astronomie
    {15, "Syst Solaire", P::Education, 0, 0, "syssol", "Simulation du Système Solaire"},
    {2, "Planètes", P::Education, 0, 1, "plan", "Calculs Astronomiques"},
    {30, "Équat", P::Education, 0, 2, "equat", "Equator"},
    {31, "Satellites", P::Education, 0, 3, "sat", "Satellites"},
    {28, "Étoiles !", P::Education, 0, 4, "stars", "Carte du Ciel "},
    // Education: Géométrie
    {1, "Triangle", P::Education, 1, 0, "dessins", "Géométrie du Triangle"},
    {21, "Courbes", P::Education, 1, 1, "famcurves", "Courbes remarquables"},
    {49, "C. Complexes", P::Education, 1, 2, "csurf2", "Courbes Remarquables en nombres Complexes"},
    {20, "Surfaces", P::Education, 1, 3, "famsurf", "Surfaces remarquables"},
    {25, "S. Complexes", P::Education, 1, 4, "csurf", "Surfaces Complexes"},
    // Education: Analyse
    {0, "y=f(x)", P::Education, 2, 0, "fg", "Tracé de Fonctions"},
    {34, "Séries", P::Education, 2, 1, "fs", "Séries"},
    {23, "Stats Pi", P::Education, 2, 2, "fspi", "Calcul Statistique de Pi"},
    {41, "f(x) / g(y)", P::Education, 2, 3, "gr_fg", "Graphe Composé de deux fonctions"},
    {40, "Lyapunov", P::Education, 2, 4, "aeml", "Attracteurs Étranges du Modèle de Lyapunov"},
    // Education: Phys. / Chimie
    {27, "Chimie", P::Education, 3, 0, "ftpe", "Tableau Périodique des Éléments"},
    {35, "Électricité", P::Education, 3, 1, "elec", "Électricité"},
    {42, "Oscillo", P::Education, 3, 2, "osc", "Oscillo"},
    {36, "Cristaux", P::Education, 3, 3, "desspi", "Cristaux"},
    {39, "Optique", P::Education, 3, 4, "optique", "Optique"},
    // Education: Divers
    {38, "Divx", P::Education, 4, 0, "divx", "Divx Bitrate Calculator"},
    {29, "Sphère", P::Education, 4, 1, "fmeta", "Gravitation interne à une sphère creuse"},
    {43, "Ballistic", P::Education, 4, 2, "ballistic", "Ballistic 3D"},
    {44, "Évolution 1", P::Education, 4, 3, "evolution1", "Évolution !"},
    {9, "Évolution 2", P::Education, 4, 4, "evolution", "Évolution !"},
    // Games
    {24, "Satellites", P::Games, 0, 0, "jeux2", "Jeux sur la Gravitation", true},
    {4, "Gravitation", P::Games, 0, 1, "jeux", "Jeux sur la Gravitation"},
    {7, "Calcul !", P::Games, 0, 2, "lceb", "Calcul !"},
    {18, "Citations", P::Games, 0, 3, "cit", "Retrouvez les phrases cryptées !"},
    {16, "Géo (Monde)", P::Games, 0, 4, "flags", "Flags"},
    {45, "Géo (France)", P::Games, 0, 5, "fgeo", "Géographie"},
    {19, "Billard", P::Games, 0, 6, "billard", "Billard"},
    {26, "Retz", P::Games, 0, 7, "billard1", "Billard \"Le Retz\""},
    {3, "Biorythmes", P::Games, 1, 0, "bio", "Biorythmes"},
    {47, "Yam", P::Games, 1, 1, "yam", "Yam"},
    {17, "Hex", P::Games, 1, 2, "fhex", "Hex !"},
    {5, "Rubivel !", P::Games, 1, 3, "frubi", "Rubivel"},
    {6, "Solitaire", P::Games, 1, 4, "solitaire", "Solitaire"},
    {13, "Maths", P::Games, 1, 5, "jeux1", "Autres jeux sur la Gravitation et les Mathématiques..."},
    {8, "Bricks", P::Games, 1, 6, "bricks", "Bricks"},
    {10, "Aliens", P::Games, 1, 7, "alien", "Aliens"},
    {12, "Blocs", P::Games, 2, 0, "blocs", "Blocs"},
    {14, "Balls ! (1)", P::Games, 2, 1, "balls", "Balls!"},
    {46, "Balls ! (2)", P::Games, 2, 2, "balls1", "Balls !"},
    {22, "Carrom", P::Games, 2, 3, "billard2", "Billard indien \"Carrom\""},
    {11, "Tic Tac Toe", P::Games, 2, 4, "tictac", "TicTacToe 5"},
    {32, "Pouss", P::Games, 2, 5, "pouss", "Pouss Pouss"},
    {33, "Roket", P::Games, 2, 6, "fusee", "Rocket"},
    {48, "SuDoKu", P::Games, 2, 7, "sudoku1", "SuDoKu"},
    // Professional
    {68, "Poutres", P::Professional, 0, 0, "poutres", "Poutres"},
    {67, "Inertie", P::Professional, 0, 1, "inertie", "Inertie des Sections droites"},
    {66, "Dynamique", P::Professional, 0, 2, "dyna", "Dynamique"},
    {65, "Statique", P::Professional, 0, 3, "statique", "Statique"},
    {64, "Hydraulique", P::Professional, 0, 4, "hydro", "Hydraulique"},
    {63, "Chaleur", P::Professional, 0, 5, "thermo", "Chaleur"},
    {51, "Excentrique", P::Professional, 0, 6, "excentr", "Excentrique"},
    {60, "Distribution", P::Professional, 1, 0, "alea", "Générateur de Distributions"},
    {58, "Historiques", P::Professional, 1, 1, "histo", "Historique Analyseur"},
    {61, "Fourier", P::Professional, 1, 2, "fft", "Fourier Transform"},
    {59, "Matrices", P::Professional, 1, 3, "matrices", "Matrices"},
    {56, "Barycentres", P::Professional, 1, 4, "inter", "Courbes Barycentriques"},
    {62, "Conv° Utm", P::Professional, 1, 5, "utm", "Convertisseur de Coordonnées Universal Transverse Mercator"},
    {52, "Bobines", P::Professional, 1, 6, "bobines", "Reels"},
    {71, "Tables", P::Professional, 1, 7, "", ""},
    {70, "Dessin Vect", P::Professional, 2, 0, "desvect", "Dessin Vectoriel"},
    {69, "Géo (Monde)", P::Professional, 2, 1, "flags", "Flags"},
    {55, "Géo (France)", P::Professional, 2, 2, "fgeo1", "Géographie"},
    {57, "Son Wave", P::Professional, 2, 3, "wave", "Wave viewer"},
    {54, "Couleurs", P::Professional, 2, 4, "fcoul", "Couleurs"},
    {53, "Styles Build", P::Professional, 2, 5, "fcss", "CSS Builder"},
    {50, "Complexes", P::Professional, 2, 6, "fcomplex", "Complex"},
};
// Adding or removing a row without changing kLauncherButtonCount stops the build.
static_assert(std::size(kButtons) == kLauncherButtonCount);

// Windows opened from elsewhere than the launcher.
constexpr ToolWindowInfo kOtherWindows[] = {
    {"csurf4", "Composé de fonctions"},
    {"csurf0", "Complex Mincurves"},
    {"csurf1", "Surfaces"},
    {"Quadriques", "Quadriques"},
    {"ztrad", "Traduction"},
    {"sudoku", "SuDoKu"},
};

// One heading per education column, in column order 0 to 4, matching the column numbers of the
// education rows above.
constexpr std::string_view kEducationHeadings[] = {"Astronomie", "Géométrie", "Analyse", "Phys. / Chimie",
                                                   "Divers"};

}  // namespace

std::span<const LauncherButton> launcher_buttons() { return kButtons; }

// Searches by the index field and returns the first match, or null for 37 or a number outside the
// table; the pointer stays valid for the program's life.
const LauncherButton* launcher_button(int index)
{
    for (const LauncherButton& b : kButtons)
        if (b.index == index)
            return &b;
    return nullptr;
}

std::string_view launcher_tag(LauncherPage page)
{
    // The tag text does not follow the enum's order: Education is the first enumerator, but its
    // tag is "2".
    switch (page) {
    case P::Games: return "1";
    case P::Education: return "2";
    case P::Professional: return "3";
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return "";
}

std::uint32_t launcher_group_colour(LauncherPage page)
{
    // Values are red + 256 green + 65536 blue, so 16761024 is 255 × 65536 + 192 × 256 + 192: blue
    // 255, green 192 and red 192.
    switch (page) {
    case P::Games: return 16761024;         // &HFFC0C0, pale blue
    case P::Education: return 16777152;     // &HFFFFC0, pale cyan
    case P::Professional: return 12640511;  // &HC0E0FF, pale orange
    }
    // As in launcher_tag, reached only for an out-of-range value.
    return 0;
}

std::span<const std::string_view> education_headings() { return kEducationHeadings; }

std::span<const ToolWindowInfo> tool_windows()
{
    // The lambda runs on the first call only; the language guarantees it runs once even when two
    // threads make that first call together.
    static const std::vector<ToolWindowInfo> all = [] {
        std::vector<ToolWindowInfo> v;
        for (const LauncherButton& b : kButtons) {
            // A name seen again is skipped, so the first button's caption is kept; empty names are
            // left out, so the tables button adds no window.
            const bool known = std::any_of(v.begin(), v.end(), [&](const ToolWindowInfo& w) { return w.name == b.window; });
            if (!b.window.empty() && !known)
                v.push_back({b.window, b.windowCaption});
        }
        // These are appended without the duplicate check; none of their names is among the
        // buttons' windows, so each name still appears once.
        v.insert(v.end(), std::begin(kOtherWindows), std::end(kOtherWindows));
        return v;
    }();
    return all;
}

// Linear search by exact name, returning null for an unknown name; the pointer points into the
// static list above.
const ToolWindowInfo* tool_window(std::string_view name)
{
    for (const ToolWindowInfo& w : tool_windows())
        if (w.name == name)
            return &w;
    return nullptr;
}

}  // namespace shell
