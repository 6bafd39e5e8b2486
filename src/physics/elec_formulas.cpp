#include "physics/elec_formulas.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "mathlib/trigo.h"
#include "physics/edge_math.h"
#include "physics/result_box.h"
#include "platform/numtext.h"

namespace physics {

namespace {


const std::vector<ElecFormula>& table()
{
    using platform::Domain;
    using platform::InputRule;
    // What the rows take: a component's value (L, C, a distance, a count of turns) is more than
    // nothing; a resistance, a reactance or a frequency may be nothing; a voltage or a current
    // keeps its sign. An empty row counts 0 only where the formula's own rule says so (18, 21,
    // 36) and 0 is a value of the row. A pole is a row where the formula is infinite at 0: a
    // capacitor at F = 0 (7, and the series RLC 18), a coil and capacitor at resonance without
    // resistance (Q of 12, the resonant impedances of 13, 15 and 16).
    const InputRule P = InputRule::real(Domain::positive());
    const InputRule N = InputRule::real(Domain::nonNegative());
    const InputRule S = InputRule::real();
    const InputRule N0 = N.emptyMeans(0);
    const InputRule S0 = S.emptyMeans(0);
    const InputRule plates = InputRule::count();
    const InputRule direction = InputRule::whole(Domain::wholeRange(0, 1)).emptyMeans(0);
    const auto in = [](const char* name, const char* unit, const InputRule& rule, const char* initial = "") {
        return ElecRow{name, unit, initial, rule};
    };
    const auto pole = [](const char* name, const char* unit, const InputRule& rule) {
        return ElecRow{name, unit, "", rule, true};
    };
    static const std::vector<ElecFormula> formulas = {
        {"Loi d'Ohm", {in("R", "ohm", N), in("I", "A", S)}, {{"U", "V"}}},
        {"Calcul de Puissance", {in("U", "V", S), in("I", "A", S)}, {{"P", "W"}}},
        {"Formule de Thomson  F²=25330/(L*C)", {in("L", "µH", P), in("C", "pF", P)}, {{"F", "Mhz"}}},
        {"Composition Capa série ou L ou R en //", {in("Ca La Ra", "", P), in("Cb Lb Rb", "", P)}, {{"Cr Lr Rr", ""}}},
        {"Inductance  LµH=0,197d²n²/(9d+20l)", {in("Diam", "cm", P), in("Lg", "cm", N), in("Nb tours", "", P)},
         {{"L", "µH"}}},
        {"Capacité d'un condensateur f(Nb,Er,S,Ep)",
         {in("Nb Plaques", "", plates), in("Er", "", P), in("S tours", "cm²", P), in("D", "cm", P)}, {{"C", "pF"}}},
        {"Impédance d'une inductance L   Z=2PiFL", {in("L", "µH", P), in("F", "Mhz", N)}, {{"Z", "ohm"}}},
        {"Impédance d'un condensateur C  Z=1e6/2PiFC", {in("C", "pF", P), pole("F", "Mhz", N)}, {{"Z", "ohm"}}},
        {"Gain de Puissance en dB  G=10log(Ps/Pe)", {in("Ps", "", P), in("Pe", "", P)}, {{"G", "dB"}}},
        {"Gain de Tension en dB  G=20log(Us/Ue)", {in("Us", "", P), in("Ue", "", P)}, {{"G", "dB"}}},
        {"Tension sortie de transfo Us=Up(Ns/Np)", {in("Up", "", S), in("Ns", "", P), in("Np", "", P)}, {{"Us", ""}}},
        {"Impédance sortie de transfo Zs=Zp(Ns/Np)²", {in("Zp", "", N), in("Ns", "", P), in("Np", "", P)}, {{"Zs", ""}}},
        {"Facteur Q d'une inductance L d'impédance XL", {in("XL", "ohm", N), pole("r", "ohm", N)}, {{"Q", ""}}},
        {"Impédance Zr de L r //C à fréq. de résonance f(XL,r)", {in("XL", "ohm", N), pole("r", "ohm", N)},
         {{"Z res", "ohm"}}},
        {"Impédance Zr de L r //C à fréq. de résonance f(XL,Q)", {in("XL", "ohm", N), in("Q", "", N)}, {{"Z res", "ohm"}}},
        {"Impédance Zr de L r //C à fréq. de résonance f(F,L,r)", {in("F", "Mhz", N), in("L", "µH", P), pole("r", "ohm", N)},
         {{"Z res", "ohm"}}},
        {"Impédance Zr de L r //C à fréq. de résonance f(L,r,C)", {in("L", "µH", P), in("C", "pF", P), pole("r", "ohm", N)},
         {{"Z res", "ohm"}}},
        {"Conversion Fréquence Longueur d'onde", {in("Coef", "", P, "1"), in("Fact Vélocité", "", P, "1"), in("Lambda", "m", P)},
         {{"F", "Mhz"}}},
        {"Impédance série d'un circuit R,L,C", {pole("F", "Mhz", N0), in("R", "ohm", N0), in("L", "µH", N0), in("C", "pF", P)},
         {{"Zs", "ohm"}, {"Phi", "°"}}},
        {"Impédance // LC f(F,L,C)", {in("F", "Mhz", N), in("L", "µH", P), in("C", "pF", P)}, {{"Zp", "ohm"}}},
        {"Impédance // LC f(XL,XC)", {in("XL", "ohm", N), in("XC", "ohm", N)}, {{"Zp", "ohm"}}},
        {"Impédance Lr //C f(F,L,r,C) toutes fréquences",
         {in("F", "Mhz", N0), in("L", "µH", N0), in("C", "pF", P), in("R", "ohm", N0)}, {{"Zp", "ohm"}, {"Q", ""}}},
        {"Le 555 en monostable", {in("R", "Kohm", P), in("C", "nF", P)}, {{"t", "s"}}},
        {"Le 555 en astable", {in("Ra", "Kohm", P), in("Rb", "Kohm", P), in("C", "nF", P)}, {{"F", "Khz"}}},
        {"Oscillateur Cmos RC", {in("K", "", P), in("R", "Kohm", P), in("C", "nF", P)}, {{"F", "Khz"}, {"T", "µs"}}},
        {"Oscillateur Cmos LC", {in("L", "µH", P), in("C1", "nF", P), in("C2", "nF", P)}, {{"F", "Khz"}}},
        {"Filtre passe-bande audio à ampli op", {in("C", "nF", P), in("Re", "Kohm", P), in("Rb", "Kohm", P), in("Rh", "Kohm", P)},
         {{"F", "Khz"}, {"BP", "Hz"}}},
        {"Constante de temps du circuit RC", {in("R", "Kohm", N), in("C", "µF", P)}, {{"T  (63%)", "ms"}, {"T (100%)", "ms"}}},
        {"Constante de temps du circuit RL", {in("R", "Kohm", P), in("L", "mH", N)}, {{"T  (63%)", "ms"}, {"T (100%)", "ms"}}},
        {"Impédance Z0 d'une ligne symétrique", {in("D", "", P), in("d", "", P)}, {{"Z", "ohm"}}},
        {"Impédance Z0 d'une ligne symétrique (bis)", {in("D", "", P), in("d", "", P), in("Epsilon", "", P, "1")},
         {{"Z", "ohm"}}},
        {" Impédance Z0 d'un câble coaxial", {in("D", "", P), in("d", "", P), in("Epsilon", "", P, "1")}, {{"Z", "ohm"}}},
        {"Impédance Z0 d'un simple fil au-dessus du sol", {in("H", "", P), in("d", "", P)}, {{"Z", "ohm"}}},
        {"Diviseur de tension par 2 résistances", {in("U", "V", S), in("R1", "", N), in("R2", "", N)}, {{"Us", "V"}}},
        {"Diviseur de tension par potentiomètre (valeur totale)", {in("U", "V", S), in("P", "", P), in("R", "", N)},
         {{"Us", "V"}}},
        {"Diviseur de courant par 2 charges", {in("It", "A", S), in("R1", "", N), in("R2", "", N)},
         {{"I1", "A"}, {"I2", "A"}}},
        {"Transformation d'impédance d'un Feeder",
         {in("Z Ligne", "ohm", P), in("Vélocité", "", P), in("L", "m", N0), in("F", "Mhz", N0), in("Z resis E", "ohm", N0),
          in("Z react E", "ohm", S0), in("Sens", "", direction)},
         {{"Z resis S", "ohm"}, {"Z react S", "ohm"}, {"Zt", "ohm"}, {"Phi", "°"}}},
        {"Impédance d'un circuit L,r//C à n'importe quelle fréquence",
         {in("F", "Mhz", P), in("L", "µH", P), in("C", "pF", P), in("r", "ohm", N)},
         {{"2PiF", ""}, {"XL", "ohm"}, {"XC", "ohm"}, {"ZLr", "ohm"}, {"ZLrC", "ohm"}, {"Q", ""}, {"Z", "ohm"}}},
        {"Grid-dip Calcul de LX", {in("Cb", "pF", P), in("F", "Mhz", P)}, {{"LX", "µH"}}},
        {"Grid-dip Calcul de CX", {in("Lb", "µH", P), in("F", "Mhz", P)}, {{"CX", "pF"}}},
        {"Grid-dip CB et LX", {in("FH", "Mhz", P), in("FB", "Mhz", P), in("CP", "pF", P)}, {{"Cb", "pF"}, {"LX", "µH"}}},
        {"Grid-dip Calcul de LX faible", {in("FH", "Mhz", P), in("FB", "Mhz", P), in("Cb", "pF", P)},
         {{"Lb", "µH"}, {"LX", "µH"}}},
        {"Grid-dip Calcul de CX faible", {in("FH", "Mhz", P), in("FB", "Mhz", P), in("Cb", "pF", P)}, {{"CX", "pF"}}},
        {"Capacimètre", {in("Pa", "", N), in("Pb", "", P), in("C1", "", P)}, {{"CX", ""}}},
    };
    return formulas;
}

// A failing step of a computation: the statement it is in is skipped.
struct StepFailed {};

double dv(double a, double b)
{
    if (b == 0)
        throw StepFailed{};
    return a / b;
}

double sq(double x)
{
    if (x < 0)
        throw StepFailed{};
    return std::sqrt(x);
}

double log10Of(double x)
{
    if (x <= 0)
        throw StepFailed{};
    return std::log(x) / std::log(10.0);
}

// A value that must be more than nothing (a capacitance, an inductance).
double more(double x)
{
    if (!(x > 0))
        throw StepFailed{};
    return x;
}

// A value that may be nothing but not less (a component measured as nothing added).
double atLeastNothing(double x)
{
    if (!(x >= 0))
        throw StepFailed{};
    return x;
}

// A condition of the formula's own domain (conductors apart, a part no larger than the whole).
void require(bool holds)
{
    if (!holds)
        throw StepFailed{};
}

double finite(double x)
{
    if (!std::isfinite(x))
        throw StepFailed{};
    return x;
}

using Opt = std::optional<double>;

class Evaluation {
public:
    Evaluation(const std::array<Opt, kElecRows>& in, ElecTexts& out, char sep) : m_in(in), m_out(out), m_sep(sep) {}

    // Input row i as a number; a step that reads an empty row fails.
    double in(int i) const
    {
        const Opt& v = m_in[static_cast<std::size_t>(i)];
        if (!v)
            throw StepFailed{};
        return *v;
    }
    // Result row j as shown in its box.
    double shown(int j) const { return read(m_out[static_cast<std::size_t>(j)]); }

    // One statement writing result j; a failure empties the box.
    void set(int j, const std::function<double()>& f)
    {
        const Opt v = step(f);
        m_out[static_cast<std::size_t>(j)] = v ? platform::formatNumber(*v, m_sep) : std::string();
    }

private:
    // One statement: empty when it fails.
    static Opt step(const std::function<double()>& f)
    {
        try {
            return finite(f());
        } catch (const StepFailed&) {
            return std::nullopt;
        }
    }

    static double read(const std::string& text)
    {
        const auto v = readShown(text);
        if (!v)
            throw StepFailed{};
        return *v;
    }

    const std::array<Opt, kElecRows>& m_in;
    ElecTexts& m_out;
    char m_sep;
};

constexpr double pi = std::numbers::pi;

// The phase in degrees of an impedance re + j im with re >= 0: +-90 for a pure reactance, none
// for an impedance of nothing.
double phase(double re, double im)
{
    if (re == 0) {
        if (im == 0)
            throw StepFailed{};
        return im > 0 ? 90 : -90;
    }
    return std::atan(im / re) * 180 / pi;
}

// tan(2 pi u) for an electrical length of u wavelengths: exactly 0, 1 or -1 on the eighths of
// a half wave, and empty at an odd quarter wave, where it is infinite.
Opt tanOfWavelengths(double u)
{
    const double w = u - std::floor(2 * u) / 2;  // the period of the tangent is half a wave
    if (w == 0)
        return 0.0;
    if (w == 0.125)
        return 1.0;
    if (w == 0.25)
        return std::nullopt;
    if (w == 0.375)
        return -1.0;
    return std::tan(2 * pi * w);
}

void evaluate(int k, Evaluation& e)
{
    const auto x = [&e](int i) { return e.in(i); };
    switch (k) {
    case 0:
    case 1:
        e.set(0, [&] { return x(0) * x(1); });
        break;
    case 2:
        e.set(0, [&] { return sq(dv(25330, x(0) * x(1))); });
        break;
    case 3:
        e.set(0, [&] { return dv(x(0) * x(1), x(0) + x(1)); });
        break;
    case 4:
        e.set(0, [&] {
            const double d = x(0), l = x(1), n = x(2);
            return dv(0.197 * d * d * n * n, 9 * d + 20 * l);
        });
        break;
    case 5:
        // N plates face each other across N - 1 gaps.
        e.set(0, [&] { return dv(0.0885 * (x(0) - 1) * x(1) * x(2), x(3)); });
        break;
    case 6:
        e.set(0, [&] { return 2 * pi * x(0) * x(1); });
        break;
    case 7:
        e.set(0, [&] { return dv(159155, x(0) * x(1)); });
        break;
    case 8:
        e.set(0, [&] { return 10 * log10Of(dv(x(0), x(1))); });
        break;
    case 9:
        e.set(0, [&] { return 20 * log10Of(dv(x(0), x(1))); });
        break;
    case 10:
        e.set(0, [&] { return dv(x(0) * x(1), x(2)); });
        break;
    case 11:
        e.set(0, [&] { return x(0) * std::pow(dv(x(1), x(2)), 2); });
        break;
    case 12:
        e.set(0, [&] { return dv(x(0), x(1)); });
        break;
    case 13:
        e.set(0, [&] { return dv(x(0) * x(0), x(1)); });
        break;
    case 14:
        e.set(0, [&] { return x(0) * x(1); });
        break;
    case 15:
        e.set(0, [&] { return dv(std::pow(2 * pi * x(0) * x(1), 2), x(2)); });
        break;
    case 16:
        e.set(0, [&] { return dv(1e6 * x(0), x(1) * x(2)); });
        break;
    case 17:
        e.set(0, [&] { return dv(300 * x(0) * x(1), x(2)); });
        break;
    case 18:
        // F = 0 leaves the capacitor open: no current, no impedance and no phase to show. An
        // empty F, R or L counts 0.
        e.set(0, [&] {
            const double d = settledSum({2 * pi * x(0) * x(2), -dv(159155, x(0) * x(3))});
            return sq(d * d + x(1) * x(1));
        });
        e.set(1, [&] {
            const double f = x(0), l = x(2), c = x(3);
            return phase(x(1), settledSum({2 * pi * f * l, -dv(1e6, 2 * pi * f * c)}));
        });
        break;
    case 19:
        // -(1E6 L / C) / (w L - 1E6 / (w C)) multiplied through by w C: at F = 0 the inductance
        // shorts the circuit (0), at resonance the impedance is infinite (none).
        e.set(0, [&] {
            const double w = 2 * pi * x(0), l = x(1), c = x(2);
            return -dv(1e6 * l * w, settledSum({w * w * l * c, -1e6}));
        });
        break;
    case 20:
        // A reactance of nothing shorts the pair.
        e.set(0, [&] { return x(0) == 0 || x(1) == 0 ? 0.0 : -dv(x(0) * x(1), x(0) - x(1)); });
        break;
    case 21:
        // N / (M w C) with M w C = sqrt((w^2 L C - 1E6)^2 + (R w C)^2): at F = 0 the capacitor is
        // open and the coil's resistance is left (R); without resistance the impedance at
        // resonance is infinite (none). An empty F, L or R counts 0.
        e.set(0, [&] {
            const double w = 2 * pi * x(0), l = x(1), c = x(2), r = x(3);
            const double n = 1e6 * std::hypot(w * l, r);
            return dv(n, std::hypot(settledSum({w * w * l * c, -1e6}), r * w * c));
        });
        e.set(1, [&] { return dv(2 * pi * x(0) * x(1), x(3)); });
        break;
    case 22:
        e.set(0, [&] { return 1.1 * x(0) * x(1) / 1000000; });
        break;
    case 23:
        e.set(0, [&] { return dv(1440, x(2) * (x(0) + 2 * x(1))); });
        break;
    case 24:
        e.set(0, [&] { return dv(1000, x(2) * x(0) * x(1)); });
        e.set(1, [&] { return x(2) * x(0) * x(1); });
        break;
    case 25:
        e.set(0, [&] {
            const double l = x(0), c1 = x(1), c2 = x(2);
            return std::sqrt(1000.0) * sq(dv(25330, dv(l * c1 * c2, c1 + c2)));
        });
        break;
    case 26:
        e.set(0, [&] {
            const double c = x(0), re = x(1), rb = x(2), rh = x(3);
            return dv(159.15494, c * sq(dv(re * rb * rh, re + rb)));
        });
        e.set(1, [&] { return dv(318309.89, x(0) * x(3)); });
        break;
    case 27:
        e.set(0, [&] { return x(0) * x(1); });
        e.set(1, [&] { return 5 * e.shown(0); });
        break;
    case 28:
        e.set(0, [&] { return dv(x(1), x(0) * 1000); });
        e.set(1, [&] { return 5 * e.shown(0); });
        break;
    case 29:
        // Conductors d across, D apart centre to centre: they do not overlap.
        e.set(0, [&] {
            require(x(0) >= x(1));
            return 276 * log10Of(dv(2 * x(0), x(1)));
        });
        break;
    case 30:
        e.set(0, [&] {
            const auto h = mathlib::harccos(dv(x(0), x(1)));
            if (!h)
                throw StepFailed{};
            return dv(120, sq(x(2))) * *h;
        });
        break;
    case 31:
        // The inner conductor fits in the outer one.
        e.set(0, [&] {
            require(x(0) >= x(1));
            return dv(138, sq(x(2))) * log10Of(dv(x(0), x(1)));
        });
        break;
    case 32:
        // The wire's centre stands at H, the wire above the ground.
        e.set(0, [&] {
            require(2 * x(0) >= x(1));
            return 138 * log10Of(dv(4 * x(0), x(1)));
        });
        break;
    case 33:
        e.set(0, [&] { return dv(x(0) * x(2), x(1) + x(2)); });
        break;
    case 34:
        // The wiper takes R of the potentiometer's P.
        e.set(0, [&] {
            require(x(2) <= x(1));
            return dv(x(0) * x(2), x(1));
        });
        break;
    case 35:
        e.set(0, [&] { return dv(x(0) * x(2), x(1) + x(2)); });
        // All the current through one branch leaves none, not the last digits of I1 shown.
        e.set(1, [&] { return settledSum({x(0), -e.shown(0)}); });
        break;
    case 36: {
        // Line of impedance Z0, velocity factor v, length L (m) at F (MHz), loaded by R + jX;
        // "Sens" 0 transforms towards the source, 1 the other way. The electrical length
        // b = 2 pi F L / (300 v) enters through t = tan(pi s - atan(tan b) (2 s - 1)), that is
        // (1 - 2 s) tan b. An empty L, F, R, X or "Sens" counts 0; Z0 and v are needed.
        const auto feeder = [&](bool reactance) {
            const double z0 = x(0), r = x(4) / z0, xn = x(5) / z0;
            const Opt tanB = tanOfWavelengths(dv(x(3) * x(2), 300 * x(1)));
            if (!tanB) {
                // A quarter wave: Z0^2 / (R + jX), infinite for a short.
                const double m = r * r + xn * xn;
                return reactance ? -dv(z0 * xn, m) : dv(z0 * r, m);
            }
            const double t = (1 - 2 * x(6)) * *tanB;
            const double den = t * t * r * r + std::pow(settledSum({1, -t * xn}), 2);
            return reactance ? dv(z0 * settledSum({t * (1 - r * r - xn * xn), (1 - t * t) * xn}), den)
                             : dv((t * t + 1) * r * z0, den);
        };
        e.set(0, [&] { return feeder(false); });
        e.set(1, [&] { return feeder(true); });
        e.set(2, [&] { return sq(e.shown(0) * e.shown(0) + e.shown(1) * e.shown(1)); });
        e.set(3, [&] { return phase(e.shown(0), e.shown(1)); });
        break;
    }
    case 37:
        e.set(0, [&] { return 2 * pi * x(0); });
        e.set(1, [&] { return e.shown(0) * x(1); });
        e.set(2, [&] { return dv(1e6, e.shown(0) * x(2)); });
        e.set(3, [&] { return sq(std::pow(e.shown(1), 2) + std::pow(x(3), 2)); });
        e.set(4, [&] { return sq(std::pow(settledSum({e.shown(1), -e.shown(2)}), 2) + std::pow(x(3), 2)); });
        e.set(5, [&] { return dv(e.shown(1), x(3)); });
        e.set(6, [&] { return dv(e.shown(2) * e.shown(3), e.shown(4)); });
        break;
    case 38:
        e.set(0, [&] { return dv(25330, x(0) * x(1) * x(1)); });
        break;
    case 39:
        e.set(0, [&] { return dv(25330, x(0) * x(1) * x(1)); });
        break;
    case 40:
        // The dip frequencies' order makes the capacitance: FH below FB gives none.
        e.set(0, [&] { return more(dv(x(2), settledSum({std::pow(dv(x(0), x(1)), 2), -1}))); });
        e.set(1, [&] { return dv(25330, e.shown(0) * x(0) * x(0)); });
        break;
    case 41:
        e.set(0, [&] { return dv(25330, x(2) * x(0) * x(0)); });
        // Equal frequencies: nothing was added.
        e.set(1, [&] { return atLeastNothing(e.shown(0) * settledSum({std::pow(dv(x(0), x(1)), 2), -1})); });
        break;
    case 42:
        e.set(0, [&] { return atLeastNothing(x(2) * settledSum({std::pow(dv(x(0), x(1)), 2), -1})); });
        break;
    case 43:
        e.set(0, [&] { return dv(x(0) * x(2), x(1)); });
        break;
    default:
        break;
    }
}

}  // namespace

const ElecFormula& elecFormula(int k)
{
    const auto& t = table();
    return t[k >= 0 && k < kElecFormulaCount ? static_cast<std::size_t>(k) : 0];
}

void computeElec(int k, const ElecTexts& inputs, ElecTexts& results, char decimalSep)
{
    if (k < 0 || k >= kElecFormulaCount)
        return;
    // A row holding a text that is not a number of its domain computes nothing; an empty row
    // counts its formula's value for it, or fails the steps that read it.
    const std::vector<ElecRow>& rows = elecFormula(k).inputs;
    std::array<Opt, kElecRows> values{};
    for (std::size_t i = 0; i < rows.size() && i < inputs.size(); ++i) {
        const platform::InputRule& rule = rows[i].rule;
        if (platform::isBlankText(inputs[i])) {
            values[i] = rule.whenEmpty;
            continue;
        }
        values[i] = readShown(inputs[i], rule.domain);
        if (!values[i]) {
            for (std::string& r : results)
                r.clear();
            return;
        }
    }
    Evaluation e(values, results, decimalSep);
    evaluate(k, e);
}

void roundResults(ElecTexts& results, char decimalSep)
{
    for (std::string& text : results) {
        const auto v = readShown(text);
        if (!v)
            continue;
        const double rounded = platform::roundHalfAway(*v, 3);
        // The three-decimal pattern shows no digit for a value that rounds to zero.
        if (rounded == 0 || !std::isfinite(rounded))
            continue;
        text = platform::formatNumber(rounded, decimalSep);
    }
}

}  // namespace physics
