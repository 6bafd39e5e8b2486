// The ephemeris engine's texts: angles in degrees or hours, distances in millions of km,
// and the fixed-width fields built from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace astronomy {

// Angle text, right-justified in 16 characters (longer texts are kept whole).
// form "DMS" (any case, blanks ignored): degrees, `12° 34' 56.7"`; any other form: hours at
// 15° an hour, `05h 07m 03.2s`. The seconds are rounded to one decimal first, then 60.0 s carry
// into the minutes and 60 min into the degrees or hours; 24 h wraps to 0 h. A sign is written
// for negative values, and "+" for the others too when `alwaysSigned`. Empty for a value that
// is not finite.
std::optional<std::string> format_angle(double valueDeg, std::string_view form, bool alwaysSigned,
                                        char decimalSep = '.');

// Distance text, right-justified in 15 characters (longer texts are kept whole): the distance
// in millions of km with six decimals (seven below 10 km) and " km*". Empty when not finite.
std::optional<std::string> format_distance(double distanceAu, char decimalSep = '.');

// Kilometres in one astronomical unit, as the texts count them.
inline constexpr double kKmPerAu = 149597870.0;

// Number of characters (code points) of a UTF-8 text.
std::size_t charCount(std::string_view text);
// The text padded on the left with spaces to `width` characters.
std::string padLeft(std::string_view text, std::size_t width);
// The first `count` characters of a UTF-8 text.
std::string leftChars(std::string_view text, std::size_t count);
// The last `count` characters of a UTF-8 text.
std::string rightChars(std::string_view text, std::size_t count);

}  // namespace astronomy
