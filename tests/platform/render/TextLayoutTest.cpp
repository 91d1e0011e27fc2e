/*
 * Checks how text is broken into lines and how UTF-8 is stepped through, using a made-up measure
 * instead of a real font. With every code point 10 pixels wide, the expected breaks can be counted
 * by hand: a width of 30 holds three characters. The measure itself steps with Utf8SequenceLength,
 * so both functions must agree on what counts as one character.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

// Every code point is 10 pixels wide.
float TenPerCodePoint(std::string_view text) {
    float width = 0.0f;
    // Ends even on broken text, because the step is at least 1 while bytes remain. "ñá" is four
    // bytes but measures 20.
    for (std::size_t i = 0; i < text.size(); i += Utf8SequenceLength(text.substr(i))) {
        width += 10.0f;
    }
    return width;
}

struct BreakCase {
    const char* name;
    std::string text;
    // In pixels; 0 turns wrapping off, so only explicit breaks split the text.
    float maxWidth;
    std::vector<std::string> lines;
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const BreakCase& c, std::ostream* out) {
    *out << c.name;
}

class BreakLinesTest : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, BreaksAsExpected) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(BreakLines(c.text, c.maxWidth, TenPerCodePoint), c.lines);
}

// A line that fits exactly stays whole: "hola mundo" is 10 code points, 100 pixels wide. The names
// must be plain letters and digits because the lambda at the end makes them part of the test
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, BreakLinesTest,
    testing::Values(
        BreakCase{"Empty", "", 100.0f, {""}},
        BreakCase{"FitsOnOneLine", "hola mundo", 100.0f, {"hola mundo"}},
        BreakCase{"NoWrappingKeepsLongLine", "hola mundo", 0.0f, {"hola mundo"}},
        BreakCase{"WrapsAtSpaces", "hola mundo feliz", 100.0f, {"hola mundo", "feliz"}},
        BreakCase{"DropsSpacesAtTheWrap", "hola    mundo", 60.0f, {"hola", "mundo"}},
        BreakCase{"KeepsSpacesInsideALine", "a  b", 100.0f, {"a  b"}},
        BreakCase{"ExplicitBreaks", "uno\ndos\r\ntres", 0.0f, {"uno", "dos", "tres"}},
        BreakCase{"EmptyLineBetweenBreaks", "uno\n\ndos", 100.0f, {"uno", "", "dos"}},
        BreakCase{"ExplicitBreakThenWrap", "a b c\nde", 30.0f, {"a b", "c", "de"}},
        BreakCase{"SplitsAWordWiderThanTheLine", "abcdefg", 30.0f, {"abc", "def", "g"}},
        BreakCase{"SplitsBetweenCodePointsNotBytes", "ñáéíóú", 20.0f, {"ñá", "éí", "óú"}},
        BreakCase{"AtLeastOneCodePointPerLine", "¿Qué?", 5.0f, {"¿", "Q", "u", "é", "?"}},
        BreakCase{"LongWordAfterShortOne", "a bcdef", 30.0f, {"a", "bcd", "ef"}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(Utf8SequenceLengthTest, CountsWholeSequencesAndStepsOverBrokenBytes) {
    EXPECT_EQ(Utf8SequenceLength("a"), 1u);
    EXPECT_EQ(Utf8SequenceLength("ñ"), 2u);
    EXPECT_EQ(Utf8SequenceLength("€"), 3u);
    EXPECT_EQ(Utf8SequenceLength("\xF0\x9F\x92\xB5"), 4u);
    EXPECT_EQ(Utf8SequenceLength("\xC3"), 1u);         // cut short
    EXPECT_EQ(Utf8SequenceLength("\xE2\x28\xA1"), 1u); // bad continuation
    EXPECT_EQ(Utf8SequenceLength("\x80"), 1u);         // stray continuation byte
    // Zero comes back only for empty text; a loop that steps by this length must stop at the end
    // by itself.
    EXPECT_EQ(Utf8SequenceLength(""), 0u);
}

TEST(BreakLinesTest, BrokenUtf8StillEnds) {
    // Each lead byte lacks its continuation, so it counts as one 10-pixel character and fills a
    // line of its own.
    std::vector<std::string> lines = BreakLines("\xC3\xC3\xC3\xC3", 10.0f, TenPerCodePoint);
    EXPECT_EQ(lines.size(), 4u);
}

} // namespace
} // namespace platform
