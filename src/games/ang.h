// The heading of a direction given by its cosine and sine, found by search rather than by an
// arc tangent: whole degrees within the quadrant, then tenths around the best degree. The result
// is quantised to 0.1 degree; a vector off the unit circle matches the nearest point of the
// circle (sum of absolute differences), and nothing when that distance is not below 1.
#pragma once

namespace games {

// Radians; 0 when nothing matched. For a unit vector the result lies in [0, 2 pi], (1, 0)
// giving 2 pi.
double ang(double ca, double sa);

}  // namespace games
