/*
 * Holds the catalogue of 92 parametric surfaces as caption texts and turns each into a point
 * evaluator. On first use, compiled() builds one slot per entry. Each caption there is compiled
 * into a CaptionFormula, after any override in kOverrides replaces a coordinate's text or
 * substitutes one fragment, and "theta" stands for v in entry 48. ParametricEvaluator rounds u and
 * v to single precision, applies the entry's factors to u, v and a, and passes the compiled
 * formulas and the variable values to writeCoordinates. The name lookups search the same table in
 * order, so a row's position is its entry number.
 */
#include "viewer3d/parametric_surfaces.h"

#include <cctype>
#include <optional>
#include <string>

#include "mathlib/trigo.h"
#include "viewer3d/caption_formula.h"

namespace viewer3d {

namespace {

// Each row holds the name, the number of parameter boxes and the x, y and z captions, and its
// position counted from 1 is the entry number: "agnesirev" is 1 and "wrinkles" is 92. Names must
// stay lower case, because parametric_entry_any_case lowers its input before matching exactly, so
// a name with a capital letter could never be found by it. The box count only sets how many boxes
// are shown. For example "apple" shows 0 boxes and its formulas use no parameter.
constexpr ParametricSurface kSurfaces[] = {
    {"agnesirev", 3, {"x = -a * Cos(u) * Cos(v) ^ 2", "y = -b * Cos(v) ^ 2 * Sin(u)", "z = c * Tan(v)"}},
    {"apple", 0, {"x = Cos(u) * (1 + 0.95 * Cos(v))", "y = Sin(u) * (1 + 0.95 * Cos(v))", "z = (Cos(v) + Sin(v) - 1) * (1 + Sin(v)) * Log(1 - Pi * v / 10) + 1.875 * Sin(v)"}},
    {"astell", 3, {"x = 2 * a * Cos(u) * Cos(v)", "y = 2 * b * Sin(u) * Cos(v)", "z = 2 * c * Sin(v) ^ 3"}},
    {"bohdom", 3, {"x = a * Cos(u)", "y = a * Sin(u) + b * Cos(v)", "z = c * Sin(v)"}},
    {"bour", 2, {"x = a * (2 * u ^ 2 - u ^ 4 - 2 * v ^ 2 + 6 * u ^ 2 * v ^ 2 - v ^ 4) / 4", "y = b * u * v * (-1 - u ^ 2 + v ^ 2)", "z = (2 / 3) * (u ^ 3 - 3 * u * v ^ 2)"}},
    {"boy", 3, {"x = (a / 2) * (-Cos(v) ^ 2 + 2 * Cos(u) ^ 2 * Sin(v) ^ 2 + Cos(v) * Cos(u) * Sin(v) * (-Cos(v) ^ 2 + Cos(u) ^ 2 * Sin(v) ^ 2) - Sin(v) ^ 2 * Sin(u) ^ 2 + 2 * Cos(v) * Sin(v) * Sin(u) * (-Cos(v) ^ 2 + Sin(v) ^ 2 * Sin(u) ^ 2) - Sin(v) ^ 4 * Sin(4 * u) / 4)", "y = (Sqr(3) / 2) * b * (-Cos(v) ^ 2 + Cos(v) * Cos(u) * Sin(v) * (Cos(v) ^ 2 - Cos(u) ^ 2 * Sin(v) ^ 2) + Sin(v) ^ 2 * Sin(u) ^ 2 - (Sin(v) ^ 4 * Sin(4 * u)) / 4)", "z = c * (Cos(v) + Cos(u) * Sin(v) + Sin(u) * Sin(v)) * (-4 * Sin(v) * (Cos(u) - Sin(u)) * (-Cos(v) + Cos(u) * Sin(v)) * (Cos(v) - Sin(u) * Sin(v)) + (Cos(v) + Cos(u) * Sin(v) + Sin(u) * Sin(v)) ^ 3)"}},
    {"catalan", 3, {"x = a * (u - Sin(u) * cosh(v))", "y = b * (1 - Cos(u) * cosh(v))", "z = -c * Sin(u / 2) * sinh(v / 2)"}},
    {"catenoid", 3, {"x = a * Cos(u) * cosh(v / a)", "y = b * Sin(u) * cosh(v / b)", "z = c * v"}},
    {"catenoidasym", 3, {"x = a * Cos((u + v) / 2) * cosh((v - u) / 2)", "y = b * Sin((u + v) / 2) * cosh((v - u) / 2)", "z = c * (v - u) / 2"}},
    {"catenoidiso", 3, {"x = a * Cos(u / a) * cosh(v / a)", "y = b * Sin(u / b) * cosh(v / b)", "z = c * v"}},
    {"circularcone", 3, {"x = a * v * Cos(u)", "y = b * v * Sin(u)", "z = c * v"}},
    {"circularcylinder", 3, {"x = a * Cos(u)", "y = b * Sin(u)", "z = c * v"}},
    {"cossurface", 3, {"x = a * Cos(u)", "y = b * Cos(v)", "z = c * Cos(u + v)"}},
    {"crosscap", 3, {"x = 2 * a ^ 2 * Sin(u) * Sin(2 * v) / 2", "y = 2 * b ^ 2 * Sin(2 * u) * Cos(v) ^ 2", "z = 2 * c ^ 2 * Cos(2 * u) * Cos(v) ^ 2"}},
    {"dini", 4, {"x = a * Cos(u) * Sin(v)", "y = b * Sin(u) * Sin(v)", "z = c * (Cos(v) + Log(Tan(v / 2))) + d * u"}},
    {"dinitcheb", 4, {"x = 2 * a * Cos(b) * Cos(v) / cosh((u - v * Sin(b)) / Cos(b))", "y = 2 * c * Cos(b) * Sin(v) / cosh((u - v * Sin(b)) / Cos(b))", "z = 2 * d * (u - Cos(b) * tanh((u - v * Sin(b)) / Cos(b)))"}},
    {"dinitchebbis", 4, {"x = 2 * a * Cos(c) * Cos(v) / cosh((u - v * Sin(c)) / Cos(c))", "y = 2 * d * Cos(c) * Sin(v) / cosh((u - v * Sin(c)) / Cos(c))", "z = 2 * b * (u - Cos(c) * tanh((u - v * Sin(c)) / Cos(c)))"}},
    {"eighteight", 3, {"x = 2 * a * Sin(u) * Sin(v)", "y = 2 * b * Cos(u) * Sin(u) * Sin(v)", "z = 2 * c * Cos(v) * Sin(v)"}},
    {"eightsurface", 3, {"x = 2 * a * Cos(u) * Sin(2 * v)", "y = 2 * b * Sin(u) * Sin(2 * v)", "z = 2 * c * Sin(v)"}},
    {"ellhypcyclide", 4, {"x = (c * (d - c * Cos(u)) + a * Cos(u) * (a - d * Cos(v))) / (a - c * Cos(u) * Cos(v))", "y = (a - d * Cos(v)) * Sin(u) / (a - c * Cos(u) * Cos(v))", "z = (d - c * Cos(u)) * Sin(v) / (a - c * Cos(u) * Cos(v))"}},
    {"ellipsoid", 3, {"x = 2 * a * Cos(v) * Cos(u)", "y = 2 * b * Cos(v) * Sin(u)", "z = 2 * c * Sin(v)"}},
    {"ellipticalhyperboloidminus", 3, {"x = a * Cos(u) + a * v * Sin(u)", "y = -b * v * Cos(u) + b * Sin(u)", "z = c * v"}},
    {"ellipticalhyperboloidplus", 3, {"x = a * Cos(u) - a * v * Sin(u)", "y = b * v * Cos(u) + b * Sin(u)", "z = c * v"}},
    {"ellipticparaboloid", 2, {"x = u", "y = v", "z = u ^ 2 / a ^ 2 + v ^ 2 / b ^ 2"}},
    {"enneper", 0, {"x = u - u ^ 3 / 3 + u * v ^ 2", "y = -v + v ^ 3 / 3 - v * u ^ 2", "z = u ^ 2 - v ^ 2"}},
    {"exptwist", 4, {"x = a * v * Cos(u)", "y = b * v * Sin(u)", "z = c * Exp(d * u)"}},
    {"exptwistasym", 3, {"x = a * Exp(c * (u - v) / 2) * Cos(u)", "y = b * Exp(c * (u - v) / 2) * Sin(u)", "z = c * Exp(c * u)"}},
    {"flattorus", 3, {"x = a * Cos(u)", "y = b * Sin(u)", "z = c * Cos(v)"}},
    {"funnel", 3, {"x = a * v * Cos(u)", "y = b * v * Sin(u)", "z = c * Log(v)"}},
    {"funnelasym", 3, {"x = a * Exp(u - v) * Cos(u + v)", "y = -b * Exp(u - v) * Sin(u + v)", "z = c * (u - v)"}},
    {"gencube", 4, {"x = 2 * a * (Cos(u) * Sqr(Cos(u) ^ 2) ^ d + Sin(u) * Sqr(Sin(u) ^ 2) ^ d) * (Cos(v) * Sqr(Cos(v) ^ 2) ^ d + Sin(v) * Sqr(Sin(v) ^ 2) ^ d)", "y = 2 * b * (-Cos(u) * Sqr(Cos(u) ^ 2) ^ d + Sin(u) * Sqr(Sin(u) ^ 2) ^ d) * (Cos(v) * Sqr(Cos(v) ^ 2) ^ d + Sin(v) * Sqr(Sin(v) ^ 2) ^ d)", "z = c * (-Cos(v) * Sqr(Cos(v) ^ 2) ^ d + Sin(v) * Sqr(Sin(v) ^ 2) ^ d)"}},
    {"genhypparab", 2, {"x = a * (u + v)", "y = 2 * b * v", "z = u ^ 2 + 2 * u * v"}},
    {"genoctahedron", 4, {"x = 2 * a * Cos(u) * Cos(v) * Sqr(Cos(u) ^ 2 * Cos(v) ^ 2) ^ (2 * d)", "y = 2 * b * Sin(u) * Cos(v) * Sqr(Sin(u) ^ 2 * Cos(v) ^ 2) ^ (2 * d)", "z = 2 * c * Sin(v) * Sqr(Sin(v) ^ 2) ^ (2 * d)"}},
    {"handkerchief", 1, {"x = u", "y = v", "z = (1 / 3) * u ^ 3 + u * v ^ 2 + a * (u ^ 2 - v ^ 2)"}},
    {"heart", 3, {"x = 2 * a * Cos(u) * (1 + Cos(v)) * Sin(v)", "y = 2 * b * Sin(u) * (1 + Cos(v)) * Sin(v)", "z = -2 * c * Cos(v) * (1 + Cos(v))"}},
    {"helicoid", 3, {"x = a * v * Cos(u)", "y = b * v * Sin(u)", "z = c * u"}},
    {"helicoidprin", 3, {"x = a * Cos(u + v) * sinh(-u + v)", "y = b * Sin(u + v) * sinh(-u + v)", "z = c * (u + v)"}},
    {"henneberg", 0, {"x = sinh(u / 3) * Cos(v / 3) - (2 / 3) * sinh(u) * Cos(v)", "y = sinh(u / 3) * Sin(v / 3) + (2 / 3) * sinh(u) * Sin(v)", "z = cosh(2 * u / 3) * Cos(2 * v / 3)"}},
    {"hyperbolicparaboloid", 0, {"x = u", "y = v", "z = u * v"}},
    {"hyperboloid", 3, {"x = a * cosh(v) * Cos(u)", "y = b * cosh(v) * Sin(u)", "z = c * sinh(v)"}},
    {"hyperboloidbis", 3, {"x = a * sec(v) * Cos(u)", "y = b * sec(v) * Sin(u)", "z = c * Tan(v)"}},
    {"hypocycloidinvolutemin", 2, {"x = 0.5 * d * (a * Cos(u) * cosh(v) + b * Cos(a * u / b) * cosh(a * v / b)) + d * (-a * Sin(u) * sinh(v) - b * Sin(a * u / b) * sinh(a * v / b))", "y = 0.5 * d * (a * cosh(v) * Sin(u) - b * cosh(a * v / b) * Sin(a * u / b)) + d * (a * Cos(u) * sinh(v) - b * Cos((a * u) / b) * sinh(a * v / b))", "z = (-1 * a * b * Cos((a * u) / (2 * b)) * cosh(((a + b) * v) / (2 * b)) * d) / (a + b) - (4 * a * b * d * Sin(((a + b) * u) / (2 * b)) * sinh(((a + b) * v) / (2 * b))) / (a + b)"}},
    {"hy2sheet", 3, {"x = a * cosh(u) * cosh(v)", "y = b * sinh(u) * cosh(v)", "z = c * sinh(v)"}},
    {"invertedcircularcone", 3, {"x = a * c * Cos(u) / (a * v + b * v)", "y = a * c * Sin(u) / (a * v + b * v)", "z = b * c / (a * v + b * v)"}},
    {"invertedcircularcylinder", 2, {"x = 2 * b * Cos(u) / (a + v ^ 2)", "y = 2 * b * Sin(u) / (a + v ^ 2)", "z = 2 * b * v / (a + v ^ 2)"}},
    {"invertedtorus", 3, {"x = 2 * c ^ 2 * Cos(u) * (a + b * Cos(v)) / (a ^ 2 + b ^ 2 + 2 * a * b * Cos(v))", "y = 2 * c ^ 2 * (a + b * Cos(v)) * Sin(u) / (a ^ 2 + b ^ 2 + 2 * a * b * Cos(v))", "z = b * c ^ 2 * Sin(v) / (a ^ 2 + b ^ 2 + 2 * a * b * Cos(v))"}},
    {"jorgemeekspolar", 1, {"x = 2 * (a / 8) * Log((1 + u ^ 2 + 2 * u * Cos(v)) / (1 + u ^ 2 - 2 * u * Cos(v)))", "y = -a * u * (1 + u ^ 2) * Sin(v) / (2 * (1 + u ^ 4 - 2 * u ^ 2 * Cos(2 * v)))", "z = (a - a * u ^ 4) / (4 * (1 + u ^ 4 - 2 * u ^ 2 * Cos(2 * v)))"}},
    {"jorgemeekspolarbis", 1, {"x = 4 * (a / 18) * (3 * u ^ 2 / (1 + u ^ 2 + u ^ 4 + 2 * (u + u ^ 3) * Cos(v) + 2 * u ^ 2 * Cos(2 * v)) + (3 * (u + u ^ 3) * Cos(v)) / (1 + u ^ 2 + u ^ 4 + 2 * (u + u ^ 3) * Cos(v) + 2 * u ^ 2 * Cos(2 * v)) - 2 * Log(1 + u ^ 2 - 2 * u * Cos(v)) + Log(1 + u ^ 2 + u ^ 4 + 2 * (u + u ^ 3) * Cos(v) + 2 * u ^ 2 * Cos(2 * v)))", "y = -2 * (a * (-(Sqr(3) * Log(1 + u ^ 2 + u * Cos(theta) - Sqr(3) * u * Sin(v))) - Sqr(3) * u ^ 6 * Log(1 + u ^ 2 + u * Cos(v) - Sqr(3) * u * Sin(v)) + 2 * Sqr(3) * u ^ 3 * Cos(3 * v) * (Log(1 + u ^ 2 + u * Cos(v) - Sqr(3) * u * Sin(v)) - Log(1 + u ^ 2 + u * Cos(v) + Sqr(3) * u * Sin(v))) + Sqr(3) * Log(1 + u ^ 2 + u * Cos(v) + Sqr(3) * u * Sin(v)) + Sqr(3) * u ^ 6 * Log(1 + u ^ 2 + u * Cos(v) + Sqr(3) * u * Sin(v)) + 3 * (u + u ^ 5) * Sin(v) + 3 * u ^ 2 * Sin(2 * v) + 3 * u ^ 4 * Sin(2 * v))) / (18 * (1 + u ^ 6 - 2 * u ^ 3 * Cos(3 * v)))", "z = 2 * (a - a * u ^ 6) / (6 * (1 + u ^ 6 - 2 * u ^ 3 * Cos(3 * v)))"}},
    {"kidney", 3, {"x = a * Cos(u) * (3 * Cos(v) - Cos(3 * v))", "y = b * Sin(u) * (3 * Cos(v) - Cos(3 * v))", "z = c * (3 * Sin(v) - Sin(3 * v))"}},
    {"kleinbottle", 2, {"x = (a + Cos(u / 2) * Sin(v) - Sin(u / 2) * Sin(2 * v)) * Cos(u)", "y = (b + Cos(u / 2) * Sin(v) - Sin(u / 2) * Sin(2 * v)) * Sin(u)", "z = 2 * Sin(u / 2) * Sin(v) + Cos(u / 2) * Sin(2 * v)"}},
    {"kuen", 3, {"x = 2 * a * (Cos(2 * u) + (2 * u) * Sin(2 * u)) * Sin(v) / (1 + (2 * u) ^ 2 * Sin(v) ^ 2)", "y = 2 * b * (Sin(2 * u) - (2 * u) * Cos(2 * u)) * Sin(v) / (1 + (2 * u) ^ 2 * Sin(v) ^ 2)", "z = c * (Log(Tan(v / 2)) + 2 * Cos(v) / (1 + (2 * u) ^ 2 * Sin(v) ^ 2))"}},
    {"kuentcheb", 3, {"x = 2 * a * cosh(u) * (Cos(v) + v * Sin(v)) / (v ^ 2 + cosh(u) ^ 2)", "y = 2 * b * cosh(u) * (Sin(v) - v * Cos(v)) / (v ^ 2 + cosh(u) ^ 2)", "z = c * (u - sinh(2 * u) / (v ^ 2 + cosh(u) ^ 2))"}},
    {"menn", 1, {"x = u", "y = v", "z = a * u ^ 4 + u ^ 2 * v - v ^ 2"}},
    {"mercatorellipsoid", 3, {"x = 2 * a * sech(v) * Cos(u)", "y = 2 * b * sech(v) * Sin(u)", "z = 2 * c * tanh(v)"}},
    {"moebcirc", 3, {"x = a * (-2 * Cos(2 * v) * Sin(u)) / (-2 + Sqr(2) * Cos(u) * Sin(v) + Sqr(2) * Sin(u) * Sin(2 * v))", "y = b * (Sqr(2) * (Cos(u) * Sin(v) - Sin(u) * Sin(2 * v))) / (-2 + Sqr(2) * Cos(u) * Sin(v) + Sqr(2) * Sin(u) * Sin(2 * v))", "z = c * (-2 * Cos(u) * Cos(v)) / (-2 + Sqr(2) * Cos(u) * Sin(v) + Sqr(2) * Sin(u) * Sin(2 * v))"}},
    {"moebiusstrip", 3, {"x = a * (Cos(u) + v * Cos(u / 2) * Cos(u))", "y = b * (Sin(u) + v * Cos(u / 2) * Sin(u))", "z = c * v * Sin(u / 2)"}},
    {"monkeysaddle", 2, {"x = a * u", "y = b * v", "z = u ^ 3 - 3 * u * v ^ 2"}},
    {"monkeysaddlebis", 4, {"x = a * u * Cos(v)", "y = b * u * Sin(v)", "z = c * u ^ (4 * d) * Cos((4 * d) * v)"}},
    {"paraboliccyclide", 2, {"x = u * (8 * a ^ 2 + b + v ^ 2) / (16 * a ^ 2 + u ^ 2 + v ^ 2)", "y = v * (8 * a ^ 2 - b + u ^ 2) / (16 * a ^ 2 + u ^ 2 + v ^ 2)", "z = (16 * a ^ 2 * (b - u ^ 2 + v ^ 2) - b * (u ^ 2 + v ^ 2)) / (8 * a * (16 * a ^ 2 + u ^ 2 + v ^ 2))"}},
    {"paraboloid", 3, {"x = u", "y = v", "z = a * u ^ 2 + b * v ^ 2 + c * u * v"}},
    {"pear", 3, {"x = 2 * b * Cos(u) * Cos(v) * (1 + Sin(v))", "y = 2 * c * Sin(u) * Cos(v) * (1 + Sin(v))", "z = -2 * a * (0 + Sin(v))"}},
    {"perturbedms", 3, {"x = u", "y = v", "z = c * (u ^ 3 - 3 * u * v ^ 2) + a * u ^ 2 + b * v ^ 2"}},
    {"pillow", 3, {"x = a * Cos(u)", "y = b * Cos(v)", "z = 2 * c * Sin(u) * Sin(v)"}},
    {"plucker", 3, {"x = a * u", "y = b * v", "z = c * 2 * u * v / (u ^ 2 + v ^ 2)"}},
    {"pseudocrosscap", 3, {"x = a * (1 - u ^ 2) * Sin(v)", "y = b * (1 - u ^ 2) * Sin(2 * v)", "z = c * u"}},
    {"pseudosphere", 3, {"x = 2 * a * Cos(u) * Sin(v)", "y = 2 * b * Sin(u) * Sin(v)", "z = c * (Cos(v) + Log(Tan(v / 2)))"}},
    {"pseudospherebis", 3, {"x = 2 * a * Cos(u) * tanh(v)", "y = 2 * b * Sin(u) * tanh(v)", "z = 2 * c * (sech(v) + Log(tanh(v / 2)))"}},
    {"pseudospheretcheb", 3, {"x = 2 * a * Cos(v) / cosh(u)", "y = 2 * b * Sin(v) / cosh(u)", "z = 2 * c * (u - tanh(u))"}},
    {"rconoid", 3, {"x = a * v * Cos(u)", "y = b * v * Sin(u)", "z = c * 2 * Sin(u)"}},
    {"richmond", 0, {"x = (-3 * u - u ^ 5 + 2 * u ^ 3 * v ^ 2 + 3 * u * v ^ 4) / (6 * (u ^ 2 + v ^ 2))", "y = (-3 * v - 3 * u ^ 4 * v - 2 * u ^ 2 * v ^ 3 + v ^ 5) / (6 * (u ^ 2 + v ^ 2))", "z = u"}},
    {"roman", 3, {"x = 2 * (a ^ 2) * Sin(2 * u) * Cos(v) ^ 2", "y = 2 * (b ^ 2) * Sin(u) * Sin(2 * v)", "z = 2 * (c ^ 2) * Cos(u) * Sin(2 * v)"}},
    {"scherk", 1, {"x = u", "y = v", "z = (1 / a) * Log(Cos(a * v) / Cos(a * u))"}},
    {"scherkbis", 3, {"x = a * Arcsinh(u)", "y = b * Arcsinh(v)", "z = c * ArcSin(u * v)"}},
    {"shoe", 2, {"x = u", "y = v", "z = (a * u ^ 3 + b * v ^ 2) / 2"}},
    {"shoeasym", 2, {"x = a * (u - v) ^ (2 / 3)", "y = u + v", "z = b * (u ^ 2 + 14 * u * v + v ^ 2) / 14"}},
    {"sievert", 1, {"x = (2 / (a + 1 - a * Sin(v) ^ 2 * Cos(u) ^ 2)) * (Sqr((a + 1) * (1 + a * Sin(u) ^ 2)) * Sin(v) / Sqr(a)) * Cos(-u / Sqr(a + 1) + ArcTan(Sqr(a + 1) * Tan(u)))", "y = (2 / (a + 1 - a * Sin(v) ^ 2 * Cos(u) ^ 2)) * (Sqr((a + 1) * (1 + a * Sin(u) ^ 2)) * Sin(v) / Sqr(a)) * Sin(-u / Sqr(a + 1) + ArcTan(Sqr(a + 1) * Tan(u)))", "z = 2 * Log(Tan(v / 2)) / Sqr(a) + 2 * (a + 1) * Cos(v) / ((a + 1 - a * Sin(v) ^ 2 * Cos(u) ^ 2) * Sqr(a))"}},
    {"sinsurface", 3, {"x = 2 * a * Sin(u)", "y = 2 * b * Sin(v)", "z = 2 * c * Sin(u + v)"}},
    {"snail", 3, {"x = a * u * Cos(v) * Sin(u)", "y = b * u * Cos(u) * Cos(v)", "z = -c * u * Sin(v)"}},
    {"sphere", 1, {"x = a * Cos(v) * Cos(u)", "y = a * Cos(v) * Sin(u)", "z = 2 * a * Sin(v)"}},
    {"spherehelix", 2, {"x = a * Cos(u) * Cos(v)", "y = a * Cos(v) * Sin(u)", "z = 2 * b * v * Sin(v)"}},
    {"stereographicellipsoid", 3, {"x = 4 * a * u / (u ^ 2 + v ^ 2 + 1)", "y = 4 * b * v / (u ^ 2 + v ^ 2 + 1)", "z = 2 * c * (u ^ 2 + v ^ 2 - 1) / (u ^ 2 + v ^ 2 + 1)"}},
    {"swallowtail", 0, {"x = (3 * v ^ 4 + u * v ^ 2) / 2", "y = (-4 * v ^ 3 - 2 * u * v) / 2", "z = u"}},
    {"thomsen", 3, {"x = b * u / a + Sqr(1 + b ^ 2) * sinh(a * u) * Cos(a * v) / a ^ 2", "y = Sqr(1 + b ^ 2) * v / a + b * cosh(a * u) * Sin(a * v) / a ^ 2", "z = c * sinh(a * u) * Sin(a * v) / a ^ 2"}},
    {"torus", 2, {"x = (a + b * Cos(v)) * Cos(u)", "y = (a + b * Cos(v)) * Sin(u)", "z = b * Sin(v)"}},
    {"torusbis", 3, {"x = (a + a * Cos(v)) * Cos(u)", "y = (b + b * Cos(v)) * Sin(u)", "z = c * Sin(v)"}},
    {"torusasym", 2, {"x = 2 * (2 * a * Cos((u + v) / 2) / (1 + cosh((u - v) / Sqr(8)) ^ 2))", "y = 2 * (2 * a * Sin((u + v) / 2) / (1 + cosh((u - v) / Sqr(8)) ^ 2))", "z = 2 * b * (2 * a * cosh((u - v) / Sqr(8)) / (1 + cosh((u - v) / Sqr(8)) ^ 2))"}},
    {"toruster", 3, {"x = u * Cos(v)", "y = u * Sin(v)", "z = c * Sqr(b ^ 2 - (u - a) ^ 2)"}},
    {"twiflat", 3, {"x = v * Cos(u)", "y = v * Sin(u)", "z = b * u + ArcSin(c / (v * a)) * c + Sqr(v ^ 2 * a ^ 2 - c ^ 2) * c"}},
    {"twisphere", 4, {"x = a * Cos(u) * Cos(v)", "y = b * Sin(u) * Cos(v)", "z = c * Sin(v) + d * u"}},
    {"wallis", 3, {"x = v * Cos(u)", "y = v * Sin(u)", "z = 2 * c * Sqr(a ^ 2 - b ^ 2 * Cos(u) ^ 2)"}},
    {"whitneyumbrella", 3, {"x = a * u * v", "y = b * u", "z = c * v ^ 2"}},
    {"wrinkles", 3, {"x = a * u", "y = b * v", "z = c * (u / v + v / u)"}},
};
// The 92 here is also written into compiled() and into the evaluator's range check, so a row added
// or removed must be matched in both places.
static_assert(std::size(kSurfaces) == 92);

// Entries evaluated otherwise than their captions read: formulas in caption notation
// (nullptr: the caption), the factors applied to u and v inside the evaluation of one point,
// a factor on a, and a replacement of one caption text.
struct Override {
    // The 1-based entry number, counted as in kSurfaces; entry 20 is "ellhypcyclide" and entry 88
    // is "twiflat".
    int entry;
    // A non-null text replaces that coordinate's whole caption before the from/to substitution
    // runs, so the substitution applies to the replacement as well.
    std::array<const char*, 3> xyz{nullptr, nullptr, nullptr};
    // u becomes u x uMul / uDiv after rounding. For example, entry 73 divides by Pi, so a grid
    // value of Pi reaches the formulas close to 1.
    double uMul = 1, uDiv = 1, vMul = 1, vDiv = 1;
    // Multiplies the first box's value only. With entry 72 ("scherk") and a = 2, the formulas see
    // a = 1.
    double aFactor = 1;
    const char* from = nullptr;  // replaced by `to` in every caption
    const char* to = nullptr;
};

// Each entry should appear at most once, because compiled() keeps the last override that matches.
// Entry 75 ("shoeasym") and entries 87 and 88 wrap an argument in Abs, entry 28 ("flattorus") gets
// new x, y and z, and entry 20 doubles the a in its shared denominator.
const Override kOverrides[] = {
    {.entry = 20, .from = "(a - c * Cos(u) * Cos(v))", .to = "(2 * a - c * Cos(u) * Cos(v))"},
    {.entry = 28, .xyz = {"a * Cos(u)", "2 * b * Sin(u)", "3 * c * Cos(v)"}},
    {.entry = 42,
     .xyz = {"(a * Cos(u) * cosh(v) + b * Cos(a * u / b) * cosh(a * v / b)) - (a * Sin(u) * sinh(v) + b * Sin(a * u / "
             "b) * sinh(a * v / b))",
             "(a * Sin(u) * cosh(v) - b * Sin(a * u / b) * cosh(a * v / b)) + (a * Cos(u) * sinh(v) - b * Cos(a * u / "
             "b) * sinh(a * v / b))",
             "(a * b * Cos(a * u / (2 * b)) * cosh((a + b) * v / (2 * b)) - 4 * a * b * Sin((a + b) * u / (2 * b)) * "
             "sinh((a + b) * v / (2 * b))) / (a + b)"}},
    {.entry = 52, .uMul = 2, .vMul = 2},
    {.entry = 55, .uDiv = 2, .vDiv = 2},
    {.entry = 59, .uMul = 2, .vMul = 2},
    {.entry = 61, .uDiv = 2},
    {.entry = 71, .uDiv = 2, .vDiv = 2},
    {.entry = 72, .aFactor = 0.5},
    {.entry = 73, .uDiv = mathlib::kPi, .vDiv = mathlib::kPi},
    {.entry = 75, .xyz = {"a * Abs(u - v) ^ (2 / 3)", nullptr, nullptr}},
    {.entry = 76, .uDiv = 2, .vDiv = 2},
    {.entry = 86, .uMul = 2},
    {.entry = 87, .xyz = {nullptr, nullptr, "c * Sqr(Abs(b ^ 2 - (u - a) ^ 2))"}},
    {.entry = 88, .xyz = {nullptr, nullptr, "b * u + c * ArcSin(c / (v * a)) + c * Sqr(Abs(v ^ 2 * a ^ 2 - c ^ 2))"}},
};

// Entry 48 is "jorgemeekspolarbis". The alias is passed only when compiling that entry, so "theta"
// means nothing in any other caption.
constexpr int kThetaEntry = 48;  // its y caption writes "theta" for v

// One per entry: a compiled formula per coordinate, and the entry's override, or null when it has
// none.
struct Compiled {
    std::array<std::optional<CaptionFormula>, 3> xyz;
    const Override* how = nullptr;
};

// The function-local static is built once, on the first call, and C++ makes that initialisation
// happen once even with concurrent callers. It has 93 slots so that it can be indexed by the
// 1-based entry directly, and slot 0 stays empty.
const std::array<Compiled, 93>& compiled()
{
    static const std::array<Compiled, 93> table = [] {
        std::array<Compiled, 93> t{};
        for (int e = 1; e <= 92; ++e) {
            Compiled& c = t[static_cast<std::size_t>(e)];
            // A linear scan over the small override table, in which a later match would replace an
            // earlier one.
            for (const Override& o : kOverrides)
                if (o.entry == e)
                    c.how = &o;
            // Built afresh for each entry, so the alias never carries over to the next one.
            std::vector<std::pair<std::string, FormulaVar>> aliases;
            if (e == kThetaEntry)
                aliases.emplace_back("theta", kVarV);
            for (std::size_t k = 0; k < 3; ++k) {
                // e - 1 because e counts from 1 and the catalogue array from 0.
                std::string text(kSurfaces[e - 1].captions[k]);
                if (c.how && c.how->xyz[k])
                    text = c.how->xyz[k];
                // The search starts again at the beginning after each replacement. The loop ends
                // only because no `to` text contains its `from`. In entry 20, each of x, y and z
                // holds the denominator once, and each becomes "(2 * a - c * Cos(u) * Cos(v))".
                if (c.how && c.how->from)
                    for (std::size_t at; (at = text.find(c.how->from)) != std::string::npos;)
                        text.replace(at, std::string_view(c.how->from).size(), c.how->to);
                // The text compiled here, not the caption shown, is what the evaluation uses, so
                // for overridden entries the display and the computation can read differently.
                c.xyz[k] = CaptionFormula::compile(text, aliases);
            }
        }
        return t;
    }();
    return table;
}

// Rounded through a float in a call of its own: GCC 12's vectoriser drops a pair of inline
// double -> float -> double conversions.
[[gnu::noinline]] double toSinglePrecision(double x)
{
    // The conversion rounds to the nearest float. For example, 0.1 becomes about 0.10000000149,
    // and returning it widens that value back to double exactly.
    const float f = static_cast<float>(x);
    return f;
}

std::string lower(std::string_view s)
{
    std::string r(s);
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values, which the function does not accept.
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

}  // namespace

// A view over the static table, so it stays valid for the whole run.
std::span<const ParametricSurface> parametric_surfaces() { return kSurfaces; }

int parametric_entry(std::string_view text)
{
    // The first row whose name matches exactly wins, so "apple" returns 2, while "Apple" and
    // "apple " both return 0.
    for (std::size_t i = 0; i < std::size(kSurfaces); ++i)
        if (kSurfaces[i].name == text)
            return static_cast<int>(i) + 1;
    return 0;
}

// Example: "Sphere" is lowered to "sphere" and returns 79.
int parametric_entry_any_case(std::string_view text) { return parametric_entry(lower(text)); }

// Any entry outside 1..92, including a failed lookup's 0, becomes 0, which makes the evaluator
// write nothing.
ParametricEvaluator::ParametricEvaluator(int entry, const std::array<float, 4>& params)
    : m_entry(entry >= 1 && entry <= 92 ? entry : 0)
{
    // Each float widens to double exactly, so the formulas see the single-precision values of the
    // boxes.
    for (std::size_t k = 0; k < 4; ++k)
        m_params[k] = params[k];
}

void ParametricEvaluator::operator()(double uGrid, double vGrid, GridPoint& p) const
{
    // The point is left untouched, so it keeps whatever the previous evaluation of the frame left
    // in it.
    if (m_entry == 0)
        return;
    // The first evaluation of the run pays for compiling all 92 entries.
    const Compiled& c = compiled()[static_cast<std::size_t>(m_entry)];
    // u and v arrive as single-precision numbers.
    double u = toSinglePrecision(uGrid), v = toSinglePrecision(vGrid);
    double a = m_params[0];
    // Scaling comes after the rounding, so a scaled u is generally not a single-precision value.
    // For example, entry 52 doubles a rounded 1.5 to exactly 3.
    if (c.how) {
        u = u * c.how->uMul / c.how->uDiv;
        v = v * c.how->vMul / c.how->vDiv;
        a *= c.how->aFactor;
    }
    // The variables go in the order u, v, a, b, c, d, x, y, z. The point's current coordinates are
    // passed both as values and as the targets that receive the results.
    writeCoordinates(c.xyz, {u, v, a, m_params[1], m_params[2], m_params[3], p.x, p.y, p.z}, p.x, p.y, p.z);
}

}  // namespace viewer3d
