// Line breaking for drawn text: explicit line breaks, word wrapping within a width, and breaking
// inside a word that is wider than the whole line. Knows nothing about fonts: widths come from a
// measuring function, so the rules can be checked without one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Width in pixels of one line of UTF-8 text as the font would draw it.
using LineMeasure = std::function<float(std::string_view)>;

// Splits `text` into the lines to draw. "\n" (and "\r\n") always starts a new line. With
// `maxWidth` > 0 a line is wrapped at spaces so that it fits; the spaces at a wrap are dropped.
// A word wider than `maxWidth` is split between code points, at least one per line, so that
// wrapping always ends. `maxWidth` <= 0 means no wrapping.
std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const LineMeasure& measure);

// Byte length of the UTF-8 sequence starting at `text[0]` (1 for a stray or broken byte, so that
// walking bad text never stalls).
std::size_t Utf8SequenceLength(std::string_view text);

} // namespace platform
