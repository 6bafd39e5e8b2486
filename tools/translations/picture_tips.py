# Tooltips of buttons that show only a picture (the tooltip is also the button's accessible name).
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
ENGLISH_ROWS = {
    "Noter votre courbe": "Mark your curve",
}

ROWS = {
    "Noter votre courbe": ("Ihre Kurve bewerten", "Calificar su curva", "Valuta la tua curva", "Avaliar a sua curva", "Je kromme beoordelen", "Oceń swoją krzywą", "Betygsätt din kurva", "Bedøm din kurve", "Vurder kurven din"),
}
