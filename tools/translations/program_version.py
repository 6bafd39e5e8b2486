# The word before the program's version number: under the title of the main window and in the
# caption of the links window.
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
ENGLISH_ROWS = {
    "Version": "Version",
}

ROWS = {
    "Version": ("Version", "Versión", "Versione", "Versão", "Versie", "Wersja", "Version", "Version", "Versjon"),
}
