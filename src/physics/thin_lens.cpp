#include "physics/thin_lens.h"

#include <cmath>
#include <optional>

namespace physics {

namespace {

struct Pt {
    double x, y;
};

constexpr double kHead = 70;  // arrowhead strokes (twips)

// y on the line through p and q at x; empty when the line is vertical.
std::optional<double> yAt(Pt p, Pt q, double x)
{
    if (q.x == p.x)
        return std::nullopt;
    return p.y + (q.y - p.y) / (q.x - p.x) * (x - p.x);
}

}  // namespace

LensFigure lensFigure(double W, double H, double focalHeight, int of, int oa, int ab, LensKind kind)
{
    LensFigure g;
    const bool conv = kind == LensKind::Converging;
    const int cx = static_cast<int>(std::floor(W / 2));
    const int cy = static_cast<int>(std::floor(H / 2));
    const int r = static_cast<int>(std::floor(focalHeight / 2));
    g.cx = cx;
    g.cy = cy;
    const double f = cx * of / 100.0, a = cx * oa / 100.0, b = cy * ab / 100.0;
    g.f = f;
    g.a = a;
    g.b = b;
    auto& L = g.lines;
    const auto set = [&](LensLine id, Pt p, Pt q, bool dotted) { L[id] = {p.x, p.y, q.x, q.y, dotted, true}; };
    const auto hide = [&](LensLine id) { L[id].visible = false; };

    set(kAxis, {0, double(cy)}, {2.0 * cx, double(cy)}, false);

    // Focal points: f1 at Q (image side), f2 at P (object side).
    const double q = conv ? cx + f : cx - f;
    const double p = conv ? cx - f : cx + f;
    g.focalLeft1 = q - r;
    g.focalLeft2 = p - r;
    g.focalTop = cy - r;
    const Pt P{p, double(cy)}, Q{q, double(cy)};
    g.labels[kLabelF] = {p - r, g.focalTop + 3 * r};
    g.labels[kLabelFPrime] = {q - r, g.focalTop + 3 * r};

    const double top = cy - cy / 2.0, bottom = cy + cy / 2.0;
    set(kLens, {double(cx), top}, {double(cx), bottom}, false);
    const double dy = conv ? kHead : -kHead;  // heads point outwards on the converging lens
    set(kHeadTopLeft, {double(cx), top}, {cx - kHead, top + dy}, false);
    set(kHeadTopRight, {double(cx), top}, {cx + kHead, top + dy}, false);
    set(kHeadBottomLeft, {double(cx), bottom}, {cx - kHead, bottom - dy}, false);
    set(kHeadBottomRight, {double(cx), bottom}, {cx + kHead, bottom - dy}, false);
    g.labels[kLabelO] = {double(cx), double(cy)};

    const Pt A{cx + a, double(cy)}, B{cx + a, cy - b};
    const Pt C{double(cx), double(cy)};
    const Pt lensB{double(cx), cy - b};  // where the parallel ray meets the lens
    g.labels[kLabelA] = {A.x, A.y};
    g.labels[kLabelB] = {B.x, B.y, true};

    // Central ray: an object at the lens gives none (B and O both stand on the lens).
    if (a != 0) {
        const double slope = (C.y - B.y) / (C.x - B.x);
        set(kCentralRay, {0, cy - slope * cx}, {2.0 * cx, cy + slope * cx}, false);
    } else {
        hide(kCentralRay);
    }
    // Parallel ray from the lens through Q.
    if (const auto y = yAt(lensB, Q, 2.0 * cx))
        set(kParallel1, lensB, {2.0 * cx, *y}, false);
    else
        hide(kParallel1);

    // Focal ray from P through B to the lens point Lp.
    std::optional<Pt> Lp;
    if (const auto y = yAt(P, B, cx))
        Lp = Pt{double(cx), *y};

    // Image; none for an object in the focal plane, nor for a lens of no focal distance (both
    // focal points on the lens: no ray through them can be formed).
    const double den = conv ? a + f : a - f;
    const bool focalPlane = den == 0 || f == 0;
    Pt Ai{}, Bi{};
    if (!focalPlane) {
        Ai = conv ? Pt{cx + f * a / den, double(cy)} : Pt{cx - f * a / den, double(cy)};
        Bi = conv ? Pt{Ai.x, cy - b * f / den} : Pt{Ai.x, cy + b * f / den};
        g.imageShown = true;
        g.imageX = Ai.x;
        g.imageTopY = Bi.y;
        g.labels[kLabelAPrime] = {Ai.x, Ai.y};
        g.labels[kLabelBPrime] = {Bi.x, Bi.y, true};
    } else {
        g.labels[kLabelAPrime].visible = false;
        g.labels[kLabelBPrime].visible = false;
    }

    const bool left = A.x < cx;
    set(kObject, B, A, !left);
    if (g.imageShown)
        set(kImage, Ai, Bi, left);
    else
        hide(kImage);

    if (Lp)
        set(kFocal1, P, *Lp, !conv && left);
    else
        hide(kFocal1);
    hide(kParallel4);
    hide(kFocal4);
    const Pt farEdgeB{2.0 * cx, Bi.y};
    if (conv && left) {
        if (g.imageShown)
            set(kParallel3, lensB, Bi, true);
        else
            hide(kParallel3);
        set(kParallel2, lensB, B, false);
        if (Lp) {
            if (g.imageShown)
                set(kFocal2, *Lp, Bi, true);
            set(kFocal3, *Lp, {2.0 * cx, Lp->y}, false);
        }
    } else if (conv) {
        set(kParallel2, {0, lensB.y}, lensB, false);
        set(kParallel3, lensB, B, true);
        if (Lp) {
            if (g.imageShown)
                set(kFocal2, *Lp, farEdgeB, false);
            set(kFocal3, *Lp, B, true);
        }
    } else if (left) {
        set(kParallel2, lensB, B, false);
        set(kParallel3, lensB, Q, true);
        if (Lp) {
            set(kFocal4, *Lp, B, false);
            if (g.imageShown)
                set(kFocal2, *Lp, Bi, true);
            set(kFocal3, *Lp, {2.0 * cx, Lp->y}, false);
        }
    } else {
        set(kParallel2, {0, lensB.y}, lensB, false);
        set(kParallel3, lensB, B, true);
        set(kParallel4, Q, lensB, true);
        if (Lp) {
            if (g.imageShown)
                set(kFocal2, *Lp, farEdgeB, false);
            // On along the line P-Lp up to the top edge.
            if (Lp->y != P.y) {
                const double t = (0 - Lp->y) / (Lp->y - P.y);
                set(kFocal3, *Lp, {Lp->x + t * (Lp->x - P.x), 0}, false);
            } else {
                hide(kFocal3);
            }
        }
    }
    if (!Lp) {
        hide(kFocal2);
        hide(kFocal3);
        hide(kFocal4);
    }
    if (!g.imageShown)
        hide(kFocal2);
    if (f == 0) {
        for (const LensLine id : {kParallel1, kParallel4, kFocal1, kFocal2, kFocal3, kFocal4})
            hide(id);
        if (!conv && left)
            hide(kParallel3);  // it runs to Q
    }
    return g;
}

}  // namespace physics
