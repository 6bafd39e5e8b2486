#!/usr/bin/env python3
"""Writes the cryptogram's quotation files data/cit0.txt (French) and data/cit1.txt (English).

Each file is a run of 221-byte records in Windows-1252: the quotation (100 characters), the
author (100) and the best solving time (21), each left-aligned and padded with spaces; the time
field ships blank (never solved). The lists are tools/quotations/cit<n>.txt, UTF-8, one
"quotation|author" a line.
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PHRASE, AUTHOR, TIME = 100, 100, 21


def field(text, width):
    data = text.encode("cp1252")
    if len(data) > width:
        raise ValueError(f"longer than {width} characters: {text!r}")
    return data + b" " * (width - len(data))


def records(listing):
    out = bytearray()
    seen = set()
    for number, line in enumerate(listing.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        phrase, sep, author = line.partition("|")
        phrase, author = phrase.strip(), author.strip()
        if not sep or not phrase:
            raise ValueError(f"{listing}:{number}: expected 'quotation|author'")
        if phrase.upper() in seen:
            raise ValueError(f"{listing}:{number}: quotation listed twice")
        seen.add(phrase.upper())
        out += field(phrase, PHRASE) + field(author, AUTHOR) + b" " * TIME
    return bytes(out)


def main():
    for language in (0, 1):
        listing = ROOT / "tools" / "quotations" / f"cit{language}.txt"
        data = records(listing)
        target = ROOT / "data" / f"cit{language}.txt"
        target.write_bytes(data)
        print(f"{target.relative_to(ROOT)}: {len(data) // 221} records")
    return 0


if __name__ == "__main__":
    sys.exit(main())
