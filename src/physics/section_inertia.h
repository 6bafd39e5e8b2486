// Plane cross-sections: area, centroid and second moments of area about the centroidal axes
// for seven shapes. Results go through their displayed texts, as the window shows them.
#pragma once

#include <array>
#include <string>

#include "platform/inputs.h"

namespace physics {

enum SectionShape {
    kCircle = 0,
    kISection,
    kRegularPolygon,
    kRectangle,
    kTSection,
    kTriangle,
    kUSection,
};
inline constexpr int kSectionShapeCount = 7;

// Caption, unit and domain of an input box; an empty caption means the box is not used.
struct SectionInput {
    const char* caption;
    const char* unit;
    platform::InputRule rule;
};
// The four inputs e(0..3) of a shape (all empty outside 0..6).
std::array<SectionInput, 4> sectionInputs(int shape);

// Result boxes in order: A (mm2), Xc, Yc (mm), Ixx', Iyy', Izz' (mm4).
enum SectionBox { kArea = 0, kXc, kYc, kIxx, kIyy, kIzz };
using SectionTexts = std::array<std::string, 6>;

// Computes `shape` from the input texts ("," or "." as decimal separator) into `boxes`, which
// hold the current result texts. An input the shape uses that holds no value of its domain
// (sectionInputs; an empty box counts where its domain gives it a value), or a web wider than the
// flanges (e2 > b; 2 e2 > b for the U), empties every box. Each result is written in the general
// number format with `decimalSep`; a result that fails (a non-finite value) is emptied. Results that need an earlier one read it
// back from its box text: the polygon's and the T and U sections' A and Yc, the circle's and
// polygon's Iyy' (= Ixx'), and Izz' = Ixx' + Iyy'.
// Reference of Xc, Yc: circle its centre; I, T and U sections the left and top edges;
// rectangle and polygon (resting on a side) the left and bottom edges; triangle the left
// vertex of its base and the line of its apex. Nothing happens outside 0..6.
void computeSection(int shape, const std::array<std::string, 4>& inputs, SectionTexts& boxes, char decimalSep);

}  // namespace physics
