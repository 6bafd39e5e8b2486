#!/usr/bin/python3
"""Gives a row of the flags window's countries table (src/geography/countries.cpp) its place on
the world map, from the outlines and points of the npm package `world-countries` (ODbL 1.0).

The table holds each place as two whole degrees, c1 = 90 - latitude and c2 = 180 - longitude
(east positive). A place is made, or remade, by this rule:

  1. Take the country's outline in world-countries (data/<cca3>.geo.json; several codes for a
     row that stands for several countries, as CEI; with --box, only the parts of the outline
     that have a corner in that box, for islands of a larger country: Açores, Hawaï, Tasmanie).
  2. The candidates are the whole-degree points inside the outline; for an island or a
     microstate that no whole-degree point falls inside, the whole-degree points within 0.75° of
     the outline.
  3. A point that another row of the table holds is no candidate: no two rows share a place,
     so that a click on the map finds every row.
  4. Of the candidates, take the one nearest to world-countries' own point of the (first)
     country, or to --near LAT LON where the row means a place of its own (CEI: Moscow).

tests/geography/countries_test.cpp checks every place against the same outlines (its table
kRowOutlines gives the codes and boxes of the rows not named after one country). The table's
other places lie in their countries as first written; these rows have the places the rule
gives them (Palestine once Israël has its own):

    tools/make_country_point.py 114 VGB      (and 169 NIU, 232 TUN, 123 ISR, 177 PSE, 239 VAT)
    tools/make_country_point.py --near -21.13 -175.2 230 TON                    (Nuku'alofa)
    tools/make_country_point.py --box -32 -28 -180 -176 --near -29.27 -177.92 116 NZL  (Raoul)
    tools/make_country_point.py --near 55.75 37.62 44 RUS BLR ARM AZE KAZ KGZ MDA TJK UZB

Usage: tools/make_country_point.py [--npm DIR] [--box S N W E] [--near LAT LON] ROW CCA3 [CCA3...]
Prints "c1, c2" for the row, then the latitude and longitude. DIR holds node_modules
(default ~/.cache/toolbox-npm, where scripts/install-deps.sh puts world-countries).
"""
import argparse
import json
import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTLINE_MARGIN = 0.75


def table_places():
    """Row -> (c1, c2) of the countries table."""
    text = (ROOT / "src" / "geography" / "countries.cpp").read_text(encoding="utf-8")
    rows = re.findall(r'\{"[^"]+\.gif", "[^"]*", (\d+), (\d+)\}', text)
    return {row: (int(c1), int(c2)) for row, (c1, c2) in enumerate(rows, 1)}


def outline_rings(package, codes, box):
    rings = []
    for code in codes:
        geo = json.loads((package / "data" / f"{code.lower()}.geo.json").read_text(encoding="utf-8"))
        for feature in geo["features"]:
            g = feature.get("geometry")
            if not g:
                continue
            for part in g["coordinates"] if g["type"] == "MultiPolygon" else [g["coordinates"]]:
                if box is None or any(box[0] <= y <= box[1] and box[2] <= x <= box[3] for x, y, *_ in part[0]):
                    rings += [[(p[0], p[1]) for p in ring] for ring in part]
    return rings


def inside(rings, lat, lon):
    crossings = 0
    for ring in rings:
        for (x1, y1), (x2, y2) in zip(ring[-1:] + ring[:-1], ring):
            if (y1 > lat) != (y2 > lat) and x1 + (lat - y1) * (x2 - x1) / (y2 - y1) < lon:
                crossings += 1
    return crossings % 2 == 1


def map_distance(lat1, lon1, lat2, lon2):
    """Degrees on the map, the shorter way round in longitude."""
    return math.hypot(lat1 - lat2, math.remainder(lon1 - lon2, 360))


def outline_distance(rings, lat, lon):
    best = 360.0
    for ring in rings:
        for (x1, y1), (x2, y2) in zip(ring[-1:] + ring[:-1], ring):
            x1 = lon + math.remainder(x1 - lon, 360)
            x2 = x1 + math.remainder(x2 - x1, 360)
            dx, dy = x2 - x1, y2 - y1
            length = dx * dx + dy * dy
            t = 0 if length == 0 else min(1, max(0, ((lon - x1) * dx + (lat - y1) * dy) / length))
            best = min(best, math.hypot(x1 + t * dx - lon, y1 + t * dy - lat))
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--npm", default=str(pathlib.Path.home() / ".cache" / "toolbox-npm"))
    parser.add_argument("--box", nargs=4, type=float, metavar=("S", "N", "W", "E"))
    parser.add_argument("--near", nargs=2, type=float, metavar=("LAT", "LON"))
    parser.add_argument("row", type=int)
    parser.add_argument("codes", nargs="+", metavar="CCA3")
    args = parser.parse_args()

    package = pathlib.Path(args.npm) / "node_modules" / "world-countries"
    rings = outline_rings(package, args.codes, args.box)
    if not rings:
        raise SystemExit("no outline for " + " ".join(args.codes))
    if args.near:
        near = args.near
    else:
        countries = json.loads((package / "countries.json").read_text(encoding="utf-8"))
        near = next(c["latlng"] for c in countries if c["cca3"] == args.codes[0].upper())
    taken = {place for row, place in table_places().items() if row != args.row}

    lats = [y for ring in rings for _, y in ring]
    lons = [x for ring in rings for x, _ in ring]
    grid = [(lat, lon) for lat in range(math.floor(min(lats)) - 1, math.ceil(max(lats)) + 2)
            for lon in range(math.floor(min(lons)) - 1, math.ceil(max(lons)) + 2)
            if -90 <= lat <= 90 and -180 < lon <= 180]
    candidates = [p for p in grid if inside(rings, *p)]
    if not candidates:
        candidates = [p for p in grid if outline_distance(rings, *p) <= OUTLINE_MARGIN]
    candidates = [(lat, lon) for lat, lon in candidates if (90 - lat, 180 - lon) not in taken]
    if not candidates:
        raise SystemExit("no free whole-degree point in or beside the outline")
    lat, lon = min(candidates, key=lambda p: (map_distance(*p, *near), p))
    print(f"{90 - lat}, {180 - lon}    ({lat}° {lon}°)")


if __name__ == "__main__":
    main()
