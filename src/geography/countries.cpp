/*
 * Holds the country table, one row per picture file with its display name and two map numbers, and
 * turns rows into points on a map and map points back into rows. tab_pays reads a row by its
 * 1-based number, and mapPosition scales that row's two numbers to a picture of any width and
 * height. nearestCountry compares a point with every row's position to find the closest, using the
 * same scaling, so both work on one picture size. drawQuizCountry turns a draw in [0, 1) into a
 * row and passes it through quizRow, which sends some rows to the row they are asked under.
 */
#include "geography/countries.h"

#include <array>
#include <cmath>

namespace geography {

namespace {

// Rows 1 to 246 in the byte order of their file names, except "iles_kermadec.gif", which
// follows "iles_vierges_us.gif".
constexpr std::array<Country, kCountryCount> kCountries{{
    {"acores.gif", "Açores", 51, 208},  // 1
    {"afghanistan.gif", "Afghanistan", 55, 110},
    {"afrique_du_sud.gif", "Afrique du Sud", 122, 158},
    {"albanie.gif", "Albanie", 48, 160},
    {"algerie.gif", "Algérie", 54, 177},
    {"allemagne.gif", "Allemagne", 37, 166},
    {"andorre.gif", "Andorre", 47, 178},
    {"angola.gif", "Angola", 98, 166},
    {"anguille.gif", "Anguilla", 71, 243},
    {"antigua_barbuda.gif", "Antigua-et-Barbuda", 72, 242},  // 10
    {"antilles_neerlandaises.gif", "Antilles néerlandaises", 77, 249},
    {"arabie_saoudite.gif", "Arabie saoudite", 65, 133},
    {"argentine.gif", "Argentine", 118, 245},
    {"armenie.gif", "Arménie", 49, 135},
    {"aruba.gif", "Aruba", 77, 250},
    {"ascension.gif", "Ascension", 98, 194},
    {"australie.gif", "Australie", 124, 41},
    {"autriche.gif", "Autriche", 42, 164},
    {"azerbaijan.gif", "Azerbaïdjan", 50, 131},
    {"bahamas.gif", "Bahamas", 65, 258},  // 20
    {"bahrein.gif", "Bahreïn", 64, 129},
    {"bangladesh.gif", "Bangladesh", 66, 89},
    {"belau.gif", "Belau (Îles Palau)", 82, 45},
    {"belgique.gif", "Belgique", 39, 175},
    {"belize.gif", "Belize", 73, 269},
    {"benin.gif", "Bénin", 83, 178},
    {"bermudes.gif", "Bermudes", 58, 245},
    {"bhoutan.gif", "Bhoutan", 62, 90},
    {"bielorussie.gif", "Biélorussie", 36, 152},
    {"birmanie_myanmar.gif", "Birmanie (Myanmar)", 73, 84},  // 30
    {"bolivie.gif", "Bolivie", 106, 248},
    {"bosnie_herzegovine.gif", "Bosnie", 46, 161},
    {"botswana.gif", "Botswana", 114, 154},
    {"bresil.gif", "Brésil", 100, 225},
    {"brunei.gif", "Brunei", 85, 65},
    {"bulgarie.gif", "Bulgarie", 47, 156},
    {"bulrkina_faso.gif", "Burkina Faso", 77, 181},
    {"burundi.gif", "Burundi", 93, 150},
    {"cambodge.gif", "Cambodge", 78, 75},
    {"cameroun.gif", "Cameroun", 85, 170},  // 40
    {"canada.gif", "Canada", 40, 250},
    {"canaries.gif", "Afrique du Nord espagnole", 62, 195},
    {"cap_vert.gif", "Cap-Vert", 75, 203},
    {"cei_-_cis.gif", "CEI (Communauté des États indépendants)", 34, 142},  // Moscow
    {"centrafrique.gif", "Centrafrique", 85, 161},
    {"chili.gif", "Chili", 117, 250},
    {"chine.gif", "Chine", 50, 64},
    {"chypre.gif", "Chypre", 55, 147},
    {"colombie.gif", "Colombie", 85, 254},
    {"comores.gif", "Comores", 101, 136},  // 50
    {"congo.gif", "Congo populaire", 94, 165},
    {"coree_du_nord.gif", "Corée du Nord Pop.", 50, 54},
    {"coree_du_sud.gif", "Corée du Sud", 52, 53},
    {"costa_rica.gif", "Costa Rica", 80, 264},
    {"cote_ivoire.gif", "Côte d'Ivoire", 84, 184},
    {"croatie.gif", "Croatie", 44, 164},
    {"cuba.gif", "Cuba", 67, 262},
    {"danemark.gif", "Danemark", 34, 168},
    {"djibouti.gif", "Djibouti", 78, 137},
    {"dominique.gif", "Dominique", 74, 241},  // 60
    {"dubai.gif", "Dubaï", 65, 124},
    {"egypte.gif", "Égypte", 59, 148},
    {"emirats_arabes_unis.gif", "Émirats arabes unis", 66, 126},
    {"equateur.gif", "Équateur", 90, 258},
    {"erithree.gif", "Érythrée", 74, 141},
    {"espagne.gif", "Espagne", 50, 185},
    {"estonie.gif", "Estonie", 31, 155},
    {"etats_fed_micronesie.gif", "États fédérés de Micronésie", 80, 42},
    {"etats_unis.gif", "États-Unis d'Amérique", 50, 270},
    {"ethiopie.gif", "Éthiopie", 80, 141},  // 70
    {"fidji.gif", "Fidji", 108, 2},
    {"finlande.gif", "Finlande", 29, 155},
    {"france.gif", "France", 41, 177},
    {"gabon.gif", "Gabon", 90, 170},
    {"gambie.gif", "Gambie", 76, 196},
    {"georgie.gif", "Géorgie", 48, 135},
    {"ghana.gif", "Ghana", 84, 179},
    {"gibraltar.gif", "Gibraltar", 54, 185},
    {"grece.gif", "Grèce", 52, 156},
    {"grenade.gif", "Grenade", 78, 242},  // 80
    {"groenland.gif", "Groenland", 20, 225},
    {"guadeloupe.gif", "Guadeloupe", 73, 241},
    {"guam.gif", "Guam", 76, 35},
    {"guatemala.gif", "Guatemala", 75, 270},
    {"guernesey.gif", "Guernesey", 40, 182},
    {"guinee.gif", "Guinée", 80, 193},
    {"guinee_bissau.gif", "Guinée-Bissau", 78, 195},
    {"guinee_equatoriale.gif", "Guinée équatoriale", 88, 170},
    {"guyana.gif", "Guyana", 84, 238},
    {"guyane.gif", "Guyane", 85, 233},  // 90
    {"haiti.gif", "Haïti", 71, 252},
    {"hawai.gif", "Hawaï", 69, 338},
    {"honduras.gif", "Honduras", 75, 267},
    {"hong_kong.gif", "Hong Kong", 68, 65},
    {"hongrie.gif", "Hongrie", 42, 160},
    {"ile_christmas.gif", "Île Christmas", 100, 74},
    {"ile_cocos.gif", "Îles Cocos", 102, 83},
    {"ile_de_man.gif", "Île de Man", 35, 184},
    {"ile_maurice.gif", "Île Maurice", 110, 123},
    {"ile_midway.gif", "Îles Midway", 62, 357},  // 100
    {"iles_cayman.gif", "Îles Caïmans", 70, 261},
    {"iles_cook.gif", "Îles Cook", 111, 340},
    {"iles_falkland.gif", "Îles Falkland (Malouines)", 142, 239},
    {"iles_feroe.gif", "Îles Féroé", 28, 187},
    {"iles_johnston.gif", "Île Johnston", 73, 349},
    {"iles_mariannes.gif", "Îles Mariannes (Saïpan)", 74, 34},
    {"iles_marquises.gif", "Îles Marquises", 99, 319},
    {"iles_marshall.gif", "Îles Marshall", 81, 12},
    {"iles_norfolk.gif", "Île Norfolk", 119, 12},
    {"iles_pitcairn.gif", "Îles Pitcairn", 115, 310},  // 110
    {"iles_salomon.gif", "Îles Salomon", 99, 19},
    {"iles_tokelau.gif", "Îles Tokelau", 99, 351},
    {"iles_turks_et_caiques.gif", "Îles Turques-et-Caïques", 68, 251},
    {"iles_vierges_gb.gif", "Îles Vierges britanniques", 72, 245},  // in the Caribbean, beside the US islands
    {"iles_vierges_us.gif", "Îles Vierges américaines", 71, 245},
    {"iles_kermadec.gif", "Îles Kermadec", 119, 358},  // Raoul Island, 29° S 178° W
    {"inde.gif", "Inde", 70, 100},
    {"indonesie.gif", "Indonésie", 97, 73},
    {"irak.gif", "Irak", 56, 135},
    {"iran.gif", "Iran", 54, 128},  // 120
    {"irlande.gif", "Irlande", 37, 187},
    {"islande.gif", "Islande", 25, 201},
    {"israel.gif", "Israël", 59, 145},
    {"italie.gif", "Italie", 48, 167},
    {"jamaique.gif", "Jamaïque", 72, 257},
    {"japon.gif", "Japon", 55, 45},
    {"jersey.gif", "Jersey", 41, 182},
    {"jordanie.gif", "Jordanie", 58, 144},
    {"kasakhstan.gif", "Kazakhstan", 46, 103},
    {"kenya.gif", "Kenya", 91, 143},  // 130
    {"kiribati.gif", "Kiribati (Îles Gilbert)", 89, 7},
    {"koweit.gif", "Koweït", 61, 132},
    {"kyrghizistan.gif", "Kirghizistan", 47, 106},
    {"la_barbade.gif", "La Barbade", 77, 240},
    {"laos.gif", "Laos", 72, 77},
    {"lesotho.gif", "Lesotho", 119, 152},
    {"lettonie_-_latvia.gif", "Lettonie", 33, 155},
    {"liban.gif", "Liban", 56, 144},
    {"liberia.gif", "Libéria", 83, 190},
    {"libye.gif", "Libye", 60, 166},  // 140
    {"liechtenstein.gif", "Liechtenstein", 43, 170},
    {"lituanie.gif", "Lituanie", 35, 154},
    {"luxembourg.gif", "Luxembourg", 40, 174},
    {"macao.gif", "Macao", 68, 66},
    {"madagascar.gif", "Madagascar", 108, 132},
    {"madeira.gif", "Madère", 57, 196},
    {"malaisie.gif", "Malaisie", 86, 78},
    {"malawi.gif", "Malawi", 105, 145},
    {"maldives.gif", "Maldives", 85, 106},
    {"mali.gif", "Mali", 77, 188},  // 150
    {"malte.gif", "Malte", 54, 165},
    {"maroc.gif", "Maroc", 56, 186},
    {"martinique.gif", "Martinique", 75, 241},
    {"mauritanie.gif", "Mauritanie", 71, 195},
    {"mayotte.gif", "Mayotte", 103, 135},
    {"mexique.gif", "Mexique", 65, 285},
    {"moldavie.gif", "Moldavie", 43, 151},
    {"monaco.gif", "Monaco", 46, 172},
    {"mongolie.gif", "Mongolie", 42, 73},
    {"montserrat.gif", "Montserrat", 73, 242},  // 160
    {"mozambique.gif", "Mozambique", 115, 147},
    {"namibie.gif", "Namibie", 112, 162},
    {"nauru.gif", "Nauru", 90, 13},
    {"nepal.gif", "Népal", 62, 95},
    {"ngwane.gif", "Ngwane (Swaziland)", 116, 148},
    {"nicaragua.gif", "Nicaragua", 77, 266},
    {"niger.gif", "Niger", 76, 177},
    {"nigeria.gif", "Nigéria", 83, 176},
    {"niue.gif", "Niué", 109, 350},  // 19° S 170° W
    {"norvege.gif", "Norvège", 30, 169},  // 170
    {"nouvelle_caledonie.gif", "Nouvelle-Calédonie", 111, 15},
    {"nouvelle_zelande.gif", "Nouvelle-Zélande", 127, 5},
    {"oman.gif", "Oman", 67, 122},
    {"ouganda.gif", "Ouganda", 90, 147},
    {"ouzbekistan.gif", "Ouzbékistan", 49, 111},
    {"pakistan.gif", "Pakistan", 65, 112},
    {"palestine.gif", "Palestine", 58, 145},
    {"panama.gif", "Panama", 81, 259},
    {"papouasie_nouvelle_guinee.gif", "Papouasie-Nouvelle-Guinée", 99, 32},
    {"paraguay.gif", "Paraguay", 115, 237},  // 180
    {"pays_bas.gif", "Pays-Bas", 38, 175},
    {"perou.gif", "Pérou", 102, 257},
    {"philippines.gif", "Philippines", 75, 59},
    {"pologne.gif", "Pologne", 37, 159},
    {"polynesie_francaise.gif", "Polynésie française", 113, 315},
    {"porto_rico.gif", "Porto Rico", 72, 246},
    {"portugal.gif", "Portugal", 51, 189},
    {"qatar.gif", "Qatar", 65, 129},
    {"rep_dominicaine.gif", "République dominicaine", 71, 249},
    {"republique_tcheque.gif", "République tchèque", 40, 166},  // 190
    {"reunion.gif", "Réunion (Île de la)", 111, 125},
    {"roumanie.gif", "Roumanie", 45, 153},
    {"royaume_uni.gif", "Royaume-Uni", 35, 185},
    {"russian_federation.gif", "Russie", 30, 80},
    {"rwanda.gif", "Rwanda", 92, 150},
    {"sahara_occidental.gif", "Sahara occidental", 63, 193},
    {"salvador.gif", "Salvador", 76, 269},
    {"samoa_americaine.gif", "Samoa américaines", 104, 350},
    {"samoa_occidentales.gif", "Samoa occidentales", 104, 352},
    {"sao_tome_principe.gif", "Sao Tomé-et-Principe", 90, 173},  // 200
    {"senegal.gif", "Sénégal", 75, 197},
    {"serbie.gif", "Serbie", 45, 159},
    {"seychelles.gif", "Seychelles", 94, 124},
    {"sierra_leone.gif", "Sierra Leone", 81, 193},
    {"singapour.gif", "Singapour", 88, 76},
    {"slovaquie.gif", "Slovaquie", 41, 162},
    {"slovenie.gif", "Slovénie", 44, 166},
    {"somalie.gif", "Somalie", 87, 134},
    {"soudan.gif", "Soudan", 74, 147},
    {"sri_lanka.gif", "Sri Lanka (Ceylan)", 83, 100},  // 210
    {"st_kitts_&_nevis.gif", "Saint-Christophe-et-Niévès", 73, 243},
    {"st_marin.gif", "Saint-Marin", 46, 167},
    {"st_martin.gif", "Saint-Martin", 72, 243},
    {"st_pierre_et_miquelon.gif", "Saint-Pierre-et-Miquelon", 43, 236},
    {"st_vincent.gif", "Saint-Vincent-et-les-Grenadines", 77, 241},
    {"ste_helene.gif", "Sainte-Hélène", 106, 186},
    {"ste_lucie.gif", "Sainte-Lucie", 76, 241},
    {"suede.gif", "Suède", 30, 162},
    {"suisse.gif", "Suisse", 43, 171},
    {"surinam.gif", "Surinam", 85, 235},  // 220
    {"syrie.gif", "Syrie", 56, 143},
    {"taiwan.gif", "Taïwan", 65, 58},
    {"tajikistan.gif", "Tadjikistan", 51, 111},
    {"tanzanie.gif", "Tanzanie", 97, 141},
    {"tasmanie.gif", "Tasmanie", 132, 32},
    {"tchad.gif", "Tchad", 77, 164},
    {"thailande.gif", "Thaïlande", 76, 79},
    {"tibet.gif", "Tibet", 55, 85},
    {"togo.gif", "Togo", 83, 179},
    {"tonga.gif", "Tonga", 111, 355},  // 230; 21° S 175° W
    {"trinite_tobago.gif", "Trinité-et-Tobago", 79, 241},
    {"tunisie.gif", "Tunisie", 56, 171},  // 34° N 9° E
    {"turkmenistan.gif", "Turkménistan", 52, 121},
    {"turquie.gif", "Turquie", 50, 147},
    {"tuvalu.gif", "Tuvalu (Îles Ellice)", 99, 1},
    {"ukraine.gif", "Ukraine", 39, 149},
    {"uruguay.gif", "Uruguay", 124, 236},
    {"vanuatu.gif", "Vanuatu (Nouvelles-Hébrides)", 105, 13},
    {"vatican.gif", "Vatican", 48, 168},
    {"venezuela.gif", "Venezuela", 80, 247},  // 240
    {"viet_nam.gif", "Viet Nam", 79, 73},
    {"wallis_et_futuna.gif", "Wallis-et-Futuna", 103, 356},
    {"yemen.gif", "Yémen", 77, 135},
    {"zaire.gif", "Zaïre (Congo)", 94, 164},
    {"zambie.gif", "Zambie", 105, 151},
    {"zimbabwe.gif", "Zimbabwe (Rhodésie)", 107, 148},
}};

}  // namespace

// Rows are numbered from 1, so row r sits at index r - 1 in the table.
const Country& tab_pays(int row)
{
    // Any out-of-range row, 0 included, gets this one shared default entry instead of an
    // out-of-bounds read.
    static const Country kEmpty{};
    if (row < 1 || row > kCountryCount)
        return kEmpty;
    return kCountries[static_cast<std::size_t>(row - 1)];
}

// Converts a row's two numbers into a point on a picture of the given size: c1 runs down the
// height on a 0..180 scale, and c2 runs on a 0..360 scale measured from the right edge, so a
// larger c2 lies further left.
MapPoint mapPosition(int row, double width, double height)
{
    const Country& c = tab_pays(row);
    // E.g. the first row {51, 208} on a 360 x 180 picture gives x = 360 * (360 - 208) / 360 = 152
    // and y = 180 * 51 / 180 = 51.
    return {width * (360 - c.c2) / 360.0, height * c.c1 / 180.0};
}

// Returns the row whose map point is closest to (x, y), or 0 when none lies within the cut-off
// below.
int nearestCountry(double x, double y, double width, double height)
{
    // Starting the best distance at the width makes a point at least one picture width from every
    // country return 0, so a click far from any country matches none.
    double best = width;
    // 0 is not a valid row, so callers can tell that nothing was found.
    int found = 0;
    for (int r = 1; r <= kCountryCount; ++r) {
        // Every row's point is recomputed for the given size, so the search works for any picture
        // size.
        const MapPoint p = mapPosition(r, width, height);
        // Straight-line distance in the picture's units; with pixel sizes, the cut-off and the
        // result are in pixels.
        const double d = std::hypot(x - p.x, y - p.y);
        // The comparison is strict, so when two rows lie at the same distance the lower row number
        // wins.
        if (d < best) {
            best = d;
            found = r;
        }
    }
    return found;
}

// Gives the row under which a drawn row is asked in the quiz; rows not listed below ask as
// themselves.
int quizRow(int row)
{
    switch (row) {
    // These rows are asked as the row kFranceRow, so a draw landing on any of them gives the same
    // result as a draw on that row.
    case 82:   // Guadeloupe
    case 90:   // Guyane
    case 153:  // Martinique
    case 155:  // Mayotte
    case 191:  // Réunion
    case 214:  // St Pierre & Miquelon
    case 242:  // Wallis & Futuna
        return kFranceRow;
    // These two rows are asked as the row kUnitedStatesRow.
    case 100:  // Midway
    case 105:  // Johnston
        return kUnitedStatesRow;
    default:
        return row;
    }
}

// Turns a draw u in [0, 1) into a row with each table row equally likely before quizRow regroups
// them.
int drawQuizCountry(double u)
{
    // Splits [0, 1) into kCountryCount equal slices: with 246 rows, u = 0.5 gives 1 + 123 = 124,
    // and u = 0.33 gives 1 + 81 = 82, the first row that quizRow sends to kFranceRow.
    int row = 1 + static_cast<int>(std::floor(u * kCountryCount));
    // The clamps keep u at or past 1, or below 0, on the last or first row instead of leaving the
    // table; u = 1.0 would give row 247 and becomes 246.
    if (row < 1)
        row = 1;
    if (row > kCountryCount)
        row = kCountryCount;
    // The clamped row is always in range, so quizRow only ever sees a real table row.
    return quizRow(row);
}

}  // namespace geography
