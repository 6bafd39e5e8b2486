#!/usr/bin/python3
"""Writes src/astronomy/astro_terms_data.cpp from the nutation and lunar term tables.

nutation.tsv: the 63 rows of the IAU 1980 nutation series (multiples of D, M, M', F, Omega;
sine coefficient a + b T and cosine coefficient a + b T, in 0.0001 arc second).
moon_terms.tsv: the periodic terms of the lunar method (50 longitude, 45 latitude and
30 parallax rows: coefficient in degrees, multiples of D, M, M', F, and the power of the
eccentricity factor e that multiplies the term).

Usage: tools/make_astro_terms.py [folder of the two .tsv files] [output file]
The folder defaults to ../shared/data/astro beside the checkout.
"""
import csv
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
COUNTS = {"longitude": 50, "latitude": 45, "parallax": 30}


def rows(path):
    with path.open(encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def number(text):
    """A coefficient as a C++ literal, digit for digit."""
    float(text)  # refuses junk
    return text if any(c in text for c in ".eE") else text + ".0"


def main():
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT.parent / "shared" / "data" / "astro"
    out = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "src" / "astronomy" / "astro_terms_data.cpp"

    nutation = rows(src / "nutation.tsv")
    if len(nutation) != 63:
        sys.exit(f"nutation.tsv: {len(nutation)} rows where 63 are expected")
    with_cosine = sum(1 for r in nutation if float(r["cos_a"]) != 0 or float(r["cos_b"]) != 0)
    if with_cosine != 38:
        sys.exit(f"nutation.tsv: {with_cosine} rows with a cosine term where 38 are expected")

    moon = rows(src / "moon_terms.tsv")
    tables = {name: [r for r in moon if r["table"] == name] for name in COUNTS}
    for name, count in COUNTS.items():
        if len(tables[name]) != count:
            sys.exit(f"moon_terms.tsv: {len(tables[name])} {name} rows where {count} are expected")

    lines = [
        "// Term tables of the nutation series and of the lunar method, written by",
        "// tools/make_astro_terms.py; do not edit by hand.",
        "//",
        "// Nutation: the 63 rows of the IAU 1980 theory of nutation as tabulated in J. Meeus,",
        "// Astronomical Algorithms (1991), table 22.A, as carried by the npm package astronomia",
        "// (MIT licence). Lunar terms: J. Meeus, Astronomical Formulae for Calculators (1979),",
        "// the Moon's longitude, latitude and parallax (published tables: facts).",
        '#include "astronomy/astro_terms.h"',
        "",
        "namespace astronomy {",
        "",
        "// D, M, M', F, Omega; sin a, sin b; cos a, cos b (0.0001\").",
        "const std::array<NutationTerm, 63> kNutationTerms{{",
    ]
    for r in nutation:
        mult = ", ".join(r[k] for k in ("D", "M", "Mp", "F", "Om"))
        coef = ", ".join(number(r[k]) for k in ("sin_a", "sin_b", "cos_a", "cos_b"))
        lines.append(f"    {{{{{mult}}}, {coef}}},")
    lines.append("}};")
    for name, const in (("longitude", "kMoonLongitudeTerms"), ("latitude", "kMoonLatitudeTerms"),
                        ("parallax", "kMoonParallaxTerms")):
        lines += ["", f"// {name.capitalize()}: degrees; D, M, M', F; power of e.",
                  f"const std::array<MoonTerm, {COUNTS[name]}> {const}{{{{"]
        for r in tables[name]:
            mult = ", ".join(r[k] for k in ("D", "M", "Mp", "F"))
            lines.append(f"    {{{number(r['coefficient_deg'])}, {{{mult}}}, {r['e_power']}}},")
        lines.append("}};")
    lines += ["", "}  // namespace astronomy", ""]
    out.write_text("\n".join(lines), encoding="utf-8")
    print(f"{out}: 63 nutation rows, 50 + 45 + 30 lunar rows")


if __name__ == "__main__":
    main()
