/*
 * Keeps function-local statics shared by the astronomy windows, each returned by reference so that
 * every caller reads and writes the same value. The prepared series is rebuilt whenever the
 * loader's table changes.
 */
#include "astronomy/ui/ephemeris_state.h"

#include <array>
#include <cstddef>

#include "shell/ui/start_loader.h"

namespace astronomy {

namespace {
// What identifies one loaded table: a reload builds a new term vector.
struct TableStamp {
    const void* data = nullptr;
    std::size_t size = 0;
    std::array<int, kBodyCount> first{};
    bool operator==(const TableStamp&) const = default;
};

// A reloaded table is told apart by its term vector's address and size and by the first-term
// indices of each body.
TableStamp stampOf(const shell::VsopTable& t) { return {t.terms.data(), t.terms.size(), t.first_term}; }
}  // namespace

const VsopSeries& loaded_series()
{
    static VsopSeries series;
    static TableStamp stamp;
    static bool built = false;
    const shell::VsopTable& table = shell::vsop_table();
    const TableStamp now = stampOf(table);
    if (!built || !(now == stamp)) {
        // The series is replaced in place, so a reference kept from an earlier call sees the
        // rebuilt series.
        series = VsopSeries(table);
        stamp = now;
        built = true;
    }
    return series;
}

double& current_jd()
{
    static double jd = 0;
    return jd;
}

std::optional<platform::CivilDate>& ephemeris_date()
{
    static std::optional<platform::CivilDate> date;
    return date;
}

std::string& coord_mode()
{
    static std::string mode;
    return mode;
}

std::optional<EclipticPlace> apparent_ecliptic(std::string_view name, double jd)
{
    coord_mode() = "EC";
    return astronomy::apparent_ecliptic(loaded_series(), name, jd);
}

}  // namespace astronomy
