#!/usr/bin/env python3
"""Evaluates the surface catalogues' captions on their own (python math, the captions'
precedence: "^" above a leading minus, left to right) at the grid points that the program
dumps, holding a failed coordinate at its previous value, and compares. It counts the grids
compared, and fails on a catalogue that gives none of the entries it names or nothing to
compare."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dump_client import GridDump  # noqa: E402

DUMP = GridDump(sys.argv[1:])


class Fail(Exception):
    pass


def fin(x):
    if not math.isfinite(x):
        raise Fail()
    return x


def exp(x):
    try:
        return fin(math.exp(x))
    except OverflowError:
        raise Fail()


def log(x):
    if x <= 0:
        raise Fail()
    return math.log(x)


def sqr(x):
    if x < 0:
        raise Fail()
    return math.sqrt(x)


def asin(x):
    if abs(x) > 1:
        raise Fail()
    return math.asin(x)


def sec(x):
    c = math.cos(x)
    if c == 0:
        raise Fail()
    return fin(1 / c)


FUNCS = {
    'cos': math.cos, 'sin': math.sin, 'tan': lambda x: fin(math.tan(x)), 'exp': exp, 'log': log,
    'sqr': sqr, 'abs': abs, 'atn': math.atan, 'arctan': math.atan, 'arcsin': asin,
    'cosh': lambda x: fin((exp(x) + exp(-x)) / 2), 'sinh': lambda x: fin((exp(x) - exp(-x)) / 2),
    'tanh': lambda x: fin((exp(x) - exp(-x)) / (exp(x) + exp(-x))),
    'sech': lambda x: fin(2 / (exp(x) + exp(-x))), 'sec': sec,
    'arcsinh': lambda x: log(x + fin(math.sqrt(1 + fin(x * x)))),
    'hcos': lambda x: fin((exp(x) + exp(-x)) / 2), 'hsin': lambda x: fin((exp(x) - exp(-x)) / 2),
    'htan': lambda x: fin((exp(x) - exp(-x)) / (exp(x) + exp(-x))),
}


def power(a, b):
    if a < 0 and b != math.floor(b):
        raise Fail()
    if a == 0 and b < 0:
        raise Fail()
    try:
        return fin(math.pow(a, b))
    except OverflowError:
        raise Fail()


def tokens(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == ' ':
            i += 1
        elif c.isdigit() or c == '.':
            j = i
            while j < len(text) and (text[j].isdigit() or text[j] == '.'):
                j += 1
            out.append(('num', float(text[i:j])))
            i = j
        elif c.isalpha():
            j = i
            while j < len(text) and text[j].isalnum():
                j += 1
            out.append(('id', text[i:j].lower()))
            i = j
        else:
            out.append(('op', c))
            i += 1
    return out


class Expr:
    """Recursive descent straight to a closure: expr, term, unary, power, primary."""

    def __init__(self, text):
        text = text.split('=', 1)[1]
        self.t = tokens(text)
        self.k = 0
        self.f = self.expr()
        assert self.k == len(self.t), text

    def peek(self):
        return self.t[self.k] if self.k < len(self.t) else (None, None)

    def eat(self, op):
        if self.peek() == ('op', op):
            self.k += 1
            return True
        return False

    def expr(self):
        f = self.term()
        while True:
            if self.eat('+'):
                g, h = f, self.term()
                f = lambda e, g=g, h=h: fin(g(e) + h(e))
            elif self.eat('-'):
                g, h = f, self.term()
                f = lambda e, g=g, h=h: fin(g(e) - h(e))
            else:
                return f

    def term(self):
        f = self.unary()
        while True:
            if self.eat('*'):
                g, h = f, self.unary()
                f = lambda e, g=g, h=h: fin(g(e) * h(e))
            elif self.eat('/'):
                g, h = f, self.unary()

                def div(e, g=g, h=h):
                    a, b = g(e), h(e)
                    if b == 0:
                        raise Fail()
                    return fin(a / b)
                f = div
            else:
                return f

    def unary(self):
        if self.eat('-'):
            g = self.unary()
            return lambda e: -g(e)
        return self.power()

    def power(self):
        f = self.primary()
        while self.eat('^'):
            sign = -1 if self.eat('-') else 1
            g, h = f, self.primary()
            f = lambda e, g=g, h=h, s=sign: power(g(e), s * h(e))
        return f

    def primary(self):
        kind, val = self.peek()
        self.k += 1
        if kind == 'num':
            return lambda e: val
        if (kind, val) == ('op', '('):
            f = self.expr()
            assert self.eat(')')
            return f
        if kind == 'id':
            if self.peek() == ('op', '('):
                self.k += 1
                g = self.expr()
                assert self.eat(')')
                fn = FUNCS[val]
                return lambda e: fn(g(e))
            if val == 'pi':
                return lambda e: math.pi
            return lambda e: e[val]
        raise AssertionError(val)


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def run(*args):
    rows = []
    for line in DUMP.lines(*args)[1:]:
        c = line.split(',')
        rows.append((int(c[0]), int(c[1]), float(c[2]), float(c[3]), float(c[4]), float(c[5]), float(c[6]), c[7]))
    assert len(rows) == 2601, args
    return rows


def close(a, b):
    return a == b or abs(a - b) <= 1e-9 * max(abs(a), abs(b)) + 1e-12


failures = []
passed = 0


def compare(what, rows, point):
    global passed
    held = {'x': 0.0, 'y': 0.0, 'z': 0.0}
    for i, j, u, v, x, y, z, valid in rows:
        want = point(u, v, held)
        got = (x, y, z)
        if not all(close(g, w) for g, w in zip(got, want)) or valid != '1':
            failures.append('%s at i=%d j=%d: got %r, want %r' % (what, i, j, got, want))
            return
    passed += 1


def entries(what, named, table):
    """The entries of `named` (sorted) that `table` holds; a failure for each one it lacks, and
    for nothing left to compare."""
    for entry in sorted(set(named) - set(table)):
        failures.append('%s %d: no such entry' % (what, entry))
    found = sorted(set(named) & set(table))
    if not found:
        failures.append('%s: no entry to compare' % what)
    return found


def caption_point(formulas, params, scale=1.0, single_uv=False):
    def point(u, v, held):
        if single_uv:
            u, v = single(u), single(v)
        env = dict(params, u=u, v=v)
        for name, f in zip('xyz', formulas):
            env.update(held)
            try:
                held[name] = f(env)
            except Fail:
                pass
        return tuple(held[n] * scale for n in 'xyz')
    return point


def captions(window):
    return {int(line.split('\t')[0]): [Expr(c).f for c in line.split('\t')[1:]]
            for line in DUMP.lines('captions', window)}


# Remarkable surfaces: the entries evaluated as their captions read, and their zoom.
FAMSURF = {1: 1, 3: 2, 4: 2, 5: 1, 6: 1.5, 7: 1, 9: 1, 10: 1, 14: 1, 15: 1, 16: 1, 17: 1, 18: 3, 20: 1, 25: 1,
           27: 1, 29: 1, 32: 1, 33: 1}
fam = captions('famsurf')
for entry in entries('famsurf', FAMSURF, fam):
    for p in ((1, 0.5, 2, -4), (1.5, 1.1, 0.7, 0.5)):
        params = dict(zip('abcd', p))
        compare('famsurf %d %r' % (entry, p), run('famsurf', entry, *p),
                caption_point(fam[entry], params, 2 * FAMSURF[entry]))

# Parametric surfaces: every entry but the sixteen evaluated otherwise; u, v, a..d in single precision.
OTHERWISE = {20, 28, 42, 48, 52, 55, 59, 61, 71, 72, 73, 75, 76, 86, 87, 88}
par = captions('csurf1')
for entry in entries('csurf1', set(par) - OTHERWISE, par):
    for tx, p in ((1, (1, 1, 1, 1)), (1.5, (0.7, 1.3, 0.4, 2.5))):
        params = {k: single(x) for k, x in zip('abcd', p)}
        compare('csurf1 %d tx=%r %r' % (entry, tx, p), run('csurf1', entry, tx, *p),
                caption_point(par[entry], params, 1.0, True))


# Composed functions: the 47 values written out again, failures giving 0.
def acos(t):
    if abs(t) > 1:
        raise Fail()
    return math.acos(t)


def inv(t):
    if t == 0:
        raise Fail()
    return 1 / t


def cbrt_nonneg(x):
    return power(x, 1 / 3)


def logp(x):
    return log(x)


COMPOSED = [
    lambda t, tx: math.sin(t), lambda t, tx: math.cos(t), lambda t, tx: fin(math.tan(t)),
    lambda t, tx: sec(t), lambda t, tx: inv(math.sin(t)), lambda t, tx: inv(math.tan(t)),
    lambda t, tx: sqr(t + tx), lambda t, tx: log(t + tx), lambda t, tx: exp(t),
    lambda t, tx: asin(t), lambda t, tx: acos(inv(t)) if abs(t) >= 1 else (_ for _ in ()).throw(Fail()),
    lambda t, tx: acos(t), lambda t, tx: asin(inv(t)) if abs(t) >= 1 else (_ for _ in ()).throw(Fail()),
    lambda t, tx: math.atan(t), lambda t, tx: (math.pi / 2 - math.atan(t)) if t >= 0 else (-math.pi / 2 - math.atan(t)),
    lambda t, tx: FUNCS['hsin'](t), lambda t, tx: FUNCS['hcos'](t), lambda t, tx: FUNCS['htan'](t),
    lambda t, tx: inv(FUNCS['hcos'](t)), lambda t, tx: FUNCS['hcos'](t) * inv(FUNCS['hsin'](t)),
    lambda t, tx: inv(FUNCS['hsin'](t)),
    lambda t, tx: math.asinh(t), lambda t, tx: math.acosh(t) if t >= 1 else (_ for _ in ()).throw(Fail()),
    lambda t, tx: math.atanh(t) if abs(t) < 1 else (_ for _ in ()).throw(Fail()),
    lambda t, tx: math.acosh(inv(t)) if 0 < t <= 1 else (_ for _ in ()).throw(Fail()),
    lambda t, tx: math.atanh(inv(t)) if abs(t) > 1 else (_ for _ in ()).throw(Fail()),
    lambda t, tx: math.asinh(inv(t)),
    lambda t, tx: power(math.sin(cbrt_nonneg(acos(t))), 3),
    lambda t, tx: FUNCS['hcos'](t) - 1,
    lambda t, tx: math.sin(acos(t)), lambda t, tx: 2 * math.sin(acos(t)), lambda t, tx: math.exp(-t * t / 2),
    lambda t, tx: fin(math.tan(acos(inv(t)))),
    lambda t, tx: math.sin(acos(inv(t))) * inv(math.cos(acos(inv(t))) ** 2),
    lambda t, tx: t * inv(math.tan(acos(t))),
    lambda t, tx: math.sin(2 * asin(t) + 3), lambda t, tx: power(t, 2 / 3), lambda t, tx: t * t,
    lambda t, tx: t * sqr(abs(t) - t * t), lambda t, tx: t * t - log(t), lambda t, tx: t * inv(math.tan(t)),
    lambda t, tx: t * math.tan(acos(t) / 2), lambda t, tx: t / (t * t + 1), lambda t, tx: 1 - t,
    lambda t, tx: t * t + t + inv(t), lambda t, tx: t * sqr((abs(t) - 2 + inv(abs(t))) / 3),
    lambda t, tx: 1 / (t * t + 1),
]
assert len(COMPOSED) == 47


def frv(k, t, tx):
    try:
        return fin(COMPOSED[k](t, tx))
    except (Fail, ValueError, ZeroDivisionError, OverflowError):
        return 0.0


def close_rel(a, b):
    # The inverse functions come from other closed forms here: a few more digits of slack.
    return a == b or abs(a - b) <= 1e-7 * max(abs(a), abs(b)) + 1e-9


for tx in (1, 1.5):
    for k in range(47):
        g = 46 - k
        rows = run('csurf4', k + 1, g + 1, tx)
        for i, j, u, v, x, y, z, valid in rows:
            want = (frv(k, u, tx) * math.sin(v), frv(g, u, tx) * math.cos(v), v)
            if not all(close_rel(a, b) for a, b in zip((x, y, z), want)):
                failures.append('csurf4 %d/%d tx=%r at i=%d j=%d: got %r, want %r' % (k + 1, g + 1, tx, i, j,
                                                                                     (x, y, z), want))
                break
        else:
            passed += 1

for f in failures:
    print(f)
print('%d passed, %d failed' % (passed, len(failures)))
sys.exit(1 if failures else 0)
