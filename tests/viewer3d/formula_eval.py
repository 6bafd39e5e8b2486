"""Formulas as the captions write them ("X = Cos(t) * Sqr(Abs(t))"), read by a small
recursive-descent parser into closures over an environment. The arithmetic is supplied:
RealArith (a failing step raises Fail) or ComplexArith (the complex rules the viewers rely
on: arguments in (-pi/2, 3pi/2], a failing part is 0, 0^r = 0 for r > 0, sqrt(0) = 0).
"^" binds tighter than a leading minus and groups left to right; names ignore case."""
import cmath
import math


class Fail(Exception):
    pass


def fin(x):
    if isinstance(x, complex):
        if not (math.isfinite(x.real) and math.isfinite(x.imag)):
            raise Fail()
    elif not math.isfinite(x):
        raise Fail()
    return x


class RealArith:
    def add(self, a, b): return fin(a + b)
    def sub(self, a, b): return fin(a - b)
    def mul(self, a, b): return fin(a * b)
    def neg(self, a): return -a

    def div(self, a, b):
        if b == 0:
            raise Fail()
        return fin(a / b)

    def pow(self, a, b):
        if a < 0 and b != math.floor(b):
            raise Fail()
        if a == 0 and b < 0:
            raise Fail()
        try:
            return fin(math.pow(a, b))
        except OverflowError:
            raise Fail()

    def exp(self, x):
        try:
            return fin(math.exp(x))
        except OverflowError:
            raise Fail()

    def log(self, x):
        if x <= 0:
            raise Fail()
        return math.log(x)

    def sqr(self, x):
        if x < 0:
            raise Fail()
        return math.sqrt(x)

    def func(self, name):
        e = self.exp
        return {
            'cos': math.cos, 'sin': math.sin, 'tan': lambda x: fin(math.tan(x)), 'exp': e, 'log': self.log,
            'sqr': self.sqr, 'abs': abs, 'sgn': lambda x: (x > 0) - (x < 0), 'cdbl': lambda x: x,
            'hcos': lambda x: fin((e(x) + e(-x)) / 2), 'htan': lambda x: self.div(e(x) - e(-x), e(x) + e(-x)),
            'hsin': lambda x: fin((e(x) - e(-x)) / 2),
        }[name]


def angle_xy(y, x):
    if x > 0:
        return math.atan(abs(y) / abs(x)) * ((y > 0) - (y < 0))
    if x < 0:
        return math.pi - math.atan(abs(y) / abs(x)) * ((y > 0) - (y < 0))
    if y != 0:
        return math.copysign(math.pi / 2, y)
    raise Fail()


def part(x):
    return x if math.isfinite(x) else 0.0


class ComplexArith:
    """Reals stay floats; a complex value is a Python complex."""

    @staticmethod
    def c(x):
        return complex(x)

    def add(self, a, b): return self.clean(a + b)
    def sub(self, a, b): return self.clean(a - b)
    def neg(self, a): return -a

    def mul(self, a, b):
        if isinstance(a, complex) or isinstance(b, complex):
            a, b = complex(a), complex(b)
            return complex(part(a.real * b.real - a.imag * b.imag), part(a.imag * b.real + a.real * b.imag))
        return a * b

    @staticmethod
    def clean(z):
        if isinstance(z, complex):
            return complex(part(z.real), part(z.imag))
        return z

    def inv(self, z):
        z = complex(z)
        d = z.real * z.real + z.imag * z.imag
        if d == 0 or not math.isfinite(d):
            return 0j
        return complex(part(z.real / d), part(-z.imag / d))

    def div(self, a, b):
        if isinstance(b, complex):
            return self.mul(a, self.inv(b))
        if b == 0:
            return 0j if isinstance(a, complex) else self.fail()
        return self.clean(a / b)

    @staticmethod
    def fail():
        raise Fail()

    def exp(self, z):
        z = complex(z)
        try:
            e = math.exp(z.real)
        except OverflowError:
            return 0j
        return complex(part(e * math.cos(z.imag)), part(e * math.sin(z.imag)))

    def log(self, z):
        z = complex(z)
        m = math.hypot(z.real, z.imag)
        re = math.log(m) if m > 0 else 0.0
        try:
            im = angle_xy(z.imag, z.real)
        except Fail:
            im = 0.0
        return complex(re, im)

    def pow(self, a, b):
        if isinstance(b, complex):
            raise AssertionError('complex exponent')
        if not isinstance(a, complex):
            return RealArith().pow(a, b)
        if a == 0:
            if b > 0:
                return 0j
            if b == 0:
                return 1 + 0j
        return self.exp(self.mul(self.log(a), b))

    def sqrt(self, z):
        return self.pow(complex(z), 0.5)

    def cos(self, z):
        return self.div(self.add(self.exp(1j * z), self.exp(-1j * z)), 2)

    def sin(self, z):
        return self.div(self.sub(self.exp(1j * z), self.exp(-1j * z)), 2j)

    def cosh(self, z):
        return self.div(self.add(self.exp(z), self.exp(-z)), 2)

    def sinh(self, z):
        return self.div(self.sub(self.exp(z), self.exp(-z)), 2)

    def func(self, name):
        return {
            'cos': self.cos, 'sin': self.sin, 'tan': lambda z: self.div(self.sin(z), self.cos(z)),
            'cosh': self.cosh, 'hcos': self.cosh, 'sinh': self.sinh, 'hsin': self.sinh,
            'tanh': lambda z: self.div(self.sinh(z), self.cosh(z)),
            'htan': lambda z: self.div(self.sinh(z), self.cosh(z)),
            'exp': self.exp, 'log': self.log, 'sqrt': self.sqrt,
            'abs': lambda z: complex(math.hypot(complex(z).real, complex(z).imag), 0),
            'arctan': lambda z: self.mul(-0.5j, self.log(self.div(1 + 1j * z, 1 - 1j * z))),
            'arctanh': lambda z: (self.log(1 + z) - self.log(1 - z)) / 2,
        }[name]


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
            while j < len(text) and (text[j].isalnum() or text[j] == '_'):
                j += 1
            out.append(('id', text[i:j].lower()))
            i = j
        else:
            out.append(('op', c))
            i += 1
    return out


class Formula:
    """compile a caption (its "X = " label is dropped) with an arithmetic."""

    def __init__(self, text, arith):
        if '=' in text:
            text = text.split('=', 1)[1]
        self.ar = arith
        self.t = tokens(text)
        self.k = 0
        self.f = self.expr()
        assert self.k == len(self.t), text

    def __call__(self, env):
        return self.f(env)

    def peek(self):
        return self.t[self.k] if self.k < len(self.t) else (None, None)

    def eat(self, op):
        if self.peek() == ('op', op):
            self.k += 1
            return True
        return False

    def expr(self):
        f, ar = self.term(), self.ar
        while True:
            if self.eat('+'):
                f = (lambda g, h: lambda e: ar.add(g(e), h(e)))(f, self.term())
            elif self.eat('-'):
                f = (lambda g, h: lambda e: ar.sub(g(e), h(e)))(f, self.term())
            else:
                return f

    def term(self):
        f, ar = self.unary(), self.ar
        while True:
            if self.eat('*'):
                f = (lambda g, h: lambda e: ar.mul(g(e), h(e)))(f, self.unary())
            elif self.eat('/'):
                f = (lambda g, h: lambda e: ar.div(g(e), h(e)))(f, self.unary())
            else:
                return f

    def unary(self):
        if self.eat('-'):
            g = self.unary()
            return lambda e: self.ar.neg(g(e))
        return self.power()

    def power(self):
        f, ar = self.primary(), self.ar
        while self.eat('^'):
            sign = -1 if self.eat('-') else 1
            if getattr(f, 'is_e', False):
                g = self.primary()
                f = (lambda g, s: lambda e: ar.exp(s * g(e)))(g, sign)
            else:
                f = (lambda g, h, s: lambda e: ar.pow(g(e), s * h(e)))(f, self.primary(), sign)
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
                fn = self.ar.func(val)
                return lambda e: fn(g(e))
            if val == 'pi':
                return lambda e: math.pi
            if val == 'i':
                return lambda e: 1j
            if val == 'e' and isinstance(self.ar, ComplexArith):
                f = lambda e: math.e
                f.is_e = True
                return f
            return lambda e: e[val]
        raise AssertionError(val)
