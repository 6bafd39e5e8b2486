#!/usr/bin/python3
"""Writes data/translate.txt: the header line ("Français" and the ten language names) and the
French texts of the main window and its launcher with their English translations. The other
language columns are left empty (the program then shows the French text); the translation
editor fills them in.

Usage: tools/make_translate.py [output file]
"""
import pathlib
import sys

LANGUAGES = ["English", "Deutsch", "Español", "Italiano", "Português", "Nederlands", "Polski",
             "Svenska", "Dansk", "Norsk"]

# French text -> English. Our own translations.
ENGLISH = [
    ("Boîte à outils", "Toolbox"),
    ("Langue / Language", "Langue / Language"),
    # frame
    ("Page 1", "Page 1"), ("Page 2", "Page 2"), ("Page 3", "Page 3"), ("Page 4", "Page 4"),
    ("Couleurs", "Colours"), ("Texte", "Text"), ("Liste", "List"), ("CL", "CL"),
    ("Traduction", "Translation"), ("Liens amis", "Friendly links"), ("Aide", "Help"),
    ("Son", "Sound"), ("Calculatrice seule", "Calculator only"), ("Plus d'outils", "More tools"),
    # launcher headings and buttons
    ("Astronomie", "Astronomy"), ("Géométrie", "Geometry"), ("Analyse", "Analysis"),
    ("Phys. / Chimie", "Phys. / Chem."), ("Divers", "Misc."), ("Jeux", "Games"), ("Pro", "Pro"),
    ("Syst Solaire", "Solar System"), ("Planètes", "Planets"), ("Equat", "Equat"),
    ("Satellites", "Satellites"), ("Etoiles !", "Stars!"), ("Triangle", "Triangle"),
    ("Courbes", "Curves"), ("C. Complexes", "Complex C."), ("Surfaces", "Surfaces"),
    ("S. Complexes", "Complex S."), ("Series", "Series"), ("Stats Pi", "Pi Stats"),
    ("Lyapunov", "Lyapunov"), ("Chimie", "Chemistry"), ("Electricité", "Electricity"),
    ("Oscillo", "Scope"), ("Cristaux", "Crystals"), ("Optique", "Optics"), ("Divx", "Divx"),
    ("Sphère", "Sphere"), ("Ballistic", "Ballistic"), ("Evolution 1", "Evolution 1"),
    ("Evolution 2", "Evolution 2"), ("Gravitation", "Gravitation"), ("Calcul !", "Numbers!"),
    ("Citations", "Quotations"), ("Géo (Monde)", "Geo (World)"), ("Géo (France)", "Geo (France)"),
    ("Billard", "Billiards"), ("Retz", "Retz"), ("Biorythmes", "Biorhythms"), ("Yam", "Yam"),
    ("Hex", "Hex"), ("Rubivel !", "Rubivel!"), ("Solitaire", "Solitaire"), ("Maths", "Maths"),
    ("Bricks", "Bricks"), ("Aliens", "Aliens"), ("Blocs", "Blocks"), ("Balls ! (1)", "Balls! (1)"),
    ("Balls ! (2)", "Balls! (2)"), ("Carrom", "Carrom"), ("Tic Tac Toe", "Tic Tac Toe"),
    ("Pouss", "Push"), ("Roket", "Rocket"), ("SuDoKu", "SuDoKu"), ("Poutres", "Beams"),
    ("Inertie", "Inertia"), ("Dynamique", "Dynamics"), ("Statique", "Statics"),
    ("Hydraulique", "Hydraulics"), ("Chaleur", "Heat"), ("Excentrique", "Eccentric"),
    ("Distribution", "Distribution"), ("Historiques", "History"), ("Fourier", "Fourier"),
    ("Matrices", "Matrices"), ("Barycentres", "Barycentres"), ("Conv° Utm", "UTM conv."),
    ("Bobines", "Reels"), ("Tables", "Tables"), ("Dessin Vect", "Vector Drawing"),
    ("Son Wave", "Wave Sound"), ("Styles Build", "Styles Build"), ("Complexes", "Complex"),
    # keypad and pages of the main window
    ("Radians", "Radians"), ("Degrés", "Degrees"), ("Grades", "Grads"), ("Fixe", "Fix"),
    ("Scient", "Sci"), ("Mémoire", "Memory"), ("Résultat", "Result"), ("Copier", "Copy"),
    ("Coller", "Paste"), ("Constantes", "Constants"), ("Conversions d'Unités", "Unit Conversions"),
    ("Montant en lettres", "Amount in words"), ("MàJ Web", "Web update"), ("Eléments", "Elements"),
    ("Division par zéro", "Division by zero"), ("Type", "Type"), ("Origine", "Origin"),
    ("Génération aléatoire entre 0 et 1", "Random number between 0 and 1"),
    ("Le fichier du ruban ne peut pas être lu ou écrit :", "The tape file cannot be read or written:"),
    ("Codes Postaux Français", "French Postcodes"), ("Code Postal", "Postcode"), ("Ville", "Town"),
    ("Prénoms et Fêtes", "Name Days"),
    ("Indiquer un code postal ou ses premiers chiffres", "Enter a postcode or its first digits"),
    ("Indiquer une ville ou ses premières lettres", "Enter a town or its first letters"),
    ("Janvier", "January"), ("Février", "February"), ("Mars", "March"), ("Avril", "April"),
    ("Mai", "May"), ("Juin", "June"), ("Juillet", "July"), ("Août", "August"),
    ("Septembre", "September"), ("Octobre", "October"), ("Novembre", "November"),
    ("Décembre", "December"),
    # window captions opened from the launcher
    ("Calculs Astronomiques", "Astronomical Calculations"),
    ("Simulation du Système Solaire", "Solar System Simulation"), ("Carte du Ciel", "Sky Map"),
    ("Tableau Périodique des Eléments", "Periodic Table of the Elements"),
    ("Tracé de Fonctions", "Function Plotter"), ("Géométrie du Triangle", "Triangle Geometry"),
    ("Dessin Vectoriel", "Vector Drawing"), ("Courbes remarquables", "Remarkable curves"),
    ("Surfaces remarquables", "Remarkable surfaces"),
    ("Générateur de Distributions", "Distribution Generator"),
    ("Calcul Statistique de Pi", "Statistical Computation of Pi"),
    ("Inertie des Sections droites", "Inertia of Cross-sections"),
    # départements quiz, towns map and UTM converter
    ("Géographie", "Geography"), ("Départements", "Departments"), ("Préfectures", "Prefectures"),
    ("Rég. Parisienne", "Paris Region"), ("Erreurs", "Errors"),
    ("Points choisis", "Chosen points"), ("Barycentre", "Barycentre"),
    ("Convertisseur de Coordonnées Universal Transverse Meractor",
     "Universal Transverse Mercator Coordinate Converter"),
    ("Paramètres GPS", "GPS Parameters"), ("Ellipsoide", "Ellipsoid"), ("Autre", "Other"),
    ("Rayon Equatorial de l'ellipsoide", "Equatorial radius of the ellipsoid"),
    ("Applatissement de l'ellipsoide", "Inverse flattening of the ellipsoid"),
    ("Conversion Latitude / Longitude <-> GPS", "Latitude / Longitude <-> GPS Conversion"),
    ("Latitude", "Latitude"), ("Longitude", "Longitude"), ("Northing", "Northing"),
    ("Easting", "Easting"), ("Mètres", "Metres"), ("N° Zone UTM", "UTM Zone No."),
    ("Hémisphère Sud", "Southern Hemisphere"),
    # mended windows: money pages, tape, complex numbers, messages and button names
    ("Devises", "Currencies"),
    ("Finances", "Finance"),
    ("Calculez un champ à partir des 3 autres", "Compute one field from the other three"),
    ("Capital", "Capital"),
    ("Nb Echéances", "No. of instalments"),
    ("TEG période (*)", "Period APR (*)"),
    ("Mt Echéance", "Instalment"),
    ("Taux Nominal", "Nominal rate"),
    ("Taux Effectif", "Effective rate"),
    ("Nb Périodes", "No. of periods"),
    ("(*) Période d'une échéance", "(*) Period of one instalment"),
    ("Charger le ruban", "Load the tape"),
    ("Sauver le ruban", "Save the tape"),
    ("Editer le ruban", "Edit the tape"),
    ("Effacer le ruban", "Clear the tape"),
    ("Complexes (a+ib)", "Complex numbers (a+ib)"),
    ("Complexe", "Complex"),
    ("Polaire", "Polar"),
    ("Date de naissance :", "Date of birth:"),
    ("Octets", "Bytes"),
    ("Cet outil n'est pas encore construit.", "This tool is not built yet."),
    ("Ce fichier n'a pas pu être écrit :", "This file could not be written:"),
    ("Ce fichier est introuvable ou illisible :", "This file is missing or cannot be read:"),
    ("Tirer un pays au hasard", "Draw a country at random"),
    ("Remettre les compteurs à zéro", "Reset the counters"),
    ("Nouvelle partie", "New game"),
    ("Passer", "Pass"),
    ("Une génération", "One generation"),
    ("Animation", "Animation"),
    ("Effacer", "Clear"),
    ("Habillage 1", "Skin 1"),
    ("Habillage 2", "Skin 2"),
    ("Habillage 3", "Skin 3"),
    ("Habillage 4", "Skin 4"),
    ("Jour précédent", "Previous day"),
    ("Jour suivant", "Next day"),
    ("Tracer", "Draw"),
    ("Paramètres au hasard", "Random parameters"),
    ("Quadrique précédente", "Previous quadric"),
    ("Quadrique suivante", "Next quadric"),
    ("Bornes par défaut", "Default bounds"),
    ("Plus d'options", "More options"),
    ("Formule suivante", "Next formula"),
    ("Formule précédente", "Previous formula"),
    ("Lancer", "Run"),
    ("Arrêter", "Stop"),
    ("Réinitialiser", "Reset"),
    ("Oublier toutes les courbes", "Forget all curves"),
    ("Effacer la formule", "Clear the formula"),
    ("Effacer les points", "Clear the points"),
    ("n + 1", "n + 1"),
    ("n - 1", "n - 1"),
    ("Lancer les aiguilles", "Throw the needles"),
    ("Remettre les totaux à zéro", "Reset the totals"),
    ("Aperçu", "Preview"),
    ("Sinusoïde", "Sine"),
    ("Carré", "Square"),
    ("Heure précédente", "Previous hour"),
    ("Heure suivante", "Next hour"),
    ("Attracteur étrange", "Strange attractor"),
    ("Ensemble de Julia", "Julia set"),
    ("Ensemble de Mandelbrot", "Mandelbrot set"),
]


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                       pathlib.Path(__file__).resolve().parent.parent / "data" / "translate.txt")
    french = [f for f, _ in ENGLISH]
    if len(set(french)) != len(french):
        sys.exit("a French text is listed twice")
    lines = ["\t".join(["Français"] + LANGUAGES)]
    for f, e in ENGLISH:
        lines.append("\t".join([f, e] + [""] * (len(LANGUAGES) - 1)))
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))
    print(f"{out}: {len(ENGLISH)} texts")


if __name__ == "__main__":
    main()
