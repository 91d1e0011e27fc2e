// Small scalar helpers shared by the vector, quaternion and matrix types.
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Clamp(float value, float low, float high) {
    return std::clamp(value, low, high);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Unclamped: t outside 0..1 extrapolates.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Equal within a tolerance scaled to the operands, for comparing computed floats.
inline bool Approximately(float a, float b, float tolerance = 1e-5f) {
    return std::fabs(a - b) <= tolerance * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

} // namespace platform
