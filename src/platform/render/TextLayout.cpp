/*
 * Turns text into lines in three stages: BreakLines cuts it into paragraphs at line breaks,
 * WrapParagraph fills lines word by word, and SplitLongWord takes over for a word that no line can
 * hold. The last two share `current`, the line still being filled, and push it to `lines` only
 * once the next piece no longer fits. Widths come only from the caller's measure, which is asked
 * about the whole candidate line each time rather than summing word widths.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace platform {
namespace {

bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Breaks one word that is wider than the line into pieces that fit, greedily by code point.
void SplitLongWord(std::string_view word, float maxWidth, const LineMeasure& measure,
                   std::vector<std::string>& lines, std::string& current) {
    // WrapParagraph hands over an empty `current`. The last piece stays in it unpushed, so the
    // next word can still join that line.
    std::size_t pos = 0;
    while (pos < word.size()) {
        std::size_t length = Utf8SequenceLength(word.substr(pos));
        std::string candidate = current;
        candidate.append(word.substr(pos, length));
        // Without the empty test, a first code point wider than the line would push an empty line
        // before itself.
        if (!current.empty() && measure(candidate) > maxWidth) {
            lines.push_back(std::move(current));
            current.assign(word.substr(pos, length));
        } else {
            current = std::move(candidate);
        }
        pos += length;
    }
}

void WrapParagraph(std::string_view paragraph, float maxWidth, const LineMeasure& measure,
                   std::vector<std::string>& lines) {
    // With one unit per character and a width of 5, "ab  cd efghijk" gives "ab", "cd", "efghi" and
    // "jk": the third word is split, the two before it only wrapped.
    std::string current;
    std::size_t pos = 0;
    while (true) {
        // Each word carries the spaces before it, so that runs of spaces inside a line survive.
        std::size_t wordStart = paragraph.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos) {
            // Trailing spaces stay only while they fit; they never make a line of their own.
            std::string withSpaces = current + std::string(paragraph.substr(pos));
            if (measure(withSpaces) <= maxWidth) {
                current = std::move(withSpaces);
            }
            break;
        }
        // For the last word find returns npos, the largest value, so min yields the paragraph's
        // end.
        std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        std::string candidate = current;
        candidate.append(paragraph.substr(pos, wordEnd - pos));
        if (measure(candidate) <= maxWidth) {
            current = std::move(candidate);
        } else {
            // The word starts a new line; the spaces before it are dropped at the wrap.
            if (!current.empty()) {
                lines.push_back(std::move(current));
                current.clear();
            }
            if (measure(word) <= maxWidth) {
                current.assign(word);
            } else {
                SplitLongWord(word, maxWidth, measure, lines, current);
            }
        }
        pos = wordEnd;
    }
    // Pushed even when empty, so a blank paragraph keeps its line.
    lines.push_back(std::move(current));
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t expected = lead < 0x80             ? 1
                           : (lead & 0xE0) == 0xC0 ? 2
                           : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4
                                                   : 1;
    // A sequence cut off by the end of the text counts as one byte, and the bytes left over are
    // then walked one at a time.
    if (expected > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < expected; ++i) {
        if (!IsContinuationByte(static_cast<unsigned char>(text[i]))) {
            return 1;
        }
    }
    return expected;
}

std::vector<std::string> BreakLines(std::string_view text, float maxWidth,
                                    const LineMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        if (maxWidth > 0.0f) {
            WrapParagraph(paragraph, maxWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        // Tested after the line is added: empty text yields one empty line, and text ending in
        // "\n" yields a final empty one.
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

} // namespace platform
