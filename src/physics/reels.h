// Reel capacity: how much wire a drum between two flanges holds, how far a wanted length
// fills it, and the cross-section with every half turn of wire.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/inputs.h"

namespace physics {

// What each input takes, read by the engine and declared by the window with the same rules:
// de, di, l, dt more than nothing, ls from 0 (an empty box wants nothing).
const std::array<platform::InputRule, 5>& reelRules();

// Input texts read as numbers ("," or "." as decimal separator) under reelRules(): de, di, l in
// cm, dt (wire) in mm, di no more than de; ls (wanted length) in m.
struct ReelInputs {
    std::string de, di, l, dt, ls;
};

// The cross-section in twips of a picture W x H: flanges, drum, dimension lines.
struct ReelLayout {
    double scale = 0;                       // twips per metre
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // flanges: x of each, common top and bottom
    double dimD = 0;                        // x of the "D" dimension line (flange height)
    double dimd = 0, drumTop = 0, drumBottom = 0;  // the "d" line spans the drum's height
    double dimlY = 0;                       // y of the "l" line, from x0 to x1
    double drumLeft = 0, drumWidth = 0;
    bool valid = false;                     // false when max(D, w) is 0
};
ReelLayout reelLayout(double pictureWidth, double pictureHeight, double D, double w, double d);

struct WireCircle {
    double x, y;  // centre (twips)
};

struct ReelResult {
    long turnsPerLayer = 0;  // nbsm
    long layers = 0;         // nbtm
    float maxLength = 0;     // lm (m), single precision
    bool full = false;       // the wanted length did not fit: lc shows lm
    long layerReached = 0;   // nbt: index of the last layer wound (0 for the first)
    double circleDiameter = 0;
    std::vector<WireCircle> circles;  // one per half turn, above then below the drum
};

// Winds the wanted length half turn by half turn onto the drum of `layout`; empty when a box
// holds no number of its domain (see ReelInputs) and for counts or a length too large to hold.
std::optional<ReelResult> windReel(const ReelInputs& in, const ReelLayout& layout);

// Inputs in metres; empty as windReel.
struct ReelSize {
    double D, d, w, t, L;
};
std::optional<ReelSize> reelSize(const ReelInputs& in);

}  // namespace physics
