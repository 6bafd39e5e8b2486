#!/usr/bin/python3
"""Fits the period and the epoch longitude of Saturn's eight moons in the Saturn sketch's model
(src/astronomy/satellite_sketch.cpp) to PyEphem's satellite theory over 2000-2039.

The model puts each moon on a circle in the ring plane (Iapetus in its own plane) at the angle
u = base + lambda0 + 2 pi t / P from the line of sight, where t counts days from 1980 January
0.0 less the light time and base follows Saturn's orbit; P is thus synodic to Saturn's mean
motion. For every moon the script reads PyEphem's offsets every 1.37 days from 2000 to 2039,
takes the angle u of each offset, fits a straight line to u - base (least squares on the
unwrapped angle): its slope is the moon's mean motion over those years, its value at t = 0 the
epoch longitude. It prints, per moon, the period and longitude for the table, the period that
the JPL mean motion gives for comparison, and the largest differences between the model's x and
y offsets and PyEphem's over the years, in orbit radii. The sketch draws the rings level while
PyEphem's y runs north-south on the sky, and the rings' pole leans up to 6 degrees from north:
PyEphem's offsets are turned into the rings' frame first (x along the rings, y towards Saturn's
north pole), as tests/astronomy/moon_offsets.py --rings turns them for the moons' test, whose
tolerances are these largest differences.

Run with Debian's python3 (python3-ephem, python3-numpy):  tools/fit_saturn_moons.py
"""
import math

import ephem
import numpy as np

# Name, orbit radius (km), mean motion (deg/day, JPL mean elements; printed for comparison).
MOONS = [
    ("Mimas", 185600, 381.9944948),
    ("Enceladus", 238100, 262.7318978),
    ("Tethys", 294700, 190.6979109),
    ("Dione", 377500, 131.5349307),
    ("Rhea", 527200, 79.6900459),
    ("Titan", 1221600, 22.5769756),
    ("Hyperion", 1483000, 16.9199503),
    ("Iapetus", 3560100, 4.5379416),
]
SATURN_RADIUS_KM = 60330.0
EPOCH = 2444238.5  # 1980 January 0.0
EARTH = (365.256809688, 0.016718, 1.0, 98.83354, 102.596403)
SATURN = (10759.198807362, 0.0556155, 9.554747, 165.322242, 92.6653974)
SATURN_NODE, SATURN_INCL, OBLIQUITY = 113.4888341, 2.4893741, 23.43928
RING_POLE, IAPETUS_POLE = (40.27, 83.51), (320.1, 75.6)
SATURN_POLE = (40.589, 83.537)  # IAU, J2000: the pole tests/astronomy/moon_offsets.py turns to
FIRST, LAST, STEP = "2000/01/01", "2039/12/31", 1.37


def orbit_place(orbit, d):
    period, e, a, lon0, peri = orbit
    m = 2 * math.pi * d / period + math.radians(lon0 - peri)
    ecc = m
    for _ in range(3):
        ecc -= (ecc - e * math.sin(ecc) - m) / (1 - e * math.cos(ecc))
    v = 2 * math.atan(math.sqrt((1 + e) / (1 - e)) * math.tan(ecc / 2)) % (2 * math.pi)
    return m, v, (v + math.radians(peri)) % (2 * math.pi), a * (1 - e * e) / (1 + e * math.cos(v))


def unit(ra, dec):
    a, d = math.radians(ra), math.radians(dec)
    return np.array([math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d)])


def geometry(jd):
    """The model's late day count t, base angle, and the tilts and turn of the moons' planes."""
    d = jd - EPOCH
    _, _, l_e, big_r = orbit_place(EARTH, d)
    m_s, v_s, l_s, r = orbit_place(SATURN, d)
    rho = math.sqrt(big_r ** 2 + r ** 2 - 2 * big_r * r * math.cos(l_s - l_e))
    psi = math.asin(big_r * math.sin(l_e - l_s) / rho)
    node, incl, eps = map(math.radians, (SATURN_NODE, SATURN_INCL, OBLIQUITY))
    beta_s = math.asin(math.sin(l_s - node) * math.sin(incl))
    lp = node + math.atan2(math.sin(l_s - node) * math.cos(incl), math.cos(l_s - node)) % (2 * math.pi)
    rp = r * math.cos(beta_s)
    lam = lp + math.atan2(big_r * math.sin(lp - l_e), rp - big_r * math.cos(lp - l_e)) % (2 * math.pi)
    beta = math.atan(rp * math.tan(beta_s) * math.sin(lam - lp) / (big_r * math.sin(lp - l_e)))
    alpha = math.atan2(math.sin(lam) * math.cos(eps) - math.tan(beta) * math.sin(eps), math.cos(lam))
    delta = math.asin(math.sin(beta) * math.cos(eps) + math.cos(beta) * math.sin(eps) * math.sin(lam))
    s = unit(math.degrees(alpha), math.degrees(delta))
    p1, p2 = unit(*RING_POLE), unit(*IAPETUS_POLE)
    tilt = math.asin(np.dot(p1, s))
    tilt_iapetus = math.asin(np.dot(p2, s))
    turn = -math.asin(np.dot(np.cross(p1, p2), s))
    return d - rho / 173.83, m_s + psi - v_s, tilt, tilt_iapetus, turn


def pole_position_angle(ra, dec):
    """Position angle of Saturn's north pole on the sky (from north towards east), radians."""
    ra0, dec0 = map(math.radians, SATURN_POLE)
    return math.atan2(math.cos(dec0) * math.sin(ra0 - ra),
                      math.sin(dec0) * math.cos(dec) - math.cos(dec0) * math.sin(dec) * math.cos(ra0 - ra))


def offsets(u, scale, geo, iapetus):
    """The model's offsets (x right, y up) in Saturn radii."""
    _, _, tilt, tilt_iapetus, turn = geo
    x = -scale * np.sin(u)
    y = scale * np.cos(u) * np.sin(tilt_iapetus if iapetus else tilt)
    if iapetus:
        x, y = x * np.cos(turn) + y * np.sin(turn), -x * np.sin(turn) + y * np.cos(turn)
    return x, y


def main():
    start = ephem.julian_date(ephem.Date(FIRST))
    end = ephem.julian_date(ephem.Date(LAST))
    jds = np.arange(start, end, STEP)
    geos = [geometry(jd) for jd in jds]
    late = np.array([g[0] for g in geos])
    base = np.array([g[1] for g in geos])
    saturn_motion = 360 / SATURN[0]
    poles = []
    for jd in jds:
        saturn = ephem.Saturn(ephem.Date(jd - 2415020))
        poles.append(pole_position_angle(float(saturn.a_ra), float(saturn.a_dec)))
    print(f"{'moon':10} {'period (days)':>14} {'lambda0 (deg)':>14} {'JPL period':>12} {'max x':>6} {'max y':>6}")
    for index, (name, radius, jpl_motion) in enumerate(MOONS):
        scale = radius / SATURN_RADIUS_KM
        body = getattr(ephem, name)()
        ref = []
        for jd in jds:
            body.compute(ephem.Date(jd - 2415020))
            ref.append((body.x, -body.y, body.z))  # PyEphem counts y to the south
        ref = np.array(ref)
        # The angle from the line of sight: x = -sin u, and cos u lies in the y-z plane.
        u = np.arctan2(-ref[:, 0], np.copysign(np.hypot(ref[:, 1], ref[:, 2]), ref[:, 2]))
        # Unwrapped against the JPL motion, as the samples are further apart than Mimas's orbit.
        guess = 2 * math.pi / (360 / (jpl_motion - saturn_motion))
        slope, lambda0 = np.polyfit(late, np.unwrap(u - base - guess * late), 1)
        rate = guess + slope
        period = 2 * math.pi / rate
        lambda0 %= 2 * math.pi
        worst = np.zeros(2)
        for k, geo in enumerate(geos):
            x, y = offsets(base[k] + lambda0 + rate * late[k], scale, geo, index == 7)
            east, north, p = ref[k, 0], ref[k, 1], poles[k]
            ring_x = east * math.cos(p) - north * math.sin(p)
            ring_y = east * math.sin(p) + north * math.cos(p)
            worst = np.maximum(worst, np.abs([x - ring_x, y - ring_y]) / scale)
        jpl_period = 360 / (jpl_motion - saturn_motion)
        print(f"{name:10} {period:14.7f} {math.degrees(lambda0):14.4f} {jpl_period:12.7f} {worst[0]:6.3f} {worst[1]:6.3f}")


if __name__ == "__main__":
    main()
