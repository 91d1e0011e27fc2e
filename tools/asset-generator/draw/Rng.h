// Seeded random numbers for the generator: the same seed gives the same pictures and sounds on
// every run and every standard library (std distributions are not portable, so none is used).
#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen {

// FNV-1a of a text: turns a resource name into a stable seed.
constexpr std::uint64_t HashName(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// SplitMix64: tiny, fast and good enough for textures and noise.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Uniform() { return static_cast<float>(Next() >> 40) / 16777216.0f; }
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform integer in [lo, hi].
    int Int(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(float p) { return Uniform() < p; }

private:
    std::uint64_t state;
};

} // namespace assetgen
