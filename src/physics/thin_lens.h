// Ray diagram of a thin lens: optical axis, lens with its arrowheads, focal points, object AB,
// image A'B' and the three construction rays with their continuations. Window coordinates in
// twips, y growing downwards; the lens stands at x = cx and the axis at y = cy.
#pragma once

#include <array>

namespace physics {

enum class LensKind { Converging = 0, Diverging = 1 };

// The lines of the figure, in the order of `kLensLineNames`.
enum LensLine {
    kAxis = 0,                          // l0
    kLens, kHeadTopLeft, kHeadTopRight, // l1, l11, l12
    kHeadBottomLeft, kHeadBottomRight,  // l13, l14
    kObject, kImage,                    // lab, labp
    kCentralRay,                        // rc
    kParallel1, kParallel2, kParallel3, kParallel4,  // rf1..rf4
    kFocal1, kFocal2, kFocal3, kFocal4,              // ri1..ri4
    kLensLineCount
};
inline constexpr std::array<const char*, kLensLineCount> kLensLineNames = {
    "l0", "l1", "l11", "l12", "l13", "l14", "lab", "labp", "rc",
    "rf1", "rf2", "rf3", "rf4", "ri1", "ri2", "ri3", "ri4"};

// The labels, in the order of `kLensLabelNames`.
enum LensLabel { kLabelF = 0, kLabelFPrime, kLabelO, kLabelA, kLabelB, kLabelAPrime, kLabelBPrime, kLensLabelCount };
inline constexpr std::array<const char*, kLensLabelCount> kLensLabelNames = {"lf1", "lf2", "lo", "la", "lb", "lap", "lbp"};

struct LensSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool dotted = false;
    bool visible = true;
};

struct LensLabelPlace {
    double x = 0, y = 0;  // left edge; top edge, or bottom edge when `above`
    bool above = false;   // the label stands above y (its top is y minus its height)
    bool visible = true;
};

struct LensFigure {
    int cx = 0, cy = 0;
    double f = 0, a = 0, b = 0;          // focal distance, object position and height (twips)
    double focalLeft1 = 0, focalLeft2 = 0, focalTop = 0;  // shapes f1, f2 (left edges), common top
    std::array<LensSegment, kLensLineCount> lines{};
    std::array<LensLabelPlace, kLensLabelCount> labels{};
    bool imageShown = false;             // false with the object in the focal plane
    double imageX = 0, imageTopY = 0;    // A' (x) and B' (y) when shown
};

// The figure for a window of widthTwips x heightTwips, focal shapes `focalHeight` twips high,
// and the three settings in percent: OF of the half-width (0..100), OA of the half-width
// (-100..100, negative left of the lens), AB of the half-height (0..100).
// Every line's style is set by the case drawn; a line that cannot be formed is hidden: the image
// and its rays with the object in the focal plane, the image and every ray through a focal
// point with OF = 0 (the focal points on the lens), the central ray with the object at the lens. "F" marks the object-side focal point (the focal ray's), "F'"
// the image-side one (the parallel ray's).
LensFigure lensFigure(double widthTwips, double heightTwips, double focalHeight, int of, int oa, int ab,
                      LensKind kind);

}  // namespace physics
