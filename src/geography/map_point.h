#pragma once

namespace geography {

// A point of a map or of a map's source drawing, in the units of its caller.
struct MapPoint {
    double x = 0;
    double y = 0;
};

}  // namespace geography
