// Uniform draws in [0, 1) in single precision, from a seeded generator; engines take the
// draw as a function so that tests can hand them chosen values.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace platform {

using UniformDraw = std::function<float()>;

// A seed from the clock, for the windows' generators.
std::uint32_t clockSeed();

class UniformSource {
public:
    // `reseeder` gives a fresh seed for reseed() (the windows read the clock); without one,
    // reseed() changes nothing.
    explicit UniformSource(std::uint32_t seed, std::function<std::uint32_t()> reseeder = {});

    float next();  // 24 random bits: k / 2^24
    void reseed();
    void seed(std::uint32_t seed) { m_rng.seed(seed); }
    UniformDraw draw() { return [this] { return next(); }; }

private:
    std::mt19937 m_rng;
    std::function<std::uint32_t()> m_reseeder;
};

}  // namespace platform
