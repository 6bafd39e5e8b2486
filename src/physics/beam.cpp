/*
 * Fills the result boxes of a beam calculator for twenty load cases: a point force, a uniform
 * load, linear or triangular loads, or a point couple, each on its own supports. solveBeam checks
 * the inputs the case uses, then hands a Block to the function that covers the case number. Each
 * result is a statement, a lambda that put runs at once. Its text goes through joinSigns and, for
 * boxes from t1 on, withoutZeroTerms before it replaces the box. Inputs are read anew in every
 * statement, and a failed read throws Failed, which empties that box alone. A statement that reads
 * back an earlier box must come after it.
 */
#include "physics/beam.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include "physics/result_box.h"
#include "platform/numtext.h"

namespace physics {

namespace {

// A statement that cannot complete: its box is emptied.
struct Failed {};

// A law text with each joining sign that a negative coefficient follows made one sign, as a
// term is written: "3,5 x2  +-7000 x" reads "3,5 x2  - 7000 x", "7 x --2100" reads
// "7 x + 2100". An exponent's sign ("1,5E-07") follows no sign and stays.
std::string joinSigns(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A minus belongs to its number when a digit or separator follows it at once; only such a
        // minus is merged with a sign before it.
        const bool ownMinus = text[i] == '-' && i + 1 < text.size() &&
                              (std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0 || text[i + 1] == ',' ||
                               text[i + 1] == '.');
        // The sign before may be followed by blanks; erasing from it drops them too, and the
        // merged sign gets one blank. "x3 - -5" reads "x3 + 5". A minus at the start of the text
        // has nothing before it and stays.
        const std::size_t before = out.find_last_not_of(' ');
        if (ownMinus && before != std::string::npos && (out[before] == '+' || out[before] == '-')) {
            const char sign = out[before] == '+' ? '-' : '+';
            out.erase(before);
            out += sign;
            out += ' ';
            continue;
        }
        out += text[i];
    }
    return out;
}

bool startsNumber(const std::string& t, std::size_t i)
{
    const auto digit = [&t](std::size_t k) { return k < t.size() && std::isdigit(static_cast<unsigned char>(t[k])) != 0; };
    const auto sep = [&t](std::size_t k) { return k < t.size() && (t[k] == ',' || t[k] == '.'); };
    // The power of an "x" is one digit standing alone: "x3".
    if (i > 0 && t[i - 1] == 'x' && digit(i) && !digit(i + 1) && !sep(i + 1))
        return false;
    // Otherwise a number starts with a digit, or with a separator that a digit follows (",5"). A
    // power is only one lone digit after "x", so "x12" would start a number.
    return digit(i) || (sep(i) && digit(i + 1));
}

// The end of the number that starts at i: digits, separators, an exponent with its sign.
std::size_t numberEnd(const std::string& t, std::size_t i)
{
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) != 0 || t[i] == ',' || t[i] == '.'))
        ++i;
    // An E counts only when at least one digit follows it, sign allowed. "1,5E-07 x" ends after
    // 07, while "2E x" ends before the E.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        if (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])) != 0) {
            while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])) != 0)
                ++j;
            i = j;
        }
    }
    return i;
}

// A law text written as the polynomial it is: a term whose coefficient is 0 is left out with
// the sign that joins it ("0 x -2100" reads "-2100"), and a law with no term left is "0".
std::string withoutZeroTerms(const std::string& text)
{
    struct Term {
        std::string lead;  // the signs and blanks that join it to the term before
        std::string number;
        std::string rest;  // its power of x
    };
    std::vector<Term> terms;
    std::string pending;
    // Each character that starts no number goes to pending. When a number starts, pending is split
    // between the term before and the new one. A minus from n is never part of a number, so it
    // lands in a lead.
    for (std::size_t i = 0; i < text.size();) {
        if (!startsNumber(text, i)) {
            pending += text[i++];
            continue;
        }
        // What stands between two numbers: the power of the one before, then the next one's sign.
        if (!terms.empty()) {
            // The power keeps everything up to the last character that is neither a blank nor a
            // sign. With "0 x -2100", pending " x -" gives rest " x" to the 0 and lead " -" to
            // 2100.
            const std::size_t power = pending.find_last_not_of(" +-");
            const std::size_t split = power == std::string::npos ? 0 : power + 1;
            terms.back().rest = pending.substr(0, split);
            pending.erase(0, split);
        }
        const std::size_t end = numberEnd(text, i);
        terms.push_back({pending, text.substr(i, end - i), {}});
        pending.clear();
        i = end;
    }
    // A text with no number at all is returned as it is.
    if (terms.empty())
        return text;
    terms.back().rest = pending;
    std::string out;
    for (const Term& t : terms) {
        // A number that reads back as 0 is dropped together with its lead and its power.
        if (readShown(t.number) == 0.0)
            continue;
        // The first kept term keeps only a minus, and only when its lead holds an odd count of
        // them; later terms keep their lead as written. So "0 x -2100" gives "-2100", and a law
        // whose numbers all read 0 gives "0".
        if (out.empty())
            out = std::count(t.lead.begin(), t.lead.end(), '-') % 2 != 0 ? "-" : "";
        else
            out += t.lead;
        out += t.number + t.rest;
    }
    return out.empty() ? "0" : out;
}

// The statements of one run: reads inputs on each use, as the boxes hold them.
class Block {
public:
    // Holds references to the caller's input texts and result boxes. The statements run inside
    // put, so the references are used only during solveBeam.
    Block(const BeamInputs& in, BeamTexts& out, char sep) : m_in(in), m_out(out), m_sep(sep) {}

    double l() const { return input(BeamInput::l, m_in.l); }
    double P() const { return input(BeamInput::p, m_in.p); }
    // The load or couple stands on the beam: from A to B.
    double a() const
    {
        // The only check that ties two inputs together: a load placed beyond l throws, so every
        // statement that uses a fails while the others still fill their boxes.
        const double a = input(BeamInput::a, m_in.a);
        if (a > l())
            throw Failed{};
        return a;
    }
    double C() const { return input(BeamInput::c, m_in.c); }
    // Each factor is read against its own domain; if either fails, the statement fails.
    double EI() const { return input(BeamInput::e, m_in.e) * input(BeamInput::iz, m_in.iz); }

    // A number piece: the value in the general number format, its own sign included.
    std::string n(double v) const
    {
        // A non-finite value, such as one from a division by zero, fails the statement instead of
        // putting inf or nan in the box.
        if (!std::isfinite(v))
            throw Failed{};
        return platform::formatNumber(v, m_sep);
    }
    // A value after a piece that carries no sign: its own minus sign, or " + " before it when
    // it has none, so that an upward load still gives a text that reads back.
    std::string joined(double v) const { return v < 0 ? n(v) : " + " + n(v); }
    // A result that is nothing whatever the load, once there is a load (read for that alone).
    static std::string none(double /*load*/) { return "0"; }
    // The current text of a result box, and the number read back from it.
    const std::string& text(BeamBox b) const { return box(m_out, b); }
    // Throws when the box is empty or does not read, so a statement built on an earlier box fails
    // with it.
    double value(BeamBox b) const { return read(box(m_out, b)); }

    void put(BeamBox b, const std::function<std::string()>& statement)
    {
        // Only Failed is caught: a failed read or a non-finite number empties the box, and any
        // other exception goes to the caller.
        try {
            // joinSigns runs first, so withoutZeroTerms sees each merged sign as one lead.
            const std::string text = joinSigns(statement());
            // Boxes from t1 on, in BeamBox's order, lose their zero terms; earlier boxes keep the
            // text as built.
            box(m_out, b) = b >= BeamBox::t1 ? withoutZeroTerms(text) : text;
        } catch (const Failed&) {
            box(m_out, b).clear();
        }
    }

private:
    static double read(const std::string& text)
    {
        const auto v = readShown(text);
        if (!v)
            throw Failed{};
        return *v;
    }
    // An input inside its domain.
    static double input(BeamInput which, const std::string& text)
    {
        // The domain comes from beamInputRule; a text outside it reads as nothing and throws.
        const auto v = readShown(text, beamInputRule(which).domain);
        if (!v)
            throw Failed{};
        return *v;
    }

    const BeamInputs& m_in;
    BeamTexts& m_out;
    char m_sep;
};

using B = BeamBox;

// Point force P at a from A.
void pointLoad(int k, Block& s)
{
    // Cases 0 to 3, with a measured from A. A positive P gives negative deflections f and f1.
    switch (k) {
    case 0:  // A fixed, B free
        s.put(B::ra, [&] { return s.n(s.P()); });
        s.put(B::ma, [&] { return s.n(s.P() * s.a()); });
        s.put(B::f, [&] {
            const double a = s.a();
            return s.n(-s.P() * a * a * (3 * s.l() - a) / (6 * s.EI()));
        });
        // f is taken at B and f1 under the load. With P 300, a 2 and EI 100, f1 = -300*8/300 = -8;
        // with l 3 as well, f = -300*4*7/600 = -14.
        s.put(B::f1, [&] { return s.n(-s.P() * std::pow(s.a(), 3) / (3 * s.EI())); });
        // The law up to the load. For an upward P, " x3 -" followed by a negative number becomes "
        // x3 + " through joinSigns.
        s.put(B::defo1, [&] { return s.n(s.P() / (6 * s.EI())) + " x3 -" + s.n(s.P() * s.a() / (2 * s.EI())) + " x2 "; });
        s.put(B::defo2, [&] {
            const double a = s.a();
            return s.n(-s.P() * a * a / (2 * s.EI())) + " x  +" + s.n(s.P() * a * a * a / (6 * s.EI()));
        });
        s.put(B::t1, [&] { return s.n(-s.P()); });
        // Past a lone point force there is no second law. none gives "0", but the box is left
        // empty when P fails to read.
        s.put(B::t2, [&] { return s.none(s.P()); });
        s.put(B::m1, [&] { return s.n(s.P()) + " x -" + s.n(s.P() * s.a()); });
        s.put(B::m2, [&] { return s.none(s.P()); });
        break;
    case 1: {  // A pin, B roller
        // The reactions share P by the distance to the far support: l 4, a 3 gives ra P/4 and rb
        // 3P/4.
        s.put(B::ra, [&] { return s.n(s.P() * (s.l() - s.a()) / s.l()); });
        s.put(B::rb, [&] { return s.n(s.P() * s.a() / s.l()); });
        s.put(B::f, [&] {
            const double a = s.a(), b = s.l() - a;
            return s.n(-s.P() * a * a * b * b / (3 * s.EI() * s.l()));
        });
        // Mid-span deflection for a load on either side: c is the load's distance to the nearer end.
        s.put(B::f1, [&] {
            // With l 4 and a 3, c is 1 and f1 = -P*1*(48 - 4)/(48 EI) = -11P/(12 EI).
            const double l = s.l(), c = std::min(s.a(), l - s.a());
            return s.n(-s.P() * c * (3 * l * l - 4 * c * c) / (48 * s.EI()));
        });
        s.put(B::defo1, [&] {
            const double l = s.l(), b = l - s.a();
            return s.n(s.P() * b / (6 * s.EI() * l)) + " x3 -" + s.n(s.P() * b * (l * l - b * b) / (6 * s.EI() * l)) + " x ";
        });
        s.put(B::defo2, [&] {
            const double l = s.l(), a = s.a(), P = s.P(), EI = s.EI();
            return s.n(-P * a / (6 * EI * l)) + " x3 +" + s.n(P * a / (2 * EI)) + " x2 -" +
                   s.n(P * a * (a * a + 2 * l * l) / (6 * EI * l)) + " x  +" + s.n(P * a * a * a / (6 * EI));
        });
        s.put(B::t1, [&] { return s.n(s.P() * (s.l() - s.a()) / s.l()); });
        s.put(B::t2, [&] { return s.n(-s.P() * s.a() / s.l()); });
        s.put(B::m1, [&] { return s.n(s.P() * (s.l() - s.a()) / s.l()) + " x"; });
        s.put(B::m2, [&] { return s.n(-s.P() * s.a() / s.l()) + " x  +" + s.n(s.P() * s.a()); });
        break;
    }
    case 2: {  // A pin, B fixed
        // ra + rb equals P for any a: l 2 and a 1 give ra = P*1*5/16 = 5P/16 and rb = P*1*11/16 =
        // 11P/16.
        const auto ra = [&] {
            const double l = s.l(), b = l - s.a();
            return s.P() * b * b * (2 * l + s.a()) / (2 * l * l * l);
        };
        const auto rb = [&] {
            const double l = s.l(), a = s.a();
            return s.P() * a * (3 * l * l - a * a) / (2 * l * l * l);
        };
        // y = ra x³/6 + c1 x left of C, with c1 = (P b² - ra l²)/2 from the fixed end (E·Iz·y).
        const auto c1 = [&] {
            const double b = s.l() - s.a();
            return (s.P() * b * b - ra() * s.l() * s.l()) / 2;
        };
        s.put(B::ra, [&] { return s.n(ra()); });
        s.put(B::rb, [&] { return s.n(rb()); });
        s.put(B::mb, [&] {
            const double l = s.l(), a = s.a();
            return s.n(-s.P() * a * (l - a) * (l + a) / (2 * l * l));
        });
        s.put(B::f, [&] {
            const double x = s.l() / 2, a = s.a(), P = s.P(), EI = s.EI();
            // Mid-span lies on or left of the load when l/2 <= a, so the first law applies there;
            // otherwise the law past the load does.
            if (x <= a)
                return s.n((ra() * x * x * x / 6 + c1() * x) / EI);
            return s.n((-rb() * x * x * x / 6 + P * a * x * x / 2 + (c1() - P * a * a / 2) * x + P * a * a * a / 6) / EI);
        });
        s.put(B::defo1, [&] { return s.n(ra() / (6 * s.EI())) + " x3 -" + s.n(-c1() / s.EI()) + " x"; });
        s.put(B::defo2, [&] {
            const double a = s.a(), P = s.P(), EI = s.EI();
            return s.n(-rb() / (6 * EI)) + " x3 +" + s.n(P * a / (2 * EI)) + " x2 -" + s.n((P * a * a / 2 - c1()) / EI) +
                   " x +" + s.n(P * a * a * a / (6 * EI));
        });
        // Reads the ra box back, so it must follow ra's statement and is emptied when ra failed.
        s.put(B::t1, [&] { return s.n(-s.value(B::ra)); });
        s.put(B::t2, [&] { return s.n(rb()); });
        s.put(B::m1, [&] { return s.n(ra()) + " x"; });
        s.put(B::m2, [&] { return s.n(ra() - s.P()) + " x +" + s.n(s.P() * s.a()); });
        break;
    }
    case 3: {  // A and B fixed
        s.put(B::ra, [&] {
            const double l = s.l(), a = s.a();
            return s.n(s.P() * (l - a) * (l - a) * (l + 2 * a) / (l * l * l));
        });
        s.put(B::rb, [&] {
            const double l = s.l(), a = s.a();
            return s.n(s.P() * a * a * (3 * l - 2 * a) / (l * l * l));
        });
        s.put(B::ma, [&] {
            const double l = s.l(), a = s.a();
            return s.n(-s.P() * a * (l - a) * (l - a) / (l * l));
        });
        s.put(B::mb, [&] {
            const double l = s.l(), a = s.a();
            return s.n(-s.P() * a * a * (l - a) / (l * l));
        });
        s.put(B::defo1, [&] {
            const double l = s.l(), a = s.a(), P = s.P(), EI = s.EI();
            return s.n(P * (l - a) * (l - a) * (l + 2 * a) / (6 * EI * l * l * l)) + " x3 - " +
                   s.n(P * a * (l - a) * (l - a) / (2 * EI * l * l)) + " x2";
        });
        s.put(B::defo2, [&] {
            const double l = s.l(), a = s.a(), P = s.P(), EI = s.EI();
            return s.n(-P * a * a * (3 * l - 2 * a) / (6 * EI * l * l * l)) + " x3 +" +
                   s.n(P * a * a * (2 * l - a) / (2 * EI * l * l)) + " x2 - " + s.n(P * a * a / (2 * EI)) + " x + " +
                   s.n(P * a * a * a / (6 * EI));
        });
        s.put(B::t1, [&] { return s.n(-s.value(B::ra)); });
        // Copies rb's text; when rb failed the text is empty, and withoutZeroTerms passes it on
        // empty.
        s.put(B::t2, [&] { return s.text(B::rb); });
        s.put(B::m1, [&] {
            const double l = s.l(), a = s.a();
            // ra's box text is used as the x coefficient as written, without computing it again.
            return s.text(B::ra) + " x - " + s.n(s.P() * a * (l - a) * (l - a) / (l * l));
        });
        s.put(B::m2, [&] {
            const double l = s.l(), a = s.a(), P = s.P();
            return s.n(-P * a * a * (3 * l - 2 * a) / (l * l * l)) + " x + " + s.n(P * a * a * (2 * l - a) / (l * l));
        });
        // The span moment peaks under the load; the deflection peaks on the longer side.
        s.put(B::mmax, [&] {
            // l 4, a 1: b is 3 and mmax = 2P*1*9/64 = 0,28125 P.
            const double l = s.l(), a = s.a(), b = l - a;
            return s.n(2 * s.P() * a * a * b * b / (l * l * l));
        });
        s.put(B::xmax, [&] { return s.n(s.a()); });
        s.put(B::f, [&] {
            const double a = s.a(), b = s.l() - a;
            // A is the longer part. l 4 and a 1 give A 3 and Bs 1, so f = -2P*27*1/(3 EI*16²) =
            // -0,0703 P/EI.
            const double A = std::max(a, b), Bs = std::min(a, b);
            return s.n(-2 * s.P() * A * A * A * Bs * Bs / (3 * s.EI() * (3 * A + Bs) * (3 * A + Bs)));
        });
        break;
    }
    default:
        break;
    }
}

// Uniform line load p.
void uniformLoad(int k, Block& s)
{
    // pl is the total load p l, read anew on each call.
    const auto pl = [&] { return s.P() * s.l(); };
    switch (k) {
    case 4:  // A fixed, B free
        s.put(B::ra, [&] { return s.n(pl()); });
        s.put(B::ma, [&] { return s.n(pl() * s.l() / 2); });
        s.put(B::f, [&] { return s.n(-s.P() * std::pow(s.l(), 4) / (8 * s.EI())); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(-p / (24 * EI)) + " x4  +" + s.n(p * l / (6 * EI)) + " x3 -" + s.n(p * l * l / (4 * EI)) + " x2";
        });
        // p 10 and l 2 give "10 x-20"; an upward p gives "-10 x + 20".
        s.put(B::t1, [&] { return s.n(s.P()) + " x" + s.joined(-pl()); });
        s.put(B::m1, [&] { return s.n(-0.5 * s.P()) + " x2  +" + s.n(pl()) + " x" + s.joined(-pl() * s.l() / 2); });
        break;
    case 5:  // A pin, B roller
        s.put(B::ra, [&] { return s.n(pl() / 2); });
        s.put(B::rb, [&] { return s.n(pl() / 2); });
        s.put(B::f, [&] { return s.n(-5 * s.P() * std::pow(s.l(), 4) / (384 * s.EI())); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(-p / (24 * EI)) + " x4  +" + s.n(p * l / (12 * EI)) + " x3 -" + s.n(p * l * l * l / (24 * EI)) +
                   " x ";
        });
        s.put(B::t1, [&] { return s.n(-s.P()) + " x  +" + s.n(pl() / 2); });
        s.put(B::m1, [&] { return s.n(-0.5 * s.P()) + " x2  +" + s.n(pl() / 2) + " x"; });
        break;
    case 6:  // A pin, B fixed
        // The reactions are 0,375 and 0,625 of pl. With p 10 and l 4, mmax = 0,0703125*40*4 =
        // 11,25 at xmax 1,5.
        s.put(B::ra, [&] { return s.n(0.375 * pl()); });
        s.put(B::mb, [&] { return s.n(-pl() * s.l() / 8); });
        s.put(B::rb, [&] { return s.n(0.625 * pl()); });
        s.put(B::f, [&] { return s.n(-s.P() * std::pow(s.l(), 4) / (185 * s.EI())); });
        s.put(B::xf, [&] { return s.n(0.421 * s.l()); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(-p / (24 * EI)) + " x4 +" + s.n(p * l / (16 * EI)) + " x3 -" + s.n(p * l * l * l / (48 * EI)) +
                   " x";
        });
        s.put(B::t1, [&] { return s.n(-s.P()) + " x +" + s.n(0.375 * pl()); });
        s.put(B::m1, [&] { return s.n(-0.5 * s.P()) + " x2 +" + s.n(0.375 * pl()) + " x"; });
        s.put(B::mmax, [&] { return s.n(0.0703125 * pl() * s.l()); });
        s.put(B::xmax, [&] { return s.n(0.375 * s.l()); });
        break;
    case 7:  // A and B fixed
        s.put(B::ra, [&] { return s.n(pl() / 2); });
        s.put(B::ma, [&] { return s.n(-pl() * s.l() / 12); });
        s.put(B::rb, [&] { return s.n(pl() / 2); });
        s.put(B::mb, [&] { return s.n(-pl() * s.l() / 12); });
        s.put(B::f, [&] { return s.n(-s.P() * std::pow(s.l(), 4) / (384 * s.EI())); });
        s.put(B::xf, [&] { return s.n(0.5 * s.l()); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(-p / (24 * EI)) + " x4 +" + s.n(p * l / (12 * EI)) + " x3 -" + s.n(p * l * l / (24 * EI)) + " x2";
        });
        s.put(B::t1, [&] { return s.n(-s.P()) + " x  +" + s.n(0.5 * pl()); });
        // With p 12 and l 2 the constant is -12*2*2/12 = -4, so the text reads "-6 x2 +12 x-4".
        s.put(B::m1, [&] { return s.n(-0.5 * s.P()) + " x2 +" + s.n(0.5 * pl()) + " x" + s.joined(-pl() * s.l() / 12); });
        s.put(B::mmax, [&] { return s.n(pl() * s.l() / 24); });
        s.put(B::xmax, [&] { return s.n(0.5 * s.l()); });
        break;
    default:
        break;
    }
}

// Linear and triangular line loads of peak p.
void linearLoad(int k, Block& s)
{
    // pl, pl2 and pl4 take the peak p as if it covered the whole span; the reactions are fractions
    // of pl.
    const auto pl = [&] { return s.P() * s.l(); };
    const auto pl2 = [&] { return s.P() * s.l() * s.l(); };
    const auto pl4 = [&] { return s.P() * std::pow(s.l(), 4); };
    // -p/(120·E·Iz·l), the x⁵ coefficient of the rising load's deflection.
    const auto c5 = [&] { return -s.P() / (120 * s.EI() * s.l()); };
    switch (k) {
    case 8:  // A fixed, B free; p at A down to 0 at B
        // The load falls from A to the free end and A carries it all: p 6 and l 2 give ra 6 and ma
        // 24/6 = 4.
        s.put(B::ra, [&] { return s.n(pl() / 2); });
        s.put(B::ma, [&] { return s.n(pl2() / 6); });
        s.put(B::f, [&] { return s.n(-pl4() / (30 * s.EI())); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(p / (120 * EI * l)) + " x5 -" + s.n(p / (24 * EI)) + " x4 +" + s.n(p * l / (12 * EI)) + " x3 -" +
                   s.n(p * l * l / (12 * EI)) + " x2";
        });
        // The " x- " join is read like the others: for a negative p, joinSigns turns "x- -6" into
        // "x+ 6".
        s.put(B::t1, [&] { return s.n(-0.5 * s.P() / s.l()) + " x2 +" + s.n(s.P()) + " x- " + s.n(pl() / 2); });
        s.put(B::m1, [&] {
            return s.n(s.P() / (6 * s.l())) + " x3 -" + s.n(s.P() / 2) + " x2 +" + s.n(pl() / 2) + " x -" + s.n(pl2() / 6);
        });
        break;
    case 9:  // A pin, B roller; triangular, laws of the left half then the right half
        // The peak is at mid-span; each support takes half the total pl/2.
        s.put(B::ra, [&] { return s.n(pl() / 4); });
        s.put(B::rb, [&] { return s.n(pl() / 4); });
        s.put(B::f, [&] { return s.n(-pl4() / (120 * s.EI())); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(-p / (60 * EI * l)) + " x5 +" + s.n(p * l / (24 * EI)) + " x3 -" +
                   s.n(5 * p * l * l * l / (192 * EI)) + " x ";
        });
        s.put(B::t1, [&] { return s.n(-s.P() / s.l()) + " x2 +" + s.n(pl() / 4); });
        s.put(B::m1, [&] { return s.n(-s.P() / (3 * s.l())) + " x3 +" + s.n(pl() / 4) + " x "; });
        s.put(B::t2, [&] { return s.n(s.P() / s.l()) + " x2 -" + s.n(2 * s.P()) + " x +" + s.n(0.75 * pl()); });
        s.put(B::m2, [&] {
            return s.n(s.P() / (3 * s.l())) + " x3 -" + s.n(s.P()) + " x2 +" + s.n(0.75 * pl()) + " x -" + s.n(pl2() / 12);
        });
        break;
    case 10:  // A pin, B fixed; 0 at A up to p at B
        // The total pl/2 is split 1/10 and 2/5 of pl: p 10 and l 5 give ra 5 and rb 20.
        s.put(B::ra, [&] { return s.n(pl() / 10); });
        s.put(B::rb, [&] { return s.n(2 * pl() / 5); });
        s.put(B::mb, [&] { return s.n(-pl2() / 15); });
        s.put(B::f, [&] { return s.n(-pl4() / (419.2 * s.EI())); });
        s.put(B::xf, [&] { return s.n(0.447 * s.l()); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(c5()) + " x5 +" + s.n(p * l / (60 * EI)) + " x3 -" + s.n(p * l * l * l / (120 * EI)) + " x";
        });
        s.put(B::t1, [&] { return s.n(-0.5 * s.P() / s.l()) + " x2 +" + s.n(pl() / 10); });
        s.put(B::m1, [&] { return s.n(-s.P() / (6 * s.l())) + " x3 +" + s.n(pl() / 10) + " x "; });
        s.put(B::mmax, [&] { return s.n(pl2() / 33.6); });
        // l/√5 is where t1 = -0,5 p x²/l + pl/10 is zero; l 5 gives 2,2361.
        s.put(B::xmax, [&] { return s.n(s.l() / std::sqrt(5.0)); });
        break;
    case 11:  // A and B fixed; triangular, laws of the left half
        s.put(B::ra, [&] { return s.n(pl() / 4); });
        s.put(B::ma, [&] { return s.n(-5 * pl2() / 96); });
        s.put(B::rb, [&] { return s.n(pl() / 4); });
        s.put(B::mb, [&] { return s.n(-5 * pl2() / 96); });
        s.put(B::f, [&] { return s.n(-7 * pl4() / (3840 * s.EI())); });
        s.put(B::xf, [&] { return s.n(0.5 * s.l()); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(-p / (60 * EI * l)) + " x5 +" + s.n(p * l / (24 * EI)) + " x3 -" + s.n(5 * p * l * l / (192 * EI)) +
                   " x2";
        });
        s.put(B::t1, [&] { return s.n(-s.P() / s.l()) + " x2 +" + s.n(pl() / 4); });
        s.put(B::m1, [&] { return s.n(-s.P() / (3 * s.l())) + " x3 +" + s.n(pl() / 4) + " x -" + s.n(5 * pl2() / 96); });
        s.put(B::mmax, [&] { return s.n(pl2() / 32); });
        s.put(B::xmax, [&] { return s.n(0.5 * s.l()); });
        break;
    case 12:  // A fixed, B free; 0 at A up to p at B
        s.put(B::ra, [&] { return s.n(pl() / 2); });
        // The load rises toward the free end, so ma is pl²/3, against case 8's pl²/6 for the
        // falling load.
        s.put(B::ma, [&] { return s.n(pl2() / 3); });
        s.put(B::f, [&] { return s.n(-11 * pl4() / (120 * s.EI())); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(c5()) + " x5 +" + s.n(p * l / (12 * EI)) + " x3 -" + s.n(p * l * l / (6 * EI)) + " x2 ";
        });
        s.put(B::t1, [&] { return s.n(-0.5 * s.P() / s.l()) + " x2 +" + s.n(pl() / 2); });
        s.put(B::m1, [&] { return s.n(-s.P() / (6 * s.l())) + " x3 +" + s.n(pl() / 2) + " x -" + s.n(pl2() / 3); });
        break;
    case 13:  // A pin, B roller; 0 at A up to p at B
        // p 6 and l 3 give ra 3 and rb 6, together pl/2 = 9.
        s.put(B::ra, [&] { return s.n(pl() / 6); });
        s.put(B::rb, [&] { return s.n(pl() / 3); });
        s.put(B::f, [&] { return s.n(-pl4() / (153.2 * s.EI())); });
        s.put(B::xf, [&] { return s.n(0.519 * s.l()); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(c5()) + " x5 +" + s.n(p * l / (36 * EI)) + " x3 -" + s.n(7 * p * l * l * l / (360 * EI)) + " x ";
        });
        s.put(B::t1, [&] { return s.n(-0.5 * s.P() / s.l()) + " x2 +" + s.n(pl() / 6); });
        s.put(B::m1, [&] { return s.n(-s.P() / (6 * s.l())) + " x3 +" + s.n(pl() / 6) + " x "; });
        break;
    case 14:  // A fixed, B roller; 0 at A up to p at B
        // 9/40 and 11/40 of pl, together pl/2; t1's constant 0,225 pl is the same 9/40.
        s.put(B::ra, [&] { return s.n(9 * pl() / 40); });
        s.put(B::ma, [&] { return s.n(-7 * pl2() / 120); });
        s.put(B::rb, [&] { return s.n(11 * pl() / 40); });
        s.put(B::mmax, [&] { return s.n(0.0423 * pl2()); });
        s.put(B::xmax, [&] { return s.n(0.671 * s.l()); });
        s.put(B::f, [&] { return s.n(-0.003045 * pl4() / s.EI()); });
        s.put(B::xf, [&] { return s.n(0.598 * s.l()); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(c5()) + " x5 +" + s.n(9 * p * l / (240 * EI)) + " x3 -" + s.n(7 * p * l * l / (240 * EI)) + " x2 ";
        });
        s.put(B::t1, [&] { return s.n(-0.5 * s.P() / s.l()) + " x2 +" + s.n(0.225 * pl()); });
        s.put(B::m1, [&] {
            return s.n(-s.P() / (6 * s.l())) + " x3 +" + s.n(9 * pl() / 40) + " x -" + s.n(7 * pl2() / 120);
        });
        break;
    case 15:  // A and B fixed; 0 at A up to p at B
        // 3/20 and 7/20 of pl, together pl/2.
        s.put(B::ra, [&] { return s.n(3 * pl() / 20); });
        s.put(B::ma, [&] { return s.n(-pl2() / 30); });
        s.put(B::rb, [&] { return s.n(7 * pl() / 20); });
        s.put(B::mb, [&] { return s.n(-pl2() / 20); });
        s.put(B::f, [&] { return s.n(-pl4() / (764 * s.EI())); });
        s.put(B::xf, [&] { return s.n(0.525 * s.l()); });
        s.put(B::defo1, [&] {
            const double p = s.P(), l = s.l(), EI = s.EI();
            return s.n(c5()) + " x5 +" + s.n(p * l / (40 * EI)) + " x3 -" + s.n(p * l * l / (60 * EI)) + " x2";
        });
        s.put(B::t1, [&] { return s.n(-0.5 * s.P() / s.l()) + " x2 +" + s.n(3 * pl() / 20); });
        s.put(B::m1, [&] { return s.n(-s.P() / (6 * s.l())) + " x3 +" + s.n(3 * pl() / 20) + " x -" + s.n(pl2() / 30); });
        s.put(B::mmax, [&] { return s.n(pl2() / 46.6); });
        s.put(B::xmax, [&] { return s.n(0.548 * s.l()); });
        break;
    default:
        break;
    }
}

// Point couple C at a from A.
void couple(int k, Block& s)
{
    // Cases 16 to 19. A couple adds no net force, so the reactions are either "0" or equal and
    // opposite.
    switch (k) {
    case 16:  // A fixed, B free
        // The fixed end alone takes the couple: ra and both shear laws are "0" once C reads, and
        // ma is C.
        s.put(B::ra, [&] { return s.none(s.C()); });
        s.put(B::ma, [&] { return s.n(s.C()); });
        // C 100, a 2, l 3 and EI 50 give f = 100*2*2/50 = 8 and f1 = 100*4/100 = 4.
        s.put(B::f, [&] { return s.n(s.C() * s.a() * (s.l() - s.a() / 2) / s.EI()); });
        s.put(B::f1, [&] { return s.n(s.C() * s.a() * s.a() / (2 * s.EI())); });
        s.put(B::defo1, [&] { return s.n(s.C() / (2 * s.EI())) + " x2"; });
        s.put(B::defo2, [&] { return s.n(s.C() * s.a() / s.EI()) + " x -" + s.n(s.C() * s.a() * s.a() / (2 * s.EI())); });
        s.put(B::t1, [&] { return s.none(s.C()); });
        s.put(B::t2, [&] { return s.none(s.C()); });
        s.put(B::m1, [&] { return s.n(s.C()); });
        s.put(B::m2, [&] { return s.none(s.C()); });
        break;
    case 17:  // A pin, B roller
        s.put(B::ra, [&] { return s.n(s.C() / s.l()); });
        s.put(B::rb, [&] { return s.n(-s.C() / s.l()); });
        s.put(B::f, [&] {
            const double l = s.l(), a = s.a();
            // Zero when the couple sits at mid-span (l - 2a = 0) or on a support.
            return s.n(s.C() * a * (l - a) * (l - 2 * a) / (3 * s.EI() * l));
        });
        s.put(B::defo1, [&] {
            const double l = s.l(), b = l - s.a(), C = s.C(), EI = s.EI();
            return s.n(C / (6 * EI * l)) + " x3 -" + s.n(C * (l * l - 3 * b * b) / (6 * EI * l)) + " x";
        });
        s.put(B::defo2, [&] {
            const double l = s.l(), a = s.a(), C = s.C(), EI = s.EI();
            return s.n(C / (6 * EI * l)) + " x3 -" + s.n(C / (2 * EI)) + " x2 +" +
                   s.n(C * (2 * l * l + 3 * a * a) / (6 * EI * l)) + " x -" + s.n(C * a * a / (2 * EI));
        });
        s.put(B::t1, [&] { return s.n(s.C() / s.l()); });
        s.put(B::t2, [&] { return s.n(s.C() / s.l()); });
        s.put(B::m1, [&] { return s.n(s.C() / s.l()) + " x"; });
        s.put(B::m2, [&] { return s.n(s.C() / s.l()) + " x -" + s.n(s.C()); });
        break;
    case 18: {  // A pin, B fixed
        // l 2 and a 1 give r = 1,5 C*3/8 = 0,5625 C.
        const auto r = [&] {
            const double l = s.l(), a = s.a();
            return 1.5 * s.C() * (l * l - a * a) / (l * l * l);
        };
        s.put(B::ra, [&] { return s.n(r()); });
        s.put(B::rb, [&] { return s.n(-r()); });
        // The fixed-end moment, the moment law's value at B.
        s.put(B::mb, [&] {
            const double l = s.l(), a = s.a();
            return s.n(s.C() * (l * l - 3 * a * a) / (2 * l * l));
        });
        s.put(B::defo1, [&] {
            const double l = s.l(), a = s.a(), C = s.C(), EI = s.EI();
            return s.n(C * (l - a) * (l + a) / (4 * EI * l * l * l)) + " x3 -" +
                   s.n(C * (l - a) * (3 * a - l) / (4 * EI * l)) + " x";
        });
        s.put(B::defo2, [&] {
            const double l = s.l(), a = s.a(), C = s.C(), EI = s.EI();
            return s.n(C * (l * l - a * a) / (4 * EI * l * l * l)) + " x3 -" + s.n(C / (2 * EI)) + " x2 +" +
                   s.n(C * (l * l + 3 * a * a) / (4 * EI * l)) + " x -" + s.n(C * a * a / (2 * EI));
        });
        s.put(B::t1, [&] { return s.n(-r()); });
        s.put(B::t2, [&] { return s.n(-r()); });
        s.put(B::m1, [&] { return s.n(r()) + " x"; });
        s.put(B::m2, [&] { return s.n(r()) + " x -" + s.n(s.C()); });
        break;
    }
    case 19: {  // A and B fixed
        const auto r = [&] {
            // l 3 and a 1 give r = 6C*2/27 = 0,4444 C.
            const double l = s.l(), a = s.a();
            return 6 * s.C() * a * (l - a) / (l * l * l);
        };
        s.put(B::ra, [&] { return s.n(r()); });
        s.put(B::ma, [&] {
            const double l = s.l(), a = s.a();
            return s.n(-s.C() * (l - a) * (3 * a - l) / (l * l));
        });
        // Negates ra's box, so it must come after ra. t1 and t2 copy ra's text and are empty when
        // ra failed.
        s.put(B::rb, [&] { return s.n(-s.value(B::ra)); });
        s.put(B::mb, [&] {
            const double l = s.l(), a = s.a();
            return s.n(-s.C() * a * (3 * a - 2 * l) / (l * l));
        });
        s.put(B::defo1, [&] {
            const double l = s.l(), a = s.a(), C = s.C(), EI = s.EI();
            return s.n(C * a * (l - a) / (EI * l * l * l)) + " x3 +" + s.n(C * (l - a) * (l - 3 * a) / (2 * EI * l * l)) +
                   " x2";
        });
        s.put(B::defo2, [&] {
            const double l = s.l(), a = s.a(), C = s.C(), EI = s.EI();
            return s.n(C * a * (l - a) / (EI * l * l * l)) + " x3 -" + s.n(C * a * (4 * l - 3 * a) / (2 * EI * l * l)) +
                   " x2 +" + s.n(C * a / EI) + " x -" + s.n(C * a * a / (2 * EI));
        });
        s.put(B::t1, [&] { return s.text(B::ra); });
        s.put(B::t2, [&] { return s.text(B::ra); });
        s.put(B::m1, [&] {
            const double l = s.l(), a = s.a();
            return s.n(r()) + " x -" + s.n(s.C() * (l - a) * (3 * a - l) / (l * l));
        });
        s.put(B::m2, [&] {
            const double l = s.l(), a = s.a();
            return s.n(r()) + " x -" + s.n(s.C() * a * (4 * l - 3 * a) / (l * l));
        });
        break;
    }
    default:
        break;
    }
}

}  // namespace

void solveBeam(int caseNo, const BeamInputs& in, BeamTexts& results, char decimalSep)
{
    // An input of the case holding a text that is not a number of its domain answers nothing;
    // an empty one, or a load placed beyond B, fails the statements that read it.
    if (caseNo >= 0 && caseNo < kBeamCaseCount) {
        // A caption text for input k marks the input as used by the case, in the order l, p, a, c,
        // e, iz of texts, with BeamInput taken at the same indexes. A bad used input clears every
        // box, even those the case never writes.
        const BeamCaptions captions = beamCaptions(caseNo);
        const std::string* const texts[] = {&in.l, &in.p, &in.a, &in.c, &in.e, &in.iz};
        for (std::size_t k = 0; k < captions.inputs.size(); ++k)
            if (!captions.inputs[k].text.empty() && !platform::isBlankText(*texts[k]) &&
                !readShown(*texts[k], beamInputRule(static_cast<BeamInput>(k)).domain)) {
                for (std::string& r : results)
                    r.clear();
                return;
            }
    }
    // Only the boxes the case puts are written; the others keep the text they held before the
    // call.
    Block s(in, results, decimalSep);
    // Case numbers outside 0 to 19 write nothing: a negative one reaches uniformLoad's default,
    // and one above 19 matches no branch. For those numbers the input check above runs only below
    // kBeamCaseCount.
    if (caseNo >= 0 && caseNo <= 3)
        pointLoad(caseNo, s);
    else if (caseNo <= 7)
        uniformLoad(caseNo, s);
    else if (caseNo <= 15)
        linearLoad(caseNo, s);
    else if (caseNo <= 19)
        couple(caseNo, s);
}

}  // namespace physics
