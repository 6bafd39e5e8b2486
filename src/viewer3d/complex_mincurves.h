// The complex minimal curves: 28 curves given as three complex functions of z = u + i v,
// their box flags (a, b, n, m) and captions, and the evaluation that mixes the real and
// imaginary parts by the blend bars.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "viewer3d/complex_steps.h"
#include "viewer3d/complex_surfaces.h"
#include "viewer3d/grid_frame.h"

namespace viewer3d {

struct MinCurve {
    std::string_view name;   // lower case, also the member's name
    std::string_view flags;  // "1" shows the box a, b, n, m in this order
    std::array<std::string_view, 3> captions;
};

inline constexpr int kMinCurveCount = 28;

std::span<const MinCurve> min_curves();

// The 1-based entry whose name equals `text` exactly, or 0 (the list's click).
int min_curve_entry(std::string_view text);
// The 1-based entry whose name equals `text` turned to lower case, or 0 (the evaluation).
int min_curve_member(std::string_view text);

// The window's parameters, set by the draw button and, for two members, by the members.
struct MinCurveParams {
    float a = 1, b = 1, n = 2, m = 2;
};

// What some members read from the boxes at every evaluation, already converted with the
// locale (empty when the box's text does not convert).
struct MinCurveBoxes {
    std::optional<double> tx, ta, tb;
};

// One frame's evaluation. X, Y, Z persist between evaluations (and frames) in `state`; a
// member whose real step fails ends there, the coordinates it stored keeping their new values.
struct MinCurveState {
    cx::C x, y, z;
};

class MinCurveEvaluator {
public:
    MinCurveEvaluator(int member, MinCurveParams& params, const MinCurveBoxes& boxes, BlendBars bars,
                      MinCurveState& state)
        : m_member(member), m_params(params), m_boxes(boxes), m_bars(bars), m_state(state)
    {
    }
    void operator()(double u, double v, GridPoint& p);

private:
    void run(const cx::C& z);

    int m_member;
    MinCurveParams& m_params;
    MinCurveBoxes m_boxes;
    BlendBars m_bars;
    MinCurveState& m_state;
};

}  // namespace viewer3d
