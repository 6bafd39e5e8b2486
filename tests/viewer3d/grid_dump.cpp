// Test tool: one recompute frame of a surface window's grid as CSV, in evaluation order
// (i, j, u, v, x, y, z, valid), or a catalogue's captions. The catalogue check compares it
// with an evaluation of its own.
//   viewer3d_grid_dump famsurf ENTRY A B C D
//   viewer3d_grid_dump csurf1 ENTRY TX A B C D
//   viewer3d_grid_dump csurf4 F G TX            (function numbers 1..47, 0 for none)
//   viewer3d_grid_dump captions famsurf|csurf1|curves|csurf3|csurf|csurf0
//   viewer3d_grid_dump curves ENTRY A N         (one tracing: i, t, x, y)
//   viewer3d_grid_dump cones ENTRY CONE         (the surface: i, j, u, v, X, Y, height)
//   viewer3d_grid_dump points ENTRY A B C       (the red points: x, y, z)
//   viewer3d_grid_dump csurf3 ENTRY A FLAT
//   viewer3d_grid_dump csurf SLOT RX RY RZ A B C D TX
//   viewer3d_grid_dump csurf0 ENTRY RX RY RZ A B N M TX
//   viewer3d_grid_dump csurf2 ENTRY RX RY RZ SCL TA
//   viewer3d_grid_dump batch                    (one command a line on stdin, each answer ended
//                                                by a line "END", or "FAILED" and "END")
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mathlib/trigo.h"
#include "platform/numtext.h"
#include "viewer3d/complex_curves.h"
#include "viewer3d/complex_mincurves.h"
#include "viewer3d/complex_surfaces.h"
#include "viewer3d/composed_functions.h"
#include "viewer3d/curve_sections.h"
#include "viewer3d/curve_variations.h"
#include "viewer3d/remarkable_curves.h"
#include "viewer3d/grid_frame.h"
#include "viewer3d/parametric_surfaces.h"
#include "viewer3d/remarkable_surfaces.h"

namespace {

using namespace viewer3d;

// One evaluator call as build made it: the (u, v) passed in and the point as it stood once the
// evaluator returned.
struct Row {
    double u, v;
    GridPoint p;
};

// Prints the command list to stderr and returns 2; run passes this on as its result, so in batch
// mode a bad command prints "FAILED".
int usage()
{
    std::fprintf(stderr, "usage: viewer3d_grid_dump famsurf|csurf1|csurf4|curves|cones|points|csurf3|csurf|csurf0|csurf2|captions ...\n");
    return 2;
}

// The rows are recorded in call order, and only the first (kGridLast + 1)^2 are printed. Row k is
// labelled i = k / (kGridLast + 1) and j = k % (kGridLast + 1), so k = kGridLast + 2 prints as i
// 1, j 1. Calls beyond that count are dropped.
void dump(const GridRanges& r, const GridEvaluator& eval)
{
    std::vector<Row> rows;
    GridFrame grid;
    Scene scene;
    // Without a stale grid, build evaluates only the border and draws the interior from its cache,
    // so the dump would miss the interior points.
    grid.markStale();
    // The false and 500 are the fit flag and scale; the scene is built and thrown away. The point
    // is copied after eval, so a coordinate the evaluator never writes shows whatever build passed
    // in.
    grid.build(r, [&](double u, double v, GridPoint& p) {
        eval(u, v, p);
        rows.push_back({u, v, p});
    }, false, 500, scene);
    std::printf("i,j,u,v,x,y,z,valid\n");
    for (int k = 0; k < (kGridLast + 1) * (kGridLast + 1); ++k) {
        const Row& w = rows[static_cast<std::size_t>(k)];
        float f;
        // A point is valid only when x, y and z each pass toSingle; f just receives the converted
        // value.
        const bool valid = toSingle(w.p.x, f) && toSingle(w.p.y, f) && toSingle(w.p.z, f);
        // %.17g prints enough digits for each double to read back exactly.
        std::printf("%d,%d,%.17g,%.17g,%.17g,%.17g,%.17g,%d\n", k / (kGridLast + 1), k % (kGridLast + 1), w.u, w.v,
                    w.p.x, w.p.y, w.p.z, valid ? 1 : 0);
    }
}

// An empty result means the text was refused; callers either return usage or fall back to a
// default.
std::optional<double> number(const char* text) { return platform::readNumber(text); }

// The captions are string_views and may not end in a null, so each is printed with %.*s and its
// length.
void print3(std::size_t k, std::string_view a, std::string_view b, std::string_view c)
{
    std::printf("%zu\t%.*s\t%.*s\t%.*s\n", k, int(a.size()), a.data(), int(b.size()), b.data(), int(c.size()), c.data());
}

// Returns false for a name it does not know, so run falls back to the parametric surfaces' list.
// Entries 1..56 are given to variation_captions.
bool curveCaptions(const std::string& which)
{
    if (which == "curves")
        for (std::size_t i = 0; i < courbes_remarquables().size(); ++i)
            print3(i + 1, courbes_remarquables()[i].xCaption, courbes_remarquables()[i].yCaption, "z = 0");
    else if (which == "csurf3")
        for (int e = 1; e <= 56; ++e) {
            const auto c = variation_captions(e);
            print3(static_cast<std::size_t>(e), c[0], c[1], "Z = v");
        }
    else if (which == "csurf")
        for (const ComplexSurface& s : complex_surfaces())
            print3(static_cast<std::size_t>(s.slot), s.captions[0], s.captions[1], s.captions[2]);
    else if (which == "csurf0")
        for (std::size_t i = 0; i < min_curves().size(); ++i)
            print3(i + 1, min_curves()[i].captions[0], min_curves()[i].captions[1], min_curves()[i].captions[2]);
    else
        return false;
    return true;
}

// Reads the three integers at argv[0..2]; atoi gives 0 for text that is not a number. Callers pass
// argv + 3, which is RX RY RZ.
BlendBars bars(char** argv)
{
    return {std::atoi(argv[0]), std::atoi(argv[1]), std::atoi(argv[2])};
}

// a drops the program name, so a.size() counts the command word and its arguments, and argv[n] is
// a[n - 1]. For "famsurf 3 1 2 3 4", a.size() is 6, the entry is argv[2] and the numbers are
// argv[3..6].
int run(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    // Always returns 0: "famsurf" lists the remarkable surfaces, and any name curveCaptions
    // refuses (csurf1 or an unknown one) lists the parametric surfaces.
    if (a.size() == 2 && a[0] == "captions") {
        if (a[1] == "famsurf")
            for (std::size_t i = 0; i < remarkable_surfaces().size(); ++i) {
                const auto& s = remarkable_surfaces()[i];
                std::printf("%zu\t%.*s\t%.*s\t%.*s\n", i + 1, int(s.captions[0].size()), s.captions[0].data(),
                            int(s.captions[1].size()), s.captions[1].data(), int(s.captions[2].size()),
                            s.captions[2].data());
            }
        else if (!curveCaptions(a[1]))
            for (std::size_t i = 0; i < parametric_surfaces().size(); ++i) {
                const auto& s = parametric_surfaces()[i];
                std::printf("%zu\t%.*s\t%.*s\t%.*s\n", i + 1, int(s.captions[0].size()), s.captions[0].data(),
                            int(s.captions[1].size()), s.captions[1].data(), int(s.captions[2].size()),
                            s.captions[2].data());
            }
        return 0;
    }
    if (a.size() == 6 && a[0] == "famsurf") {
        const int entry = std::atoi(argv[2]);
        // The entry is checked before it indexes remarkable_surfaces; a parameter that is not a
        // number stays an empty optional and goes to the evaluator as is.
        if (entry < 1 || entry > 36)
            return usage();
        std::array<std::optional<double>, 4> p;
        for (std::size_t k = 0; k < 4; ++k)
            p[k] = number(argv[3 + k]);
        const RemarkableSurface& s = remarkable_surfaces()[static_cast<std::size_t>(entry - 1)];
        dump({s.umin, s.umax, s.vmin, s.vmax}, RemarkableEvaluator(entry, p, s.zoom));
        return 0;
    }
    if (a.size() == 7 && a[0] == "csurf1") {
        const int entry = std::atoi(argv[2]);
        const auto tx = number(argv[3]);
        // Only the entry and TX are checked; the four parameters come from leadingNumber. TX 2
        // gives u and v in -2pi..2pi.
        if (entry < 1 || entry > 92 || !tx)
            return usage();
        std::array<float, 4> p{};
        for (std::size_t k = 0; k < 4; ++k)
            p[k] = static_cast<float>(platform::leadingNumber(argv[4 + k], true));
        const double t = mathlib::kPi * *tx;
        dump({-t, t, -t, t}, ParametricEvaluator(entry, p));
        return 0;
    }
    if (a.size() == 4 && a[0] == "csurf4") {
        const auto tx = number(argv[4]);
        if (!tx)
            return usage();
        // The function numbers become zero-based, so 0 ("none") arrives as -1. The range is plus
        // or minus TX itself, not a multiple of pi.
        dump({-*tx, *tx, -*tx, *tx}, composed_surface(std::atoi(argv[2]) - 1, std::atoi(argv[3]) - 1, *tx));
        return 0;
    }
    if (a.size() == 4 && a[0] == "curves") {
        const auto pa = number(argv[3]), pn = number(argv[4]);
        if (!pa || !pn)
            return usage();
        std::printf("i,t,x,y\n");
        // A tracing instead of a grid: one row per traced point.
        for (const TracedPoint& p : trace_curve(std::atoi(argv[2]), *pa, *pn, 1.0f, 1.0))
            std::printf("%d,%.17g,%.17g,%.17g\n", p.i, p.t, p.x, p.y);
        return 0;
    }
    if (a.size() == 3 && a[0] == "cones") {
        SectionCurve curve(std::atoi(argv[2]), std::atoi(argv[3]) != 0);
        dump({-mathlib::kPi, mathlib::kPi, -mathlib::kPi, mathlib::kPi}, [&](double u, double v, GridPoint& p) {
            curve(u, v, p);
            // For example, an evaluated (1, 2, 3) is printed as X 1, Y -3, height 2.
            p = {p.x, -p.z, p.y};  // back to (X, Y, height)
        });
        return 0;
    }
    if (a.size() == 5 && a[0] == "points") {
        const auto pa = number(argv[3]), pb = number(argv[4]), pc = number(argv[5]);
        if (!pa || !pb || !pc)
            return usage();
        SectionCurve curve(std::atoi(argv[2]), false);
        Scene scene;
        add_plane_and_points(curve, *pa, *pb, *pc, scene);
        std::printf("x,y,z\n");
        // Only Points runs are printed. Vertices are flat x, y, z floats, so vertex k starts at
        // index 3k; %.9g is enough digits for a float.
        for (const Run& r : scene.runs())
            if (r.kind == RunKind::Points)
                for (std::size_t k = r.first; k < r.first + r.count; ++k)
                    std::printf("%.9g,%.9g,%.9g\n", scene.vertices()[3 * k], scene.vertices()[3 * k + 1],
                                scene.vertices()[3 * k + 2]);
        return 0;
    }
    if (a.size() == 4 && a[0] == "csurf3") {
        const auto pa = number(argv[3]);
        if (!pa)
            return usage();
        const double r = mathlib::kPi * *pa;
        // FLAT is argv[4]; any nonzero value is taken as true.
        dump({-r, r, -r, r}, VariationEvaluator(std::atoi(argv[2]), std::atoi(argv[4]) != 0));
        return 0;
    }
    // Unlike famsurf, nothing here is checked: an unreadable A..D becomes 0 and an unreadable TX
    // becomes 1.
    if (a.size() == 10 && a[0] == "csurf") {
        std::array<float, 4> p{};
        for (std::size_t k = 0; k < 4; ++k)
            p[k] = static_cast<float>(number(argv[6 + k]).value_or(0));
        const double t = mathlib::kPi * number(argv[10]).value_or(1);
        dump({-t, t, -t, t}, ComplexSurfaceEvaluator(std::atoi(argv[2]), p, bars(argv + 3)));
        return 0;
    }
    if (a.size() == 10 && a[0] == "csurf0") {
        MinCurveParams p{static_cast<float>(number(argv[6]).value_or(0)), static_cast<float>(number(argv[7]).value_or(0)),
                         static_cast<float>(number(argv[8]).value_or(0)), static_cast<float>(number(argv[9]).value_or(0))};
        // The boxes keep the optionals of TX, A and B, so the evaluator sees a refused entry and
        // not only its zero default. The range here is plus or minus TX, without pi.
        const MinCurveBoxes boxes{number(argv[10]), number(argv[6]), number(argv[7])};
        MinCurveState state;
        const double t = number(argv[10]).value_or(1);
        dump({-t, t, -t, t}, MinCurveEvaluator(std::atoi(argv[2]), p, boxes, bars(argv + 3), state));
        return 0;
    }
    if (a.size() == 7 && a[0] == "csurf2") {
        cx::C x, y;
        const double t = mathlib::kPi * number(argv[7]).value_or(1);
        // SCL is read as an integer; x and y are complex values the evaluator works in by
        // reference.
        dump({-t, t, -t, t}, ComplexCurveEvaluator(std::atoi(argv[2]), bars(argv + 3), std::atoi(argv[6]), x, y));
        return 0;
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv)
{
    // Anything other than the single word "batch" runs as one command.
    if (argc != 2 || std::string(argv[1]) != "batch")
        return run(argc, argv);
    // Many commands in one process: the checks run hundreds of them.
    char line[4096];
    // A line longer than the buffer is read in pieces, and each piece runs as a command of its
    // own.
    while (std::fgets(line, sizeof line, stdin)) {
        // argv[0] comes first so that run sees the usual argv layout. strtok splits the line in
        // place, so the tokens live only until the next fgets, and run is done with them by then.
        std::vector<char*> args{argv[0]};
        for (char* t = std::strtok(line, " \t\r\n"); t; t = std::strtok(nullptr, " \t\r\n"))
            args.push_back(t);
        // The terminating null is not counted in the argc passed to run. An empty line gives argc
        // 1, which ends in usage and "FAILED".
        args.push_back(nullptr);
        if (run(static_cast<int>(args.size()) - 1, args.data()) != 0)
            std::printf("FAILED\n");
        std::printf("END\n");
        // Flushing lets a reader that waits for "END" get each answer at once.
        std::fflush(stdout);
    }
    return 0;
}
