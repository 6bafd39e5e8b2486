/*
 * Holds the single clock-seeded source that all callers share, created on first use.
 */
#include "games/program_random.h"

namespace games {

platform::UniformSource& program_source()
{
    static platform::UniformSource source(platform::clockSeed(), platform::clockSeed);
    return source;
}

}  // namespace games
