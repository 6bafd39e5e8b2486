#include "geography/departements.h"

namespace geography {

const std::array<Departement, kDepartementCount>& departementTable()
{
    // Spellings as the quiz has always shown them.
    static const std::array<Departement, kDepartementCount> kTable = {{
        {"1", "Ain", "Bourg-en-Bresse", "Rhône-Alpes", 1, 388, 280},
        {"2", "Aisne", "Laon", "Picardie", 2, 316, 72},
        {"3", "Allier", "Moulins", "Auvergne", 3, 300, 264},
        {"4", "Alpes de Hautes-Provence", "Digne", "Provence-Alpes-Côte d'Azur", 4, 428, 400},
        {"5", "Hautes-Alpes", "Gap", "Provence-Alpes-Côte d'Azur", 5, 440, 360},
        {"6", "Alpes-Maritimes", "Nice", "Provence-Alpes-Côte d'Azur", 6, 468, 408},
        {"7", "Ardèche", "Privas", "Rhône-Alpes", 7, 352, 360},
        {"8", "Ardennes", "Charleville-Mézières", "Champagne-Ardenne", 8, 352, 76},
        {"9", "Ariège", "Foix", "Midi-Pyrénées", 9, 224, 468},
        {"10", "Aube", "Troyes", "Champagne-Ardenne", 10, 336, 148},
        {"11", "Aude", "Carcassonne", "Languedoc-Roussillon", 11, 264, 460},
        {"12", "Aveyron", "Rodez", "Midi-Pyrénées", 12, 276, 380},
        {"13", "Bouches-du-Rhône", "Marseille", "Provence-Alpes-Côte d'Azur", 13, 376, 428},
        {"14", "Calvados", "Caen", "Basse-Normandie", 14, 164, 104},
        {"15", "Cantal", "Aurillac", "Auvergne", 15, 276, 336},
        {"16", "Charente", "Angoulême", "Poitou-Charentes", 16, 180, 300},
        {"17", "Charente-Maritime", "La Rochelle", "Poitou-Charentes", 17, 136, 292},
        {"18", "Cher", "Bourges", "Centre", 18, 272, 224},
        {"19", "Corrèze", "Tulle", "Limousin", 19, 244, 328},
        {"2A", "Corse-du-Sud", "Ajaccio", "Corse", 201, 516, 512},
        {"2B", "Haute-Corse", "Bastia", "Corse", 202, 520, 472},
        {"21", "Côte-d'Or", "Dijon", "Bourgogne", 21, 360, 196},
        {"22", "Côtes d'Armor", "Saint Brieuc", "Bretagne", 22, 60, 136},
        {"23", "Creuse", "Guéret", "Limousin", 23, 252, 280},
        {"24", "Dordogne", "Périgueux", "Aquitaine", 24, 196, 332},
        {"25", "Doubs", "Besançon", "Franche-Comté", 25, 428, 216},
        {"26", "Drôme", "Valence", "Rhône-Alpes", 26, 380, 364},
        {"27", "Eure", "Évreux", "Haute-Normandie", 27, 216, 108},
        {"28", "Eure-et-Loir", "Chartres", "Centre", 28, 228, 148},
        {"29", "Finistère", "Quimper", "Bretagne", 29, 16, 140},
        {"30", "Gard", "Nîmes", "Languedoc-Roussillon", 30, 344, 400},
        {"31", "Haute-Garonne", "Toulouse", "Midi-Pyrénées", 31, 224, 432},
        {"32", "Gers", "Auch", "Midi-Pyrénées", 32, 184, 416},
        {"33", "Gironde", "Bordeaux", "Aquitaine", 33, 144, 352},
        {"34", "Hérault", "Montpellier", "Languedoc-Roussillon", 34, 308, 432},
        {"35", "Ile-et-Vilaine", "Rennes", "Bretagne", 35, 112, 156},
        {"36", "Indre", "Châteauroux", "Centre", 36, 236, 240},
        {"37", "Indre-et-Loire", "Tours", "Centre", 37, 196, 208},
        {"38", "Isère", "Grenoble", "Rhône-Alpes", 38, 396, 324},
        {"39", "Jura", "Lons-le-Saunier", "Franche-Comté", 39, 404, 236},
        {"40", "Landes", "Mont-de-Marsan", "Aquitaine", 40, 132, 400},
        {"41", "Loir-et-Cher", "Blois", "Centre", 41, 228, 192},
        {"42", "Loire", "Saint Étienne", "Rhône-Alpes", 42, 336, 300},
        {"43", "Haute-Loire", "Le Puy-en-Velay", "Auvergne", 43, 324, 340},
        {"44", "Loire-Atlantique", "Nantes", "Pays de la Loire", 44, 108, 200},
        {"45", "Loiret", "Orléans", "Centre", 45, 264, 176},
        {"46", "Lot", "Cahors", "Midi-Pyrénées", 46, 232, 364},
        {"47", "Lot-et-Garonne", "Agen", "Aquitaine", 47, 180, 376},
        {"48", "Lozère", "Mende", "Languedoc-Roussillon", 48, 312, 376},
        {"49", "Maine-et-Loire", "Angers", "Pays de la Loire", 49, 152, 204},
        {"50", "Manche", "Saint Lô", "Basse-Normandie", 50, 124, 100},
        {"51", "Marne", "Châlons-en-Champagne", "Champagne-Ardenne", 51, 336, 112},
        {"52", "Haute-Marne", "Chaumont", "Champagne-Ardenne", 52, 380, 156},
        {"53", "Mayenne", "Laval", "Pays de la Loire", 53, 152, 156},
        {"54", "Meurthe-et-Moselle", "Nancy", "Lorraine", 54, 412, 132},
        {"55", "Meuse", "Bar-le-Duc", "Lorraine", 55, 384, 112},
        {"56", "Morbihan", "Vannes", "Bretagne", 56, 64, 172},
        {"57", "Moselle", "Metz", "Lorraine", 57, 428, 108},
        {"58", "Nièvre", "Nevers", "Bourgogne", 58, 312, 220},
        {"59", "Nord", "Lille", "Nord-Pas-de-Calais", 59, 308, 32},
        {"60", "Oise", "Beauvais", "Picardie", 60, 268, 88},
        {"61", "Orne", "Alençon", "Basse-Normandie", 61, 184, 132},
        {"62", "Pas-de-Calais", "Arras", "Nord-Pas-de-Calais", 62, 260, 20},
        {"63", "Puy-de-Dôme", "Clermont-Ferrand", "Auvergne", 63, 292, 304},
        {"64", "Pyrénées-Atlantiques", "Pau", "Aquitaine", 64, 132, 444},
        {"65", "Hautes-Pyrénées", "Tarbes", "Midi-Pyrénées", 65, 172, 460},
        {"66", "Pyrénées-Orientales", "Perpignan", "Languedoc-Roussillon", 66, 268, 488},
        {"67", "Bas-Rhin", "Strasbourg", "Alsace", 67, 472, 124},
        {"68", "Haut-Rhin", "Colmar", "Alsace", 68, 460, 168},
        {"69", "Rhône", "Lyon", "Rhône-Alpes", 69, 356, 292},
        {"70", "Haute-Saône", "Vesoul", "Franche-Comté", 70, 412, 188},
        {"71", "Saône-et-Loire", "Mâcon", "Bourgogne", 71, 352, 244},
        {"72", "Sarthe", "Le Mans", "Pays de la Loire", 72, 184, 168},
        {"73", "Savoie", "Chambéry", "Rhône-Alpes", 73, 440, 320},
        {"74", "Haute-Savoie", "Annecy", "Rhône-Alpes", 74, 432, 280},
        {"75", "Paris", "Paris", "Ile-de-France", 75, 52, 320},
        {"76", "Seine-Maritime", "Rouen", "Haute-Normandie", 76, 220, 72},
        {"77", "Seine-et-Marne", "Melun", "Ile-de-France", 77, 292, 128},
        {"78", "Yvelines", "Versailles", "Ile-de-France", 78, 12, 324},
        {"79", "Deux-Sèvres", "Niort", "Poitou-Charentes", 79, 160, 244},
        {"80", "Somme", "Amiens", "Picardie", 80, 264, 56},
        {"81", "Tarn", "Albi", "Midi-Pyrénées", 81, 252, 416},
        {"82", "Tarn-et-Garonne", "Montauban", "Midi-Pyrénées", 82, 216, 404},
        {"83", "Var", "Toulon", "Provence-Alpes-Côte d'Azur", 83, 432, 436},
        {"84", "Vaucluse", "Avignon", "Provence-Alpes-Côte d'Azur", 84, 380, 404},
        {"85", "Vendée", "La Roche-sur-Yon", "Pays de la Loire", 85, 116, 244},
        {"86", "Vienne", "Poitiers", "Poitou-Charentes", 86, 192, 252},
        {"87", "Haute-Vienne", "Limoges", "Limousin", 87, 220, 296},
        {"88", "Vosges", "Épinal", "Lorraine", 88, 420, 160},
        {"89", "Yonne", "Auxerre", "Bourgogne", 89, 316, 180},
        {"90", "Territoire-de-Belfort", "Belfort", "Franche-Comté", 90, 448, 188},
        {"91", "Essonne", "Évry", "Ile-de-France", 91, 48, 368},
        {"92", "Hauts-de-Seine", "Nanterre", "Ile-de-France", 92, 36, 324},
        {"93", "Seine-Saint-Denis", "Bobigny", "Ile-de-France", 93, 68, 308},
        {"94", "Val-de-Marne", "Créteil", "Ile-de-France", 94, 68, 336},
        {"95", "Val-d'Oise", "Pontoise", "Ile-de-France", 95, 28, 292},
    }};
    return kTable;
}

bool inParisInset(int marker)
{
    return marker == 75 || marker == 78 || (marker >= 91 && marker <= 95);
}

int markerSize(int marker)
{
    return inParisInset(marker) ? 23 : 31;
}

}  // namespace geography
