# Texts that keep their form in every language: units, symbols, names of formulas and
# coefficients, proper names, and the property names and values of the vector editor's
# panel. Each takes the English column's form (an English unit such as "min" for "mn").
# Columns: Deutsch, Español, Italiano, Português, Nederlands, Polski, Svenska, Dansk, Norsk.
import importlib.util
import pathlib

_spec = importlib.util.spec_from_file_location(
    "make_translate", pathlib.Path(__file__).resolve().parent.parent / "make_translate.py")
_make = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_make)
_ENGLISH = dict(_make.ENGLISH)

KEPT = [
    "Trident of Newton", "Tschirnhaus' Cubic", "Witch of Agnesi",
    '"', "'", "°", "AB", "AC", "BC", "AB =", "AC =", "BC =", "CLS",
    "0 - (Default) Rectangle", "0 - None", "0 - Solid", "0 - Transparent", "1 - (Default) Transparent",
    "1 - Fixed Single", "1 - Opaque", "1 - Square", "2 - Horizontal Line", "2 - Oval", "3 - Circle",
    "3 - Vertical Line", "4 - Rounded Rectangle", "4 - Upward Diagonal", "5 - Downward Diagonal",
    "5 - Rounded Square", "6 - Cross", "7 - Diagonal Cross", "Auto Size", "BackColor", "BackStyle",
    "BorderColor", "BorderStyle", "BorderWidth", "Caption", "FillColor", "FillStyle", "FontBold",
    "FontItalic", "FontName", "FontSize", "FontStrikethru", "FontUnderline", "ForeColor", "Height",
    "Image Id", "Label", "label", "Left", "Picture", "Shape", "Top", "Width", "True", "False",
    "/mn", "Hz", "Kg", "N/m", "kg", "kg/m3", "kgm2", "m/s", "m/s2", "ms", "rd/s", "ro", "ohm",
    "1 ms", "20 ms", "Nm", "a0", "a1", "a2", "a3", "a4", "a5", "a6", "b1", "b2", "b3", "b4", "b5", "b6",
    "S(n) =", "n =", "n0 =", "57-71 La-Lu", "89-103 Ac-Lr", "bars", "cSt", "cm3/mn", "Ixx'", "Iyy'",
    "Izz'", "Xc", "Yc", "mm2", "mm4", "cm", "mm", "<--->", ">---<", "A'", "B'", "F'", "OA", "OF",
    "A&&B", "A.B", "x 1", "x 10", "x 100", "x 1000", "MPa", "N", "N/mm", "Nmm", "/°K", "J/Kg°K", "J/°K",
    "W/m2°K", "bars/°K", "m2", "mn", "°K", "<<<", ">>>", "Clarke 1866", "Grs80/Wgs84",
    "International 1910", "Wgs72", "R/B", "=f(x)", "f(x) =", "g(y) =", "n + 1", "n - 1",
    "Le Retz", "Rubivel",
]

ROWS = {french: (_ENGLISH[french],) * 9 for french in KEPT if french in _ENGLISH}
