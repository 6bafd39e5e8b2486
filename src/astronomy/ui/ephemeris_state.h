// What the astronomy windows and the calendar page share: the series prepared from the terms
// the start-up loader read, and the Julian Day last computed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "astronomy/apparent.h"
#include "astronomy/vsop.h"
#include "platform/dates.h"

namespace astronomy {

// The series of shell::vsop_table(), prepared again whenever the loader has read a new table.
const VsopSeries& loaded_series();

// The Julian Day of the last ephemeris computation (0 at start).
double& current_jd();

// The date of the last ephemeris computation (none at start); a date box that does not read
// as a date leaves it as it was.
std::optional<platform::CivilDate>& ephemeris_date();

// "EQ" or "EC": the coordinates the last apparent position line opened with (empty at start).
std::string& coord_mode();

// Apparent ecliptic longitude, latitude and distance of a body from the loaded series; sets
// coord_mode() to "EC".
std::optional<EclipticPlace> apparent_ecliptic(std::string_view name, double jd);

}  // namespace astronomy
