// The games' one program-wide random source: Rnd() draws in [0, 1), Randomize() reseeds from
// the clock. Tests seed it for repeatable games.
#pragma once

#include <cstdint>

#include "platform/uniform_source.h"

namespace games {

platform::UniformSource& program_source();

inline float Rnd() { return program_source().next(); }
inline void Randomize() { program_source().reseed(); }
inline void seed_program_source(std::uint32_t seed) { program_source().seed(seed); }
// The source as a draw function, for engines that take one.
inline platform::UniformDraw program_draw() { return [] { return program_source().next(); }; }

}  // namespace games
