// Mixing two ARGB8888 texels by a fraction in 256ths, the step of reading a picture between texel
// centres: one number at a time, or every 16-bit lane of an SSE2 register, rounded alike so that
// both give the same pixels.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// `f` / 256 of the way from `p` to `q` (0 <= f < 256), rounded: red with blue and alpha with
// green, each pair in one multiplication.
inline std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
    const std::uint32_t keep = 256 - f;
    const std::uint32_t half = 0x00800080u;
    const std::uint32_t redBlue =
        (((p & 0xff00ffu) * keep + (q & 0xff00ffu) * f + half) >> 8) & 0xff00ffu;
    const std::uint32_t alphaGreen =
        (((p >> 8) & 0xff00ffu) * keep + ((q >> 8) & 0xff00ffu) * f + half) & 0xff00ff00u;
    return redBlue | alphaGreen;
}

#if defined(__SSE2__)
// from + (to - from) * f / 256 in every 16-bit lane (0 <= f < 256), rounded as Mix: worked out
// as from * 256 + (to - from) * f modulo 65536, which gives it exactly since it lies in 0..65280.
inline __m128i MixLanes(__m128i from, __m128i to, __m128i f) {
    const __m128i scaled =
        _mm_add_epi16(_mm_slli_epi16(from, 8), _mm_mullo_epi16(_mm_sub_epi16(to, from), f));
    return _mm_srli_epi16(_mm_add_epi16(scaled, _mm_set1_epi16(128)), 8);
}
#endif

} // namespace platform
