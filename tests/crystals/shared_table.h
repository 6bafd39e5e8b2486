// The crystal table, read once for all the tests.
#pragma once

#include "crystals/crystal_table.h"

namespace crystals_test {

inline const crystals::CrystalTable& table()
{
    static const crystals::CrystalTable t = [] {
        crystals::CrystalTable c;
        c.init();
        return c;
    }();
    return t;
}

}  // namespace crystals_test
