// The engine's seeded random numbers: the same seed gives the same sequence on every platform.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 20240601u;

    static void SetSeed(std::uint32_t seed);
    // Uniform in [min, max], both ends included; the bounds may come in either order.
    static float Range(float min, float max);
    // Uniform in [min, max): max is excluded; returns min when max <= min.
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();
};

} // namespace platform
