/*
 * Reads the reel window's texts into metres, lays out a scaled cross-section of flanges and drum,
 * and winds the wanted length onto it to find turns per layer, layer count, maximum length and the
 * circle of each half turn. windReel calls reelSize itself but takes the layout from outside,
 * placing circles from that layout's drum edges and scale. The layout must therefore be built from
 * the same D, w and d for the circles to sit on the drum.
 */
#include "physics/reels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "physics/input_rules.h"
#include "physics/result_box.h"

namespace physics {

namespace {

constexpr double kPi = std::numbers::pi;
// Above this many half turns the circles would be far below a pixel.
constexpr double kMaxHalfTurns = 2e6;


// Integer part of a quotient; empty when the division fails or does not fit.
std::optional<long> wholeQuotient(double a, double b)
{
    if (b == 0)
        return std::nullopt;
    // floor rounds toward minus infinity; the 1e9 limit keeps the cast within the range any long
    // can hold.
    const double q = std::floor(a / b);
    if (!std::isfinite(q) || std::fabs(q) >= 1e9)
        return std::nullopt;
    return static_cast<long>(q);
}

}  // namespace

// Built once on the first call; the fifth rule turns an empty wanted-length box into 0.
const std::array<platform::InputRule, 5>& reelRules()
{
    static const std::array<platform::InputRule, 5> rules = {kPositive, kPositive, kPositive, kPositive,
                                                             kNonNegative.emptyMeans(0)};
    return rules;
}

std::optional<ReelSize> reelSize(const ReelInputs& in)
{
    const auto& rule = reelRules();
    const auto D = readShown(in.de, rule[0].domain), d = readShown(in.di, rule[1].domain),
               w = readShown(in.l, rule[2].domain), t = readShown(in.dt, rule[3].domain),
               L = readShown(in.ls, rule[4].domain);
    // The drum stands inside the flanges.
    if (!D || !d || !w || !t || !L || *d > *D)
        return std::nullopt;
    // cm become m by dividing by 100 and mm by dividing by 1000: a de of "50" gives D = 0.5.
    return ReelSize{*D / 100, *d / 100, *w / 100, *t / 1000, *L};
}

ReelLayout reelLayout(double W, double H, double D, double w, double d)
{
    ReelLayout r;
    const double biggest = std::max(D, w);
    if (!(biggest > 0) || !std::isfinite(biggest))
        return r;
    // The larger of D and w fills 80% of the height. Example: H = 1000, D = 0.5 and w = 0.3 give
    // scale 1600, flanges 800 high and 480 apart.
    r.scale = 0.8 * H / biggest;
    r.x0 = (W - r.scale * w) / 2;
    r.x1 = r.x0 + r.scale * w;
    r.y0 = (H - r.scale * D) / 2;
    r.y1 = r.y0 + r.scale * D;
    r.dimD = r.x0 / 2;
    r.dimd = r.x1 + r.x0 / 2;
    r.dimlY = r.y1 + 0.05 * H;
    r.drumLeft = r.x0;
    r.drumWidth = r.scale * w;
    const double drumHeight = r.scale * d;
    r.drumTop = (r.y0 + r.y1) / 2 - drumHeight / 2;
    r.drumBottom = r.drumTop + drumHeight;
    r.valid = true;
    return r;
}

std::optional<ReelResult> windReel(const ReelInputs& in, const ReelLayout& lay)
{
    const auto size = reelSize(in);
    if (!size)
        return std::nullopt;
    const ReelSize& z = *size;
    // A wire of no size, or counts beyond any reel, answer nothing.
    const auto perLayer = wholeQuotient(z.w, z.t), layers = wholeQuotient((z.D - z.d) / 2, z.t);
    if (!perLayer || !layers)
        return std::nullopt;
    ReelResult r;
    // Example: w = 0.3 and t = 0.002 give 150 turns per layer; D = 0.5 and d = 0.2 give 0.15 /
    // 0.002 = 75 layers.
    r.turnsPerLayer = *perLayer;
    r.layers = *layers;
    // (D + d) / 4 is the mean winding radius: 150 x 75 x 2 pi x 0.175 is about 12370 m.
    const double lmax = static_cast<double>(r.turnsPerLayer) * static_cast<double>(r.layers) * 2 * kPi *
                        (z.D + z.d) / 4;
    if (!std::isfinite(static_cast<float>(lmax)))
        return std::nullopt;
    r.maxLength = static_cast<float>(lmax);
    r.circleDiameter = lay.scale * z.t;

    const double st = lay.scale * z.t;
    double L = z.L;
    long n = 0;
    if (r.turnsPerLayer <= 0 || r.layers <= 0) {
        // Not one turn fits: a wanted length fills the reel at once.
        r.full = L > 0;
        return r;
    }
    // Each turn is two circles, so this bounds how many circles the loop below would add.
    if (2.0 * static_cast<double>(r.turnsPerLayer) * static_cast<double>(r.layers) > kMaxHalfTurns) {
        // A wire too fine to draw: whole layers at a time, no circles.
        while (L > 0) {
            if (n >= r.layers) {
                r.full = true;
                break;
            }
            // Radius to the wire's centre in layer n: half the drum, plus half a wire, plus n
            // wires.
            const double rho = z.t * static_cast<double>(n) + (z.t + z.d) / 2;
            const double layer = 2 * static_cast<double>(r.turnsPerLayer) * kPi * rho;
            if (!(rho > 0) || L <= layer)
                break;
            L -= layer;
            ++n;
        }
        r.layerReached = n;
        return r;
    }
    int side = -1, direction = 1;
    long p = 0;
    while (L > 0) {
        // side alternates, one half turn above the drum and then one below. p advances only on the
        // upper side, so both halves of a turn share a column, and direction reverses at each new
        // layer so the wire winds back.
        side = -side;
        if (side == 1)
            ++p;
        if (p > r.turnsPerLayer) {
            direction = -direction;
            p = 1;
            ++n;
        }
        const double rho = z.t * static_cast<double>(n) + (z.t + z.d) / 2;
        // The half turn is paid out before the full test. A length that ends inside the last layer
        // still draws its circle, while a half turn beyond the last layer marks the reel full and
        // draws none.
        L -= kPi * rho;
        if (n >= r.layers) {
            r.full = true;
            break;
        }
        if (!(rho > 0))  // a drum and wire of no size hold nothing
            break;
        const double y = side == 1 ? lay.drumTop - st / 2 - st * static_cast<double>(n)
                                   : lay.drumBottom + st / 2 + st * static_cast<double>(n);
        const double along = st * static_cast<double>(p - 1) + st / 2;
        const double x = direction == 1 ? lay.drumLeft + along : lay.drumLeft + lay.drumWidth - along;
        r.circles.push_back({x, y});
    }
    r.layerReached = n;
    return r;
}

}  // namespace physics
