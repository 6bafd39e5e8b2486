// Angles in degrees, minutes and seconds, read and written the same way in every window: a
// minus before the degrees counts for the whole angle ("-33 51 24" is -(33° 51' 24"), "-0 30"
// is -0.5), and minutes and seconds run from 0 to less than 60 with their fraction ("51,5").
#pragma once

#include <optional>
#include <string>

#include "platform/inputs.h"

namespace platform {

// The values of a minutes or a seconds box: 0 to less than 60.
inline Domain sixtieths() { return {0, 60, false, true, false}; }

// A minutes or seconds box: any value of sixtieths(), an empty box counting 0.
inline InputRule sixtiethsRule() { return InputRule::real(sixtieths()).emptyMeans(0); }

// Signed decimal degrees of degrees, minutes and seconds as read from their boxes. The sign of
// the degrees is the angle's, read from its sign bit so that a degrees box holding "-0" makes
// the angle negative (-0 0 0 gives -0.0). Empty when minutes or seconds lie outside
// sixtieths() or a figure is not finite.
std::optional<double> dmsToDegrees(double deg, double min, double sec);

// An angle split into degrees, minutes and seconds, none negative, and its sign.
struct DmsParts {
    bool negative = false;
    double deg = 0;
    double min = 0;
    double sec = 0;
};

// The parts of signed decimal degrees, the sign for the whole angle (-0.5 is -(0° 30' 0")):
// the whole seconds, truncated after a tolerance of 1E-9 s for the binary noise of a value
// typed in decimal (2.3 is 2° 18' 0", not 2° 17' 59"; 48.8566 is 48° 51' 23"). A value that
// is not finite gives zeros.
DmsParts degreesToDms(double x);

// The degrees of split parts as a degrees box shows them, the sign included: "-0" for a
// negative angle under one degree, so that it reads back negative.
std::string degreesFigure(const DmsParts& parts, char decimalSep);

}  // namespace platform
