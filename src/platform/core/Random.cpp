#include "platform/core/Random.h"

#include <algorithm>
#include <random>
#include <utility>

namespace platform {
namespace {

// The Mersenne twister's output is fixed by the standard; the mapping to ranges below is ours,
// because the standard distributions differ between library implementations.
std::mt19937& Generator() {
    static std::mt19937 generator(Random::kDefaultSeed);
    return generator;
}

} // namespace

void Random::SetSeed(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // 24 random bits: every value is exact in a float, and both 0 and 1 can come out.
    constexpr float kScale = 1.0f / 16777215.0f;
    return static_cast<float>(Generator()() >> 8) * kScale;
}

float Random::Range(float min, float max) {
    if (min > max) {
        std::swap(min, max);
    }
    return std::clamp(min + (max - min) * Value(), min, max);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t offset = (static_cast<std::uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

} // namespace platform
