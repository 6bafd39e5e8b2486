#!/usr/bin/python3
"""Prints the offsets of Phobos, Deimos and Saturn's eight moons from their planet, in planet
radii, as PyEphem computes them, for each instant given ("YYYY/MM/DD HH:MM", UT).

One line per moon: instant, name, x, y, z separated by TABs.
"""
import sys

import ephem

MOONS = ["Phobos", "Deimos", "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus"]

for instant in sys.argv[1:]:
    for name in MOONS:
        moon = getattr(ephem, name)(instant)
        print(f"{instant}\t{name}\t{moon.x:.5f}\t{moon.y:.5f}\t{moon.z:.5f}")
