#!/usr/bin/python3
"""Writes data/stars.txt, the star map's catalogue, from the Bright Star Catalogue (bsc5.dat).

Lines end CR LF. Line 1 is a heading; then one star per line, four fields separated by TABs:
right ascension (hours, J2000), declination (degrees, J2000), distance (parsecs), visual
magnitude V, numbers with "." as decimal point. The Sun comes first (distance 0, V -26.7),
then every catalogue star with a position and a magnitude, by increasing V (the catalogue's
order among equal magnitudes), since the program stops reading at the first star fainter than
its limit.

Distance: 1 / parallax for a trigonometric parallax above 0 (bytes 161-166, not flagged "D").
Otherwise it is estimated from the spectral type: the absolute magnitude M of the type is taken
from the table below (spectral class and subclass, luminosity class; the main sequence when
the type names no luminosity class), interpolated between the listed subclasses, and the
distance is 10 ** ((V - M + 5) / 5), which ignores interstellar absorption. A type the table
does not cover (carbon, Wolf-Rayet, white dwarf or missing) is taken as a K0 giant (M = 0.7),
the commonest bright star.

Usage: tools/make_stars.py [bsc5.dat] [output file]
"""
import pathlib
import re
import sys

CLASSES = "OBAFGKM"

# Absolute visual magnitude by class, at subclasses 0 and 5 of each class (O at 5 only),
# for the main sequence (V), subgiants (IV), giants (III), bright giants (II) and
# supergiants (I), from the usual calibration tables (rounded to 0.1 mag).
ABSOLUTE = {
    "V":   {"O5": -5.7, "B0": -4.0, "B5": -1.2, "A0": 0.6, "A5": 1.9, "F0": 2.7, "F5": 3.5,
            "G0": 4.4, "G5": 5.1, "K0": 5.9, "K5": 7.4, "M0": 8.8, "M5": 12.3},
    "IV":  {"O5": -5.9, "B0": -4.4, "B5": -1.6, "A0": 0.3, "A5": 1.4, "F0": 2.0, "F5": 2.4,
            "G0": 2.9, "G5": 3.0, "K0": 3.1, "K5": 3.2, "M0": 3.3, "M5": 3.4},
    "III": {"O5": -6.0, "B0": -5.1, "B5": -2.2, "A0": 0.0, "A5": 0.7, "F0": 1.5, "F5": 1.6,
            "G0": 1.0, "G5": 0.9, "K0": 0.7, "K5": -0.2, "M0": -0.4, "M5": -0.8},
    "II":  {"O5": -6.3, "B0": -5.4, "B5": -3.5, "A0": -2.5, "A5": -2.4, "F0": -2.3, "F5": -2.3,
            "G0": -2.1, "G5": -2.1, "K0": -2.1, "K5": -2.3, "M0": -2.4, "M5": -2.5},
    "I":   {"O5": -6.6, "B0": -6.4, "B5": -6.2, "A0": -6.3, "A5": -6.6, "F0": -6.6, "F5": -6.6,
            "G0": -6.4, "G5": -6.2, "K0": -6.0, "K5": -5.8, "M0": -5.6, "M5": -5.6},
}
FALLBACK_ABSOLUTE = 0.7  # a K0 giant

SPECTRAL = re.compile(r"^[a-z]?([OBAFGKM])(\d(?:\.\d)?)?\s*([IV]*)")


def luminosity_class(text):
    """The luminosity class written after the subclass, reduced to a key of ABSOLUTE."""
    if not text:
        return "V"
    if text.startswith("IV"):
        return "IV"
    if text.startswith("V"):
        return "V"
    if text.startswith("III"):
        return "III"
    if text.startswith("II"):
        return "II"
    return "I"


def absolute_magnitude(spectral):
    """Absolute visual magnitude for a spectral type text, or None when not covered."""
    match = SPECTRAL.match(spectral.strip())
    if not match:
        return None
    letter, sub, lum = match.group(1), match.group(2), luminosity_class(match.group(3))
    position = CLASSES.index(letter) * 10 + (float(sub) if sub else 0.0)
    table = ABSOLUTE[lum]
    points = sorted((CLASSES.index(k[0]) * 10 + int(k[1:]), v) for k, v in table.items())
    if position <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x0 <= position <= x1:
            return y0 + (y1 - y0) * (position - x0) / (x1 - x0)
    return points[-1][1]


def field(line, first, last):
    """Bytes first..last (1-based, inclusive) of a record, stripped."""
    return line[first - 1:last].strip()


def star(line):
    """(ra hours, dec degrees, distance pc, V) of a catalogue record, or None."""
    if not field(line, 76, 90) or not field(line, 103, 107):
        return None
    ra = int(field(line, 76, 77)) + int(field(line, 78, 79)) / 60 + float(field(line, 80, 83)) / 3600
    dec = int(field(line, 85, 86)) + int(field(line, 87, 88)) / 60 + int(field(line, 89, 90)) / 3600
    if line[83] == "-":
        dec = -dec
    v = float(field(line, 103, 107))
    parallax = field(line, 162, 166)
    if parallax and line[160] != "D" and float(parallax) > 0:
        distance = 1 / float(parallax)
    else:
        m = absolute_magnitude(field(line, 128, 147))
        if m is None:
            m = FALLBACK_ABSOLUTE
        distance = 10 ** ((v - m + 5) / 5)
    return ra, dec, distance, v


def main():
    source = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "../shared/data/stars/bsc5.dat")
    output = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "data/stars.txt")
    stars = [s for s in map(star, source.read_text(encoding="ascii").splitlines()) if s]
    stars.sort(key=lambda s: s[3])  # stable: the catalogue's order among equal magnitudes
    lines = ["AD (h)\tDec (deg)\tDistance (pc)\tMagnitude V",
             "0.000000\t0.00000\t0.00\t-26.70"]
    lines += [f"{ra:.6f}\t{dec:.5f}\t{d:.2f}\t{v:.2f}" for ra, dec, d, v in stars]
    output.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))
    print(f"{output}: {len(stars)} stars and the Sun")


if __name__ == "__main__":
    main()
