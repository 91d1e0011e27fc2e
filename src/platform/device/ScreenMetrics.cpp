/*
 * Reads sizes and rectangles from text and cuts a rectangle down to the screen. Both parsers share
 * ReadNumbers, which checks only the form of the text; each then applies its own sign limits, so a
 * caller gets a complete value or nullopt.
 */
#include "platform/device/ScreenMetrics.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace platform {
namespace {

// Splits on `separator` and reads each part as a whole decimal number, nothing else allowed.
std::optional<std::vector<int>> ReadNumbers(std::string_view text, char separator,
                                            std::size_t count) {
    std::vector<int> numbers;
    while (numbers.size() < count) {
        const std::size_t end = std::min(text.find(separator), text.size());
        const std::string_view part = text.substr(0, end);
        int value = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || rest != part.data() + part.size()) {
            return std::nullopt;
        }
        numbers.push_back(value);
        const bool last = numbers.size() == count;
        // The last number must end the text and an earlier one must not: for a count of 2, "1080"
        // fails on its first part and "1x2x3" on its second.
        if (last != (end == text.size())) {
            return std::nullopt; // too few or too many parts
        }
        text.remove_prefix(last ? end : end + 1);
    }
    return numbers;
}

} // namespace

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
    const auto numbers = ReadNumbers(text, 'x', 2);
    // from_chars accepts a minus sign, so "-5x10" is refused only here.
    if (!numbers || (*numbers)[0] <= 0 || (*numbers)[1] <= 0) {
        return std::nullopt;
    }
    return PixelSize{(*numbers)[0], (*numbers)[1]};
}

std::optional<PixelRect> ParsePixelRect(std::string_view text) {
    const auto numbers = ReadNumbers(text, ',', 4);
    if (!numbers) {
        return std::nullopt;
    }
    const PixelRect rect{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0) {
        return std::nullopt;
    }
    return rect;
}

// Clamps edges, not the size: 0,80,1080,1900 on a 1080x1920 screen has its bottom at 1980, cut to
// 1920, which leaves a height of 1840. The screen's sides must not be negative, as std::clamp
// needs ordered bounds.
PixelRect ClampToScreen(PixelRect rect, PixelSize screen) {
    const long left = std::clamp<long>(rect.x, 0, screen.width);
    const long top = std::clamp<long>(rect.y, 0, screen.height);
    const long right = std::clamp<long>(static_cast<long>(rect.x) + rect.width, left, screen.width);
    const long bottom =
        std::clamp<long>(static_cast<long>(rect.y) + rect.height, top, screen.height);
    return PixelRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};
}

} // namespace platform
