#include "physics/section_inertia.h"

#include <cmath>
#include <numbers>

#include "physics/result_box.h"
#include "platform/numtext.h"

namespace physics {

namespace {

constexpr double kPi = std::numbers::pi;

// A result read back; not a number (so that what is computed from it fails) when the box is
// empty.
double readBack(const std::string& text) { return readShown(text).value_or(std::nan("")); }

// Writes one result; a non-finite value is a failed step and empties the box.
void put(SectionTexts& boxes, SectionBox box, double value, char sep)
{
    boxes[box] = std::isfinite(value) ? platform::formatNumber(value, sep) : std::string();
}

bool isOdd(double x) { return std::fmod(std::nearbyint(x), 2.0) != 0.0; }

}  // namespace

std::array<SectionInput, 4> sectionInputs(int shape)
{
    using platform::Domain;
    using platform::InputRule;
    // Dimensions are more than nothing; the polygon has 3 sides or more; the triangle's apex
    // may stand on either side of the base's right end, or above it when its box is empty.
    const InputRule length = InputRule::real(Domain::positive());
    const SectionInput none{"", "", length};
    const SectionInput width{"Largeur (b)", "mm", length};
    const SectionInput height{"Hauteur (d)", "mm", length};
    const SectionInput flange{"Épaisseur (e1)", "mm", length};
    const SectionInput web{"Épaisseur (e2)", "mm", length};
    switch (shape) {
    case kCircle:
        return {SectionInput{"Diamètre (d)", "mm", length}, none, none, none};
    case kISection:
    case kTSection:
    case kUSection:
        return {width, height, flange, web};
    case kRegularPolygon:
        return {SectionInput{"Longueur d'un côté (b)", "mm", length},
                SectionInput{"Nombre de côtés (n)", "", InputRule::whole(Domain::wholeRange(3, platform::kLargestWhole))}, none, none};
    case kRectangle:
        return {width, SectionInput{"Hauteur (h)", "mm", length}, none, none};
    case kTriangle:
        return {width, height, SectionInput{"Largeur (a)", "mm", InputRule::real().emptyMeans(0)}, none};
    default:
        return {none, none, none, none};
    }
}

void computeSection(int shape, const std::array<std::string, 4>& inputs, SectionTexts& boxes, char sep)
{
    if (shape < 0 || shape >= kSectionShapeCount)
        return;
    // Every input the shape uses holds a value of its domain (or is empty where that counts a
    // value); the web fits between the flanges' ends. Otherwise nothing is computed.
    std::array<double, 4> e{};
    const auto used = sectionInputs(shape);
    bool valid = true;
    for (std::size_t k = 0; k < 4; ++k) {
        if (*used[k].caption == '\0')
            continue;
        const auto v = platform::isBlankText(inputs[k]) ? used[k].rule.whenEmpty : readShown(inputs[k], used[k].rule.domain);
        valid = valid && v.has_value();
        e[k] = v.value_or(0);
    }
    if ((shape == kISection || shape == kTSection) && e[3] > e[0])
        valid = false;
    if (shape == kUSection && 2 * e[3] > e[0])
        valid = false;
    if (!valid) {
        for (std::string& box : boxes)
            box.clear();
        return;
    }
    const double pi = kPi;
    const auto set = [&](SectionBox box, double value) { put(boxes, box, value, sep); };
    const auto shown = [&](SectionBox box) { return readBack(boxes[box]); };
    // Flanged sections: Yc from the top edge and Ixx' by the parallel axis from the bottom edge.
    const auto flanged = [&](double area, double q, double ixBottom) {
        set(kArea, area);
        set(kXc, e[0] / 2);
        const double a = shown(kArea);
        set(kYc, q / (2 * a));
        const double h = e[1] + e[2];
        set(kIxx, ixBottom - shown(kArea) * std::pow(h - shown(kYc), 2));
    };

    switch (shape) {
    case kCircle: {
        const double d = e[0];
        set(kArea, pi * d * d / 4);
        boxes[kXc] = "0";
        boxes[kYc] = "0";
        set(kIxx, pi * std::pow(d, 4) / 64);
        boxes[kIyy] = boxes[kIxx];
        break;
    }
    case kISection: {
        const double b = e[0], d = e[1], e1 = e[2], e2 = e[3];
        set(kArea, 2 * b * e1 + d * e2);
        set(kXc, b / 2);
        set(kYc, d / 2 + e1);
        set(kIxx, b * std::pow(d + 2 * e1, 3) / 12 - (b - e2) * std::pow(d, 3) / 12);
        set(kIyy, e1 * std::pow(b, 3) / 6 + d * std::pow(e2, 3) / 12);
        break;
    }
    case kRegularPolygon: {
        const double b = e[0], n = e[1];
        const double theta = pi / n;
        const double R = b / (2 * std::sin(theta));  // circumradius
        const double r = b / (2 * std::tan(theta));  // inradius
        set(kArea, n * b * b / (4 * std::tan(theta)));
        // Resting on a side: Xc is half the width, Yc the height of the centre, r.
        if (std::isfinite(n)) {
            if (isOdd(n))
                set(kXc, R * std::cos(pi / 2 - theta * (n + 1) / 2));
            else if (isOdd(n / 2))
                set(kXc, R);
            else
                set(kXc, r);
        }
        set(kYc, r);
        set(kIxx, shown(kArea) * (6 * R * R - b * b) / 24);
        boxes[kIyy] = boxes[kIxx];
        break;
    }
    case kRectangle: {
        const double b = e[0], h = e[1];
        set(kArea, b * h);
        set(kXc, b / 2);
        set(kYc, h / 2);
        set(kIxx, b * std::pow(h, 3) / 12);
        set(kIyy, h * std::pow(b, 3) / 12);
        break;
    }
    case kTSection: {
        const double b = e[0], d = e[1], e1 = e[2], e2 = e[3];
        flanged(b * e1 + d * e2, b * e1 * e1 + e2 * d * (d + 2 * e1),
                b * std::pow(d + e1, 3) / 3 - (b - e2) * std::pow(d, 3) / 3);
        set(kIyy, e1 * std::pow(b, 3) / 12 + d * std::pow(e2, 3) / 12);
        break;
    }
    case kTriangle: {
        const double b = e[0], d = e[1], a = e[2];
        set(kArea, b * d / 2);
        set(kXc, (2 * b - a) / 3);
        set(kYc, 2 * d / 3);
        set(kIxx, b * std::pow(d, 3) / 36);
        set(kIyy, b * d * (b * b - a * b + a * a) / 36);
        break;
    }
    case kUSection: {
        const double b = e[0], d = e[1], e1 = e[2], e2 = e[3];
        flanged(b * e1 + 2 * d * e2, b * e1 * e1 + 2 * d * e2 * (d + 2 * e1),
                b * std::pow(d + e1, 3) / 3 - (b - 2 * e2) * std::pow(d, 3) / 3);
        set(kIyy, (d + e1) * std::pow(b, 3) / 12 - d * std::pow(b - 2 * e2, 3) / 12);
        break;
    }
    default:
        break;
    }
    set(kIzz, shown(kIxx) + shown(kIyy));
}

}  // namespace physics
