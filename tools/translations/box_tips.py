# Tooltips of boxes that say what the box reads.
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
ENGLISH_ROWS = {
    "Date : jj/mm/aaaa, jj.mm.aaaa ou aaaa-mm-jj": "Date: dd/mm/yyyy, dd.mm.yyyy or yyyy-mm-dd",
}

ROWS = {
    "Date : jj/mm/aaaa, jj.mm.aaaa ou aaaa-mm-jj": ("Datum: TT/MM/JJJJ, TT.MM.JJJJ oder JJJJ-MM-TT", "Fecha: dd/mm/aaaa, dd.mm.aaaa o aaaa-mm-dd", "Data: gg/mm/aaaa, gg.mm.aaaa o aaaa-mm-gg", "Data: dd/mm/aaaa, dd.mm.aaaa ou aaaa-mm-dd", "Datum: dd/mm/jjjj, dd.mm.jjjj of jjjj-mm-dd", "Data: dd/mm/rrrr, dd.mm.rrrr lub rrrr-mm-dd", "Datum: dd/mm/åååå, dd.mm.åååå eller åååå-mm-dd", "Dato: dd/mm/åååå, dd.mm.åååå eller åååå-mm-dd", "Dato: dd/mm/åååå, dd.mm.åååå eller åååå-mm-dd"),
}
