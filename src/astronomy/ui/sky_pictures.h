// The astronomy windows' pictures, drawn by the program: shaded discs of the Sun, the
// planets and the moons, the planet films (Mars and Jupiter turning, Saturn's rings opening
// and closing), the comet with its tail at 36 angles, and the whole-sky equatorial chart.
#pragma once

#include <QImage>
#include <QString>

namespace astronomy {

// The bodies that have a picture of their own.
enum class BodyPicture { Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon };

// A square picture of `side` pixels; Saturn comes with its rings (the globe then takes the
// middle third), the others fill the square.
QImage body_picture(BodyPicture body, int side);

// Frame n (1..51) of Mars turning once, 100 x 100 pixels.
QImage mars_frame(int n);
// Frame n (1..21) of Jupiter turning once, 100 x 93 pixels.
QImage jupiter_frame(int n);
// Frame n (1..26) of Saturn through one orbital period, 200 x 100 pixels: the rings edge-on
// at frame 1, open from the north, edge-on again at frame 14, open from the south.
QImage saturn_frame(int n);
inline constexpr int kMarsFrames = 51, kJupiterFrames = 21, kSaturnFrames = 26;
// Saturn as the Earth sees it `earthTiltDeg` above the ring plane (SaturnSystem::earthTiltDeg),
// 200 x 100 pixels like the film: the rings' ellipse sin |tilt| as high as wide, the north face
// seen and the rings' lower half over the globe when the tilt is positive.
QImage saturn_picture(double earthTiltDeg);

// The four moon pictures of the satellites window (0 grey, 1 yellow, 2 white, 3 brown), side
// pixels square.
QImage moon_picture(int kind, int side);

// Frame n (1..36) of the comet: the nucleus in the middle of `side` pixels square, its tail
// pointing at 370 - 10 (n - 1) degrees (screen angle, y downwards), away from the Sun.
QImage comet_picture(int n, int side);
inline constexpr int kCometFrames = 36;

// The whole sky, 3602 x 1802 pixels, light on black: right ascension 24 h at the left edge,
// 0 h at the right, declination +90 at the top. Drawn from the catalogue stars.txt, the
// boundaries bound.dat and the names constellations.txt of `folder` (those missing are left
// out), the ecliptic, and hour and degree marks along the borders.
QImage sky_chart(const QString& folder);
inline constexpr int kSkyChartWidth = 3602, kSkyChartHeight = 1802;

}  // namespace astronomy
