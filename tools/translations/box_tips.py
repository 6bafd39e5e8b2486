# Tooltips of boxes that say what the box reads.
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
ENGLISH_ROWS = {
    "Date : jj/mm/aaaa, ou la date courte du système": "Date: dd/mm/yyyy, or the system's short date",
}

ROWS = {
    "Date : jj/mm/aaaa, ou la date courte du système": ("Datum: TT/MM/JJJJ oder das kurze Datum des Systems", "Fecha: dd/mm/aaaa, o la fecha corta del sistema", "Data: gg/mm/aaaa, o la data breve del sistema", "Data: dd/mm/aaaa, ou a data abreviada do sistema", "Datum: dd/mm/jjjj, of de korte datum van het systeem", "Data: dd/mm/rrrr lub krótka data systemu", "Datum: dd/mm/åååå eller systemets korta datum", "Dato: dd/mm/åååå eller systemets korte dato", "Dato: dd/mm/åååå eller systemets korte dato"),
}
