#!/usr/bin/python3
"""Writes data/codes_postaux.dat, the French postcodes with their towns, one place a line.

Each line: the five-digit postcode, then the town name in capitals without accents (so that a
search by the first letters needs no accent); CR LF line ends, ASCII only, sorted by code then
town, each (code, town) pair once. It holds the metropolitan codes, the overseas departments
971 to 976, and Monaco 98000 (added below: Monaco is not a French commune).

A commune whose département is not the one its code's first digits name (ELOISE 01200 lies in
Haute-Savoie) has its town padded to 45 characters and its département number after it
("01200ELOISE" + blanks + "74"); so has every Corsican commune, whose codes begin with 20, with
its département 2A or 2B ("20000AJACCIO" + blanks + "2A"). A reader that takes the town as the
45 characters after the code reads these lines as the others.

The places are those of the npm package `codes-postaux` (built from the official geographic
code of INSEE and the DGFiP FIMOCT file, see data/codes_postaux.dat.LICENSE). Each is checked
against the official commune list of the npm package `@etalab/decoupage-administratif`: the
commune's département comes from there, and a code in another département than the commune's
is kept only when that list gives the commune this code (a code of a neighbouring post office,
as 01200 for Eloise); the others (75015 for Issy-les-Moulineaux) are dropped. A commune the
list no longer holds keeps the département of its INSEE code.
Fetch the packages in a temporary folder, never in the repository:

    mkdir -p /tmp/cp && cd /tmp/cp && npm install codes-postaux@4.1.2 @etalab/decoupage-administratif@6.0.0

Usage: tools/make_codes_postaux.py [/tmp/cp/node_modules] [output]
"""
import json
import pathlib
import sys
import unicodedata

MODULES = "/tmp/cp/node_modules"
EXTRA = [("98000", "MONACO")]
TOWN_WIDTH = 45


def fold(name):
    """Capitals without accents; the ligatures spelt out."""
    name = name.replace("œ", "oe").replace("Œ", "OE").replace("æ", "ae").replace("Æ", "AE")
    plain = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode("ascii")
    return " ".join(plain.upper().split())


def code_departement(code):
    """The département a postcode or an INSEE code names by its first digits."""
    return code[:3] if code.startswith("97") else code[:2]


def code_area(departement):
    """The first digits of the postcodes of a département: Corsica's two share 20."""
    return "20" if departement in ("2A", "2B") else departement


def official_communes(modules):
    """INSEE code -> (département, postcodes) of the official commune list; a current commune
    wins over a delegated or associated one of the same code."""
    path = modules / "@etalab" / "decoupage-administratif" / "data" / "communes.json"
    communes = {}
    for c in json.loads(path.read_text(encoding="utf-8")):
        known = communes.get(c["code"])
        if known is None or c["type"] == "commune-actuelle":
            communes[c["code"]] = (c["departement"], set(c.get("codesPostaux") or []))
    return communes


def main():
    modules = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else MODULES)
    output = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else
                          pathlib.Path(__file__).resolve().parent.parent / "data" / "codes_postaux.dat")
    communes = official_communes(modules)
    source = modules / "codes-postaux" / "codes-postaux.json"
    places = {place: "" for place in EXTRA}
    moved, dropped, unlisted = set(), set(), set()
    for entry in json.loads(source.read_text(encoding="utf-8")):
        code = entry["codePostal"]
        if len(code) != 5 or not code.isdigit():
            continue
        if code.startswith("97") and code[2] not in "123456":
            continue
        place = (code, fold(entry["nomCommune"]))
        insee = entry["codeCommune"]
        if insee in communes:
            departement, codes = communes[insee]
        else:
            departement, codes = code_departement(insee), set()
            unlisted.add(place)
        own = ""
        if departement != code_departement(code):
            if code_area(departement) != code_departement(code) and code not in codes:
                dropped.add(place)
                continue
            if len(place[1]) > TOWN_WIDTH:
                sys.exit(f"{place}: town longer than {TOWN_WIDTH} characters")
            own = departement
            if code_area(departement) != code_departement(code):
                moved.add(place)
        if places.setdefault(place, own) != own:
            sys.exit(f"{place}: in two départements")
    dropped -= places.keys()  # a homonym of the same code kept the place
    lines = [code + (town.ljust(TOWN_WIDTH) + own if own else town)
             for (code, town), own in sorted(places.items())]
    output.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))
    print(f"{output}: {len(lines)} places; {len(moved)} in another département than their code's")
    print(f"dropped, a code of another département that the commune does not have ({len(dropped)}):",
          ", ".join(code + " " + town for code, town in sorted(dropped)))
    print(f"communes no longer in the official list, département of their INSEE code ({len(unlisted)}):",
          ", ".join(code + " " + town for code, town in sorted(unlisted)))


if __name__ == "__main__":
    main()
