"""Integrates E*Iz*y'' = m twice with sympy, segment by segment, for a beam whose moment law
is given, fits the support and continuity conditions (least squares over exact rationals, so
that an overdetermined set shows how far it is from holding), and prints the residual of the
conditions and the deflection at x = l/20, 2l/20, ..., l.

Input file: problems separated by blank lines, each a line "supportA supportB l EI symmetric" (supports fixed, pin, roller or
free; symmetric 1 when the segments cover the left half of a symmetric beam), then one line
per segment "from to c0 c1 c2 c3 c4 c5" (moment law coefficients of x^0..x^5). Output: 21 lines per problem, in the same order."""
import sys

import sympy as sp


def solve(lines):
    support_a, support_b, length, ei, symmetric = lines[0]
    length, ei, symmetric = sp.Rational(length), sp.Rational(ei), symmetric == "1"
    x = sp.symbols("x")
    segments, unknowns = [], []
    for i, row in enumerate(lines[1:]):
        lo, hi = sp.Rational(row[0]), sp.Rational(row[1])
        m = sum(sp.Rational(c) * x**k for k, c in enumerate(row[2:]))
        c0, c1 = sp.symbols(f"c0_{i} c1_{i}")
        y = sp.integrate(sp.integrate(m, x), x) / ei + c1 * x + c0
        segments.append((lo, hi, y))
        unknowns += [c0, c1]

    eqs = []

    def support(kind, at, y):
        if kind != "free":
            eqs.append(y.subs(x, at))
        if kind == "fixed":
            eqs.append(sp.diff(y, x).subs(x, at))

    support(support_a, 0, segments[0][2])
    if symmetric:
        eqs.append(sp.diff(segments[-1][2], x).subs(x, segments[-1][1]))
    else:
        support(support_b, length, segments[-1][2])
    for (_, hi, y1), (_, _, y2) in zip(segments, segments[1:]):
        eqs.append((y1 - y2).subs(x, hi))
        eqs.append(sp.diff(y1 - y2, x).subs(x, hi))

    a, b = sp.linear_eq_to_matrix(eqs, unknowns)
    solution = (a.T * a).LUsolve(a.T * b)
    residual = max(abs(v) for v in (a * solution - b))
    values = dict(zip(unknowns, solution))
    print(float(residual))
    for j in range(1, 21):
        at = length * j / 20
        if symmetric and at > length / 2:
            at = length - at
        y = next(s[2] for s in segments if at <= s[1])
        print(float(y.subs(values).subs(x, at)))


def main(path):
    with open(path) as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        lines = [ln.split() for ln in block.splitlines() if ln.strip()]
        if lines:
            solve(lines)


if __name__ == "__main__":
    main(sys.argv[1])
