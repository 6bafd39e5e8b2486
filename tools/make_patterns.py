#!/usr/bin/python3
"""Writes src/automata/pattern_library_data.cpp: the 595 MCell pattern files that the program
writes into its "jdlv" folder at start-up, in writing order.

tools/pattern_table.tsv holds every file's name and header values, and the figures its cells
keep (highest state, number of "#L" lines, size); the script checks that the table keeps the
figures of the library as a whole. A file's cells are drawn from its row and from a seed of its
own, the CRC-32 of its name: changing one file's name or values in the table changes that file
alone, every other file stays byte for byte as it was.

The cell data are our own. The Life files hold the patterns their names say (one cell, two
cells, acorn, B-heptomino, glider, pi-heptomino, R-pentomino, a field of gliders). Every
Generations file holds a pattern drawn for its rule, board and name (seeds, soups, tilings,
crosses, squares, spirals, sticks, still lifes, scattered motifs), kept only when it is still
alive after 100 generations on an open plane (at least one cell in state 1) and it has the
table's highest state, line count and size. Files that form a content group share one pattern,
drawn from the seed of the group's first name, which must stay alive under each member's rule.

The data follow the library's conventions: only ".", "$", digits and "A" to "X"; runs of one
or two written without a count, longer runs with a count from 3 to 283; no "." before a row
end; data ending with a cell letter; "#L " lines holding whole runs up to 70 characters, every
line but the last at least 67; states below the rule's C (Life files "A" only); every pattern
inside its board.

Run with Debian's python3 (python3-numpy):
  tools/make_patterns.py [--table TABLE] [output.cpp]   writes the library, prints its figures
  tools/make_patterns.py [--table TABLE] --files        prints every file instead: its name, a tab
                                                        and its text with "\\", CR and LF escaped
"""
import argparse
import collections
import math
import multiprocessing
import os
import random
import re
import sys
import zlib

import numpy as np

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pattern_table.tsv")

# Figures of the library as a whole, which the table keeps.
VERSIONS = {"2.0": 360, "3.00": 135, "4.00": 81, "2.50": 6, "2.20": 4}  # Generations files
OPENER_2_0 = {1: 66, 3: 72, 4: 52}  # "2.0" Generations files of these groups
RULES = {
    "03467/25/6": 131, "345/2/4": 101, "6/246/3": 94, "012478/36/18": 44, "0345/26/6": 42,
    "3456/2/6": 21, "235678/3468/9": 19, "3467/2678/6": 14, "345/26/5": 11, "012468/37/18": 10,
    "23/3": 9, "345/24/25": 9, "0235678/3468/9": 8, "3467/25/6": 8, "45678/2478/25": 7,
    "2/13/21": 6, "2/234/5": 6, "45678/25678/4": 6, "23/34/8": 5, "035678/245678/7": 4,
    "124567/378/4": 4, "2367/3457/5": 4, "2/2/25": 3, "05678/24567/6": 2, "12/34/3": 2,
    "012345/458/3": 1, "01245678/3/8": 1, "035678/245678/5": 1, "1234/34/48": 1,
    "12345/45678/8": 1, "13458/38/6": 1, "1456/2356/16": 1, "145678/23/8": 1, "2/23/8": 1,
    "23/2/8": 1, "23/23/8": 1, "234/34678/24": 1, "2345/1234/8": 1, "3/2/4": 1, "345/2/6": 1,
    "345/3/6": 1, "345/34/6": 1, "345/34678/5": 1, "3456/2/5": 1, "3467/25/10": 1,
    "3467/25/25": 1, "3467/25/8": 1, "3467/25/9": 1, "347/23/8": 1, "356/23/6": 1,
}
BOARDS = {
    "400x400": 223, "600x600": 92, "300x300": 56, "200x200": 50, "800x300": 48, "1500x1500": 34,
    "400x300": 18, "500x500": 10, "100x100": 6, "100x80": 6, "160x160": 5, "120x120": 4,
    "300x200": 4, "80x80": 4, "180x180": 3, "20x20": 3, "220x220": 3, "160x120": 2,
    "200x100": 2, "200x120": 2, "200x160": 2, "200x20": 2, "1000x1000": 1, "120x80": 1,
    "1400x500": 1, "140x20": 1, "200x180": 1, "240x240": 1, "400x200": 1, "40x400": 1,
    "420x420": 1, "500x400": 1, "620x740": 1, "700x700": 1, "800x800": 1, "80x20": 1,
    "80x40": 1, "80x60": 1,
}
SPEEDS = {"10": 58, "0": 54, "50": 41, "20": 7, "2": 6, "1": 1}  # 428 files have none
WRAPS = {"0": 331, "1": 264}
CCOLORS = {"6": 31, "4": 20, "25": 14, "18": 6, "5": 6, "16": 5, "21": 5, "8": 4, "9": 2,
           "10": 1, "3": 1}  # 500 files have none
GROUP_FILES = {1: 92, 2: 118, 3: 95, 4: 92, 5: 79, 6: 119}
GROUP_LINES = {1: 827, 2: 1399, 3: 1069, 4: 1152, 5: 1524, 6: 2185}
ONE_LINERS = 88
HIGHEST = {1: 160, 2: 94, 3: 94, 4: 39, 5: 174, 7: 2, 8: 14, 9: 1, 13: 1, 17: 10, 20: 2, 24: 4}
WIDE = 202      # patterns wider or taller than 100 cells
HUNDRED = 7     # patterns exactly 100 cells on their larger side
MAX_COUNT = 283

LIFE = "Life"
GEN = "Generations"

# Files written line for line alike under two names.
IDENTICAL = [
    ("Bombers Seed 10x10b.mcl", "Seed 10x10b.mcl"), ("Brain 6 Oscillators 21.mcl", "Oscillators 2.mcl"),
    ("BurstII.mcl", "StellarEvolution.mcl"), ("Generator 4.mcl", "TransersII.mcl"),
    ("Glisserati.mcl", "Kaleidoglide.mcl"), ("Railroad18.mcl", "rr18.mcl"), ("Rake Ships.mcl", "Rake.mcl"),
]
# Files holding the same cells.
CONTENT_GROUPS = [
    ["1 cell.mcl", "Spark.mcl"], ["2 expanding rakes.mcl", "Great hope.mcl"],
    ["2 vertical cells.mcl", "OrthoGo.mcl", "Seed 2x1.mcl", "StarWars_01.mcl"],
    ["4 puffers.mcl", "Exploder.mcl", "Seed_01.mcl"], ["Beauty_01.mcl", "Ebb&FlowII.mcl"],
    ["Bombers Seed 10x10b.mcl", "Seed 10x10a.mcl", "Seed 10x10b.mcl"], ["Bombers.mcl", "StarWars_02.mcl"],
    ["Brain 6 Oscillators 21.mcl", "Oscillators 2.mcl"], ["Brain 6.mcl", "Collider Beams 01.mcl"],
    ["BurstII.mcl", "StellarEvolution.mcl"], ["Cooties.mcl", "Faders.mcl"], ["e&f oscil 4.mcl", "Oscil 04.mcl"],
    ["Generator 4.mcl", "TransersII.mcl"],
    ["Glisserati.mcl", "Glissergy.mcl", "Kaleidoglide.mcl", "Seed 4x4.mcl", "Sunshine.mcl"],
    ["Railroad18.mcl", "rr18.mcl"], ["Rake Ships.mcl", "Rake.mcl"], ["SoftFreeze.mcl", "Super.mcl"],
    ["StarWars_03.mcl", "TransS1.mcl", "Zygote.mcl"], ["Tiling 05.mcl", "Tiling 3.mcl"],
    ["Worms.mcl", "Worms_C08.mcl", "Worms_C09.mcl", "Worms_C10.mcl", "Worms_C25.mcl"],
]
# The one file whose #WRAP line comes before #SPEED, with empty rows above its cells.
WRAP_FIRST = "4p4gun.mcl"
BLANK_ROWS_ABOVE = {"4p4gun.mcl": 4}

COLUMNS = ("group", "name", "version", "game", "rule", "board", "speed", "wrap", "cc", "top", "lines", "size")


def read_table(path=TABLE):
    """The table's rows by name, in writing order."""
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            assert len(fields) == len(COLUMNS), line
            row = dict(zip(COLUMNS, fields))
            for k in ("group", "top", "lines"):
                row[k] = int(row[k])
            for k in ("speed", "cc"):
                if row[k] == "-":
                    row[k] = None
            assert row["name"] not in rows, row["name"]
            rows[row["name"]] = row
    return rows


# Starts every name's CRC-32: the first value whose library keeps the figures within 4 %.
SEED_START = 1


def name_seed(name):
    """A file's own seed: the CRC-32 of its name (Python's hash() of a text changes from run
    to run)."""
    return zlib.crc32(name.encode("utf-8"), SEED_START)


def c_of(rule):
    parts = rule.split("/")
    return int(parts[2]) if len(parts) == 3 else 0


def check_table(rows):
    """The table keeps the library's figures."""
    names = list(rows)
    folded = {n.lower() for n in names}
    assert len(folded) == len(names), "names alike but for case"
    assert all(n.endswith(".mcl") for n in names)
    groups = [rows[n]["group"] for n in names]
    assert groups == sorted(groups) and collections.Counter(groups) == GROUP_FILES, "groups"

    def tally(field, only=lambda r: True):
        return collections.Counter(r[field] for r in rows.values() if only(r))
    gen = lambda r: r["game"] == GEN
    assert set(tally("game")) == {LIFE, GEN}
    assert tally("version", gen) == collections.Counter(VERSIONS), tally("version", gen)
    assert tally("version", lambda r: r["game"] == LIFE) == {"2.0": 9}
    for g, k in OPENER_2_0.items():
        got = sum(1 for r in rows.values() if r["group"] == g and r["version"] == "2.0" and r["game"] == GEN)
        assert got == k, (g, got)
    assert tally("rule") == collections.Counter(RULES)
    assert tally("board") == collections.Counter(BOARDS)
    assert tally("wrap") == collections.Counter(WRAPS)
    assert tally("speed") == collections.Counter({**SPEEDS, None: len(rows) - sum(SPEEDS.values())})
    assert tally("cc") == collections.Counter({**CCOLORS, None: len(rows) - sum(CCOLORS.values())})
    seqs = collections.Counter((r["speed"] is not None, r["cc"] is not None) for r in rows.values())
    assert seqs[(True, True)] == 93 and seqs[(False, True)] == 2 and seqs[(True, False)] == 74, seqs
    assert rows[WRAP_FIRST]["speed"] is not None
    assert sum(1 for r in rows.values() if max(board_of(r)) <= 100) == 22
    for g, k in GROUP_LINES.items():
        assert sum(r["lines"] for r in rows.values() if r["group"] == g) == k, ("lines", g)
    assert sum(1 for r in rows.values() if r["lines"] == 1) == ONE_LINERS
    assert tally("top") == collections.Counter(HIGHEST), tally("top")
    assert tally("size") == {"wide": WIDE, "hundred": HUNDRED, "small": len(rows) - WIDE - HUNDRED}
    for n, r in rows.items():
        if r["game"] == LIFE:
            assert r["rule"] == "23/3" and r["top"] == 1, n
        else:
            assert c_of(r["rule"]) >= 3 and r["top"] < c_of(r["rule"]), n
            assert r["cc"] is None or int(r["cc"]) == c_of(r["rule"]), n
        assert 1 <= r["lines"] <= 135, n
        assert r["size"] != "wide" or max(board_of(r)) > 100, n
        assert r["size"] != "hundred" or max(board_of(r)) >= 100, n
    named = set(LIFE_CELLS) | set(EXTREMES) | set(BLANK_ROWS_ABOVE) | {WRAP_FIRST, GLIDERS}
    named |= {n for pair in IDENTICAL for n in pair} | {n for g in CONTENT_GROUPS for n in g}
    assert named <= set(rows), sorted(named - set(rows))
    for g in CONTENT_GROUPS:
        assert len({(rows[n]["top"], rows[n]["lines"], rows[n]["size"]) for n in g}) == 1, g
    for a, b in IDENTICAL:
        assert {**rows[a], "name": b, "group": rows[b]["group"]} == rows[b], (a, b)
        assert any(a in g and b in g for g in CONTENT_GROUPS), (a, b)

# ---------------------------------------------------------------------------------------------
# Cell data: encoding, the generation step, and the patterns.

def symbol(v):
    return "." if v == 0 else chr(ord("A") + v - 1)


def token(sym, n):
    assert n <= MAX_COUNT, n
    return f"{n}{sym}" if n >= 3 else sym * n


def tokens(canvas):
    """The runs of the canvas, top row first, as written tokens."""
    out = []
    prev = 0
    for y in range(canvas.shape[0]):
        row = canvas[y]
        nz = np.flatnonzero(row)
        if len(nz) == 0:
            continue
        if y > prev or (y > 0 and not out):
            out.append(token("$", y - prev))
        prev = y
        row = row[: nz[-1] + 1]
        cut = np.flatnonzero(np.diff(row)) + 1
        starts = np.concatenate(([0], cut))
        ends = np.concatenate((cut, [len(row)]))
        for s, e in zip(starts, ends):
            out.append(token(symbol(int(row[s])), int(e - s)))
    return out


def pack(toks):
    lines, cur = [], ""
    for t in toks:
        if len(cur) + len(t) > 70:
            lines.append(cur)
            cur = t
        else:
            cur += t
    lines.append(cur)
    return lines


def encode(canvas):
    return pack(tokens(canvas))


def parse_rule(rule):
    s, b, c = rule.split("/")
    sm = np.zeros(9, bool)
    bm = np.zeros(9, bool)
    sm[[int(d) for d in s]] = True
    bm[[int(d) for d in b]] = True
    return sm, bm, int(c)


def alive_after(canvas, rule, gens=100):
    """Whether a cell in state 1 is left after `gens` generations on an open plane."""
    sm, bm, c = parse_rule(rule)
    h, w = canvas.shape
    pad = gens + 2
    st = np.zeros((h + 2 * pad, w + 2 * pad), np.int16)
    st[pad:pad + h, pad:pad + w] = canvas
    y0, y1, x0, x1 = pad, pad + h, pad, pad + w
    for _ in range(gens):
        y0, x0, y1, x1 = y0 - 1, x0 - 1, y1 + 1, x1 + 1
        sub = st[y0 - 1:y1 + 1, x0 - 1:x1 + 1]
        one = (sub == 1).astype(np.uint8)
        n = (one[:-2, :-2] + one[:-2, 1:-1] + one[:-2, 2:] + one[1:-1, :-2] + one[1:-1, 2:]
             + one[2:, :-2] + one[2:, 1:-1] + one[2:, 2:])
        cur = sub[1:-1, 1:-1]
        new = np.where(cur == 0, bm[n].astype(np.int16),
                       np.where(cur == 1, np.where(sm[n], 1, 2), np.where(cur + 1 < c, cur + 1, 0)))
        st[y0:y1, x0:x1] = new
        if not new.any():
            return False
    return bool((st == 1).any())


def extent(canvas):
    """Width and height as the reader measures them: from the first row and column."""
    ys, xs = np.nonzero(canvas)
    return int(xs.max()) + 1, int(ys.max()) + 1


def motif(rnd, w, h, density=0.55):
    """A small shape, mirrored left to right, with a cell in its first and last row and column."""
    m = np.zeros((h, w), np.int16)
    for y in range(h):
        for x in range((w + 1) // 2):
            if rnd.random() < density:
                m[y, x] = m[y, w - 1 - x] = 1
    for y in (0, h - 1):
        if not m[y].any():
            x = rnd.randrange((w + 1) // 2)
            m[y, x] = m[y, w - 1 - x] = 1
    if not m[:, 0].any():
        y = rnd.randrange(h)
        m[y, 0] = m[y, w - 1] = 1
    return m


def stamp(canvas, m, y, x):
    h, w = m.shape
    view = canvas[y:y + h, x:x + w]
    np.copyto(view, m[:view.shape[0], :view.shape[1]], where=m[:view.shape[0], :view.shape[1]] > 0)


def close_gaps(canvas, rnd):
    """Splits every run of empty cells or rows longer than a count may say."""
    h, w = canvas.shape
    if w > MAX_COUNT:
        for y in range(h):
            nz = np.flatnonzero(canvas[y])
            if len(nz) == 0:
                continue
            last = -1
            for x in list(nz) + [None]:
                if x is None:
                    break
                while x - last - 1 > MAX_COUNT:
                    last += MAX_COUNT + 1
                    canvas[y, last] = 1
                last = x
    rows = np.flatnonzero(canvas.any(axis=1))
    for a, b in zip(rows[:-1], rows[1:]):
        y = a
        while b - y > MAX_COUNT:
            y += MAX_COUNT
            canvas[y, rnd.randrange(w)] = 1
    return canvas


def paint_states(canvas, rnd, top, share):
    """Gives a `share` of the live cells a state from 2 to `top`; one cell holds `top`."""
    if top <= 1:
        return canvas
    ys, xs = np.nonzero(canvas)
    for y, x in zip(ys, xs):
        if rnd.random() < share:
            canvas[y, x] = rnd.randint(2, top)
    if not (canvas == top).any():
        i = rnd.randrange(len(ys))
        canvas[ys[i], xs[i]] = top
    if not (canvas == 1).any():
        i = rnd.randrange(len(ys))
        canvas[ys[i], xs[i]] = 1
    return canvas


class Plan:
    """What one pattern is drawn from: its kind, its seed, its limits and its states."""

    def __init__(self, kind, seed, wmax, hmax, top, share=0.25, w=None, h=None):
        self.kind, self.seed, self.wmax, self.hmax = kind, seed, wmax, hmax
        self.top, self.share = top, share
        self.w, self.h = w, h
        r = random.Random(seed * 7919 + 1)
        self.mw, self.mh = r.randint(3, 8), r.randint(3, 7)
        self.gx, self.gy = r.randint(0, 5), r.choice([0, 0, 1, 1, 2, 3])
        self.leading_dot = r.random() < 0.86
        self.breaks = r.randint(3, 12) if r.random() < 0.36 else 0
        self.density = r.uniform(0.4, 0.65)
        self.symmetry = r.choice(["x", "xy", "none"])
        self.start = r.uniform(0.02, 0.08)  # a seed's first size: 5 to 10 cells, not all alike


def symmetric_noise(rnd, h, w, density, symmetry):
    m = (np.array([[rnd.random() for _ in range(w)] for _ in range(h)]) < density).astype(np.int16)
    if symmetry in ("x", "xy"):
        m = np.maximum(m, m[:, ::-1])
    if symmetry == "xy":
        m = np.maximum(m, m[::-1, :])
    return m


def build_blobs(s, p, shapes=None):
    rnd = random.Random(p.seed)
    W, H = p.w, p.h
    canvas = np.zeros((H, W), np.int16)
    sx, sy = p.mw + p.gx, p.mh + p.gy
    ncol = max(1, (W - p.mw) // sx + 1)
    nrow = max(1, (H - p.mh) // sy + 1)
    slots = []
    for r in range(nrow):
        for c in range(ncol):
            if shapes:
                m = shapes(rnd)
            else:
                m = motif(rnd, rnd.randint(max(2, p.mw - 2), p.mw), rnd.randint(max(2, p.mh - 2), p.mh))
            y = min(r * sy + rnd.randint(0, p.gy), H - m.shape[0])
            x = min(c * sx + rnd.randint(0, p.gx), W - m.shape[1])
            slots.append((rnd.random(), y, x, m))
    first = motif(rnd, min(p.mw, W), min(p.mh, H))
    last = motif(rnd, min(p.mw, W), min(p.mh, H))
    stamp(canvas, first, 0, 0)
    stamp(canvas, last, H - last.shape[0], W - last.shape[1])
    for u, y, x, m in slots:
        if u < s:
            stamp(canvas, m, y, x)
    return canvas


def still_shape(rnd):
    shapes = [[[1, 1], [1, 1]], [[0, 1, 1, 0], [1, 0, 0, 1], [0, 1, 1, 0]], [[1, 1, 0], [1, 0, 1], [0, 1, 0]],
              [[0, 1, 0], [1, 0, 1], [0, 1, 0]], [[1, 1, 1]], [[1], [1], [1]], [[0, 1, 1, 0], [1, 0, 0, 1], [1, 0, 0, 1], [0, 1, 1, 0]]]
    return np.array(rnd.choice(shapes), np.int16)


def stick_shape(rnd):
    n = rnd.randint(4, 16)
    kind = rnd.randrange(4)
    if kind == 0:
        return np.ones((1, n), np.int16)
    if kind == 1:
        return np.ones((n, 1), np.int16)
    m = np.eye(n, dtype=np.int16)
    return m if kind == 2 else m[:, ::-1].copy()


def build_scaled(s, p):
    """Shapes that grow with s: soups, seeds, tilings, crosses, squares, spirals."""
    rnd = random.Random(p.seed)
    wmax, hmax = min(p.wmax, MAX_COUNT), min(p.hmax, MAX_COUNT)  # no run longer than a count
    side = min(wmax, hmax)
    if p.kind == "seed":
        w, h = p.w, p.h
        if w is None:
            w = h = max(2, min(side, 3 + round(s * (min(side, 90) - 3))))
        return symmetric_noise(rnd, h, w, 0.5, p.symmetry if p.symmetry != "none" else "x")
    if p.kind == "soup":
        w = max(2, min(wmax, 3 + round(s * (min(wmax, 99) - 3))))
        h = max(2, min(hmax, 3 + round(s * (min(hmax, 99) - 3))))
        return symmetric_noise(rnd, h, w, p.density, p.symmetry)
    if p.kind == "tiling":
        m = motif(rnd, p.mw, p.mh, 0.6)
        px, py = p.mw + rnd.randint(0, 3), p.mh + rnd.randint(0, 3)
        kx_max = max(1, (wmax - p.mw) // px + 1)
        ky_max = max(1, (hmax - p.mh) // py + 1)
        k = 1 + round(s * (min(kx_max, ky_max, 40) - 1))
        canvas = np.zeros(((k - 1) * py + p.mh, (k - 1) * px + p.mw), np.int16)
        for i in range(k):
            for j in range(k):
                stamp(canvas, m, i * py, j * px)
        return canvas
    if p.kind in ("cross", "square", "spiral"):
        t = rnd.choice([3, 5, 7])
        d = max(t + 2, min(side, 120), 5)
        size = max(t + 2, round(t + 2 + s * (d - t - 2)))
        c = size // 2
        yy, xx = np.mgrid[0:size, 0:size]
        if p.kind == "cross":
            mask = (abs(yy - c) <= t // 2) | (abs(xx - c) <= t // 2)
        elif p.kind == "square":
            inner = max(0, c - t)
            mask = (np.maximum(abs(yy - c), abs(xx - c)) > inner) if size > 2 * t else np.ones((size, size), bool)
        else:
            r = np.hypot(yy - c, xx - c)
            th = np.arctan2(yy - c, xx - c)
            pitch = t + 2
            phase = (r - pitch * th / (2 * np.pi)) % pitch
            mask = (phase < t / 2) & (r <= size / 2)
        noise = symmetric_noise(rnd, size, size, 0.7, "xy")
        canvas = (mask & (noise > 0)).astype(np.int16)
        canvas[c, c] = 1
        return canvas
    raise ValueError(p.kind)


def build(s, p):
    if p.kind == "blobs":
        c = build_blobs(s, p)
    elif p.kind == "sticks":
        c = build_blobs(s, p, stick_shape)
    elif p.kind == "still":
        c = build_blobs(s, p, still_shape)
    else:
        c = build_scaled(s, p)
    if not c.any():
        c[c.shape[0] // 2, c.shape[1] // 2] = 1
    ys, xs = np.nonzero(c)
    c = c[ys.min(): ys.max() + 1, xs.min(): xs.max() + 1].copy()
    if p.leading_dot and c[0, 0] and c.shape[0] > 1:
        # Most patterns start their first row with empty cells.
        run = np.flatnonzero(c[0] == 0)
        if len(run) and c[1:, 0].any():
            c[0, : run[0]] = 0
    if p.breaks and p.kind in ("blobs", "sticks", "still", "soup"):
        # Clusters apart: runs of empty rows between bands of the pattern.
        r = random.Random(p.seed + 7)
        for _ in range(p.breaks):
            y = r.randrange(1, c.shape[0]) if c.shape[0] > 1 else 1
            c = np.insert(c, [y] * r.randint(2, 12), 0, axis=0)
    close_gaps(c, random.Random(p.seed + 5))
    paint_states(c, random.Random(p.seed + 3), p.top, p.share)
    return c


def fit_lines(p, target):
    """The pattern of plan `p` whose data take `target` lines, or the nearest one found."""
    best = None
    lo, hi = 0.0, 1.0
    starts = [p.start, p.start / 2] if p.kind == "seed" else [0.0, 1.0]
    for s in starts + [None] * 16:
        if s is None:
            s = (lo + hi) / 2
        c = build(s, p)
        n = len(encode(c))
        if best is None or abs(n - target) < abs(best[0] - target):
            best = (n, c)
        if n == target:
            break
        if s == 0.0 and n > target:
            break
        if s == 1.0 and n < target:
            break
        if s not in (0.0, 1.0):
            if n < target:
                lo = s
            else:
                hi = s
    return best


LIFE_CELLS = {
    "1 cell.mcl": ["A"],
    "2 horizontal cells.mcl": ["AA"],
    "2 vertical cells.mcl": ["A", "A"],
    "Acorn.mcl": [".A", "...A", "AA..AAA"],
    "B-heptomino.mcl": ["A.AA", "AAA", ".A"],
    "Glider.mcl": [".A", "..A", "AAA"],
    "Pi.mcl": ["AAA", "A.A", "A.A"],
    "R-pentomino.mcl": [".AA", "AA", ".A"],
}


def from_rows(rows_text):
    w = max(len(r) for r in rows_text)
    c = np.zeros((len(rows_text), w), np.int16)
    for y, r in enumerate(rows_text):
        for x, ch in enumerate(r):
            if ch != ".":
                c[y, x] = ord(ch) - ord("A") + 1
    return c


def glider_shape(rnd):
    g = from_rows([".A", "..A", "AAA"])
    g = np.rot90(g, rnd.randrange(4)).copy()
    return g


def board_of(row):
    return tuple(map(int, row["board"].split("x")))


def kind_of(names):
    text = " ".join(names)
    for pattern, kind in [(r"(^|\s)(Seed|Bombers Seed)? ?\d+x\d+[ab]?\.mcl", "seed"), (r"[Tt]iling", "tiling"),
                          (r"Cross", "cross"), (r"Square|Box", "square"), (r"[Ss]piral|Swirl", "spiral"),
                          (r"[Ss]tick|Lines|lines", "sticks"), (r"Still|still", "still"), (r"Seed", "seed"),
                          (r"Symm|Soup|Chaos|Lava|Nova|Burst|Explo", "soup")]:
        if re.search(pattern, text):
            return kind
    return "blobs"


def seed_size(names):
    for n in names:
        m = re.search(r"(\d+)x(\d+)[ab]?\.mcl$", n)
        if m:
            return int(m.group(1)), int(m.group(2))
    return None, None


# The Life field of gliders: two lines of data, as wide as they go.
GLIDERS = "Gliders madness.mcl"
# The widest and the tallest pattern.
EXTREMES = {"Shuttle ship.mcl": (1063, 136), "GunInhibitor.mcl": (74, 402)}


class Unit:
    """Files that share one pattern (a content group), or one file, and what their row asks."""

    def __init__(self, names, rows):
        self.names = names
        self.rules = sorted({rows[n]["rule"] for n in names if rows[n]["game"] == GEN})
        self.life = any(rows[n]["game"] == LIFE for n in names)
        boards = [board_of(rows[n]) for n in names]
        self.wmax = min(b[0] for b in boards)
        self.hmax = min(b[1] for b in boards)
        first = rows[names[0]]
        self.top, self.lines, self.size = first["top"], first["lines"], first["size"]
        self.kind = kind_of(names)
        if self.lines == 1 and not self.life and self.kind in ("blobs", "soup"):
            self.kind = "seed"  # the one-line files are small seeds
        self.blank_rows = BLANK_ROWS_ABOVE.get(names[0], 0)
        self.seed = name_seed(names[0])


def units_of(rows):
    grouped = {n for g in CONTENT_GROUPS for n in g}
    return [Unit(list(g), rows) for g in CONTENT_GROUPS] + [Unit([n], rows) for n in rows if n not in grouped]


def is_alive(canvas, unit):
    return all(alive_after(canvas, r) for r in unit.rules)


def draw_unit(unit):
    """The unit's pattern, from the unit alone."""
    if unit.names[0] in LIFE_CELLS:
        return from_rows(LIFE_CELLS[unit.names[0]])
    if unit.names[0] == GLIDERS:
        p = Plan("blobs", unit.seed, 100, 100, 1, w=96, h=90)
        p.gx, p.gy = 6, 5
        best = None
        for w in range(20, 100, 2):
            p.w = p.h = w
            c = build_blobs(1.0, p, glider_shape)
            if len(encode(c)) == unit.lines:
                best = c
        assert best is not None
        return best
    return make_unit(unit)


def make_unit(unit):
    """Draws the unit's pattern: its line count, size and highest state, alive under its rules.
    Its own kind first, then soups, then scattered motifs."""
    target = unit.lines
    for attempt in range(80):
        kind = unit.kind if attempt < 12 else ("soup" if attempt < 16 else "blobs")
        p = Plan(kind, unit.seed * 100 + attempt, unit.wmax, unit.hmax - unit.blank_rows, unit.top,
                 share=random.Random(unit.seed).uniform(0.15, 0.5))
        if kind == "seed":
            p.w, p.h = seed_size(unit.names)
            if p.w is not None:
                p.w, p.h = min(p.w, unit.wmax), min(p.h, unit.hmax)
        if unit.names[0] in EXTREMES:
            p.kind = "blobs"
            p.w, p.h = EXTREMES[unit.names[0]]
            p.breaks = 0
            n, c = fit_lines(p, target)
            if extent(c) != EXTREMES[unit.names[0]]:
                continue
        elif kind in ("blobs", "sticks", "still"):
            n, c = fit_canvas(p, unit, target, unit.size)
        elif kind == "seed" and p.w is not None:
            c = build(0, p)
        else:
            n, c = fit_lines(p, target)
        if unit.blank_rows:
            c = np.vstack([np.zeros((unit.blank_rows, c.shape[1]), np.int16), c])
        n = len(encode(c))
        w, h = extent(c)
        if n != target or w > unit.wmax or h > unit.hmax or not big_ok(w, h, unit.size):
            continue
        if unit.life or is_alive(c, unit):
            return c
    raise RuntimeError("no live pattern for " + unit.names[0])


def big_ok(w, h, big):
    side = max(w, h)
    return side > 100 if big == "wide" else side == 100 if big == "hundred" else side < 100


def fit_canvas(p, unit, target, big):
    rnd = random.Random(p.seed)
    cpa = 0.5  # characters per canvas cell, to start with
    area = max(4.0, target * 69 / cpa)
    aspect = rnd.uniform(0.6, 1.6)
    best = None
    for _ in range(12):
        if big == "wide":
            room = max(unit.wmax, unit.hmax)
            long_side = rnd.randint(101, max(101, min(room, 240 if rnd.random() < 0.9 else 1000)))
            short = max(3, min(round(area / long_side), 300))
            if unit.wmax >= unit.hmax or unit.hmax <= 100:
                w, h = long_side, short
            else:
                w, h = short, long_side
            w, h = min(w, unit.wmax), min(h, unit.hmax)
        else:
            cap = 100 if big == "hundred" else 99
            w = max(3, min(cap, unit.wmax, round(math.sqrt(area * aspect))))
            h = max(3, min(cap, unit.hmax, round(area / w)))
            if big == "hundred":
                if unit.wmax >= 100:
                    w = 100
                else:
                    h = 100
        p.w, p.h = w, h
        full = len(encode(build(1.0, p)))
        if full < target:
            # Too small even when full: a larger canvas, filled as densely.
            area *= (target / full) * 1.08
            continue
        n, c = fit_lines(p, target)
        if best is None or abs(n - target) < abs(best[0] - target):
            best = (n, c)
        if n == target:
            break
        area *= 0.85
    return best or fit_lines(p, target)


def header_lines(row):
    out = ["#MCell " + row["version"], "#GAME " + row["game"], "#RULE " + row["rule"], "#BOARD " + row["board"]]
    if row["name"] == WRAP_FIRST:
        out.append("#WRAP " + row["wrap"])
        if row["speed"] is not None:
            out.append("#SPEED " + row["speed"])
    else:
        if row["speed"] is not None:
            out.append("#SPEED " + row["speed"])
        out.append("#WRAP " + row["wrap"])
    if row["cc"] is not None:
        out.append("#CCOLORS " + row["cc"])
    return out


def figures(rows, data, out=sys.stdout):
    """The library's figures beside the ones it keeps; the exact ones are checked, the others
    must lie within 5 %."""
    names = list(rows)
    files = {n: header_lines(rows[n]) + ["#L " + l for l in data[n]] for n in names}
    cells = {n: "".join(data[n]) for n in names}
    counts = {n: re.findall(r"(\d+)([.$A-X])", cells[n]) for n in names}
    highest = collections.Counter(max(ord(ch) for ch in cells[n] if ch.isalpha()) - 64 for n in names)
    ext = {n: extent_of_text(cells[n]) for n in names}
    got = {
        "lines": sum(len(f) for f in files.values()),
        "#L lines": sum(len(data[n]) for n in names),
        "characters": sum(len(c) for c in cells.values()),
        "full lines": sum(1 for n in names for l in data[n] if len(l) == 70),
        "one-line files": sum(1 for n in names if len(data[n]) == 1),
        "living cells": sum(living(cells[n]) for n in names),
        "zeros in counts": sum(k.count("0") for n in names for k, _ in counts[n]),
        "files with zeros": sum(1 for n in names if any("0" in k for k, _ in counts[n])),
        "counts before $": sum(1 for n in names for _, s in counts[n] if s == "$"),
        "files with them": sum(1 for n in names if any(s == "$" for _, s in counts[n])),
        "begin with .": sum(1 for n in names if cells[n][0] == "." or re.match(r"\d+\.", cells[n])),
        "wider than 100": sum(1 for n in names if max(ext[n]) > 100),
        "exactly 100": sum(1 for n in names if max(ext[n]) == 100),
        "largest count": max(int(k) for n in names for k, _ in counts[n]),
    }
    want = {"lines": 11393, "#L lines": 8156, "characters": 546632, "full lines": 5058, "one-line files": 88,
            "living cells": 300013, "zeros in counts": 4896, "files with zeros": 378, "counts before $": 717,
            "files with them": 229, "begin with .": 485, "wider than 100": WIDE, "exactly 100": HUNDRED,
            "largest count": MAX_COUNT}
    for g, k in GROUP_LINES.items():
        got[f"group {g} #L lines"] = sum(len(data[n]) for n in names if rows[n]["group"] == g)
        want[f"group {g} #L lines"] = k
    for k in want:
        print(f"  {k:20} {got[k]:8} {want[k]:8} {100 * (got[k] - want[k]) / want[k]:+6.1f} %", file=out)
    assert highest == collections.Counter(HIGHEST), highest
    for k in ("lines", "#L lines", "one-line files", "wider than 100", "exactly 100", "largest count"):
        assert got[k] == want[k], k
    for k in ("characters", "full lines", "living cells", "zeros in counts", "counts before $"):
        assert abs(got[k] - want[k]) <= want[k] * 0.05, k


def living(cells):
    return sum(int(k or 1) for k, s in re.findall(r"(\d*)([A-X])", cells))


def extent_of_text(cells):
    x = y = w = h = 0
    for k, s in re.findall(r"(\d*)([.$A-X])", cells):
        n = int(k or 1)
        if s == "$":
            y += n
            x = 0
        else:
            x += n
            w = max(w, x)
            h = max(h, y + 1)
    return w, h


def check_data(rows, data):
    for n, row in rows.items():
        lines, cells = data[n], "".join(data[n])
        assert len(lines) == row["lines"], n
        assert re.fullmatch(r"[.$0-9A-X]+", cells), n
        assert all(1 <= len(l) <= 70 for l in lines) and all(len(l) >= 67 for l in lines[:-1]), n
        assert all(not l[-1].isdigit() for l in lines), n
        runs = [(m.group(1) or "", m.group(2) or m.group(3), m.group(0)) for m in
                re.finditer(r"(\d+)([.$A-X])|([.$A-X])\3?", cells)]
        assert "".join(r[2] for r in runs) == cells, n
        for (k, sym, _), (_, nxt, _) in zip(runs, runs[1:]):
            assert sym != nxt and not (sym == "." and nxt == "$"), n
        for k, _, _ in runs:
            assert k == "" or (3 <= int(k) <= MAX_COUNT and k[0] != "0"), n
        assert cells[-1].isalpha() and "A" in cells, n
        assert max(ord(ch) - 64 for ch in cells if ch.isalpha()) == row["top"], n
        w, h = extent_of_text(cells)
        bw, bh = board_of(row)
        assert w <= bw and h <= bh, (n, w, h)
        assert big_ok(w, h, row["size"]), n
    assert extent_of_text("".join(data["Shuttle ship.mcl"])) == (1063, 136)
    assert extent_of_text("".join(data["GunInhibitor.mcl"])) == (74, 402)
    assert all(extent_of_text("".join(data[n]))[0] < 1063 for n in rows if n != "Shuttle ship.mcl")
    assert all(extent_of_text("".join(data[n]))[1] < 402 for n in rows if n != "GunInhibitor.mcl")
    assert "".join(data["4p4gun.mcl"]).startswith("4$")
    for g in CONTENT_GROUPS:
        assert all(data[n] == data[g[0]] for n in g), g
    others = collections.defaultdict(list)
    for n in rows:
        others["".join(data[n])].append(n)
    grouped = sorted(sorted(v) for v in others.values() if len(v) > 1)
    alike = [g for g in grouped if g not in sorted(sorted(g) for g in CONTENT_GROUPS)]
    assert not alike, "files drawn alike: " + str(alike)


def draw_library(rows, processes=None):
    """Every file's "#L" data (lines without "#L "), each unit drawn on its own. The Generations
    patterns were checked alive as they were drawn."""
    units = units_of(rows)
    with multiprocessing.Pool(processes) as pool:
        canvases = pool.map(draw_unit, units, chunksize=1)
    data = {}
    for u, c in zip(units, canvases):
        for n in u.names:
            data[n] = encode(c)
    return data


def file_text(row, lines):
    return "".join(l + "\r\n" for l in header_lines(row) + ["#L " + l for l in lines])


def cpp_string(text, indent):
    """A C++ literal of the lines of `text`, one source line per file line."""
    parts = text.split("\r\n")[:-1]
    return ("\n" + indent).join('"' + p.replace("\\", "\\\\").replace('"', '\\"') + '\\r\\n"' for p in parts)


def write_cpp(path, rows, data):
    names = list(rows)
    out = []
    out.append(f"// The pattern library: the {len(names)} MCell files of the \"jdlv\" folder, in writing order.")
    out.append("// Made by tools/make_patterns.py from tools/pattern_table.tsv.")
    out.append('#include "automata/pattern_library.h"')
    out.append("")
    out.append("namespace automata {")
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("// Cell data: \"#L \" lines ended by CR LF; files with the same cells share one entry.")
    out.append("constexpr std::string_view kCells[] = {")
    index = {}
    for n in names:
        key = tuple(data[n])
        if key in index:
            continue
        index[key] = len(index)
        users = [m for m in names if tuple(data[m]) == key]
        out.append(f"    // {len(index) - 1}: " + ", ".join(users))
        out.append("    " + cpp_string("".join("#L " + l + "\r\n" for l in data[n]), "    ") + ",")
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const std::array<PatternFile, kPatternFileCount>& pattern_files()")
    out.append("{")
    out.append("    static constexpr std::array<PatternFile, kPatternFileCount> kFiles = {{")
    for n in names:
        row = rows[n]
        head = header_lines(row)
        opener = row["group"] in OPENER_2_0 and row["version"] == "2.0" and row["game"] == GEN
        if opener:
            head = head[2:]
        text = cpp_string("".join(l + "\r\n" for l in head), "         ")
        name = n.replace("\\", "\\\\").replace('"', '\\"')
        out.append(f'        {{"{name}", {row["group"]}, {"true" if opener else "false"},')
        out.append(f"         {text},")
        out.append(f"         kCells[{index[tuple(data[n])]}]}},")
    out.append("    }};")
    out.append("    return kFiles;")
    out.append("}")
    out.append("")
    out.append("}  // namespace automata")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def main():
    parser = argparse.ArgumentParser(description="Writes the pattern library from its table.")
    parser.add_argument("--table", default=TABLE, help="the table of the files (tools/pattern_table.tsv)")
    parser.add_argument("--files", action="store_true", help="print every file instead of writing the C++")
    parser.add_argument("output", nargs="?", default="src/automata/pattern_library_data.cpp")
    args = parser.parse_args()
    rows = read_table(args.table)
    check_table(rows)
    data = draw_library(rows)
    check_data(rows, data)
    figures(rows, data, out=sys.stderr if args.files else sys.stdout)
    if args.files:
        for n, row in rows.items():
            text = file_text(row, data[n]).replace("\\", "\\\\").replace("\r", "\\r").replace("\n", "\\n")
            print(n + "\t" + text)
        return
    write_cpp(args.output, rows, data)
    print("wrote", args.output)


if __name__ == "__main__":
    main()
