// Colours of the fractal pictures: the six-band hue ramp and the Lyapunov schemes C1 to C4.
#pragma once

#include <cstdint>
#include <optional>

namespace plotting {

// Channels 0..255 as real numbers, before rounding.
struct Rgb {
    double red = 0, green = 0, blue = 0;
};

// The hue ramp between the levels lo and hi: t is cut into its band k = floor(t) and fraction
// f; bands 0 to 5 run red-yellow-green-cyan-blue-magenta. Empty for any other band: the pixel
// then takes the previous pixel's colour.
std::optional<Rgb> hue_ramp(double t, double lo, double hi);

// A colour as red + 256 green + 65536 blue, each channel rounded to the nearest integer
// (halves to even) and taken as 255 above 255. Empty when a channel is negative or not finite
// (the pixel is left black).
std::optional<std::uint32_t> to_colour(const Rgb& c);

// Lyapunov colour schemes "C1" to "C4" (0 to 3).
// The colour of exponent `lambda` once the running extremes `lmin` <= 0 <= `lmax` have taken it
// in. Positive exponents are placed by t = 6 lambda / lmax, the others by t = 6 lambda / lmin
// (t = 0 while lmin is still 0). Empty where C1's band is not 0..5 (the pixel that sets a new
// extreme has t = 6): the previous colour is kept.
std::optional<Rgb> lyapunov_colour(double lambda, double lmin, double lmax, int scheme);

// Running extremes and the previous colour of a pass over the pixels in their order.
class LyapunovPalette {
public:
    LyapunovPalette(double lmin, double lmax, int scheme) : m_min(lmin), m_max(lmax), m_scheme(scheme) {}

    // Takes in `lambda` and gives its colour; a failed colour gives 0 (black) and leaves the
    // previous colour as it was.
    std::uint32_t next(double lambda);

    double lmin() const { return m_min; }
    double lmax() const { return m_max; }

private:
    double m_min, m_max;
    int m_scheme;
    std::uint32_t m_previous = 0;
};

}  // namespace plotting
