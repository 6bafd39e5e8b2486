#!/usr/bin/python3
"""Writes src/calculator/elements_data.cpp, the element property table, from public data.

Sources (Debian packages, see data/elements.LICENSE):
  - bodr (Blue Obelisk Data Repository, MIT): /usr/share/bodr/elements.xml
    discovery year, Pauling electronegativity, first ionisation energy, melting and boiling points;
  - python3-periodictable (public domain): atomic mass, density and its condition, covalent
    radius;
  - the oxidation number and its remark: the lowest and the highest of the element's common
    oxidation states in pymatgen's element table (Debian python3-pymatgen 2022.11.7, MIT,
    pymatgen/core/periodic_table.json, "Common oxidation states"), copied below as
    COMMON_OXIDATION_STATES, with NOBLE_AND_HEAVY for the four elements it leaves out and
    BEST_KNOWN_COMPOUND where it stops short of the best-known compound (osmium 8, OsO4);
  - the densities of liquid krypton and xenon at their boiling points, which
    python3-periodictable gets wrong for the condition it states: CRC Handbook of Chemistry and
    Physics, "The elements" (krypton 2.413, xenon 2.942 g/cm3), written below as
    LIQUID_AT_BOILING_POINT;
  - abundances in the air (ppm by volume of dry air), the Earth's crust (mg/kg) and sea water
    (mg/L): the usual reference figures (CRC Handbook of Chemistry and Physics, "Abundance of
    elements in the earth's crust and in the sea"), written below as ABUNDANCE.
Properties no source covers stay "-", and so do the boiling points that do not exist at
normal pressure or were never measured (NO_BOILING_POINT). The rows of helium, carbon, technetium, mercury and
flerovium are the program's own reference values and are written as given below.

Run with /usr/bin/python3 (Debian's modules): /usr/bin/python3 tools/make_elements.py
"""
import os
import sys
import xml.etree.ElementTree as ET

import periodictable

BODR = "/usr/share/bodr/elements.xml"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "calculator",
                   "elements_data.cpp")
COUNT = 118  # indices 0..117 (atomic number - 1)
EV_TO_KJ_PER_MOL = 96.48533212
LIQUID = {35, 80}
GAS = {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86}


def num(x, decimals):
    """Plain decimal text with at most `decimals` decimals, no trailing zeros."""
    t = f"{round(x, decimals):.{decimals}f}"
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t


def bodr_table():
    ns = {"c": "http://www.xml-cml.org/schema"}
    table = {}
    for atom in ET.parse(BODR).getroot().findall("c:atom", ns):
        d = {}
        for s in atom:
            d[s.get("dictRef")] = s.text if s.text is not None else s.get("value")
        table[int(d["bo:atomicNumber"])] = d
    return table


def period_of(z):
    for p, last in enumerate((2, 10, 18, 36, 54, 86, 118), start=1):
        if z <= last:
            return p
    return None


def group_of(z):
    """IUPAC group 1..18; lanthanides and actinides are counted in group 3."""
    if z == 1:
        return 1
    if z == 2:
        return 18
    if z <= 18:
        start = 3 if z <= 10 else 11
        i = z - start
        return i + 1 if i < 2 else i + 11
    start = {4: 19, 5: 37, 6: 55, 7: 87}[period_of(z)]
    i = z - start
    if period_of(z) >= 6:
        if i < 2:
            return i + 1
        if i < 17:
            return 3
        i -= 14
    return i + 1


def density_condition(caveat, z):
    """(value prefix, measuring condition) from periodictable's density caveat."""
    c = caveat or ""
    if c.startswith("T="):
        t = float(c[2:].split(",")[0])
        k = num(t + 273.15, 2)
        return "", (f"(liquid, {k} K)" if z in GAS else f"({k} K)")
    if c in ("calculated", "estimated"):
        return "", "(est., 293 K)"
    if c == "approximate":
        return "~", "(293 K)"
    if "graphite" in c:
        return "", "(graphite, 293 K)"
    return "", "(293 K)"


# Reference rows: property number -> value; "remarks" holds the conditions of 7, 18 and 25.
FIXED = {
    1: {"values": ["5.2", "0.008", "7.2E-6", "1868", "0", "0.155", "~1760", "-", "2372.34",
                   "5250.56", "-", "0.021", "0.082", "gaz", "18", "4.002602", "2", "0", "1",
                   "-268.93", "-272.2", "128", "-", "-267.97", "~2.27"],
        "remarks": ["(solid ,pressure 6.9 MPa)", "", "(solid, pressure 6,9 MPa)"]},
    5: {"values": ["336.7", "200", "28", "", "711.2", "5.7", "3513", "2.55", "1086.46",
                   "2352.65", "4620.5", "105", "710.9", "solide", "14", "12.0107", "6", "-4",
                   "2", "4827", "3550", "77.2", "1375", "6470", "3.42"],
        "remarks": ["(diamant, 293 K)", "4", "(diamant, 293 K)"]},
    42: {"values": ["-", "-", "-", "1937", "678", "50.6", "11500", "2.1", "702.42", "1472.38",
                    "2850.2", "23.81", "585.22", "solide", "7", "[98]", "43", "4", "5", "4265",
                    "2157", "135.2", "16.9", "11227", "8.52"],
         "remarks": ["(est., 293 K)", "7", "(est., 293 K)"]},
    79: {"values": ["-", "0.08", "3E-5", "-1500", "64.463", "8.34", "13546", "1.9", "1007.07",
                    "1809.69", "3299.82", "2.331", "59.11", "liquide", "12", "200.59", "80", "1",
                    "6", "356.73", "-38.83", "150.3", "95.8", "1462", "14.81"],
         "remarks": ["(293 K)", "2", "(293 K)"]},
    113: {"values": ["-", "-", "-", "1998", "-", "-", "-", "-", "-", "-", "-", "-", "-",
                     "solide", "14", "[289]", "114", "", "7", "-", "-", "-", "-", "-", "-"],
          "remarks": ["", "", ""]},
}


# Abundances by atomic number: (air, crust, sea), "-" where none is given; the sea is water
# itself for hydrogen and oxygen, written "(H2O)". Elements without
# any (technetium, promethium, polonium, astatine, francium, actinium, neptunium onwards) are
# the ones the periodic table shows as artificial.
ABUNDANCE = {
    1: ("0.55", "1400", "(H2O)"), 3: ("-", "20", "0.18"), 4: ("-", "2.8", "5.6E-6"),
    5: ("-", "10", "4.44"), 7: ("780840", "19", "0.5"), 8: ("209460", "461000", "(H2O)"),
    9: ("-", "585", "1.3"), 10: ("18.18", "0.005", "1.2E-4"), 11: ("-", "23600", "10800"),
    12: ("-", "23300", "1290"), 13: ("-", "82300", "0.002"), 14: ("-", "282000", "2.2"),
    15: ("-", "1050", "0.06"), 16: ("-", "350", "905"), 17: ("-", "145", "19400"),
    18: ("9340", "3.5", "0.45"), 19: ("-", "20900", "399"), 20: ("-", "41500", "412"),
    21: ("-", "22", "6E-7"), 22: ("-", "5650", "0.001"), 23: ("-", "120", "0.0025"),
    24: ("-", "102", "3E-4"), 25: ("-", "950", "2E-4"), 26: ("-", "56300", "0.002"),
    27: ("-", "25", "2E-5"), 28: ("-", "84", "5.6E-4"), 29: ("-", "60", "2.5E-4"),
    30: ("-", "70", "0.0049"), 31: ("-", "19", "3E-5"), 32: ("-", "1.5", "5E-5"),
    33: ("-", "1.8", "0.0037"), 34: ("-", "0.05", "2E-4"), 35: ("-", "2.4", "67.3"),
    36: ("1.14", "1E-4", "2.1E-4"), 37: ("-", "90", "0.12"), 38: ("-", "370", "7.9"),
    39: ("-", "33", "1.3E-5"), 40: ("-", "165", "3E-5"), 41: ("-", "20", "1E-6"),
    42: ("-", "1.2", "0.01"), 44: ("-", "0.001", "7E-7"), 45: ("-", "0.001", "-"),
    46: ("-", "0.015", "-"), 47: ("-", "0.075", "4E-5"), 48: ("-", "0.15", "1.1E-4"),
    49: ("-", "0.25", "0.02"), 50: ("-", "2.3", "4E-6"), 51: ("-", "0.2", "2.4E-4"),
    52: ("-", "0.001", "-"), 53: ("-", "0.45", "0.06"), 54: ("0.087", "3E-5", "5E-5"),
    55: ("-", "3", "3E-4"), 56: ("-", "425", "0.013"), 57: ("-", "39", "3.4E-6"),
    58: ("-", "66.5", "1.2E-6"), 59: ("-", "9.2", "6.4E-7"), 60: ("-", "41.5", "2.8E-6"),
    62: ("-", "7.05", "4.5E-7"), 63: ("-", "2", "1.3E-7"), 64: ("-", "6.2", "7E-7"),
    65: ("-", "1.2", "1.4E-7"), 66: ("-", "5.2", "9.1E-7"), 67: ("-", "1.3", "2.2E-7"),
    68: ("-", "3.5", "8.7E-7"), 69: ("-", "0.52", "1.7E-7"), 70: ("-", "3.2", "8.2E-7"),
    71: ("-", "0.8", "1.5E-7"), 72: ("-", "3", "7E-6"), 73: ("-", "2", "2E-6"),
    74: ("-", "1.25", "1E-4"), 75: ("-", "7E-4", "4E-6"), 76: ("-", "0.0015", "-"),
    77: ("-", "0.001", "-"), 78: ("-", "0.005", "-"), 79: ("-", "0.004", "4E-6"),
    81: ("-", "0.85", "1.9E-5"), 82: ("-", "14", "3E-5"), 83: ("-", "0.0085", "2E-5"),
    86: ("-", "4E-13", "6E-16"), 88: ("-", "9E-7", "8.9E-11"), 90: ("-", "9.6", "1E-6"),
    91: ("-", "1.4E-6", "5E-11"), 92: ("-", "2.7", "0.0032"),
}


# Common oxidation states by atomic number, from pymatgen's element table (see the top), with
# NOBLE_AND_HEAVY for the elements it leaves without any. The oxidation number shown is the
# lowest of them, the remark the highest (the same number when there is one state); neon and
# argon, without any, show "-".
COMMON_OXIDATION_STATES = {
    1: (-1, 1), 3: (1,), 4: (2,), 5: (3,), 6: (-4, 4), 7: (-3, 3, 5), 8: (-2,), 9: (-1,), 11: (1,),
    12: (2,), 13: (3,), 14: (-4, 4), 15: (-3, 3, 5), 16: (-2, 2, 4, 6), 17: (-1, 1, 3, 5, 7),
    19: (1,), 20: (2,), 21: (3,), 22: (4,), 23: (5,), 24: (3, 6), 25: (2, 4, 7), 26: (2, 3),
    27: (2, 3), 28: (2,), 29: (2,), 30: (2,), 31: (3,), 32: (-4, 2, 4), 33: (-3, 3, 5),
    34: (-2, 2, 4, 6), 35: (-1, 1, 3, 5, 7), 37: (1,), 38: (2,), 39: (3,), 40: (4,), 41: (5,),
    42: (4, 6), 43: (4, 7), 44: (3, 4), 45: (3,), 46: (2, 4), 47: (1,), 48: (2,), 49: (3,),
    50: (-4, 2, 4), 51: (-3, 3, 5), 52: (-2, 2, 4, 6), 53: (-1, 1, 3, 5, 7), 55: (1,), 56: (2,),
    57: (3,), 58: (3, 4), 59: (3,), 60: (3,), 61: (3,), 62: (3,), 63: (2, 3), 64: (3,), 65: (3,),
    66: (3,), 67: (3,), 68: (3,), 69: (3,), 70: (3,), 71: (3,), 72: (4,), 73: (5,), 74: (4, 6),
    75: (4,), 76: (4,), 77: (3, 4), 78: (2, 4), 79: (3,), 80: (1, 2), 81: (1, 3), 82: (2, 4),
    83: (3,), 84: (-2, 2, 4), 85: (-1, 1), 87: (1,), 88: (2,), 89: (3,), 90: (4,), 91: (5,),
    92: (6,), 93: (5,), 94: (4,), 95: (3,), 96: (3,), 97: (3,), 98: (3,), 99: (3,), 100: (3,),
    101: (3,), 102: (3,), 103: (3,),
}

# The states of the only compounds made in weighable amounts, which pymatgen's table leaves
# out (N. N. Greenwood, A. Earnshaw, Chemistry of the Elements, 2nd ed., 1997: KrF2; XeF2,
# XeF4, XeF6 and XeO3; RnF2; rutherfordium(IV) as the heavier homologue of hafnium).
NOBLE_AND_HEAVY = {36: (2,), 54: (2, 4, 6), 86: (2,), 104: (4,)}
COMMON_OXIDATION_STATES.update(NOBLE_AND_HEAVY)

# Where the table stops short of the state of the element's best-known compound: osmium
# tetroxide, OsO4, is osmium(VIII) (Greenwood and Earnshaw, as above).
BEST_KNOWN_COMPOUND = {76: (4, 8)}
COMMON_OXIDATION_STATES.update(BEST_KNOWN_COMPOUND)

# Density (g/cm3) of the liquid at the boiling point, the condition the source names.
LIQUID_AT_BOILING_POINT = {36: 2.413, 54: 2.942}

# Discovery years the Blue Obelisk file leaves out or gives otherwise than IUPAC: tennessine, first
# made at Dubna in 2009-2010 (Yu. Ts. Oganessian et al., Phys. Rev. Lett. 104, 142502, 2010);
# nihonium, credited by IUPAC/IUPAP to RIKEN's first event of July 2004 (P. J. Karol et al., Pure
# Appl. Chem. 88, 139, 2016), where the file gives 2003, the year of a claim IUPAC did not credit.
DISCOVERY_YEAR = {113: "2004", 117: "2010"}

# No measured boiling point: arsenic sublimes at normal pressure (its melting point is the
# triple point's, under 3.7 MPa); berkelium's and californium's were never measured.
NO_BOILING_POINT = {33, 97, 98}


def element_row(z, bodr):
    b = bodr.get(z, {})
    e = periodictable.elements[z]
    v = ["-"] * 26  # index = property number; 0 unused
    v[1:4] = ABUNDANCE.get(z, ("-", "-", "-"))
    # 4: discovery year (0 in the source means known since antiquity: no year)
    year = b.get("bo:discoveryDate")
    if year and year.strip() not in ("", "0"):
        v[4] = year.strip()
    if z in DISCOVERY_YEAR:
        v[4] = DISCOVERY_YEAR[z]
    if z == 16:
        v[4] = ""
    # 7 and 25: density (g dm-3) and molar volume, same condition
    prefix, cond = density_condition(e.density_caveat, z)
    cond7 = cond25 = ""
    density = LIQUID_AT_BOILING_POINT.get(z, e.density)
    if density:
        v[7] = prefix + num(density * 1000, 2)
        v[25] = prefix + num(e.mass / density, 2)
        cond7 = cond25 = cond
    if z == 88:
        cond7, cond25 = "r. (293 K)", "(est., 293 K)"
    # 8: Pauling electronegativity
    en = b.get("bo:electronegativityPauling")
    if en and float(en) > 0:
        v[8] = num(float(en), 2)
    # 9: first ionisation energy, eV -> kJ/mol
    ion = b.get("bo:ionization")
    if ion and float(ion) > 0:
        v[9] = num(float(ion) * EV_TO_KJ_PER_MOL, 2)
    # 14: state at 20 degC
    v[14] = "liquide" if z in LIQUID else "gaz" if z in GAS else "solide"
    v[15] = str(group_of(z))
    # 16: relative atomic mass, mass number in brackets when no stable isotope
    m = e.mass
    v[16] = f"[{int(m)}]" if float(m).is_integer() else repr(float(m))
    v[17] = str(z)
    # 18: lowest common oxidation state, the highest as remark
    rem18 = ""
    if z == 85 or z >= 105:
        v[18] = ""
    elif z in COMMON_OXIDATION_STATES:
        lo, hi = min(COMMON_OXIDATION_STATES[z]), max(COMMON_OXIDATION_STATES[z])
        v[18] = str(lo)
        rem18 = str(hi)
    v[19] = str(period_of(z))
    # 20, 21: boiling and melting points, K -> degC
    for prop, key in ((20, "bo:boilingpoint"), (21, "bo:meltingpoint")):
        t = b.get(key)
        if t and float(t) > 0 and not (prop == 20 and z in NO_BOILING_POINT):
            v[prop] = num(float(t) - 273.15, 2)
    # 22: covalent radius, angstrom -> pm
    if e.covalent_radius:
        v[22] = num(e.covalent_radius * 100, 1)
    return v[1:], [cond7, rem18, cond25]


def cpp_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    bodr = bodr_table()
    lines = [
        "// Generated by tools/make_elements.py from the Blue Obelisk Data Repository (MIT) and",
        "// python3-periodictable; do not edit by hand. \"-\" stands where no value is known.",
        '#include "calculator/elements.h"',
        "",
        "namespace calculator {",
        "",
        "const ElementData kElementData[kElementCount] = {",
    ]
    for index in range(COUNT):
        if index in FIXED:
            values, remarks = FIXED[index]["values"], FIXED[index]["remarks"]
        else:
            values, remarks = element_row(index + 1, bodr)
        assert len(values) == 25 and len(remarks) == 3
        sym = periodictable.elements[index + 1].symbol
        lines.append(f"    // {index} {sym}".rstrip())
        lines.append("    {{" + ", ".join(cpp_text(x) for x in values) + "},")
        lines.append("     {" + ", ".join(cpp_text(x) for x in remarks) + "}},")
    lines += ["};", "", "}  // namespace calculator", ""]
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    print(f"wrote {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
