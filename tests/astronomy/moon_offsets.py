#!/usr/bin/python3
"""Prints the offsets of Phobos, Deimos and Saturn's eight moons from their planet, in planet
radii, as PyEphem computes them, for each instant given ("YYYY/MM/DD HH:MM", UT).

One line per moon: instant, name, x, y, z separated by TABs: x to the east, y to the south,
z towards the Earth. With --rings first, Saturn's moons come turned into the rings' frame on
the sky: x along the rings' long axis (to the east), y towards the projection of Saturn's north
pole (IAU: right ascension 40.589, declination 83.537 degrees, J2000), z unchanged.
"""
import math
import sys

import ephem

MOONS = ["Phobos", "Deimos", "Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus"]
SATURN_POLE = (math.radians(40.589), math.radians(83.537))


def pole_position_angle(ra, dec):
    """Position angle of Saturn's north pole on the sky (from north towards east), radians."""
    ra0, dec0 = SATURN_POLE
    return math.atan2(math.cos(dec0) * math.sin(ra0 - ra),
                      math.sin(dec0) * math.cos(dec) - math.cos(dec0) * math.sin(dec) * math.cos(ra0 - ra))


arguments = sys.argv[1:]
rings = arguments[:1] == ["--rings"]
if rings:
    arguments = arguments[1:]
for instant in arguments:
    saturn = ephem.Saturn(instant)
    p = pole_position_angle(float(saturn.a_ra), float(saturn.a_dec))
    for name in MOONS:
        moon = getattr(ephem, name)(instant)
        x, y, z = moon.x, moon.y, moon.z
        if rings and name not in ("Phobos", "Deimos"):
            east, north = x, -y
            x, y = east * math.cos(p) - north * math.sin(p), east * math.sin(p) + north * math.cos(p)
        print(f"{instant}\t{name}\t{x:.5f}\t{y:.5f}\t{z:.5f}")
