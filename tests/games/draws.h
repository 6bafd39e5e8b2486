// Reproducible random draws for the game engines' tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "platform/uniform_source.h"

namespace games_test {

// The program's own generator from a seed, as the games draw.
inline platform::UniformDraw sourceDraw(std::uint32_t seed)
{
    auto source = std::make_shared<platform::UniformSource>(seed);
    return [source] { return source->next(); };
}

// A Mersenne twister's draws in [0, 1) from a seed.
inline platform::UniformDraw twisterDraw(unsigned seed)
{
    return [rng = std::mt19937(seed)]() mutable { return std::generate_canonical<float, 24>(rng); };
}

// The given values in turn, then `after` for ever.
inline platform::UniformDraw scriptedDraw(std::vector<float> values, float after)
{
    return [values = std::move(values), after, i = std::size_t{0}]() mutable {
        return i < values.size() ? values[i++] : after;
    };
}

// The given values in turn, then the last one for ever.
inline platform::UniformDraw sequenceDraw(std::vector<float> values)
{
    const float last = values.empty() ? 0.0f : values.back();
    return scriptedDraw(std::move(values), last);
}

}  // namespace games_test
