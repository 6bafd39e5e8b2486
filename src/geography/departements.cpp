/*
 * Holds the fixed table of the 96 metropolitan départements, with each one's number, name,
 * prefecture, region, marker and marker position. It also answers two questions about markers:
 * which ones belong to the enlarged Paris inset, and how big each one is drawn. The table is built
 * once, on first use, and handed out by reference, so callers index it directly: row n sits at
 * index n - 1. The marker functions take marker numbers, not table indexes, and markerSize is
 * decided by inParisInset.
 */
#include "geography/departements.h"

namespace geography {

// A function-local static, so the table is built on the first call (thread-safe since C++11) and
// lives until the program ends; every call returns the same array. Positions are top-left corners
// on the 554 × 565 quiz map. The entries for 75, 78 and 91 to 95 form a separate group at x 12 to
// 68, y 292 to 368. Corsica follows "19", so "2A" is index 19 (row 20) with marker 201, and "21"
// is index 21.
const std::array<Departement, kDepartementCount>& departementTable()
{
    // Names, seats and regions as the official list of the départements gives them.
    static const std::array<Departement, kDepartementCount> kTable = {{
        {"1", "Ain", "Bourg-en-Bresse", "Auvergne-Rhône-Alpes", 1, 388, 280},
        {"2", "Aisne", "Laon", "Hauts-de-France", 2, 316, 72},
        {"3", "Allier", "Moulins", "Auvergne-Rhône-Alpes", 3, 300, 264},
        {"4", "Alpes-de-Haute-Provence", "Digne-les-Bains", "Provence-Alpes-Côte d'Azur", 4, 428, 400},
        {"5", "Hautes-Alpes", "Gap", "Provence-Alpes-Côte d'Azur", 5, 440, 360},
        {"6", "Alpes-Maritimes", "Nice", "Provence-Alpes-Côte d'Azur", 6, 468, 408},
        {"7", "Ardèche", "Privas", "Auvergne-Rhône-Alpes", 7, 352, 360},
        {"8", "Ardennes", "Charleville-Mézières", "Grand Est", 8, 352, 76},
        {"9", "Ariège", "Foix", "Occitanie", 9, 224, 468},
        {"10", "Aube", "Troyes", "Grand Est", 10, 336, 148},
        {"11", "Aude", "Carcassonne", "Occitanie", 11, 264, 460},
        {"12", "Aveyron", "Rodez", "Occitanie", 12, 276, 380},
        {"13", "Bouches-du-Rhône", "Marseille", "Provence-Alpes-Côte d'Azur", 13, 376, 428},
        {"14", "Calvados", "Caen", "Normandie", 14, 164, 104},
        {"15", "Cantal", "Aurillac", "Auvergne-Rhône-Alpes", 15, 276, 336},
        {"16", "Charente", "Angoulême", "Nouvelle-Aquitaine", 16, 180, 300},
        {"17", "Charente-Maritime", "La Rochelle", "Nouvelle-Aquitaine", 17, 136, 292},
        {"18", "Cher", "Bourges", "Centre-Val de Loire", 18, 272, 224},
        {"19", "Corrèze", "Tulle", "Nouvelle-Aquitaine", 19, 244, 328},
        {"2A", "Corse-du-Sud", "Ajaccio", "Corse", 201, 516, 512},
        {"2B", "Haute-Corse", "Bastia", "Corse", 202, 520, 472},
        {"21", "Côte-d'Or", "Dijon", "Bourgogne-Franche-Comté", 21, 360, 196},
        {"22", "Côtes-d'Armor", "Saint-Brieuc", "Bretagne", 22, 60, 136},
        {"23", "Creuse", "Guéret", "Nouvelle-Aquitaine", 23, 252, 280},
        {"24", "Dordogne", "Périgueux", "Nouvelle-Aquitaine", 24, 196, 332},
        {"25", "Doubs", "Besançon", "Bourgogne-Franche-Comté", 25, 428, 216},
        {"26", "Drôme", "Valence", "Auvergne-Rhône-Alpes", 26, 380, 364},
        {"27", "Eure", "Évreux", "Normandie", 27, 216, 108},
        {"28", "Eure-et-Loir", "Chartres", "Centre-Val de Loire", 28, 228, 148},
        {"29", "Finistère", "Quimper", "Bretagne", 29, 16, 140},
        {"30", "Gard", "Nîmes", "Occitanie", 30, 344, 400},
        {"31", "Haute-Garonne", "Toulouse", "Occitanie", 31, 224, 432},
        {"32", "Gers", "Auch", "Occitanie", 32, 184, 416},
        {"33", "Gironde", "Bordeaux", "Nouvelle-Aquitaine", 33, 144, 352},
        {"34", "Hérault", "Montpellier", "Occitanie", 34, 308, 432},
        {"35", "Ille-et-Vilaine", "Rennes", "Bretagne", 35, 112, 156},
        {"36", "Indre", "Châteauroux", "Centre-Val de Loire", 36, 236, 240},
        {"37", "Indre-et-Loire", "Tours", "Centre-Val de Loire", 37, 196, 208},
        {"38", "Isère", "Grenoble", "Auvergne-Rhône-Alpes", 38, 396, 324},
        {"39", "Jura", "Lons-le-Saunier", "Bourgogne-Franche-Comté", 39, 404, 236},
        {"40", "Landes", "Mont-de-Marsan", "Nouvelle-Aquitaine", 40, 132, 400},
        {"41", "Loir-et-Cher", "Blois", "Centre-Val de Loire", 41, 228, 192},
        {"42", "Loire", "Saint-Étienne", "Auvergne-Rhône-Alpes", 42, 336, 300},
        {"43", "Haute-Loire", "Le Puy-en-Velay", "Auvergne-Rhône-Alpes", 43, 324, 340},
        {"44", "Loire-Atlantique", "Nantes", "Pays de la Loire", 44, 108, 200},
        {"45", "Loiret", "Orléans", "Centre-Val de Loire", 45, 264, 176},
        {"46", "Lot", "Cahors", "Occitanie", 46, 232, 364},
        {"47", "Lot-et-Garonne", "Agen", "Nouvelle-Aquitaine", 47, 180, 376},
        {"48", "Lozère", "Mende", "Occitanie", 48, 312, 376},
        {"49", "Maine-et-Loire", "Angers", "Pays de la Loire", 49, 152, 204},
        {"50", "Manche", "Saint-Lô", "Normandie", 50, 124, 100},
        {"51", "Marne", "Châlons-en-Champagne", "Grand Est", 51, 336, 112},
        {"52", "Haute-Marne", "Chaumont", "Grand Est", 52, 380, 156},
        {"53", "Mayenne", "Laval", "Pays de la Loire", 53, 152, 156},
        {"54", "Meurthe-et-Moselle", "Nancy", "Grand Est", 54, 412, 132},
        {"55", "Meuse", "Bar-le-Duc", "Grand Est", 55, 384, 112},
        {"56", "Morbihan", "Vannes", "Bretagne", 56, 64, 172},
        {"57", "Moselle", "Metz", "Grand Est", 57, 428, 108},
        {"58", "Nièvre", "Nevers", "Bourgogne-Franche-Comté", 58, 312, 220},
        {"59", "Nord", "Lille", "Hauts-de-France", 59, 308, 32},
        {"60", "Oise", "Beauvais", "Hauts-de-France", 60, 268, 88},
        {"61", "Orne", "Alençon", "Normandie", 61, 184, 132},
        {"62", "Pas-de-Calais", "Arras", "Hauts-de-France", 62, 260, 20},
        {"63", "Puy-de-Dôme", "Clermont-Ferrand", "Auvergne-Rhône-Alpes", 63, 292, 304},
        {"64", "Pyrénées-Atlantiques", "Pau", "Nouvelle-Aquitaine", 64, 132, 444},
        {"65", "Hautes-Pyrénées", "Tarbes", "Occitanie", 65, 172, 460},
        {"66", "Pyrénées-Orientales", "Perpignan", "Occitanie", 66, 268, 488},
        {"67", "Bas-Rhin", "Strasbourg", "Grand Est", 67, 472, 124},
        {"68", "Haut-Rhin", "Colmar", "Grand Est", 68, 460, 168},
        {"69", "Rhône", "Lyon", "Auvergne-Rhône-Alpes", 69, 356, 292},
        {"70", "Haute-Saône", "Vesoul", "Bourgogne-Franche-Comté", 70, 412, 188},
        {"71", "Saône-et-Loire", "Mâcon", "Bourgogne-Franche-Comté", 71, 352, 244},
        {"72", "Sarthe", "Le Mans", "Pays de la Loire", 72, 184, 168},
        {"73", "Savoie", "Chambéry", "Auvergne-Rhône-Alpes", 73, 440, 320},
        {"74", "Haute-Savoie", "Annecy", "Auvergne-Rhône-Alpes", 74, 432, 280},
        {"75", "Paris", "Paris", "Île-de-France", 75, 52, 320},
        {"76", "Seine-Maritime", "Rouen", "Normandie", 76, 220, 72},
        {"77", "Seine-et-Marne", "Melun", "Île-de-France", 77, 292, 128},
        {"78", "Yvelines", "Versailles", "Île-de-France", 78, 12, 324},
        {"79", "Deux-Sèvres", "Niort", "Nouvelle-Aquitaine", 79, 160, 244},
        {"80", "Somme", "Amiens", "Hauts-de-France", 80, 264, 56},
        {"81", "Tarn", "Albi", "Occitanie", 81, 252, 416},
        {"82", "Tarn-et-Garonne", "Montauban", "Occitanie", 82, 216, 404},
        {"83", "Var", "Toulon", "Provence-Alpes-Côte d'Azur", 83, 432, 436},
        {"84", "Vaucluse", "Avignon", "Provence-Alpes-Côte d'Azur", 84, 380, 404},
        {"85", "Vendée", "La Roche-sur-Yon", "Pays de la Loire", 85, 116, 244},
        {"86", "Vienne", "Poitiers", "Nouvelle-Aquitaine", 86, 192, 252},
        {"87", "Haute-Vienne", "Limoges", "Nouvelle-Aquitaine", 87, 220, 296},
        {"88", "Vosges", "Épinal", "Grand Est", 88, 420, 160},
        {"89", "Yonne", "Auxerre", "Bourgogne-Franche-Comté", 89, 316, 180},
        {"90", "Territoire de Belfort", "Belfort", "Bourgogne-Franche-Comté", 90, 448, 188},
        {"91", "Essonne", "Évry-Courcouronnes", "Île-de-France", 91, 48, 368},
        {"92", "Hauts-de-Seine", "Nanterre", "Île-de-France", 92, 36, 324},
        {"93", "Seine-Saint-Denis", "Bobigny", "Île-de-France", 93, 68, 308},
        {"94", "Val-de-Marne", "Créteil", "Île-de-France", 94, 68, 336},
        {"95", "Val-d'Oise", "Pontoise", "Île-de-France", 95, 28, 292},
    }};
    // The reference stays valid for the rest of the program, so callers may keep it rather than
    // call again.
    return kTable;
}

// Decides membership by marker number alone. It needs no table lookup and gives an answer for any
// int, including numbers that match no marker.
bool inParisInset(int marker)
{
    // Seven markers qualify: 75, 78 and the closed range 91 to 95. Marker 77 is not one of them
    // and keeps its place on the main map at (292, 128). Corsica's 201 and 202 fail every test and
    // give false.
    return marker == 75 || marker == 78 || (marker >= 91 && marker <= 95);
}

// Takes a marker number, as held in Departement::marker, not a table index; the size follows from
// inset membership only.
int markerSize(int marker)
{
    // Inset markers are drawn smaller because the inset packs its seven markers close together.
    // Marker 92 gives 23; markers 69 and 201 give 31.
    return inParisInset(marker) ? 23 : 31;
}

}  // namespace geography
