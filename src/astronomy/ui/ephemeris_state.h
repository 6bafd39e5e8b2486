// What the astronomy windows and the calendar page share: the series prepared from the terms
// the start-up loader read, and the Julian Day last computed.
#pragma once

#include "astronomy/vsop.h"

namespace astronomy {

// The series of shell::vsop_table(), prepared again whenever the loader has read a new table.
const VsopSeries& loaded_series();

// The Julian Day of the last ephemeris computation (0 at start).
double& current_jd();

}  // namespace astronomy
