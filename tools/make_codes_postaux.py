#!/usr/bin/python3
"""Writes data/codes_postaux.dat, the French postcodes with their towns, one place a line.

Each line: the five-digit postcode, then the town name in capitals without accents (so that a
search by the first letters needs no accent); CR LF line ends, ASCII only, sorted by code then
town, each (code, town) pair once. It holds the metropolitan codes, the overseas departments
971 to 976, and Monaco 98000 (added below: Monaco is not a French commune).

The source is the data file of the npm package `codes-postaux` (built from the official
geographic code of INSEE and the DGFiP FIMOCT file, see data/codes_postaux.dat.LICENSE).
Fetch it in a temporary folder, never in the repository:

    mkdir -p /tmp/cp && cd /tmp/cp && npm install codes-postaux@4.1.2

Usage: tools/make_codes_postaux.py [/tmp/cp/node_modules/codes-postaux/codes-postaux.json] [output]
"""
import json
import pathlib
import sys
import unicodedata

SOURCE = "/tmp/cp/node_modules/codes-postaux/codes-postaux.json"
EXTRA = [("98000", "MONACO")]


def fold(name):
    """Capitals without accents; the ligatures spelt out."""
    name = name.replace("œ", "oe").replace("Œ", "OE").replace("æ", "ae").replace("Æ", "AE")
    plain = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode("ascii")
    return " ".join(plain.upper().split())


def main():
    source = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else SOURCE)
    output = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else
                          pathlib.Path(__file__).resolve().parent.parent / "data" / "codes_postaux.dat")
    places = set(EXTRA)
    for entry in json.loads(source.read_text(encoding="utf-8")):
        code = entry["codePostal"]
        if len(code) != 5 or not code.isdigit():
            continue
        if code.startswith("97") and code[2] not in "123456":
            continue
        places.add((code, fold(entry["nomCommune"])))
    lines = [code + town for code, town in sorted(places)]
    output.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))
    print(f"{output}: {len(lines)} places")


if __name__ == "__main__":
    main()
