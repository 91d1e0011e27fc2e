/*
 * Stretches an opaque RGBA picture onto a pixel canvas by mixing neighbouring texels, first down,
 * then across. The columns are worked out once, as a texel pair and a fraction each, because they
 * are the same for every row. Each screen row then mixes two picture rows into one buffer and
 * reads its pixels from pairs in that buffer. SSE2 paths take several texels or pixels at a time,
 * and the scalar loops after them finish what is left, or do it all where SSE2 is absent.
 */
#include "platform/backend/SoftwareStretch.h"

#include "platform/backend/TexelMixing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// RGBA bytes read as one little-endian number, to ARGB8888.
std::uint32_t ArgbOf(const std::uint8_t* rgba) {
    // Copied with memcpy because the bytes need not be aligned for a 32-bit read. Bytes 11 22 33
    // ff (hex) read as 0xff332211 and come out as 0xff112233: green and alpha stay, red and blue
    // change places.
    std::uint32_t p = 0;
    std::memcpy(&p, rgba, sizeof p);
    return ((p & 0xffu) << 16) | ((p >> 16) & 0xffu) | (p & 0xff00ff00u);
}

#if defined(__SSE2__)
// Red and blue of each of two texels in 16-bit lanes swapped: RGBA order to ARGB8888's.
__m128i SwapRedBlue(__m128i lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 0, 1, 2)),
                               _MM_SHUFFLE(3, 0, 1, 2));
}
#endif

// floor(t) and the fraction beyond it in 256ths.
struct Step {
    int whole = 0;
    std::uint32_t fraction = 0;
};

// Floor rather than a plain cast, so that -0.25 gives whole -1 and fraction 192, not whole 0. For
// a tiny negative t the difference can round up to 1.0, which would make 256; the cap keeps the
// fraction within 255.
Step StepOf(double t) {
    const double whole = std::floor(t);
    return {static_cast<int>(whole),
            std::min(255u, static_cast<std::uint32_t>((t - whole) * 256.0))};
}

// The pixels whose centres lie in [from, to), within [low, high).
std::pair<int, int> CentresIn(float from, float to, int low, int high) {
    // Pixel p has its centre at p + 0.5, hence the half taken off: from 2.5 to 5.5 gives 2 to 5,
    // end excluded, so pixels 2, 3 and 4. Rectangles sharing an edge therefore never both claim a
    // pixel. The clamp keeps huge coordinates within what an int can hold.
    const auto first = static_cast<int>(std::ceil(std::clamp(from - 0.5f, -1e9f, 1e9f)));
    const auto end = static_cast<int>(std::ceil(std::clamp(to - 0.5f, -1e9f, 1e9f)));
    return {std::max(first, low), std::min(end, high)};
}

} // namespace

void DrawStretchedPicture(const PixelCanvas& canvas, const PixelRect& clip, const Texture& picture,
                          const UvRect& source, Vec2 topLeft, Vec2 bottomRight) {
    const int width = picture.width;
    const int height = picture.height;
    // The comparisons are written negated so that a NaN corner is refused too, as is an empty or
    // flipped rectangle, before the scales divide by its size.
    if (canvas.pixels == nullptr || width <= 0 || height <= 0 ||
        picture.pixels.size() < static_cast<std::size_t>(width) * height * 4 ||
        !(bottomRight.x > topLeft.x) || !(bottomRight.y > topLeft.y)) {
        return;
    }
    // The clip is cut to the canvas here, so the loops below write without further bounds checks.
    const auto [firstColumn, endColumn] = CentresIn(topLeft.x, bottomRight.x, std::max(clip.x, 0),
                                                    std::min(clip.x + clip.width, canvas.width));
    const auto [firstRow, endRow] = CentresIn(topLeft.y, bottomRight.y, std::max(clip.y, 0),
                                              std::min(clip.y + clip.height, canvas.height));
    if (firstColumn >= endColumn || firstRow >= endRow) {
        return;
    }
    // Texel units per pixel, and the texel (less half, for the centres) under a pixel centre.
    const double acrossScale = source.width * width / (bottomRight.x - topLeft.x);
    const double downScale = source.height * height / (bottomRight.y - topLeft.y);
    // For a picture 4 texels wide over 8 pixels from 0, the scale is 0.5: pixel 0 falls at -0.25
    // and pixel 7 at 3.25, both beyond the outer texel centres, where the repeated edge texels are
    // needed.
    const auto texelAt = [](double origin, double scale, double start, int pixel) {
        return origin + (pixel + 0.5 - start) * scale - 0.5;
    };

    // One row of mixed texels with the edge texels repeated once beyond each end: place k holds
    // texel k - 1, so that every pair (k, k + 1) for a texel from -1 to width - 1 is there.
    const int columns = endColumn - firstColumn;
    std::vector<int> pairAt(static_cast<std::size_t>(columns));
    std::vector<std::uint32_t> fractionAt(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const Step step =
            StepOf(texelAt(source.x * width, acrossScale, topLeft.x, firstColumn + i));
        const int texel = std::clamp(step.whole, -1, width - 1);
        pairAt[static_cast<std::size_t>(i)] = texel + 1;
        fractionAt[static_cast<std::size_t>(i)] = step.whole == texel ? step.fraction : 0;
    }
    // Only the places some column reads are mixed, which saves work when much of the picture is
    // clipped away. The extra one is the right half of the last pair, at most place width + 1.
    const int low = *std::min_element(pairAt.begin(), pairAt.end());
    const int high = *std::max_element(pairAt.begin(), pairAt.end()) + 1;
    std::vector<std::uint32_t> mixedRow(static_cast<std::size_t>(width) + 2);

    for (int row = firstRow; row < endRow; ++row) {
        const Step step = StepOf(texelAt(source.y * height, downScale, topLeft.y, row));
        const int upper = std::clamp(step.whole, 0, height - 1);
        const int lower = std::clamp(step.whole + 1, 0, height - 1);
        // Above the first texel centre or below the last one, both rows are the same edge row, so
        // there is nothing to mix.
        const std::uint32_t fv = step.whole >= 0 && step.whole < height - 1 ? step.fraction : 0;
        const std::uint8_t* upperRow =
            picture.pixels.data() + static_cast<std::size_t>(upper) * width * 4;
        const std::uint8_t* lowerRow =
            picture.pixels.data() + static_cast<std::size_t>(lower) * width * 4;
        const auto mixTexel = [&](int place) {
            const int texel = std::clamp(place - 1, 0, width - 1);
            mixedRow[static_cast<std::size_t>(place)] =
                Mix(ArgbOf(upperRow + texel * 4), ArgbOf(lowerRow + texel * 4), fv);
        };
        int place = low;
        // Place 0 repeats texel 0 and must be done alone: a load for it would start one texel
        // before the row.
        if (place == 0) {
            mixTexel(place++);
        }
#if defined(__SSE2__)
        // Four texels at a time while all four lie inside the picture.
        const __m128i zero = _mm_setzero_si128();
        const __m128i down = _mm_set1_epi16(static_cast<short>(fv));
        // The load covers texels place - 1 to place + 2, so place + 3 may not exceed width, or it
        // would read past the row's end.
        for (; place + 3 <= std::min(high, width); place += 4) {
            const auto load = [&](const std::uint8_t* rowStart) {
                return _mm_loadu_si128(
                    reinterpret_cast<const __m128i*>(rowStart + (place - 1) * 4));
            };
            const __m128i a = load(upperRow);
            const __m128i b = load(lowerRow);
            const __m128i first =
                MixLanes(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), down);
            const __m128i second =
                MixLanes(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), down);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(mixedRow.data() + place),
                             _mm_packus_epi16(SwapRedBlue(first), SwapRedBlue(second)));
        }
#endif
        for (; place <= high; ++place) {
            mixTexel(place);
        }

        std::uint32_t* out =
            canvas.pixels + static_cast<std::ptrdiff_t>(row) * canvas.stride + firstColumn;
        int i = 0;
#if defined(__SSE2__)
        // Each 8-byte load brings a column's left and right texels together. They are regrouped as
        // both lefts against both rights, with each column's fraction spread over its own four
        // lanes, so one mix yields two pixels.
        for (; i + 1 < columns; i += 2) {
            const auto pair = [&](int k) {
                return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                    mixedRow.data() + pairAt[static_cast<std::size_t>(k)]));
            };
            const __m128i both = _mm_unpacklo_epi64(pair(i), pair(i + 1));
            const __m128i firstPair = _mm_unpacklo_epi8(both, zero);
            const __m128i secondPair = _mm_unpackhi_epi8(both, zero);
            const __m128i across = _mm_unpacklo_epi64(
                _mm_set1_epi16(static_cast<short>(fractionAt[static_cast<std::size_t>(i)])),
                _mm_set1_epi16(static_cast<short>(fractionAt[static_cast<std::size_t>(i) + 1])));
            const __m128i mixed = MixLanes(_mm_unpacklo_epi64(firstPair, secondPair),
                                           _mm_unpackhi_epi64(firstPair, secondPair), across);
            const __m128i opaque = _mm_or_si128(_mm_packus_epi16(mixed, mixed),
                                                _mm_set1_epi32(static_cast<int>(0xff000000u)));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), opaque);
        }
#endif
        for (; i < columns; ++i) {
            const std::uint32_t* at = mixedRow.data() + pairAt[static_cast<std::size_t>(i)];
            // The alpha is forced to full, as in the paired loop, whatever the mix left there.
            out[i] = Mix(at[0], at[1], fractionAt[static_cast<std::size_t>(i)]) | 0xff000000u;
        }
    }
}

} // namespace platform
