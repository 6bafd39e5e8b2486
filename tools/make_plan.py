#!/usr/bin/python3
"""Writes data/plan.txt from the VSOP87D series of the eight planets.

One term per line, fixed columns: 1-2 body code, 3 variable (l, b, r), 4 power of T,
5-22 amplitude A, 23-40 phase B, 41-58 frequency C, numbers copied digit for digit
from the source files and right-aligned in their 18 columns.

Usage: tools/make_plan.py [VSOP87 folder] [output file]
"""
import pathlib
import sys

BODIES = [("EA", "ear"), ("ME", "mer"), ("VE", "ven"), ("MA", "mar"),
          ("JU", "jup"), ("SA", "sat"), ("UR", "ura"), ("NE", "nep")]
VARIABLES = {"1": "l", "2": "b", "3": "r"}


def terms(path):
    variable = power = None
    expected = found = 0
    for line in path.read_text(encoding="ascii").splitlines():
        if line.startswith(" VSOP87"):
            # " VSOP87 VERSION D4    EARTH     VARIABLE 1 (LBR)       *T**0    559 TERMS ..."
            if found != expected:
                sys.exit(f"{path}: {found} terms where the header says {expected}")
            variable = VARIABLES[line.split("VARIABLE")[1].split()[0]]
            power, count = line.split("*T**")[1].split()[:2]
            expected, found = int(count), 0
            continue
        fields = line.split()
        if len(fields) < 3:
            continue
        found += 1
        a, b, c = fields[-3:]
        yield variable, power, a, b, c
    if found != expected:
        sys.exit(f"{path}: {found} terms where the header says {expected}")


def main():
    checkout = pathlib.Path(__file__).resolve().parent.parent
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else checkout.parent / "shared" / "data" / "vsop87"
    out = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else
                       pathlib.Path(__file__).resolve().parent.parent / "data" / "plan.txt")
    lines = []
    for code, ext in BODIES:
        for variable, power, a, b, c in terms(src / f"VSOP87D.{ext}"):
            for v in (a, b, c):
                if len(v) > 18:
                    sys.exit(f"{code}: field {v} is wider than 18 characters")
            lines.append(f"{code}{variable}{power}{a:>18}{b:>18}{c:>18}")
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))
    print(f"{out}: {len(lines)} terms")


if __name__ == "__main__":
    main()
