// The planetary series as the program ships them (data/plan.txt), read once.
#pragma once

#include <filesystem>

#include "astronomy/vsop.h"
#include "platform/textfile.h"
#include "shell/start_data.h"

namespace astronomy_test {

inline const astronomy::VsopSeries& shippedSeries()
{
    static const astronomy::VsopSeries series = [] {
        const auto lines = platform::readTextLines(std::filesystem::path(TOOLBOX_DATA_DIR) / "plan.txt");
        return lines ? astronomy::VsopSeries(shell::parseVsopTable(*lines)) : astronomy::VsopSeries();
    }();
    return series;
}

}  // namespace astronomy_test
