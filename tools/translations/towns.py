# The towns of the towns-and-barycentre map: their own names, but for the towns that a language
# names in its own way.
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
import importlib.util
import pathlib

_spec = importlib.util.spec_from_file_location(
    "make_translate", pathlib.Path(__file__).resolve().parent.parent / "make_translate.py")
_make = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_make)

_OWN_NAMES = {
    "Paris": {"es": "París", "it": "Parigi", "nl": "Parijs", "pl": "Paryż"},
    "Marseille": {"es": "Marsella", "it": "Marsiglia", "pt": "Marselha", "pl": "Marsylia"},
    "Lyon": {"it": "Lione"},
    "Strasbourg": {"de": "Straßburg", "es": "Estrasburgo", "it": "Strasburgo", "pt": "Estrasburgo",
                   "nl": "Straatsburg", "pl": "Strasburg"},
    "Nice": {"es": "Niza", "it": "Nizza", "pl": "Nicea"},
    "Toulouse": {"it": "Tolosa", "pl": "Tuluza"},
    "Bordeaux": {"es": "Burdeos"},
    "Dunkerque": {"de": "Dünkirchen", "nl": "Duinkerke", "pl": "Dunkierka"},
    "Lille": {"nl": "Rijsel"},
    "Avignon": {"es": "Aviñón", "it": "Avignone", "pl": "Awinion"},
    "Orléans": {"it": "Orléans"},
}
_ORDER = ("de", "es", "it", "pt", "nl", "pl", "sv", "da", "no")

ROWS = {t: tuple(_OWN_NAMES.get(t, {}).get(lang, t) for lang in _ORDER) for t in _make.town_names()}
