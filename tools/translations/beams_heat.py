# Beam window (the twenty cases, data and results), heat and hydraulics windows.
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
import importlib.util
import pathlib

_spec = importlib.util.spec_from_file_location(
    "make_translate", pathlib.Path(__file__).resolve().parent.parent / "make_translate.py")
_make = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_make)

# The case titles are built from their English: "<supports> under a <load>".
_SUPPORTS = {
    "Cantilever beam": ("Kragträger", "Viga en voladizo", "Trave a sbalzo", "Viga em consola", "Uitkragende ligger", "Belka wspornikowa", "Konsolbalk", "Udkraget bjælke", "Utkraget bjelke"),
    "Beam on a pin and a roller": ("Träger auf Fest- und Loslager", "Viga sobre articulación y apoyo simple", "Trave su cerniera e carrello", "Viga sobre articulação e apoio simples", "Ligger op scharnier en rol", "Belka na podporze stałej i przesuwnej", "Balk på fast och rörligt stöd", "Bjælke på fast og bevægeligt leje", "Bjelke på fast og bevegelig opplager"),
    "Beam pinned at A and fixed at B": ("Träger, gelenkig in A, eingespannt in B,", "Viga articulada en A y empotrada en B", "Trave incernierata in A e incastrata in B", "Viga articulada em A e encastrada em B", "Ligger scharnierend in A en ingeklemd in B", "Belka przegubowa w A i utwierdzona w B", "Balk ledad i A och inspänd i B", "Bjælke med led i A og indspændt i B", "Bjelke med ledd i A og innspent i B"),
    "Beam fixed at both ends": ("Beidseitig eingespannter Träger", "Viga empotrada en ambos extremos", "Trave incastrata alle due estremità", "Viga encastrada nas duas extremidades", "Aan beide einden ingeklemde ligger", "Belka obustronnie utwierdzona", "Balk inspänd i båda ändar", "Bjælke indspændt i begge ender", "Bjelke innspent i begge ender"),
    "Beam fixed at A and on a roller at B": ("Träger, eingespannt in A, Loslager in B,", "Viga empotrada en A y con apoyo simple en B", "Trave incastrata in A e su carrello in B", "Viga encastrada em A e com apoio simples em B", "Ligger ingeklemd in A en op een rol in B", "Belka utwierdzona w A i na podporze przesuwnej w B", "Balk inspänd i A och på rörligt stöd i B", "Bjælke indspændt i A og på bevægeligt leje i B", "Bjelke innspent i A og på bevegelig opplager i B"),
}
_LOADS = {
    "point load": ("mit Einzellast", "con carga puntual", "con carico concentrato", "com carga pontual", "met puntlast", "z siłą skupioną", "med punktlast", "med punktlast", "med punktlast"),
    "uniform load": ("mit Gleichstreckenlast", "con carga uniforme", "con carico uniforme", "com carga uniforme", "met gelijkmatig verdeelde last", "z obciążeniem równomiernym", "med jämnt utbredd last", "med jævnt fordelt last", "med jevnt fordelt last"),
    "linearly varying load": ("mit linear veränderlicher Last", "con carga linealmente variable", "con carico linearmente variabile", "com carga linearmente variável", "met lineair variërende last", "z obciążeniem liniowo zmiennym", "med linjärt varierande last", "med lineært varierende last", "med lineært varierende last"),
    "triangular load": ("mit Dreieckslast", "con carga triangular", "con carico triangolare", "com carga triangular", "met driehoeksbelasting", "z obciążeniem trójkątnym", "med triangellast", "med trekantlast", "med trekantlast"),
    "point couple": ("mit Einzelmoment", "con par puntual", "con coppia concentrata", "com binário pontual", "met puntkoppel", "z momentem skupionym", "med punktmoment", "med punktmoment", "med punktmoment"),
}


def _case_titles():
    rows = {}
    for french, english in _make.ENGLISH:
        if not french.startswith("Calcul d'une poutre"):
            continue
        support, load = english.split(" under a ")
        rows[french] = tuple(f"{s} {l}" for s, l in zip(_SUPPORTS[support], _LOADS[load]))
    return rows


_CASE = ("Fall", "Caso", "Caso", "Caso", "Geval", "Przypadek", "Fall", "Tilfælde", "Tilfelle")

ROWS = {
    **_case_titles(),
    **{f"Cas {n}": tuple(f"{w} {n}" for w in _CASE) for n in range(20)},
    "Longueur de la poutre l": ("Trägerlänge l", "Longitud de la viga l", "Lunghezza della trave l", "Comprimento da viga l", "Lengte van de ligger l", "Długość belki l", "Balkens längd l", "Bjælkens længde l", "Bjelkens lengde l"),
    "Force ponctuelle P": ("Einzellast P", "Carga puntual P", "Carico concentrato P", "Carga pontual P", "Puntlast P", "Siła skupiona P", "Punktlast P", "Punktlast P", "Punktlast P"),
    "Force linéique p": ("Streckenlast p", "Carga lineal p", "Carico lineare p", "Carga linear p", "Lijnlast p", "Obciążenie liniowe p", "Linjelast p", "Linjelast p", "Linjelast p"),
    "Force linéique pm": ("Streckenlast pm", "Carga lineal pm", "Carico lineare pm", "Carga linear pm", "Lijnlast pm", "Obciążenie liniowe pm", "Linjelast pm", "Linjelast pm", "Linjelast pm"),
    "Position de la force ponctuelle a": ("Lage der Einzellast a", "Posición de la carga puntual a", "Posizione del carico concentrato a", "Posição da carga pontual a", "Plaats van de puntlast a", "Położenie siły skupionej a", "Punktlastens läge a", "Punktlastens placering a", "Punktlastens plassering a"),
    "Position du couple ponctuel a": ("Lage des Einzelmoments a", "Posición del par puntual a", "Posizione della coppia concentrata a", "Posição do binário pontual a", "Plaats van het puntkoppel a", "Położenie momentu skupionego a", "Punktmomentets läge a", "Punktmomentets placering a", "Punktmomentets plassering a"),
    "Couple ponctuel C": ("Einzelmoment C", "Par puntual C", "Coppia concentrata C", "Binário pontual C", "Puntkoppel C", "Moment skupiony C", "Punktmoment C", "Punktmoment C", "Punktmoment C"),
    "Module d'Young du matériau E": ("Elastizitätsmodul des Werkstoffs E", "Módulo de Young del material E", "Modulo di Young del materiale E", "Módulo de Young do material E", "Elasticiteitsmodulus van het materiaal E", "Moduł Younga materiału E", "Materialets elasticitetsmodul E", "Materialets elasticitetsmodul E", "Materialets elastisitetsmodul E"),
    "Inertie de la poutre Iz": ("Flächenträgheitsmoment Iz", "Momento de inercia de la viga Iz", "Momento d'inerzia della trave Iz", "Momento de inércia da viga Iz", "Traagheidsmoment van de ligger Iz", "Moment bezwładności belki Iz", "Balkens yttröghetsmoment Iz", "Bjælkens inertimoment Iz", "Bjelkens treghetsmoment Iz"),
    "Résultante en A, RA": ("Auflagerkraft in A, RA", "Reacción en A, RA", "Reazione in A, RA", "Reação em A, RA", "Reactie in A, RA", "Reakcja w A, RA", "Reaktion i A, RA", "Reaktion i A, RA", "Reaksjon i A, RA"),
    "Résultante en B, RB": ("Auflagerkraft in B, RB", "Reacción en B, RB", "Reazione in B, RB", "Reação em B, RB", "Reactie in B, RB", "Reakcja w B, RB", "Reaktion i B, RB", "Reaktion i B, RB", "Reaksjon i B, RB"),
    "Moment en A, MA": ("Moment in A, MA", "Momento en A, MA", "Momento in A, MA", "Momento em A, MA", "Moment in A, MA", "Moment w A, MA", "Moment i A, MA", "Moment i A, MA", "Moment i A, MA"),
    "Moment en B, MB": ("Moment in B, MB", "Momento en B, MB", "Momento in B, MB", "Momento em B, MB", "Moment in B, MB", "Moment w B, MB", "Moment i B, MB", "Moment i B, MB", "Moment i B, MB"),
    "Moment maximal, Mmax": ("Größtes Moment, Mmax", "Momento máximo, Mmax", "Momento massimo, Mmax", "Momento máximo, Mmax", "Maximaal moment, Mmax", "Moment maksymalny, Mmax", "Största moment, Mmax", "Største moment, Mmax", "Største moment, Mmax"),
    "en x =": ("bei x =", "en x =", "in x =", "em x =", "bij x =", "w x =", "vid x =", "ved x =", "ved x ="),
    "Flèche en B, f": ("Durchbiegung in B, f", "Flecha en B, f", "Freccia in B, f", "Flecha em B, f", "Doorbuiging in B, f", "Ugięcie w B, f", "Nedböjning i B, f", "Nedbøjning i B, f", "Nedbøyning i B, f"),
    "Flèche en C, f": ("Durchbiegung in C, f", "Flecha en C, f", "Freccia in C, f", "Flecha em C, f", "Doorbuiging in C, f", "Ugięcie w C, f", "Nedböjning i C, f", "Nedbøjning i C, f", "Nedbøyning i C, f"),
    "Flèche au milieu, f": ("Durchbiegung in der Mitte, f", "Flecha en el centro, f", "Freccia in mezzeria, f", "Flecha a meio vão, f", "Doorbuiging in het midden, f", "Ugięcie w środku, f", "Nedböjning på mitten, f", "Nedbøjning på midten, f", "Nedbøyning på midten, f"),
    "Flèche maximale, f": ("Größte Durchbiegung, f", "Flecha máxima, f", "Freccia massima, f", "Flecha máxima, f", "Maximale doorbuiging, f", "Ugięcie maksymalne, f", "Största nedböjning, f", "Største nedbøjning, f", "Største nedbøyning, f"),
    "Flèche maximum, f": ("Größte Durchbiegung, f", "Flecha máxima, f", "Freccia massima, f", "Flecha máxima, f", "Maximale doorbuiging, f", "Ugięcie maksymalne, f", "Största nedböjning, f", "Største nedbøjning, f", "Største nedbøyning, f"),
    "Flèche en C, f1": ("Durchbiegung in C, f1", "Flecha en C, f1", "Freccia in C, f1", "Flecha em C, f1", "Doorbuiging in C, f1", "Ugięcie w C, f1", "Nedböjning i C, f1", "Nedbøjning i C, f1", "Nedbøyning i C, f1"),
    "Flèche au milieu, f1": ("Durchbiegung in der Mitte, f1", "Flecha en el centro, f1", "Freccia in mezzeria, f1", "Flecha a meio vão, f1", "Doorbuiging in het midden, f1", "Ugięcie w środku, f1", "Nedböjning på mitten, f1", "Nedbøjning på midten, f1", "Nedbøyning på midten, f1"),
    "Effort tranchant entre A et C": ("Querkraft zwischen A und C", "Esfuerzo cortante entre A y C", "Taglio tra A e C", "Esforço transverso entre A e C", "Dwarskracht tussen A en C", "Siła tnąca między A i C", "Tvärkraft mellan A och C", "Forskydningskraft mellem A og C", "Skjærkraft mellom A og C"),
    "Effort tranchant entre C et B": ("Querkraft zwischen C und B", "Esfuerzo cortante entre C y B", "Taglio tra C e B", "Esforço transverso entre C e B", "Dwarskracht tussen C en B", "Siła tnąca między C i B", "Tvärkraft mellan C och B", "Forskydningskraft mellem C og B", "Skjærkraft mellom C og B"),
    "Moment fléchissant entre A et C": ("Biegemoment zwischen A und C", "Momento flector entre A y C", "Momento flettente tra A e C", "Momento fletor entre A e C", "Buigend moment tussen A en C", "Moment zginający między A i C", "Böjmoment mellan A och C", "Bøjningsmoment mellem A og C", "Bøyemoment mellom A og C"),
    "Moment fléchissant entre C et B": ("Biegemoment zwischen C und B", "Momento flector entre C y B", "Momento flettente tra C e B", "Momento fletor entre C e B", "Buigend moment tussen C en B", "Moment zginający między C i B", "Böjmoment mellan C och B", "Bøjningsmoment mellem C og B", "Bøyemoment mellom C og B"),
    "Équation de la déformée entre A et C": ("Biegelinie zwischen A und C", "Ecuación de la elástica entre A y C", "Equazione della deformata tra A e C", "Equação da elástica entre A e C", "Vergelijking van de doorbuigingslijn tussen A en C", "Równanie linii ugięcia między A i C", "Elastiska linjens ekvation mellan A och C", "Den elastiske linjes ligning mellem A og C", "Elastisk linjes likning mellom A og C"),
    "Équation de la déformée entre C et B": ("Biegelinie zwischen C und B", "Ecuación de la elástica entre C y B", "Equazione della deformata tra C e B", "Equação da elástica entre C e B", "Vergelijking van de doorbuigingslijn tussen C en B", "Równanie linii ugięcia między C i B", "Elastiska linjens ekvation mellan C och B", "Den elastiske linjes ligning mellem C og B", "Elastisk linjes likning mellom C og B"),
    "Effort tranchant": ("Querkraft", "Esfuerzo cortante", "Taglio", "Esforço transverso", "Dwarskracht", "Siła tnąca", "Tvärkraft", "Forskydningskraft", "Skjærkraft"),
    "Moment fléchissant": ("Biegemoment", "Momento flector", "Momento flettente", "Momento fletor", "Buigend moment", "Moment zginający", "Böjmoment", "Bøjningsmoment", "Bøyemoment"),
    "Équation de la déformée": ("Biegelinie", "Ecuación de la elástica", "Equazione della deformata", "Equação da elástica", "Vergelijking van de doorbuigingslijn", "Równanie linii ugięcia", "Elastiska linjens ekvation", "Den elastiske linjes ligning", "Elastisk linjes likning"),
    "Effort tranchant (moitié gauche": ("Querkraft (linke Hälfte", "Esfuerzo cortante (mitad izquierda", "Taglio (metà sinistra", "Esforço transverso (metade esquerda", "Dwarskracht (linkerhelft", "Siła tnąca (lewa połowa", "Tvärkraft (vänstra halvan", "Forskydningskraft (venstre halvdel", "Skjærkraft (venstre halvdel"),
    "Effort tranchant (moitié droite": ("Querkraft (rechte Hälfte", "Esfuerzo cortante (mitad derecha", "Taglio (metà destra", "Esforço transverso (metade direita", "Dwarskracht (rechterhelft", "Siła tnąca (prawa połowa", "Tvärkraft (högra halvan", "Forskydningskraft (højre halvdel", "Skjærkraft (høyre halvdel"),
    "Moment fléchissant (moitié gauche": ("Biegemoment (linke Hälfte", "Momento flector (mitad izquierda", "Momento flettente (metà sinistra", "Momento fletor (metade esquerda", "Buigend moment (linkerhelft", "Moment zginający (lewa połowa", "Böjmoment (vänstra halvan", "Bøjningsmoment (venstre halvdel", "Bøyemoment (venstre halvdel"),
    "Moment fléchissant (moitié droite": ("Biegemoment (rechte Hälfte", "Momento flector (mitad derecha", "Momento flettente (metà destra", "Momento fletor (metade direita", "Buigend moment (rechterhelft", "Moment zginający (prawa połowa", "Böjmoment (högra halvan", "Bøjningsmoment (højre halvdel", "Bøyemoment (høyre halvdel"),
    "Effort tranchant pour 0 < x < L/2": ("Querkraft für 0 < x < L/2", "Esfuerzo cortante para 0 < x < L/2", "Taglio per 0 < x < L/2", "Esforço transverso para 0 < x < L/2", "Dwarskracht voor 0 < x < L/2", "Siła tnąca dla 0 < x < L/2", "Tvärkraft för 0 < x < L/2", "Forskydningskraft for 0 < x < L/2", "Skjærkraft for 0 < x < L/2"),
    "Moment fléchissant pour 0 < x < L/2": ("Biegemoment für 0 < x < L/2", "Momento flector para 0 < x < L/2", "Momento flettente per 0 < x < L/2", "Momento fletor para 0 < x < L/2", "Buigend moment voor 0 < x < L/2", "Moment zginający dla 0 < x < L/2", "Böjmoment för 0 < x < L/2", "Bøjningsmoment for 0 < x < L/2", "Bøyemoment for 0 < x < L/2"),
    "Équation de la déformée pour 0 < x < L/2": ("Biegelinie für 0 < x < L/2", "Ecuación de la elástica para 0 < x < L/2", "Equazione della deformata per 0 < x < L/2", "Equação da elástica para 0 < x < L/2", "Doorbuigingslijn voor 0 < x < L/2", "Równanie linii ugięcia dla 0 < x < L/2", "Elastiska linjen för 0 < x < L/2", "Den elastiske linjes ligning for 0 < x < L/2", "Elastisk linje for 0 < x < L/2"),
    # heat
    "Réponse indicielle au chauffage": ("Sprungantwort beim Heizen", "Respuesta al escalón de calentamiento", "Risposta al gradino di riscaldamento", "Resposta ao degrau de aquecimento", "Stapresponsie bij verwarming", "Odpowiedź skokowa przy grzaniu", "Stegsvar vid uppvärmning", "Stepsvar ved opvarmning", "Sprangrespons ved oppvarming"),
    "Capacité thermique massique": ("Spezifische Wärmekapazität", "Capacidad térmica específica", "Capacità termica specifica", "Capacidade térmica mássica", "Soortelijke warmte", "Ciepło właściwe", "Specifik värmekapacitet", "Specifik varmekapacitet", "Spesifikk varmekapasitet"),
    "Surface d'échange": ("Austauschfläche", "Superficie de intercambio", "Superficie di scambio", "Superfície de troca", "Uitwisselingsoppervlak", "Powierzchnia wymiany", "Utbytesyta", "Udvekslingsflade", "Utvekslingsflate"),
    "Puissance introduite": ("Zugeführte Leistung", "Potencia aportada", "Potenza immessa", "Potência fornecida", "Toegevoerd vermogen", "Moc doprowadzona", "Tillförd effekt", "Tilført effekt", "Tilført effekt"),
    "Diff. de température relevée dT": ("Gemessene Temperaturdiff. dT", "Dif. de temperatura medida dT", "Diff. di temperatura misurata dT", "Dif. de temperatura medida dT", "Gemeten temperatuurverschil dT", "Zmierzona różnica temp. dT", "Uppmätt temperaturskillnad dT", "Målt temperaturforskel dT", "Målt temperaturforskjell dT"),
    "Capacité thermique": ("Wärmekapazität", "Capacidad térmica", "Capacità termica", "Capacidade térmica", "Warmtecapaciteit", "Pojemność cieplna", "Värmekapacitet", "Varmekapacitet", "Varmekapasitet"),
    "Constante de temps thermique Tau": ("Thermische Zeitkonstante Tau", "Constante de tiempo térmica Tau", "Costante di tempo termica Tau", "Constante de tempo térmica Tau", "Thermische tijdconstante Tau", "Cieplna stała czasowa Tau", "Termisk tidskonstant Tau", "Termisk tidskonstant Tau", "Termisk tidskonstant Tau"),
    "Temps pour atteindre 95 % de Tinfini": ("Zeit bis 95% von Tunendlich", "Tiempo para alcanzar el 95% de Tinfinito", "Tempo per raggiungere il 95% di Tinfinito", "Tempo para atingir 95% de Tinfinito", "Tijd tot 95% van Toneindig", "Czas do osiągnięcia 95% Tnieskończ.", "Tid till 95% av Toändlig", "Tid til 95% af Tuendelig", "Tid til 95% av Tuendelig"),
    "Coeff. de transmission de chaleur": ("Wärmeübergangskoeff.", "Coef. de transmisión de calor", "Coeff. di trasmissione del calore", "Coef. de transmissão de calor", "Warmteoverdrachtscoëff.", "Wsp. przenikania ciepła", "Värmeövergångskoeff.", "Varmeovergangskoeff.", "Varmeovergangskoeff."),
    "Dilatation linéaire": ("Längenausdehnung", "Dilatación lineal", "Dilatazione lineare", "Dilatação linear", "Lineaire uitzetting", "Rozszerzalność liniowa", "Längdutvidgning", "Længdeudvidelse", "Lengdeutvidelse"),
    "Longueur l1": ("Länge l1", "Longitud l1", "Lunghezza l1", "Comprimento l1", "Lengte l1", "Długość l1", "Längd l1", "Længde l1", "Lengde l1"),
    "Coefficient de dilatation": ("Ausdehnungskoeffizient", "Coeficiente de dilatación", "Coefficiente di dilatazione", "Coeficiente de dilatação", "Uitzettingscoëfficiënt", "Współczynnik rozszerzalności", "Utvidgningskoefficient", "Udvidelseskoefficient", "Utvidelseskoeffisient"),
    "Différence de température": ("Temperaturdifferenz", "Diferencia de temperatura", "Differenza di temperatura", "Diferença de temperatura", "Temperatuurverschil", "Różnica temperatur", "Temperaturskillnad", "Temperaturforskel", "Temperaturforskjell"),
    "Longueur l2": ("Länge  l2", "Longitud  l2", "Lunghezza  l2", "Comprimento  l2", "Lengte  l2", "Długość  l2", "Längd  l2", "Længde  l2", "Lengde  l2"),
    "Allongement dL": ("Verlängerung dL", "Alargamiento dL", "Allungamento dL", "Alongamento dL", "Verlenging dL", "Wydłużenie dL", "Förlängning dL", "Forlængelse dL", "Forlengelse dL"),
    "Chaleur introduite": ("Zugeführte Wärme", "Calor aportado", "Calore immesso", "Calor fornecido", "Toegevoerde warmte", "Ciepło doprowadzone", "Tillförd värme", "Tilført varme", "Tilført varme"),
    # hydraulics
    "Delta T dans un étranglement hydraulique": ("Delta T in einer hydraulischen Drossel", "Delta T en un estrangulamiento hidráulico", "Delta T in una strozzatura idraulica", "Delta T num estrangulamento hidráulico", "Delta T in een hydraulische smoring", "Delta T w dławieniu hydraulicznym", "Delta T i en hydraulisk strypning", "Delta T i en hydraulisk drøvling", "Delta T i en hydraulisk struping"),
    "Différence de pression": ("Druckdifferenz", "Diferencia de presión", "Differenza di pressione", "Diferença de pressão", "Drukverschil", "Różnica ciśnień", "Tryckskillnad", "Trykforskel", "Trykkforskjell"),
    "Élévation de température dans l'étranglement dT": ("Temperaturanstieg in der Drossel dT", "Aumento de temperatura en el estrangulamiento dT", "Aumento di temperatura nella strozzatura dT", "Aumento de temperatura no estrangulamento dT", "Temperatuurstijging in de smoring dT", "Wzrost temperatury w dławieniu dT", "Temperaturhöjning i strypningen dT", "Temperaturstigning i drøvlingen dT", "Temperaturøkning i strupingen dT"),
    "Différence de pression nécessaire pour un deltaT de 1°K": ("Nötige Druckdifferenz für deltaT = 1°K", "Diferencia de presión necesaria para un deltaT de 1°K", "Differenza di pressione necessaria per un deltaT di 1°K", "Diferença de pressão necessária para um deltaT de 1°K", "Nodig drukverschil voor een deltaT van 1°K", "Różnica ciśnień potrzebna dla deltaT 1°K", "Tryckskillnad som krävs för deltaT 1°K", "Nødvendig trykforskel for deltaT 1°K", "Nødvendig trykkforskjell for deltaT 1°K"),
    "Diamètre de distributeur D": ("Schieberdurchmesser D", "Diámetro del distribuidor D", "Diametro del distributore D", "Diâmetro do distribuidor D", "Diameter van de schuif D", "Średnica rozdzielacza D", "Slidventilens diameter D", "Glideventilens diameter D", "Sleideventilens diameter D"),
    "Jeu dans le distributeur s": ("Spiel im Schieber s", "Holgura en el distribuidor s", "Gioco nel distributore s", "Folga no distribuidor s", "Speling in de schuif s", "Luz w rozdzielaczu s", "Spel i slidventilen s", "Slør i glideventilen s", "Klaring i sleideventilen s"),
    "Longueur du distributeur l": ("Schieberlänge l", "Longitud del distribuidor l", "Lunghezza del distributore l", "Comprimento do distribuidor l", "Lengte van de schuif l", "Długość rozdzielacza l", "Slidventilens längd l", "Glideventilens længde l", "Sleideventilens lengde l"),
    "Viscosité de l'huile": ("Ölviskosität", "Viscosidad del aceite", "Viscosità dell'olio", "Viscosidade do óleo", "Viscositeit van de olie", "Lepkość oleju", "Oljans viskositet", "Oliens viskositet", "Oljens viskositet"),
    "Différence de pression P": ("Druckdifferenz P", "Diferencia de presión P", "Differenza di pressione P", "Diferença de pressão P", "Drukverschil P", "Różnica ciśnień P", "Tryckskillnad P", "Trykforskel P", "Trykkforskjell P"),
    "Débit de fuite Q": ("Leckstrom Q", "Caudal de fuga Q", "Portata di perdita Q", "Caudal de fuga Q", "Lekdebiet Q", "Przeciek Q", "Läckflöde Q", "Lækstrøm Q", "Lekkasjestrøm Q"),
}
