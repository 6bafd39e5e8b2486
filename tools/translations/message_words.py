# The words on the buttons of the program's own message boxes (Qt has no words in some of the
# languages, Swedish among them).
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
ENGLISH_ROWS = {
    "Oui": "Yes",
    "Non": "No",
}

ROWS = {
    "Oui": ("Ja", "Sí", "Sì", "Sim", "Ja", "Tak", "Ja", "Ja", "Ja"),
    "Non": ("Nein", "No", "No", "Não", "Nee", "Nie", "Nej", "Nej", "Nei"),
}
