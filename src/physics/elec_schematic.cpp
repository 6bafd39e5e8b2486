/*
 * Builds a vector drawing for each electricity formula: a Schematic of polylines, circles and text
 * labels. All coordinates lie in a frame about 200 wide and 130 tall, and y grows downward (the
 * ground bars get shorter as y increases). Sketch adds primitives and composite symbols to one
 * Schematic, which the drawing functions below return after placing parts at fixed coordinates.
 * elecSchematic picks a drawing by formula index and returns an empty Schematic outside 0..43.
 */
#include "physics/elec_schematic.h"

#include <cmath>
#include <numbers>

namespace physics {

namespace {

using P = SketchPoint;

enum class Part { Resistor, Inductor, Capacitor, Wire };

// Collects shapes into s in call order; none of the helpers read s back, so later shapes never
// move earlier ones.
class Sketch {
public:
    Schematic s;

    void line(std::vector<P> pts) { s.polylines.push_back(std::move(pts)); }
    void wire(P a, P b) { line({a, b}); }
    void label(P at, std::string text) { s.labels.push_back({at, std::move(text)}); }
    void circle(P c, double r, bool filled = false) { s.circles.push_back({c, r, filled}); }
    void dot(P c) { circle(c, 1.8, true); }
    void terminal(P c) { circle(c, 2.5); }

    // A part between a and b (horizontal or vertical), its label on the side `side` (+1/-1).
    void part(Part kind, P a, P b, const std::string& text = {}, double side = 1)
    {
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const P d{(b.x - a.x) / len, (b.y - a.y) / len};
        const P n{-d.y, d.x};
        const P m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const auto at = [&](double along, double across) {
            return P{m.x + d.x * along + n.x * across, m.y + d.y * along + n.y * across};
        };
        // Half the body's length along d; the two leads run from a and b to the body's ends at
        // -half and +half.
        double half = 14;
        switch (kind) {
        case Part::Resistor:
            // A closed 28 by 10 rectangle centred on the midpoint.
            line({at(-14, -5), at(14, -5), at(14, 5), at(-14, 5), at(-14, -5)});
            break;
        case Part::Inductor: {
            std::vector<P> bumps;
            // Four semicircular bumps, each 7 wide, covering -14..14. For bump k, t = 0 gives -14
            // + 7k and t = pi gives -7 + 7k. They bulge toward -n, so reversing a and b flips the
            // side they face.
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i <= 8; ++i) {
                    const double t = std::numbers::pi * i / 8;
                    bumps.push_back(at(-14 + 7 * k + 3.5 - 3.5 * std::cos(t), -6 * std::sin(t)));
                }
            line(bumps);
            break;
        }
        case Part::Capacitor:
            // Two plates 5 apart and 18 tall; the leads stop at the plates.
            half = 2.5;
            line({at(-2.5, -9), at(-2.5, 9)});
            line({at(2.5, -9), at(2.5, 9)});
            break;
        case Part::Wire:
            // No body: both leads meet at the midpoint and form one straight wire.
            half = 0;
            break;
        }
        wire(a, at(-half, 0));
        wire(at(half, 0), b);
        if (!text.empty())
            label(at(0, side * 14), text);
    }

    // An arrow from a to b, its head at b.
    void arrow(P a, P b, const std::string& text = {})
    {
        wire(a, b);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const P d{(b.x - a.x) / len, (b.y - a.y) / len};
        // The head is two 5-long strokes set back along -d and spread 3 to either side of the tip.
        line({P{b.x - 5 * d.x + 3 * d.y, b.y - 5 * d.y - 3 * d.x}, b, P{b.x - 5 * d.x - 3 * d.y, b.y - 5 * d.y + 3 * d.x}});
        // Offsets the label 8 along (d.y, -d.x); for an arrow pointing right that is 8 upward.
        if (!text.empty())
            label({(a.x + b.x) / 2 + 8 * d.y, (a.y + b.y) / 2 - 8 * d.x}, text);
    }

    // Arrowheads at both ends: a dimension.
    void dimension(P a, P b, const std::string& text)
    {
        const P m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        // The arrows start at the midpoint and carry no text, so the only label is the one placed
        // below.
        arrow(m, a);
        arrow(m, b);
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // Offsets the label 8 along (-dy, dx) of a to b; a horizontal dimension drawn right to
        // left therefore gets its label above the line.
        label({m.x - 8 * (b.y - a.y) / len, m.y + 8 * (b.x - a.x) / len}, text);
    }

    // An alternating source at c.
    void source(P c, const std::string& text)
    {
        circle(c, 11);
        std::vector<P> wave;
        for (int i = 0; i <= 12; ++i)
            wave.push_back({c.x - 6 + i, c.y - 3.5 * std::sin(std::numbers::pi * i / 6)});
        line(wave);
        if (!text.empty())
            label({c.x - 20, c.y}, text);
    }

    void ground(P c)
    {
        // A stem of 5, then bars 16, 10 and 4 wide at 5, 8 and 11 below c.
        wire(c, {c.x, c.y + 5});
        wire({c.x - 8, c.y + 5}, {c.x + 8, c.y + 5});
        wire({c.x - 5, c.y + 8}, {c.x + 5, c.y + 8});
        wire({c.x - 2, c.y + 11}, {c.x + 2, c.y + 11});
    }

    // A rectangle with a caption inside.
    void box(P a, P b, const std::string& text = {})
    {
        line({a, {b.x, a.y}, b, {a.x, b.y}, a});
        if (!text.empty())
            label({(a.x + b.x) / 2, (a.y + b.y) / 2}, text);
    }

    // An amplifier (or inverter with a bubble) pointing right, input at `in`.
    void amplifier(P in, double len, bool bubble = false, const std::string& text = {})
    {
        // A triangle 1.2 len tall with its apex at in.x + len; outputs are wired from the apex.
        line({{in.x, in.y - len * 0.6}, {in.x + len, in.y}, {in.x, in.y + len * 0.6}, {in.x, in.y - len * 0.6}});
        if (bubble)
            circle({in.x + len + 2.5, in.y}, 2.5);
        if (!text.empty())
            label({in.x + len * 0.35, in.y}, text);
    }
};

// A source on the left and one part on the right in a loop; the current arrow on top.
Schematic loop(Part load, const std::string& loadText, const std::string& sourceText, const std::string& current)
{
    Sketch k;
    k.source({45, 65}, sourceText);
    // The source circle has radius 11 around y 65, so the wires leave it at 54 and 76.
    k.line({{45, 54}, {45, 25}, {150, 25}});
    k.part(load, {150, 25}, {150, 105}, loadText, -1);
    k.line({{150, 105}, {45, 105}, {45, 76}});
    if (!current.empty())
        k.arrow({80, 25}, {110, 25}, current);
    return k.s;
}

// Between two terminals: one part, or several in series.
Schematic dipole(const std::vector<std::pair<Part, std::string>>& parts, const std::string& across)
{
    Sketch k;
    const double left = 30, right = 170, y = 60;
    k.terminal({left, y});
    k.terminal({right, y});
    // Splits the span into equal segments; parts must not be empty, since the step divides by its
    // size. The calls below pass one or two parts.
    const double step = (right - left) / static_cast<double>(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        k.part(parts[i].first, {left + step * static_cast<double>(i), y}, {left + step * static_cast<double>(i + 1), y},
               parts[i].second, -1);
    if (!across.empty())
        k.dimension({left, y + 30}, {right, y + 30}, across);
    return k.s;
}

// L (with its loss r in series when given) in parallel with C, between two terminals.
Schematic tank(const std::string& l, const std::string& r, const std::string& c, const std::string& z)
{
    Sketch k;
    k.terminal({30, 65});
    k.terminal({170, 65});
    k.wire({30, 65}, {60, 65});
    k.wire({140, 65}, {170, 65});
    k.dot({60, 65});
    k.dot({140, 65});
    k.line({{60, 65}, {60, 30}});
    k.line({{140, 65}, {140, 30}});
    // Without r the coil fills the upper branch; with r, coil and resistor share it 40 units each.
    if (r.empty()) {
        k.part(Part::Inductor, {60, 30}, {140, 30}, l, -1);
    } else {
        k.part(Part::Inductor, {60, 30}, {100, 30}, l, -1);
        k.part(Part::Resistor, {100, 30}, {140, 30}, r, -1);
    }
    k.line({{60, 65}, {60, 100}});
    k.line({{140, 65}, {140, 100}});
    k.part(Part::Capacitor, {60, 100}, {140, 100}, c, 1);
    // The impedance label sits between the two nodes, between the upper and lower branches.
    k.label({100, 65}, z);
    return k.s;
}

// Two resistors in series from the source to ground; the output across the lower one.
Schematic divider(const std::string& upper, const std::string& lower, bool potentiometer)
{
    Sketch k;
    k.source({40, 65}, "U");
    k.line({{40, 54}, {40, 15}, {110, 15}});
    k.line({{40, 76}, {40, 115}, {110, 115}});
    if (potentiometer) {
        k.part(Part::Resistor, {110, 15}, {110, 115}, "P", -1);
        // The wiper: an arrow pointing left at the resistor body at y 80, with its lead going
        // right.
        k.arrow({135, 80}, {117, 80});
        k.wire({135, 80}, {160, 80});
        k.label({100, 98}, "R");
        // Us spans from the wiper height down to the bottom rail at 115.
        k.dimension({165, 80}, {165, 115}, "Us");
    } else {
        k.part(Part::Resistor, {110, 15}, {110, 65}, upper, -1);
        k.part(Part::Resistor, {110, 65}, {110, 115}, lower, -1);
        k.dot({110, 65});
        k.wire({110, 65}, {160, 65});
        k.terminal({160, 65});
        k.dimension({165, 72}, {165, 115}, "Us");
    }
    return k.s;
}

Schematic transformer(const std::string& in, const std::string& out)
{
    Sketch k;
    // The primary runs downward and the secondary upward, so the bumps of each coil bulge toward
    // the core lines at 97 and 103, and side 1 puts Np on the left and Ns on the right.
    k.part(Part::Inductor, {85, 30}, {85, 100}, "Np", 1);
    k.part(Part::Inductor, {115, 100}, {115, 30}, "Ns", 1);
    k.wire({97, 25}, {97, 105});
    k.wire({103, 25}, {103, 105});
    k.line({{30, 30}, {85, 30}});
    k.line({{30, 100}, {85, 100}});
    k.line({{115, 30}, {170, 30}});
    k.line({{115, 100}, {170, 100}});
    k.terminal({30, 30});
    k.terminal({30, 100});
    k.terminal({170, 30});
    k.terminal({170, 100});
    k.dimension({22, 38}, {22, 92}, in);
    k.dimension({178, 38}, {178, 92}, out);
    return k.s;
}

Schematic amplifierStage(const std::string& in, const std::string& out)
{
    Sketch k;
    k.amplifier({80, 60}, 45, false, "G");
    k.wire({30, 60}, {80, 60});
    k.wire({125, 60}, {170, 60});
    k.terminal({30, 60});
    k.terminal({170, 60});
    k.arrow({40, 80}, {70, 80}, in);
    k.arrow({130, 80}, {160, 80}, out);
    return k.s;
}

// Cross-sections of lines: two wires, a coaxial cable, a wire above the ground.
Schematic lineSection(int kind)
{
    Sketch k;
    // Kind 0 is two wires, 1 is a coaxial cable and any other value is a wire above the ground.
    switch (kind) {
    case 0:
        k.circle({65, 60}, 10);
        k.circle({135, 60}, 10);
        k.dimension({65, 90}, {135, 90}, "D");
        // Drawn right to left so its label lands above; the 20 span matches the wire's radius of
        // 10.
        k.dimension({145, 40}, {125, 40}, "d");
        k.wire({65, 75}, {65, 95});
        k.wire({135, 75}, {135, 95});
        break;
    case 1:
        // Two rings of 45 and 40 draw the outer conductor; the filled circle of 8 is the inner
        // one.
        k.circle({100, 65}, 45);
        k.circle({100, 65}, 40);
        k.circle({100, 65}, 8, true);
        k.wire({55, 65}, {55, 120});
        k.wire({145, 65}, {145, 120});
        k.dimension({55, 116}, {145, 116}, "D");
        k.dimension({108, 50}, {92, 50}, "d");
        break;
    default:
        k.circle({100, 30}, 9);
        k.line({{20, 110}, {180, 110}});
        // Hatching below the ground line: a short slanted stroke every 12 units.
        for (int x = 25; x <= 175; x += 12)
            k.wire({static_cast<double>(x), 110}, {x - 8.0, 118});
        k.dimension({130, 30}, {130, 110}, "H");
        k.dimension({109, 12}, {91, 12}, "d");
        break;
    }
    return k.s;
}

// A dip oscillator (its coil and meter) coupled to the tank under test.
Schematic gridDip(const std::string& c, const std::string& l, const std::string& extra)
{
    Sketch k;
    k.box({15, 40}, {70, 90}, "GDO");
    k.part(Part::Inductor, {70, 65}, {100, 65});
    k.part(Part::Inductor, {110, 35}, {110, 95}, l, -1);
    k.line({{110, 35}, {160, 35}});
    k.line({{110, 95}, {160, 95}});
    k.part(Part::Capacitor, {160, 35}, {160, 95}, c, 1);
    // When extra is given, a second capacitor is drawn in parallel with the tank, joined by dots
    // at its top and bottom.
    if (!extra.empty()) {
        k.dot({160, 35});
        k.dot({160, 95});
        k.line({{160, 35}, {188, 35}});
        k.line({{160, 95}, {188, 95}});
        k.part(Part::Capacitor, {188, 35}, {188, 95}, extra, 1);
    }
    k.label({45, 105}, "F");
    return k.s;
}

Schematic wave()
{
    Sketch k;
    std::vector<P> sine;
    // With period 80, the 160 points show two wavelengths; the Lambda dimension from 40 to 120
    // spans one period.
    for (int i = 0; i <= 160; ++i)
        sine.push_back({20.0 + i, 60 - 30 * std::sin(2 * std::numbers::pi * i / 80)});
    k.line(sine);
    k.wire({20, 60}, {180, 60});
    k.dimension({40, 105}, {120, 105}, "Lambda");
    k.label({160, 20}, "F");
    return k.s;
}

Schematic timer555(bool astable)
{
    Sketch k;
    k.box({95, 35}, {150, 100}, "555");
    k.line({{40, 15}, {170, 15}});
    k.label({180, 15}, "+");
    // Astable: Ra and Rb in series above C, their junction wired to the box at y 50. Monostable: R
    // above C, their junction at y 65, plus an input terminal at (80,90).
    if (astable) {
        k.part(Part::Resistor, {60, 15}, {60, 50}, "Ra", 1);
        k.part(Part::Resistor, {60, 50}, {60, 85}, "Rb", 1);
        k.dot({60, 50});
        k.wire({60, 50}, {95, 50});
        k.line({{60, 85}, {95, 85}});
        k.part(Part::Capacitor, {60, 85}, {60, 120}, "C", 1);
    } else {
        k.part(Part::Resistor, {60, 15}, {60, 65}, "R", 1);
        k.dot({60, 65});
        k.wire({60, 65}, {95, 65});
        k.part(Part::Capacitor, {60, 65}, {60, 120}, "C", 1);
        k.wire({80, 90}, {95, 90});
        k.terminal({80, 90});
    }
    k.line({{40, 120}, {170, 120}});
    k.wire({150, 65}, {175, 65});
    k.terminal({175, 65});
    k.label({175, 80}, astable ? "F" : "t");
    return k.s;
}

// Two inverters in a ring with their timing parts.
Schematic cmosOscillator(bool lc)
{
    Sketch k;
    // Two inverters 25 long; the first one's apex and bubble end near x 80, where the wire to the
    // second starts.
    k.amplifier({50, 50}, 25, true);
    k.amplifier({110, 50}, 25, true);
    k.wire({80, 50}, {110, 50});
    k.wire({140, 50}, {175, 50});
    k.terminal({175, 50});
    k.wire({30, 50}, {50, 50});
    // LC: the inductor closes the ring from the second inverter back to the input, with a
    // capacitor to each side. RC: R and C feed back from the inverter outputs to the input.
    if (lc) {
        k.line({{30, 50}, {30, 95}});
        k.line({{80, 50}, {80, 30}, {170, 30}, {170, 95}});
        k.part(Part::Inductor, {30, 95}, {170, 95}, "L", -1);
        k.part(Part::Capacitor, {30, 95}, {30, 125}, "C1", 1);
        k.part(Part::Capacitor, {170, 95}, {170, 125}, "C2", -1);
    } else {
        k.part(Part::Resistor, {80, 50}, {80, 95}, "R", 1);
        k.line({{30, 50}, {30, 95}, {80, 95}});
        k.line({{145, 50}, {145, 110}});
        k.part(Part::Capacitor, {145, 110}, {30, 110}, "C", 1);
        k.line({{30, 110}, {30, 95}});
        k.label({60, 30}, "K");
    }
    return k.s;
}

Schematic bandPass()
{
    Sketch k;
    // The op-amp's apex is at x 155, where the output wire starts; its inputs are marked at y 62
    // and 80.
    k.amplifier({120, 70}, 35);
    k.label({127, 62}, "-");
    k.label({127, 80}, "+");
    k.terminal({15, 55});
    k.part(Part::Resistor, {15, 55}, {60, 55}, "Re", -1);
    k.dot({60, 55});
    k.part(Part::Capacitor, {60, 55}, {100, 55}, "C", -1);
    k.line({{100, 55}, {100, 62}, {120, 62}});
    k.dot({100, 55});
    k.line({{100, 55}, {100, 20}});
    k.part(Part::Resistor, {100, 20}, {160, 20}, "Rh", -1);
    k.line({{160, 20}, {160, 70}});
    k.line({{60, 55}, {60, 20}});
    k.part(Part::Capacitor, {60, 20}, {100, 20}, "C", -1);
    k.wire({155, 70}, {180, 70});
    k.terminal({180, 70});
    // Rb goes from the input node to ground; the + input is grounded separately at x 110.
    k.part(Part::Resistor, {60, 55}, {60, 110}, "Rb", 1);
    k.ground({60, 110});
    k.line({{120, 80}, {110, 80}, {110, 110}});
    k.ground({110, 110});
    return k.s;
}

// A source, a switch and R with C (or L): the time constant.
Schematic timeConstant(Part second, const std::string& text)
{
    Sketch k;
    k.source({30, 70}, "");
    k.line({{30, 59}, {30, 25}, {55, 25}});
    // The switch: a blade from (55,25) raised to (75,17), left open short of the contact at
    // (75,25).
    k.line({{55, 25}, {75, 17}});
    k.wire({75, 25}, {85, 25});
    k.part(Part::Resistor, {85, 25}, {160, 25}, "R", -1);
    k.part(second, {160, 25}, {160, 115}, text, -1);
    k.line({{160, 115}, {30, 115}, {30, 81}});
    return k.s;
}

Schematic seriesRlc()
{
    Sketch k;
    k.source({25, 70}, "F");
    k.line({{25, 59}, {25, 25}, {40, 25}});
    // Three parts 45 wide each share the top wire from 40 to 175.
    k.part(Part::Resistor, {40, 25}, {85, 25}, "R", -1);
    k.part(Part::Inductor, {85, 25}, {130, 25}, "L", -1);
    k.part(Part::Capacitor, {130, 25}, {175, 25}, "C", -1);
    k.line({{175, 25}, {175, 115}, {25, 115}, {25, 81}});
    k.label({100, 80}, "Zs, Phi");
    return k.s;
}

Schematic currentDivider()
{
    Sketch k;
    k.arrow({20, 20}, {50, 20}, "It");
    k.line({{50, 20}, {150, 20}});
    k.dot({80, 20});
    k.part(Part::Resistor, {80, 20}, {80, 110}, "R1", -1);
    k.part(Part::Resistor, {150, 20}, {150, 110}, "R2", -1);
    k.line({{80, 110}, {150, 110}});
    // These 7-long arrows only place arrowheads and labels on the branch currents.
    k.arrow({80, 35}, {80, 42}, "I1");
    k.arrow({150, 35}, {150, 42}, "I2");
    return k.s;
}

// A line of impedance Z0 and length L from the input to a load R + jX.
Schematic feeder()
{
    Sketch k;
    k.terminal({20, 40});
    k.terminal({20, 90});
    k.line({{20, 40}, {150, 40}});
    k.line({{20, 90}, {150, 90}});
    // Seven rungs at 15 spacing, from 40 to 130, draw the two conductors as a line.
    for (double x = 40; x <= 130; x += 15)
        k.wire({x, 44}, {x, 86});
    k.label({85, 65}, "Z Ligne");
    // The load is drawn as a resistor above an inductor between the line's ends.
    k.part(Part::Resistor, {150, 40}, {150, 65});
    k.part(Part::Inductor, {150, 65}, {150, 90});
    k.label({180, 52}, "Z resis E");
    k.label({180, 78}, "Z react E");
    k.dimension({20, 115}, {150, 115}, "L");
    k.label({70, 20}, "Z resis S, Z react S");
    return k.s;
}

Schematic combination()
{
    Sketch k;
    k.terminal({20, 30});
    // Two capacitors in series on top; below them, two resistors in parallel between x 60 and 140.
    k.part(Part::Capacitor, {20, 30}, {100, 30}, "Ca", -1);
    k.part(Part::Capacitor, {100, 30}, {180, 30}, "Cb", -1);
    k.terminal({180, 30});
    k.terminal({20, 95});
    k.terminal({180, 95});
    k.line({{20, 95}, {60, 95}});
    k.line({{140, 95}, {180, 95}});
    k.line({{60, 78}, {60, 110}});
    k.line({{140, 78}, {140, 110}});
    k.part(Part::Resistor, {60, 78}, {140, 78}, "Ra", -1);
    k.part(Part::Resistor, {60, 110}, {140, 110}, "Rb", 1);
    k.label({100, 95}, "//");
    return k.s;
}

Schematic solenoid()
{
    Sketch k;
    // Nine zigzag turns 13 wide end at 45 + 9 * 13 = 162, where the end wire and the Lg dimension
    // stop.
    for (int i = 0; i < 9; ++i) {
        const double x = 45 + i * 13;
        k.line({{x, 35}, {x + 6.5, 85}});
        k.line({{x + 6.5, 85}, {x + 13, 35}});
    }
    k.wire({25, 35}, {45, 35});
    k.wire({162, 35}, {180, 35});
    k.dimension({45, 105}, {162, 105}, "Lg");
    k.dimension({30, 35}, {30, 85}, "Diam");
    k.label({100, 18}, "Nb tours");
    return k.s;
}

Schematic plates()
{
    Sketch k;
    for (int i = 0; i < 5; ++i) {
        const double y = 25 + i * 20;
        k.box({60, y}, {150, y + 3});
        // Even plates take a lead to the left bus, odd plates to the right bus, interleaving the
        // two electrodes.
        k.wire(i % 2 ? P{150, y + 1.5} : P{60, y + 1.5}, i % 2 ? P{170, y + 1.5} : P{40, y + 1.5});
    }
    // The left bus joins plates 0, 2 and 4 at y 26.5, 66.5 and 106.5; the right bus joins 1 and 3
    // at 46.5 and 86.5.
    k.line({{40, 26.5}, {40, 106.5}});
    k.line({{170, 46.5}, {170, 86.5}});
    // D spans from the bottom of plate 0 (y 28) to the top of plate 1 (y 45).
    k.dimension({158, 28}, {158, 45}, "D");
    k.label({105, 15}, "S");
    k.label({20, 65}, "Nb Plaques");
    k.label({105, 122}, "Er");
    return k.s;
}

Schematic bridge()
{
    Sketch k;
    k.source({25, 65}, "");
    k.line({{25, 54}, {25, 15}, {100, 15}});
    k.line({{25, 76}, {25, 115}, {100, 115}});
    k.line({{100, 15}, {100, 20}});
    k.part(Part::Resistor, {60, 20}, {60, 65}, "Pa", -1);
    k.part(Part::Resistor, {60, 65}, {60, 110}, "Pb", -1);
    k.part(Part::Capacitor, {140, 20}, {140, 65}, "C1", 1);
    k.part(Part::Capacitor, {140, 65}, {140, 110}, "CX", 1);
    k.line({{60, 20}, {140, 20}});
    k.line({{60, 110}, {140, 110}});
    k.line({{100, 110}, {100, 115}});
    // The null detector sits between the arm midpoints; the joining lines stop at its radius of 9
    // (91 and 109).
    k.circle({100, 65}, 9);
    k.label({100, 65}, "0");
    k.line({{60, 65}, {91, 65}});
    k.line({{109, 65}, {140, 65}});
    return k.s;
}

}  // namespace

// Maps each formula index to its drawing; several indexes share one builder with different labels,
// and any other index gets an empty Schematic.
Schematic elecSchematic(int k)
{
    switch (k) {
    case 0:
        return loop(Part::Resistor, "R", "U", "I");
    case 1:
        return loop(Part::Resistor, "P", "U", "I");
    case 2:
        return tank("L", "", "C", "F");
    case 3:
        return combination();
    case 4:
        return solenoid();
    case 5:
        return plates();
    case 6:
        return dipole({{Part::Inductor, "L"}}, "Z");
    case 7:
        return dipole({{Part::Capacitor, "C"}}, "Z");
    case 8:
        return amplifierStage("Pe", "Ps");
    case 9:
        return amplifierStage("Ue", "Us");
    case 10:
        return transformer("Up", "Us");
    case 11:
        return transformer("Zp", "Zs");
    case 12:
        return dipole({{Part::Inductor, "XL"}, {Part::Resistor, "r"}}, "Q");
    case 13:
    case 14:
    case 15:
    case 16:
        // Indexes 13 to 16 share a lossy tank, labelled L for 16 and XL for the rest.
        return tank(k == 16 ? "L" : "XL", "r", "C", "Z res");
    case 17:
        return wave();
    case 18:
        return seriesRlc();
    case 19:
        return tank("L", "", "C", "Zp");
    case 20:
        return tank("XL", "", "XC", "Zp");
    case 21:
        return tank("L", "R", "C", "Zp");
    case 22:
        return timer555(false);
    case 23:
        return timer555(true);
    case 24:
        return cmosOscillator(false);
    case 25:
        return cmosOscillator(true);
    case 26:
        return bandPass();
    case 27:
        return timeConstant(Part::Capacitor, "C");
    case 28:
        return timeConstant(Part::Inductor, "L");
    case 29:
    // The two parallel-line formulas share the two-wire section.
    case 30:
        return lineSection(0);
    case 31:
        return lineSection(1);
    case 32:
        return lineSection(2);
    case 33:
        return divider("R1", "R2", false);
    case 34:
        return divider("", "", true);
    case 35:
        return currentDivider();
    case 36:
        return feeder();
    case 37:
        return tank("L", "r", "C", "Z");
    case 38:
        return gridDip("Cb", "LX", "");
    case 39:
        return gridDip("CX", "Lb", "");
    case 40:
        return gridDip("Cb", "LX", "CP");
    case 41:
        return gridDip("Cb", "Lb", "LX");
    case 42:
        return gridDip("Cb", "Lb", "CX");
    case 43:
        return bridge();
    default:
        return {};
    }
}

}  // namespace physics
