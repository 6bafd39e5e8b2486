/*
 * Float uniform draws from a 32-bit Mersenne Twister, with optional reseeding through a caller's
 * function.
 */
#include "platform/uniform_source.h"

#include <chrono>

namespace platform {

std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

UniformSource::UniformSource(std::uint32_t seed, std::function<std::uint32_t()> reseeder)
    : m_rng(seed), m_reseeder(std::move(reseeder))
{
}

// The top 24 bits are scaled by 2^-24, so the largest draw, 16777215/16777216, is exact in a float
// and below 1.
float UniformSource::next() { return static_cast<float>(m_rng() >> 8) * (1.0f / 16777216.0f); }

void UniformSource::reseed()
{
    if (m_reseeder)
        m_rng.seed(m_reseeder());
}

}  // namespace platform
