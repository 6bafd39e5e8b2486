// Test tool: one recompute frame of a surface window's grid as CSV, in evaluation order
// (i, j, u, v, x, y, z, valid), or a catalogue's captions. The catalogue check compares it
// with an evaluation of its own.
//   viewer3d_grid_dump famsurf ENTRY A B C D
//   viewer3d_grid_dump csurf1 ENTRY TX A B C D
//   viewer3d_grid_dump csurf4 F G TX            (function numbers 1..47, 0 for none)
//   viewer3d_grid_dump captions famsurf|csurf1
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mathlib/trigo.h"
#include "platform/numtext.h"
#include "viewer3d/composed_functions.h"
#include "viewer3d/grid_frame.h"
#include "viewer3d/parametric_surfaces.h"
#include "viewer3d/remarkable_surfaces.h"

namespace {

using namespace viewer3d;

struct Row {
    double u, v;
    GridPoint p;
};

int usage()
{
    std::fprintf(stderr, "usage: viewer3d_grid_dump famsurf|csurf1|csurf4|captions ...\n");
    return 2;
}

void dump(const GridRanges& r, const GridEvaluator& eval)
{
    std::vector<Row> rows;
    GridFrame grid;
    Scene scene;
    grid.markStale();
    grid.build(r, [&](double u, double v, GridPoint& p) {
        eval(u, v, p);
        rows.push_back({u, v, p});
    }, false, 500, scene);
    std::printf("i,j,u,v,x,y,z,valid\n");
    for (int k = 0; k < (kGridLast + 1) * (kGridLast + 1); ++k) {
        const Row& w = rows[static_cast<std::size_t>(k)];
        float f;
        const bool valid = toSingle(w.p.x, f) && toSingle(w.p.y, f) && toSingle(w.p.z, f);
        std::printf("%d,%d,%.17g,%.17g,%.17g,%.17g,%.17g,%d\n", k / (kGridLast + 1), k % (kGridLast + 1), w.u, w.v,
                    w.p.x, w.p.y, w.p.z, valid ? 1 : 0);
    }
}

std::optional<double> number(const char* text) { return platform::readNumber(text); }

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "captions") {
        if (a[1] == "famsurf")
            for (std::size_t i = 0; i < remarkable_surfaces().size(); ++i) {
                const auto& s = remarkable_surfaces()[i];
                std::printf("%zu\t%.*s\t%.*s\t%.*s\n", i + 1, int(s.captions[0].size()), s.captions[0].data(),
                            int(s.captions[1].size()), s.captions[1].data(), int(s.captions[2].size()),
                            s.captions[2].data());
            }
        else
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
        dump({-*tx, *tx, -*tx, *tx}, composed_surface(std::atoi(argv[2]) - 1, std::atoi(argv[3]) - 1, *tx));
        return 0;
    }
    return usage();
}
