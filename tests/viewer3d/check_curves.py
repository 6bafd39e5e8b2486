#!/usr/bin/env python3
"""The curve windows' formulas against an evaluation of their own: the captions (and, where a
window draws something else, the formulas written out again here) read by formula_eval at the
points the program dumps. Real windows hold a failed coordinate at its previous value; the
complex windows follow the complex rules (arguments in (-pi/2, 3pi/2], failed parts 0).
Each comparison checks a sample of its rows (every STRIDE-th, from an offset that moves from
one comparison to the next, and the last), so that every row position is checked somewhere."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dump_client import GridDump  # noqa: E402
from formula_eval import ComplexArith, Fail, Formula, RealArith  # noqa: E402

DUMP = GridDump(sys.argv[1:])
REAL, CPLX = RealArith(), ComplexArith()
failures = []
checked = 0
STRIDE = 6


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def dump(*args):
    lines = DUMP.lines(*args)
    head = lines[0].split(',')
    return [dict(zip(head, map(float, line.split(',')))) for line in lines[1:]]


def captions(window):
    return {int(line.split('\t')[0]): line.split('\t')[1:] for line in DUMP.lines('captions', window)}


def compare(what, rows, names, want_at):
    """Sampled rows against want_at(rows, i); the slack follows each coordinate's size on the grid."""
    global checked
    picked = sorted(set(range(checked % STRIDE, len(rows), STRIDE)) | {len(rows) - 1})
    checked += 1
    wants = [want_at(rows, i) for i in picked]
    scale = [max([abs(w[k]) for w in wants] + [abs(r[n]) for r in rows]) for k, n in enumerate(names)]
    for r, w in zip((rows[i] for i in picked), wants):
        got = [r[n] for n in names]
        if not all(abs(g - x) <= 1e-8 * (s + 1e-300) + 1e-12 for g, x, s in zip(got, w, scale)):
            failures.append('%s at %r: got %r, want %r' % (what, {k: r[k] for k in ('i', 'j') if k in r}, got, w))
            return


def held(formulas, env_of, fails, convert, zero):
    """A closure giving the coordinates at row i: a failing one keeps the value of the last
    earlier row where it succeeded (zero before any), as if every row had been evaluated."""
    kept = [{-1: zero} for _ in formulas]  # per formula: row -> value held there

    def held_at(k, rows, i):
        failed, j = [], i
        while j not in kept[k]:  # back to a row where it succeeds or that is known
            try:
                kept[k][j] = convert(formulas[k](env_of(rows[j])))
            except fails:
                failed.append(j)
                j -= 1
        for f in failed:
            kept[k][f] = kept[k][j]
        return kept[k][i]

    def at(rows, i):
        return [zero if f is None else held_at(k, rows, i) for k, f in enumerate(formulas)]
    return at


def held_real(formulas, env_of):
    return held(formulas, env_of, (Fail, ZeroDivisionError, OverflowError, ValueError), float, 0.0)


# --- The curves window: captions, and the eight entries traced otherwise. ----------------------
def rhs(text):
    return text.split('=', 1)[1]


cur = captions('curves')
CURVE_TRACED = {
    11: lambda x, y: ('(%s) * 0.25' % rhs(x), '(%s) * 0.25' % rhs(y)),
    14: lambda x, y: (x, 'a * Sin(t)'),
    15: lambda x, y: ('Cos(t) - Cos(n * t) / n', 'Sin(t) - Sin(n * t) / n'),
    25: lambda x, y: ('Cos(t) + Cos(n * t) / n', 'Sin(t) - Sin(n * t) / n'),
    36: lambda x, y: ('(%s) / 3' % rhs(x), '(%s) / 3' % rhs(y)),
    50: lambda x, y: ('(%s) / 2' % rhs(x), '(%s) / 2' % rhs(y)),
    51: lambda x, y: ('(%s) * 0.5' % rhs(x), '(%s) * 0.5' % rhs(y)),
}
for entry in range(1, 57):
    x, y = cur[entry][0], cur[entry][1]
    if entry in CURVE_TRACED:
        x, y = CURVE_TRACED[entry](x, y)
    fs = [Formula(x, REAL), Formula(y, REAL)]
    for a, n in ((1, 2), (0.7, 3)):
        tau = entry == 55  # Watt's curve runs at 2 (t + pi)
        env = (lambda r, a=a, n=n, tau=tau: {'t': 2 * (r['t'] + math.pi) if tau else r['t'], 'a': a, 'n': n})
        compare('curves %d a=%r n=%r' % (entry, a, n), dump('curves', entry, a, n), ('x', 'y'), held_real(fs, env))

# --- The sections window's own table (Rhodonea's Y mended). --------------------------------------
CONES = [
    ('Cos(t) ^ 3', 'Sin(t) ^ 3'),
    ('-0.5 * Cos(t) * (1 + Cos(t))', 'Sin(t) * (1 + Cos(t))'),
    ('-t / 1.31695', '2 - HCos(t)'),
    ('-Cos(2 * t) * Cos(2 * t / 3) ^ 3', 'Sin(2 * t) * Cos(2 * t / 3) ^ 3 / Cos(pi / 6) ^ 3'),
    ('Cos(t)', 'Sin(t)'),
    ('2 * Cos(t) * Tan(t) * Sin(t) - 1', '2 * Sin(t) * Tan(t) * Sin(t)'),
    ('-Cos(2 * t) * Sin(2 * t) / (2 * t)', '(pi / 2) * Sin(2 * t) ^ 2 / (2 * t)'),
    ('-0.25 - Cos(t) * (4 * Cos(t) - 1 / Cos(t)) / 4', 'Sin(t) * (4 * Cos(t) - 1 / Cos(t)) / 4'),
    ('Cos(t) * (1 + 1 / Cos(t)) / 1.6 - 1', '0.5 * Sin(t) * (1 + 1 / Cos(t))'),
    ('(2 * t - 2 * Sin(2 * t)) / 0.686', '0.6 * (1 - 2 * Cos(2 * t))'),
    ('0.2 * Cos(t) * Sqr((25 - 24 * Tan(t) ^ 2) / (1 - Tan(t) ^ 2))', '0.2 * Sin(t) * Sqr((25 - 24 * Tan(t) ^ 2) / (1 - Tan(t) ^ 2))'),
    ('4 * Cos(t) ^ 2 * Sin(t) ^ 2 - 1', '4 * Sin(t) ^ 3 * Cos(t)'),
    ('Cos(t) * Sqr(Cos(2 * t)) / Cos(t) ^ 2', '2 * Sin(t) * Sqr(Cos(2 * t)) / Cos(t) ^ 2'),
    ('Cos(t)', 'Sin(t)'),
    ('1.2 * (Cos(2 * t) - 0.4 * Cos(10 * t / 7))', 'Sin(2 * t) - 0.4 * Sin(10 * t / 7)'),
    ('-0.67 * (Cos(2 * t) - Cos(10 * t / 7))', '0.97 * (Sin(2 * t) - Sin(10 * t / 7))'),
    ('0.28 * Cos(t) * Exp(t / Tan(1.2))', '0.54 * Sin(t) * Exp(t / Tan(1.2))'),
    ('0.55 * Cos(t) * Sqr(Abs(t)) * Sgn(t)', '0.78 * Sin(t) * Sqr(Abs(t))'),
    ('0.5 - 1.5 * (t ^ 2 + t) / (1 + t ^ 3)', '(t ^ 2 - t) / (1 + t ^ 3)'),
    ('Cos(t) * (4 * Cos(t) * Sin(t) ^ 2 - 0.5 * Cos(t)) - 0.47', '0.9 * Sin(t) * (4 * Cos(t) * Sin(t) ^ 2 - 0.5 * Cos(t))'),
    ('Cos(2 * t) * (1 + 2 * Sin(t)) - 1', '0.56 * Sin(2 * t) * (1 + 2 * Sin(t))'),
    ('0.4 - 1.35 * Exp(-t ^ 2 / 2)', '0.65 * t'),
    ('1 / Cos(t)', 'Tan(t)'),
    ('-pi * Sin(2 * t) / (4 * t)', 'pi * Cos(2 * t) / (2 * t)'),
    ('1.2 * (Cos(t) + 0.2 * Cos(4 * t))', '1.15 * (Sin(t) - 0.2 * Sin(4 * t))'),
    ('1.15 * (Cos(t) + 2 * Cos(4 * t)) / 3', '(Sin(t) - 2 * Sin(4 * t)) / 3'),
    ('2 * (Cos(t) + t * Sin(t)) - 3', '2 * (Sin(t) - t * Cos(t))'),
    ('1 / Cos(t)', 'Sin(t) / Cos(t) ^ 2'),
    ('Cos(t) / Tan(t)', 'Cos(t)'),
    ('Sgn(Cos(t)) * Cos(t) ^ 6', 'Sgn(Sin(t)) * Sin(t) ^ 6'),
    ('Cos(t) * Sqr(Cos(2 * t))', 'Sin(t) * Sqr(Cos(2 * t))'),
    ('0.5 - 1.5 * Cos(t) * (0.5 + 2 * Cos(t)) / 2.5', '0.75 * Sin(t) * (0.5 + 2 * Cos(t))'),
    ('Sin(3 - 4 * t)', 'Sin(t)'),
    ('1.65 * Cos(2 * t) / Sqr(Abs(2 * t)) * Sgn(t)', '1.25 * Sin(2 * t) / Sqr(Abs(2 * t))'),
    ('(t ^ 2) ^ 0.33333 - 1', 't'),
    ('(3 * Cos(t) - Cos(3 * t)) / 2', '(3 * Sin(t) - Sin(3 * t)) / 4'),
    ('t ^ 2 - 1', 't'),
    ('Abs(t) - 1', 't * Sqr(Abs(t) - (t / 2) ^ 2) / 0.33'),
    ('Sin(4 * t) / Sin(t)', '2 * Sin(5 * t / 2) * Sin(3 * t / 2) / Sin(t)'),
    ('(t + pi) ^ 2 - Log(t + pi) - 1.8', '1.2 * (t + pi - 0.7)'),
    ('t', '1.5 * t / Tan(pi * t / 2)'),
    ('0.7 * (Sin(t) - Cos(t)) * Sin(2 * t)', '-0.7 * (Sin(t) + Cos(t)) * Sin(2 * t)'),
    ('-Cos(2 * t)', 'Cos(2 * t) * Tan(t)'),
    ('t', 't / (t ^ 2 + 0.5)'),
    ('-Cos(t) * Cos(0.571 * t) ^ 1.751313485', '2 * Sin(t) * Cos(0.571 * t) ^ 1.751313485'),
    ('2 * t * Cos(2 * t) / pi', '4 * t * Sin(2 * t) / pi'),
    ('t - 1', 't'),
    ('(1 + (0.95 * Sin(t)) ^ 2) * Cos(t)', '4.2105263157894735 * (1 - 2 * 0.95 ^ 2 + (0.95 * Sin(t)) ^ 2) * Sin(t)'),
    ('-1 / HCos(t)', '(t - HTan(t)) / 2'),
    ('2 * Cos(t) + Cos(2 * t)', '0.8 * (2 * Sin(t) - Sin(2 * t))'),
    ('-t', '0.2 * (t ^ 2 - t + 1 - 1 / t)'),
    ('Cos(t) * (4 * Cos(t) * Sin(t) ^ 2 - Cos(t))', 'Sin(t) * (4 * Cos(t) * Sin(t) ^ 2 - Cos(t))'),
    ('-0.65 * Cos(t) * Sin(3 * t) / Sin(2 * t)', 'Sin(t) * Sin(3 * t) / Sin(2 * t)'),
    ('Abs(t) - 1', 't * Sqr((Abs(t) - 2 + 1 / Abs(t)) / 3)'),
    ('Cos(t) * Sqr(4 - (Sin(t) - Sqr(4 - Cos(t) ^ 2)) ^ 2)', '0.55 * Sin(t) * Sqr(4 - (Sin(t) - Sqr(4 - Cos(t) ^ 2)) ^ 2)'),
    ('-1 / (t ^ 2 + 1)', 't'),
]
assert len(CONES) == 56
for entry, (x, y) in enumerate(CONES, 1):
    fs = [Formula(x, REAL), Formula(y, REAL)]
    for cone in (0, 1):
        raw = held_real(fs, lambda r: {'t': r['u']})

        def want(rows, i, raw=raw, cone=cone):
            r = rows[i]
            f = (r['v'] + math.pi) / math.pi if cone else 1.0
            x, y = raw(rows, i)
            return (x * f, y * f, r['v'])
        compare('cones %d cone=%d' % (entry, cone), dump('cones', entry, cone), ('x', 'y', 'z'), want)

# --- The 3-D variations: captions, and the 26 rows evaluated otherwise; then x 0.8. -------------
VARIED = {
    3: ('0.5 * v * u', '0.5 * HCos(u * v) / (v * Abs(v))'),
    4: ('4 * Cos(v * u / 2) * Cos(u / 3) ^ 3', '4 * Sin(v * u / 2) * Cos(u / 3) ^ 3'),
    6: (None, 'v * Sin(u) ^ 2 * Tan(u / 2)'),
    8: ('Cos(u) * (v + v / (Cos(u) + 1.1)) / 8', 'Sin(u) * (v + v / (Cos(u) + 1.1)) / 8'),
    17: ('v * Cos(u / 2) * Exp(u / Tan(v / 2))', 'v * Sin(u / 2) * Exp(u / Tan(v / 2))'),
    18: ('Sqr(v ^ 2 + 1) * Cos(v * u / 2) * Sqr(Abs(u)) * Sgn(u) * 2 / 3', 'Sqr(v ^ 2 + 1) * Sin(v * u / 2) * Sqr(Abs(u)) * 2 / 3'),
    19: (None, '0.5 * v * u ^ 2 / (1 + u ^ 3)'),
    21: ('0.5 * v * Cos(u) * (1 + v * Sin(u / 2))', '0.5 * Abs(v) * Sin(u) * (1 + v * Sin(u / 2))'),
    23: ('1 / Cos(u / 2)', 'v * Tan(u / 2) / 5'),
    24: ('4 * v * Cos(v * u / 2) / (u + 4)', '4 * Abs(v) * Sin(v * u / 2) / (u + 4)'),
    28: ('2 * v / (2 + Cos(u))', '4 * Sin(u) / (4 + v * Cos(u) ^ 2)'),
    29: ('4 * v * Sin(v) * Cos(u) / (Tan(u / 4) + 4)', None),
    34: ('0.5 * v * Cos(u) / Sqr(Abs(u)) * Sgn(u)', '0.5 * v * Sin(u) / Sqr(Abs(u))'),
    35: ('v * u / 3', 'v * u ^ (2 / 3) / 3'),
    37: (None, 'v * u ^ 2 / 10'),
    38: ('v * Abs(u) / 3', 'v ^ 2 * u * Sqr(Abs(v * u) - u ^ 2) / 10'),
    39: ('v * Sin(5 * u / 2) / (Sin(3 * u / 2) + 2)', 'v * Sin(2 * u) * Sin(u / 2) / (Sin(3 * u / 2) + 2)'),
    40: ('0.5 * v * u', '0.5 * v * (u ^ 2 - Log(Abs(v * u) + 0.1))'),
    41: (None, 'v * u / Tan(u)'),
    42: ('v * Cos(v * u / 4) * Sin(u / 2)', 'Abs(v) * Sin(v * u / 4) * Sin(u / 2)'),
    43: (None, 'v * Sin(v) * Cos(2 * u) * Tan(u / 4)'),
    46: ('Sin(v / 4) * v * u * Cos(v * u / 2) / 2', 'Abs(v / 2) * u * Sin(v * u / 2) / 2'),
    51: ('Abs(v) * u / 4', '0.2 * (u ^ 2 + u + v / u)'),
    53: ('5 * v * Cos(u) * Sin((Sqr(Abs(v)) + 1) * u) / (Sin(Sqr(Abs(v)) * u) + 5)',
         '5 * v * Sin(u) * Sin((Sqr(Abs(v)) + 1) * u) / (Sin(Sqr(Abs(v)) * u) + 5)'),
    54: ('0.5 * v * Abs(u)', '0.5 * v * u * Sqr(Abs((Abs(u) - v + 1 / Abs(u)) / v))'),
    56: ('0.5 * v * u', '3 * v / (u ^ 2 + Abs(v) + 1)'),
}
assert len(VARIED) == 26
var = captions('csurf3')
for entry in range(1, 57):
    x, y = var[entry][0], var[entry][1]
    ox, oy = VARIED.get(entry, (None, None))
    fs = [Formula(ox or x, REAL), Formula(oy or y, REAL)]
    for a in (1, 1.5):
        for flat in (0, 1):
            raw = held_real(fs, lambda r: {'u': r['u'], 'v': r['v']})

            def want(rows, i, raw=raw, flat=flat):
                x, y = raw(rows, i)
                return (0.8 * x, 0.8 * y, 0.0 if flat else 0.8 * rows[i]['v'])
            compare('csurf3 %d a=%r flat=%d' % (entry, a, flat), dump('csurf3', entry, a, flat), ('x', 'y', 'z'), want)


# --- Complex windows. ----------------------------------------------------------------------------
def held_complex(formulas, env_of):
    return held(formulas, env_of, Fail, complex, 0j)


def blended(coords, bars):
    def want(rows, i):
        c = coords(rows, i)
        return [(1 - b / 1000) * z.real + (b / 1000) * z.imag for z, b in zip(c, bars)]
    return want


SURF_DRAWN = {
    6: ('a * (1 + s) * Cos(t)', 'a * (s - 1) * Sin(t)', None),
    7: ('(d * (a * Cos(s) * Cos(t) - c) + b * b * Cos(s)) / (c * Cos(s) * Cos(t) - a)',
        'b * Sin(s) * (d * Cos(t) - a) / (c * Cos(s) * Cos(t) - a)',
        'b * Sin(t) * (c * Cos(s) - d) / (c * Cos(s) * Cos(t) - a)'),
    8: (None, 'b * Cos(t) + a * Sin(s)', 'c * Sin(t)'),
    10: (None, None, 'a * (Cos(2 * s) + (Sin(s) * Cos(t)) ^ 2 - 2)'),
    11: ('(a * (1 + Sin(s)) + c * (Cos(s) / 2 - 1) * Cos(t)) * Cos(s)', '(b + c * (Cos(s) / 2 - 1) * Cos(t)) * Sin(s)',
         'c * (Cos(s) / 2 - 1) * Sin(t)'),
    16: ('a * s', 's * Sin(t)', 'Cos(t)'),
    17: (None, None, 'a * s'),
    18: ('a * (t / (2 * pi) - 1) * Cos(d * t) * (1 + Cos(s)) + c * Cos(d * t)',
         'a * (t / (2 * pi) - 1) * Sin(d * t) * (1 + Cos(s)) + c * Sin(d * t)',
         'b * t / (2 * pi) + a * (t / (2 * pi) - 1) * Sin(s)'),
    23: ('t', 'a * s * t', 'a * s ^ 2'),
    34: ('s', 't', 'c * (a ^ 2 * s ^ 2 - b ^ 2 * t ^ 2)'),
}
SURF_DEFAULTS = {1: (1, .5, 2, -4), 7: (2, 2, 5, 1), 8: (1, .5, 1, -4), 9: (1, 1, 2, -4), 11: (1.5, .5, 1, -4),
                 15: (1.5, .5, 2, -4), 18: (.2, 1, .1, 2), 20: (1, 1, 1, -4), 24: (1, 3, 2, -4), 26: (.5, .5, 2, -4),
                 27: (1, 3, 2, -4), 32: (1, 1, 1, -4), 33: (1, 1, 1, -4), 34: (.5, 1, 1, -4), 35: (1, .5, 1, -4),
                 36: (1, 1, 1, -4)}
surf = captions('csurf')
assert len(surf) == 31
for slot, caps in surf.items():
    drawn = SURF_DRAWN.get(slot, (None, None, None))
    fs = [Formula(d or c, CPLX) for c, d in zip(caps, drawn)]
    p = SURF_DEFAULTS.get(slot, (1, .5, 2, -4))
    for bars in ((500, 500, 500), (0, 0, 0), (200, 700, 900)):
        k = sum(bars) / 3000

        def env_of(r, p=p, k=k):
            s, t = complex(k * r['u'], (1 - k) * r['u']), complex(k * r['v'], (1 - k) * r['v'])
            return dict(zip('abcd', map(single, p)), s=s, t=t, x=s, y=t)
        compare('csurf %d bars=%r' % (slot, bars), dump('csurf', slot, *bars, *p, 1), ('x', 'y', 'z'),
                blended(held_complex(fs, env_of), bars))

MIN_DRAWN = {
    1: ('a * Cos(z / 2) ^ 3', 'a * Sin(z / 2) ^ 3', 'i / (a * Cos(z))'),
    7: ('a * Cos(z / 2) ^ 4 * (2 * Cos(z) - 1)', 'a * Cos(z / 2) ^ 3 * Sin(3 * z / 2)', 'a * (z + Sin(z))'),
    8: ('a * (z / 2) ^ 2 / (1 + (z / 2) ^ 2)', 'a * (z / 2) ^ 3 / (1 + (z / 2) ^ 2)',
        'a * (Sqrt(4 + (z / 2) ^ 2) - Sqrt(3) * ArcTanh(Sqrt(4 + (z / 2) ^ 2) / Sqrt(3)))'),
    11: ('1 / w + w - 2 * w ^ n / n - w ^ (2 * n + 1) / (2 * n + 1)',
         'i * (2 * w ^ (n + 1) + 2 * w ^ 2 * (w ^ 2 - 1) + n * (-1 + w ^ 2 + 4 * w ^ (n + 1) + w ^ (2 * (n + 1)))) / (n * (2 * n + 1) * w)',
         '2 * w ^ (n + 1) / (n + 1) + 2 * Log(w)'),
    15: ('z + Sinh(z) ^ 3', 'Cosh(z) + Cosh(3 * z)', 'Cosh(2 * z)'),
    18: ('a * Log((z + 1) / (z - 1))', 'a * z / (z ^ 2 - 1)', 'a * (z ^ 2 + 1) / (z ^ 2 - 1)'),
    25: (None, '-i / (2 * z) - i * z ^ (2 * n + 1) / (4 * n + 2)', None),
}
mins = captions('csurf0')
assert len(mins) == 28
for entry, caps in mins.items():
    drawn = MIN_DRAWN.get(entry, (None, None, None))
    texts = [d or c for c, d in zip(caps, drawn)]
    if entry == 12:  # at z' like its sibling
        texts = [t.split('=', 1)[1].replace('z', 'w') for t in texts]
    fs = [Formula(t, CPLX) for t in texts]
    for (a, b, n, m), bars in (((1, 1, 2, 2), (500, 500, 500)), ((1.5, 0.5, 3, 3), (100, 800, 300))):
        ea, eb = (a / 2, 2 * b) if entry in (16, 17) else (a, b)

        def env_of(r, ea=ea, eb=eb, n=n, m=m):
            z = complex(r['u'], r['v'])
            return {'z': z, 'w': 2 * (z + complex(1, 1)), 'a': single(ea), 'b': single(eb), 'n': n, 'm': m}
        compare('csurf0 %d a=%r bars=%r' % (entry, a, bars), dump('csurf0', entry, *bars, a, b, n, m, 1), ('x', 'y', 'z'),
                blended(held_complex(fs, env_of), bars))

CURVES_C = [
    (0.002, 'Cos(t) ^ 3', 'Sin(t) ^ 3'), (0.02, 'Cos(t) * (1 + Cos(t))', 'Sin(t) * (1 + Cos(t))'),
    (0.3, 't', 'Cosh(t)'), (0.1, 'Cos(t) * Cos(t / 4) ^ 4', 'Sin(t) * Cos(t / 4) ^ 4'), (0.3, 'Cos(t)', 'Sin(t)'),
    (0.03, 'Cos(t) * (Tan(t) * Sin(t))', 'Sin(t) * (Tan(t) * Sin(t))'),
    (0.1, 'Cos(t) * Sin(t) / t', 'Sin(t) * Sin(t) / t'),
    (0.01, 'Cos(t) * (Cos(t) ^ -1 + 2 * Cos(t))', 'Sin(t) * (Cos(t) ^ -1 + 2 * Cos(t))'),
    (0.3, 'Cos(t) * (1 + Cos(t) ^ -1)', 'Sin(t) * (1 + Cos(t) ^ -1)'), (0.3, 't - Sin(t)', '-Cos(t)'),
    (0.1, 'Cos(t) * Sqrt((24 * Tan(t) ^ 2 - 25) / (Tan(t) ^ 2 - 1))', 'Sin(t) * Sqrt((24 * Tan(t) ^ 2 - 25) / (Tan(t) ^ 2 - 1))'),
    (0.1, 'Cos(t / 2) * Cos(t / 2) * Sin(t / 2) ^ 2', 'Sin(t / 2) * Cos(t / 2) * Sin(t / 2) ^ 2'),
    (1, 'Cos(t / 2) * Sqrt(Cos(t)) * Cos(t / 2) ^ -2', 'Sin(t / 2) * Sqrt(Cos(t)) * Cos(t / 2) ^ -2'),
    (0.3, 'Cos(t)', '2 * Sin(t)'), (0.001, 'Cos(t) - Cos(3 * t) / 3', 'Sin(t) - Sin(3 * t) / 3'),
    (0.0003, 'Cos(t) - 1.5 * Cos(3 * t)', 'Sin(t) - 1.5 * Sin(3 * t)'),
    (0.3, 'Cos(t) * Exp(t / Tan(2))', 'Sin(t) * Exp(t / Tan(2))'),
    (0.3, 'Cos(t) * Sqrt(Abs(t))', 'Sin(t) * Sqrt(Abs(t))'), (8, 't / (1 + t ^ 3)', 't ^ 2 / (1 + t ^ 3)'),
    (0.00003, 'Cos(t) * (-Cos(t) + 4 * Cos(t) * Sin(t) ^ 2)', 'Sin(t) * (-Cos(t) + 4 * Cos(t) * Sin(t) ^ 2)'),
    (0.05, 'Cos(t) * (1 + 2 * Sin(t / 2))', 'Sin(t) * (1 + 2 * Sin(t / 2))'), (0.2, 'Exp(-t ^ 2 / 2)', 't'),
    (1, '1 / Cos(t)', 'Tan(t)'), (1, 'Cos(t) / t', 'Sin(t) / t'),
    (0.00005, 'Cos(t) + Cos(4 * t) / 4', 'Sin(t) - Sin(4 * t) / 4'),
    (0.0003, 'Cos(t) + 1.5 * Cos(3 * t)', 'Sin(t) - 1.5 * Sin(3 * t)'),
    (0.1, 'Cos(t) + t * Sin(t)', 'Sin(t) - t * Cos(t)'), (1, '1 / Cos(t)', 'Sin(t) / Cos(t) ^ 2'),
    (0.4, 'Cos(t) / Tan(t)', 'Cos(t)'), (0.005, 'Cos(t) ^ 2.5', 'Sin(t) ^ 2.5'),
    (0.01, 'Cos(t) * Sqrt(Cos(2 * t))', 'Sin(t) * Sqrt(Cos(2 * t))'),
    (0.05, 'Cos(t) * (2 + Cos(t)) / 3', 'Sin(t) * (2 + Cos(t)) / 3'), (0.0005, 'Sin(3 * t + 2)', '4 * Sin(t)'),
    (0.5, 'Cos(t) / Sqrt(Abs(t))', 'Sin(t) / Sqrt(Abs(t))'), (1, 't ^ (2 / 3)', 't'),
    (0.00005, 'Cos(t) - Cos(4 * t) / 4', 'Sin(t) - Sin(4 * t) / 4'), (1, 't ^ 2', 't'),
    (0.5, 't', 't * Sqrt(t - t ^ 2)'), (0.0002, 'Sin(4 * t) / Sin(t)', 'Sin(2.5 * t) * Sin(1.5 * t) / Sin(t)'),
    (1, 't ^ 2 - Log(t)', 't'), (1, 't', 't / Tan(t)'), (0.00004, 'Cos(t) * Sin(3 * t)', 'Sin(t) * Sin(3 * t)'),
    (0.01, 'Cos(2 * t)', 'Cos(2 * t) * Tan(t)'), (1, 't', 't / (t * t + 1)'),
    (0.01, 'Cos(t) * Cos(2 * t) ^ 0.5', 'Sin(t) * Cos(2 * t) ^ 0.5'), (0.05, 't * Cos(t)', 't * Sin(t)'),
    (1, '2 * (t - 1)', 't'),
    (0.002, '(1 + (0.95 * Sin(t)) ^ 2) * Cos(t)', '(1 + (0.95 * Sin(t)) ^ 2) * Sin(t)'),
    (1, 'Cosh(t) ^ -1', 't - Tanh(t)'), (0.01, '2 * Cos(t) + Cos(2 * t)', '2 * Sin(t) - Sin(2 * t)'),
    (0.5, 't', 't ^ 2 + t + 1 / t'),
    (0.00003, 'Cos(t) * (-Cos(t) + 4 * Cos(t) * Sin(t) ^ 2)', 'Sin(t) * (-Cos(t) + 4 * Cos(t) * Sin(t) ^ 2)'),
    (0.01, 'Cos(t) * (Sin(3 * t) / Sin(2 * t))', 'Sin(t) * (Sin(3 * t) / Sin(2 * t))'),
    (1, 't', 't * Sqrt((t - 2 + 1 / t) / 3)'),
    (0.01, 'Cos(t) * Sqrt(4 - (Sin(t) + Abs(t - 2 * pi) / (t - 2 * pi) * Sqrt(4 - Cos(t) ^ 2)) ^ 2)',
     'Sin(t) * Sqrt(4 - (Sin(t) + Abs(t - 2 * pi) / (t - 2 * pi) * Sqrt(4 - Cos(t) ^ 2)) ^ 2)'),
    (1, '1 / (t * t + 1)', 't'),
]
assert len(CURVES_C) == 56
for entry, (K, x, y) in enumerate(CURVES_C, 1):
    fs = [Formula(x, CPLX), Formula(y, CPLX), None]
    for rx, ry, rz, scl in ((0, 0, 0, 500), (500, 250, 1000, 800)):
        coords = held_complex(fs, lambda r: {'t': complex(r['u'], r['v'])})

        def want(rows, i, coords=coords, K=K, rx=rx, ry=ry, rz=rz, scl=scl):
            X, Y, _ = coords(rows, i)
            u, v = rows[i]['u'], rows[i]['v']
            xb = (1 - rx / 1000) * X.real + rx / 1000 * X.imag
            yb = (1 - ry / 1000) * Y.real + ry / 1000 * Y.imag
            zb = (1 - rz / 1000) * 4 * math.sin((u + v) / 4) + rz / 1000 * 4 * math.sin((u - v) / 4)
            F = scl * K / 1000
            return (2 * F * u * xb / (2 + abs(u + v)), 2 * F * v * yb / (2 + abs(u + v)), (0.5 + scl / 1000) * zb)
        compare('csurf2 %d' % entry, dump('csurf2', entry, rx, ry, rz, scl, 1), ('x', 'y', 'z'), want)

for f in failures:
    print(f)
print('%d passed, %d failed' % (checked - len(failures), len(failures)))
sys.exit(1 if failures else 0)
