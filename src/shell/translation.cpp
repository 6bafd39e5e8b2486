/*
 * Translates French interface texts through a table of rows loaded from a tab-separated file. read
 * keeps, for each line after the first, the French column and the column of the current language.
 * traduit looks up a text in several passes: by context key, then trimmed, then with accents
 * folded, then under each former or current name from kRenamedTexts. A text found nowhere is
 * reported to the miss listener and appended as a row with an empty translation, which later
 * lookups find. remplace and foldAccents are the string helpers behind the folded pass.
 */
#include "shell/translation.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/numtext.h"
#include "platform/text_util.h"
#include "platform/textfile.h"

namespace shell {

using platform::trimSpaces;

namespace {

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// French texts renamed when their spelling or their unit's name was mended: former text, current
// text. A setting that still holds the former text finds the current row, and a translation
// file written before the rename gives its former row to the current text.
constexpr std::pair<std::string_view, std::string_view> kRenamedTexts[] = {
    {"Cheval", "Cheval-vapeur britannique (hp)"},
    {"Cheval-heure", "Cheval-vapeur britannique-heure (hp h)"},
    {"Tasse", "Tasse U.S.A."},
    {"Gallon", "Gallon U.S.A."},
    {"Once fluide", "Once fluide U.S.A."},
    {"Quart", "Quart U.S.A."},
    {"Cuillère à soupe", "Cuillère à soupe U.S.A."},
    {"Cuillère à thé", "Cuillère à thé U.S.A."},
    {"Convertisseur de Coordonnées Universal Transverse Meractor",
     "Convertisseur de Coordonnées Universal Transverse Mercator"},
    {"Ocsillateur Cmos LC", "Oscillateur Cmos LC"},
    {"Impédance d'un circuit L,r//C à nimporte quelle fréquence",
     "Impédance d'un circuit L,r//C à n'importe quelle fréquence"},
    {"Ce Statellite tourne autour du Soleil. Cliquez pour trouver la position du Soleil !",
     "Ce Satellite tourne autour du Soleil. Cliquez pour trouver la position du Soleil !"},
    {"Homotétie", "Homothétie"},
    {"Cliquez pour trouver le Centre d'Homotétie !", "Cliquez pour trouver le Centre d'Homothétie !"},
    {"Calcul d'une poutre en liasions pivot et ponctuelle chargée uniformément",
     "Calcul d'une poutre en liaisons pivot et ponctuelle chargée uniformément"},
    {"Coefficient de frottement (désserrage)", "Coefficient de frottement (desserrage)"},
    {"CD = Couple de désserrage (N·m/kN)", "CD = Couple de desserrage (N·m/kN)"},
    {"Majenta", "Magenta"},
    {"Constante newtonnienne de gravitation", "Constante newtonienne de gravitation"},
    {"Masse du deutron", "Masse du deutéron"},
    {"Ellipsoide", "Ellipsoïde"},
    {"Rayon Equatorial de l'ellipsoide", "Rayon Equatorial de l'ellipsoïde"},
    {"Applatissement de l'ellipsoide", "Inverse de l'aplatissement"},
    {"L'Hay-les-Roses", "L'Haÿ-les-Roses"},
    {"Polynésie Francaise", "Polynésie Française"},
    {"CEI (Cte Etats Independants)", "CEI (Cte Etats Indépendants)"},
    {"Bahrein", "Bahreïn"},
    {"Dubai", "Dubaï"},
    {"Groënland", "Groenland"},
    {"Guatémala", "Guatemala"},
    {"Hawaii", "Hawaï"},
    {"Iles Féroë", "Iles Féroé"},
    {"Koweit", "Koweït"},
    {"Turkmenistan", "Turkménistan"},
    {"Vénézuela", "Venezuela"},
    {"Impédance Zr de L r //C à fréq.de résonance f(XL,r)", "Impédance Zr de L r //C à fréq. de résonance f(XL,r)"},
    {"Impédance Zr de L r //C à fréq.de résonance f(XL,Q)", "Impédance Zr de L r //C à fréq. de résonance f(XL,Q)"},
    {"Impédance Zr de L r //C à fréq.de résonance f(F,L,r)", "Impédance Zr de L r //C à fréq. de résonance f(F,L,r)"},
    {"Mendelévium", "Mendélévium"},
    {"Ununnilium", "Darmstadtium"},
    {"Unununium", "Roentgenium"},
    {"Ununbium", "Copernicium"},
    {"Ununquadium", "Flérovium"},
    {"Magneton de Bohr", "Magnéton de Bohr"},
    {"Magneton de Bohr (Hz\u00a0T-1)", "Magnéton de Bohr (Hz\u00a0T-1)"},
    {"Magneton de Bohr (J\u00a0T-1)", "Magnéton de Bohr (J\u00a0T-1)"},
    {"Magneton de Bohr (K\u00a0T-1)", "Magnéton de Bohr (K\u00a0T-1)"},
    {"Magneton de Bohr (m-1\u00a0T-1)", "Magnéton de Bohr (m-1\u00a0T-1)"},
    {"Magneton nucléaire", "Magnéton nucléaire"},
    {"Magneton nucléaire (J\u00a0T-1)", "Magnéton nucléaire (J\u00a0T-1)"},
    {"Magneton nucléaire (K\u00a0T-1)", "Magnéton nucléaire (K\u00a0T-1)"},
    {"Magneton nucléaire (MHz\u00a0T-1)", "Magnéton nucléaire (MHz\u00a0T-1)"},
    {"Magneton nucléaire (m-1\u00a0T-1)", "Magnéton nucléaire (m-1\u00a0T-1)"},
    {"Ratio de masse deuteron-proton", "Ratio de masse deutéron-proton"},
    {"Ratio de masse deuteron-électron", "Ratio de masse deutéron-électron"},
    {"Ratio de masse électron-deuteron", "Ratio de masse électron-deutéron"},
    {"Loi d'ohm.", "Loi d'Ohm"},
    // French names mended as a French reader writes them: capitals with their accents, hyphens
    // of compound names, the official short names of countries, typography.
    {"Etats Unis d'Amérique", "États-Unis d'Amérique"},
    {"Papouasie Nle Guinée", "Papouasie-Nouvelle-Guinée"},
    {"CEI (Cte Etats Indépendants)", "CEI (Communauté des États indépendants)"},
    {"Iles Cayman", "Îles Caïmans"},
    {"Emirats Arabes Unis", "Émirats arabes unis"},
    {"Birmanie ( Myanmar)", "Birmanie (Myanmar)"},
    {"Antilles Néerlandaises", "Antilles néerlandaises"},
    {"Arabie Saoudite", "Arabie saoudite"},
    {"Belau (Iles Palau)", "Belau (Îles Palau)"},
    {"Afrique Nord Espagnole", "Afrique du Nord espagnole"},
    {"Cap Vert", "Cap-Vert"},
    {"Congo Populaire", "Congo populaire"},
    {"Egypte", "Égypte"},
    {"Equateur", "Équateur"},
    {"Ethiopie", "Éthiopie"},
    {"Etats Fed. Micronésie", "États fédérés de Micronésie"},
    {"Guinée Bissau", "Guinée-Bissau"},
    {"Guinée Equatoriale", "Guinée équatoriale"},
    {"Ile Christmas", "Île Christmas"},
    {"Iles des Cocos", "Îles Cocos"},
    {"Ile de Man", "Île de Man"},
    {"Ile Maurice", "Île Maurice"},
    {"Iles Midway", "Îles Midway"},
    {"Iles Cook", "Îles Cook"},
    {"Iles Falkland (Malouines)", "Îles Falkland (Malouines)"},
    {"Iles Féroé", "Îles Féroé"},
    {"Ile Johnston", "Île Johnston"},
    {"Iles Mariannes (Saïpan)", "Îles Mariannes (Saïpan)"},
    {"Iles Marquises", "Îles Marquises"},
    {"Iles Marshall", "Îles Marshall"},
    {"Iles Norfolk", "Île Norfolk"},
    {"Iles Pitcairn", "Îles Pitcairn"},
    {"Iles Salomon", "Îles Salomon"},
    {"Iles Tokelau", "Îles Tokelau"},
    {"Iles Turques & Caïques", "Îles Turques-et-Caïques"},
    {"Iles Vierges GB", "Îles Vierges britanniques"},
    {"Iles Vierges US", "Îles Vierges américaines"},
    {"Iles Kermadec", "Îles Kermadec"},
    {"Kiribati (Iles Gilbert)", "Kiribati (Îles Gilbert)"},
    {"Nouvelle Calédonie", "Nouvelle-Calédonie"},
    {"Nouvelle Zélande", "Nouvelle-Zélande"},
    {"Pays Bas", "Pays-Bas"},
    {"Polynésie Française", "Polynésie française"},
    {"République Dominicaine", "République dominicaine"},
    {"Réunion ( Ile de la )", "Réunion (Île de la)"},
    {"Royaume Uni", "Royaume-Uni"},
    {"Sahara Occidental", "Sahara occidental"},
    {"Samoa Américaines", "Samoa américaines"},
    {"Samoa Occidentale", "Samoa occidentales"},
    {"Sao Tomé & Principe", "Sao Tomé-et-Principe"},
    {"Sierra Léone", "Sierra Leone"},
    {"Sri Lanka ( Ceylan )", "Sri Lanka (Ceylan)"},
    {"Saint Marin", "Saint-Marin"},
    {"St Vincent & Grenadines", "Saint-Vincent-et-les-Grenadines"},
    {"Ste Hélène", "Sainte-Hélène"},
    {"Ste Lucie", "Sainte-Lucie"},
    {"Trinité & Tobago", "Trinité-et-Tobago"},
    {"Tuvalu (Iles Ellice)", "Tuvalu (Îles Ellice)"},
    {"Vanuatu (Nles Hébrides)", "Vanuatu (Nouvelles-Hébrides)"},
    {"Antigua & Barbuda", "Antigua-et-Barbuda"},
    {"St Kitts & Nevis", "Saint-Christophe-et-Niévès"},
    {"St Martin", "Saint-Martin"},
    {"St Pierre & Miquelon", "Saint-Pierre-et-Miquelon"},
    {"Wallis & Futuna", "Wallis-et-Futuna"},
    {"Etain", "Étain"},
    {"Energie de 1er ionisation", "Énergie de 1re ionisation"},
    {"Energie de 2ème ionisation", "Énergie de 2e ionisation"},
    {"Energie de 3ème ionisation", "Énergie de 3e ionisation"},
    {"Point d' ébullition", "Point d'ébullition"},
    {"Eléments", "Éléments"},
    {"Tableau Périodique des Eléments", "Tableau Périodique des Éléments"},
    {"Equat", "Équat"},
    {"Etoiles !", "Étoiles !"},
    {"Electricité", "Électricité"},
    {"Evolution 1", "Évolution 1"},
    {"Evolution 2", "Évolution 2"},
    {"Evolution !", "Évolution !"},
    {"Rayon Equatorial de l'ellipsoïde", "Rayon Équatorial de l'ellipsoïde"},
    {"Echelle", "Échelle"},
    {"Echelle 1", "Échelle 1"},
    {"Epaisseur (e1)", "Épaisseur (e1)"},
    {"Epaisseur (e2)", "Épaisseur (e2)"},
    {"Electronvolt", "Électronvolt"},
    {"Energie", "Énergie"},
    {"Mt Echéance", "Mt Échéance"},
    {"Nb Echéances", "Nb Échéances"},
    {"Emotion", "Émotion"},
    {"Attracteurs Etranges du Modèle de Lyapunov", "Attracteurs Étranges du Modèle de Lyapunov"},
    {"Ecart Type", "Écart Type"},
    {"Equation de la déformée entre A et C", "Équation de la déformée entre A et C"},
    {"Equation de la déformée entre C et B", "Équation de la déformée entre C et B"},
    {"Equation de la déformée", "Équation de la déformée"},
    {"Equation de la déformée pour 0 < x < L/2", "Équation de la déformée pour 0 < x < L/2"},
    {"Editer le ruban", "Éditer le ruban"},
    {"Series", "Séries"},
    {"Venus", "Vénus"},
    {"Interval en ms entre chaque tour", "Intervalle en ms entre chaque tour"},
    {"Si vous superposez des courbes, ne changez pas les intervalles!",
     "Si vous superposez des courbes, ne changez pas les intervalles !"},
    {"Entrez une fonction y =  f(x) :", "Entrez une fonction y = f(x) :"},
    {"Longueur d'un coté (b)", "Longueur d'un côté (b)"},
    {"Impédance Z0 d'un simple fil au dessus du sol", "Impédance Z0 d'un simple fil au-dessus du sol"},
    {"Filtre passe bande audio à ampli op", "Filtre passe-bande audio à ampli op"},
    {"Grid-dip Calcul  de CX", "Grid-dip Calcul de CX"},
    {"Grid-dip   CB et LX", "Grid-dip CB et LX"},
    {"Grid-dip Calcul  de CX faible", "Grid-dip Calcul de CX faible"},
    {"(*) = 1E6 Km", "(*) = 1E6 km"},
    {"Vitesse du son (0 ºC)", "Vitesse du son (0 °C)"},
    {"Cone", "Cône"},
    {"Historique (nombres séparés par des points virgules)", "Historique (nombres séparés par des points-virgules)"},
    {"Temps pour atteindre 95% de Tinfini", "Temps pour atteindre 95 % de Tinfini"},
    {"Longueur  l2", "Longueur l2"},
    {"Élévation  de température dans l'étranglement dT", "Élévation de température dans l'étranglement dT"},
    {"Lancer!", "Lancer !"},
    {"Sous total", "Sous-total"},
    {"Effacer tout l'historique des temps joués?", "Effacer tout l'historique des temps joués ?"},
    {"Sous Marins", "Sous-marins"},
};

// The other names of a renamed text, former or current, through successive renames (nearest
// first); empty for any other text.
std::vector<std::string_view> otherNames(std::string_view text)
{
    // Breadth-first closure over the rename pairs. Every name found is scanned in turn, and each
    // new partner is appended once. For "CEI (Cte Etats Independants)", the result is "CEI (Cte
    // Etats Indépendants)" and then "CEI (Communauté des États indépendants)", nearest first. The
    // empty view marks a pair that does not match.
    std::vector<std::string_view> names{text};
    for (std::size_t i = 0; i < names.size(); ++i)
        for (const auto& [former, current] : kRenamedTexts) {
            const std::string_view other = names[i] == former ? current : names[i] == current ? former : std::string_view{};
            if (!other.empty() && std::find(names.begin(), names.end(), other) == names.end())
                names.push_back(other);
        }
    // Drops the text itself, leaving only its other names.
    names.erase(names.begin());
    return names;
}

}  // namespace

void remplace(std::string& text, const std::string& find, const std::string& replacement)
{
    // Nothing to do for an empty pattern or an identical replacement. The second case would
    // otherwise rewrite every match with the same bytes.
    if (find.empty() || replacement == find)
        return;
    // Here the incremental search of the loop below could land on `find` again inside the inserted
    // text. With an empty replacement, `at + replacement.size() - 1` would wrap at position 0. One
    // left-to-right pass builds the result instead. For example, "a"→"ba" on "aa" gives "baba".
    if (endsWith(replacement, find) || replacement.empty()) {
        std::string out;
        std::size_t pos = 0;
        for (auto at = text.find(find); at != std::string::npos; at = text.find(find, pos)) {
            out.append(text, pos, at - pos);
            out += replacement;
            pos = at + find.size();
        }
        out.append(text, pos, std::string::npos);
        text = std::move(out);
        return;
    }
    auto at = text.find(find);
    std::size_t remembered = at;
    while (at != std::string::npos) {
        text.replace(at, find.size(), replacement);
        // The search resumes on the last inserted character, so a match can begin there. For
        // "a"→"ab" on "aa", the result is "aba" and then "abab".
        const std::size_t from = at + replacement.size() - 1;
        at = text.find(find, from);
        // With a one-character replacement, the search can start where the match began. For
        // "ab"→"a" on "abb", the first pass gives "ab" and the next search finds "ab" at the same
        // position, so the loop stops there and returns "ab".
        if (at == remembered)
            break;
        remembered = at;
    }
}

std::string foldAccents(std::string text)
{
    static const char* const kFolds[][2] = {{"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"},
                                            {"à", "a"}, {"â", "a"}, {"û", "u"}, {"ï", "i"}};
    // The accented letters are multi-byte UTF-8 strings folded to one ASCII byte. Capitals are not
    // folded.
    for (const auto& f : kFolds)
        remplace(text, f[0], f[1]);
    return text;
}

// Skips `langue` tab-separated fields, then cuts at the next tab. For "Chat\tCat\tKatze", 1 gives
// "Cat", 2 gives "Katze", and 5 also gives "Katze" because skipping stops at the last field.
std::string Translator::fieldFor(const std::string& line, int langue)
{
    std::string rest = line;
    for (int k = 0; k < langue; ++k) {
        const auto tab = rest.find('\t');
        if (tab == std::string::npos)
            break;
        rest.erase(0, tab + 1);
    }
    const auto tab = rest.find('\t');
    if (tab != std::string::npos)
        rest.erase(tab);
    return trimSpaces(rest);
}

bool Translator::read(const std::filesystem::path& file, bool createMissing)
{
    // Language 0 is French itself: nothing is read and the current rows stay.
    if (m_langue == 0)
        return true;
    auto lines = platform::readTextLines(file);
    if (!lines) {
        std::error_code ec;
        // The temporary ofstream creates an empty file and closes it at once. An existing but
        // unreadable file is left as it is.
        if (createMissing && !std::filesystem::exists(file, ec))
            std::ofstream(file, std::ios::binary);
        m_rows.clear();
        return false;
    }
    m_rows.clear();
    // Index 0 is skipped, so the file's first line never becomes a row.
    for (std::size_t i = 1; i < lines->size(); ++i) {
        const std::string& l = (*lines)[i];
        const auto tab = l.find('\t');
        // The French column is kept untrimmed, while the translation is trimmed. A line without a
        // tab gets an empty French text and the whole trimmed line as its translation.
        m_rows.push_back({tab == std::string::npos ? std::string() : l.substr(0, tab), fieldFor(l, m_langue)});
    }
    return true;
}

std::string Translator::contextKey(const std::string& text, const std::string& context)
{
    return trimSpaces(text) + " [" + context + "]";
}

std::string Translator::traduit(const std::string& input, char decimalSep, const std::string& context)
{
    // The original text is returned, spaces included, so callers can pass numbers and blanks
    // through unchanged.
    if (m_langue == 0 || input.empty() || platform::isPlainNumberText(input, decimalSep))
        return input;
    if (!context.empty()) {
        const std::string key = contextKey(input, context);
        for (const auto& r : m_rows)
            if (r.french == key)
                return r.translated.empty() ? input : r.translated;
        // A context miss is reported with its key, and the lookup then goes on with the text's own
        // row.
        if (m_missListener)
            m_missListener(key);
    }
    // A match on the translated column means the text is already in the target language, so it
    // comes back unchanged. A French match with an empty translation also gives back the input.
    const auto search = [this, &input](const std::string& arg, std::string& out) {
        for (const auto& r : m_rows) {
            if (r.french == arg) {
                out = r.translated.empty() ? input : r.translated;
                return true;
            }
            if (r.translated == arg) {
                out = input;
                return true;
            }
        }
        return false;
    };
    const std::string trimmed = trimSpaces(input);
    std::string out;
    if (search(trimmed, out))
        return out;
    // Rows appended on a miss hold the folded text. A second lookup of the same accented text
    // therefore succeeds here, returns the input and calls no listener.
    const std::string arg = foldAccents(trimmed);
    if (search(arg, out))
        return out;
    // Renamed texts are tried only after the exact and folded passes fail, nearest name first.
    for (const std::string_view other : otherNames(trimmed))
        if (search(std::string(other), out))
            return out;
    if (m_missListener)
        m_missListener(trimmed);
    // The cap counts every row, file rows included. A table holding 3000 rows or more therefore
    // gains no row, yet the listener above has already been called.
    if (m_rows.size() < kMaxRuntimeRows)
        m_rows.push_back({arg, {}});
    return input;
}

}  // namespace shell
