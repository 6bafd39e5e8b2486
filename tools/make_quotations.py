#!/usr/bin/env python3
"""Writes the cryptogram's quotation files data/cit0.txt .. data/cit10.txt, one per interface
language (0 French, 1 English, 2 German, 3 Spanish, 4 Italian, 5 Portuguese, 6 Dutch, 7 Polish,
8 Swedish, 9 Danish, 10 Norwegian).

Each file is a run of 221-byte records in Windows-1252: the quotation (100 characters), the
author (100) and the best solving time (21), each left-aligned and padded with spaces; the time
field ships blank (never solved). The lists are tools/quotations/cit<n>.txt, UTF-8, one
"quotation|author" a line ("#" starts a comment). A quotation must hold at least one letter A-Z,
the only letters the cipher hides; other characters are shown as they are.

Exits with status 1 when a list is missing (the files of the other lists are written).
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PHRASE, AUTHOR, TIME = 100, 100, 21
LANGUAGES = range(11)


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
        where = f"{listing}:{number}"
        if not sep or not phrase:
            raise ValueError(f"{where}: expected 'quotation|author'")
        if any(ord(c) < 32 for c in phrase + author):
            raise ValueError(f"{where}: control character")
        if not any("A" <= c <= "Z" for c in phrase.upper() if c.isascii()):
            raise ValueError(f"{where}: no letter A-Z to encipher")
        if phrase.upper() in seen:
            raise ValueError(f"{where}: quotation listed twice")
        seen.add(phrase.upper())
        try:
            out += field(phrase, PHRASE) + field(author, AUTHOR) + b" " * TIME
        except (ValueError, UnicodeEncodeError) as e:
            raise ValueError(f"{where}: {e}") from None
    return bytes(out)


def main():
    status = 0
    for language in LANGUAGES:
        listing = ROOT / "tools" / "quotations" / f"cit{language}.txt"
        target = ROOT / "data" / f"cit{language}.txt"
        if not listing.exists():
            print(f"{listing.relative_to(ROOT)} missing: {target.relative_to(ROOT)} not written", file=sys.stderr)
            status = 1
            continue
        data = records(listing)
        target.write_bytes(data)
        print(f"{target.relative_to(ROOT)}: {len(data) // 221} records")
    return status


if __name__ == "__main__":
    sys.exit(main())
