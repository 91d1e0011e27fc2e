/*
 * Checks the two number readers against tables of texts, where std::nullopt stands for a refusal.
 * They differ in strictness: dates may have blanks around them and a minus sign, versions may have
 * neither.
 */
#include "catalogue-service/DecimalText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace catalogue_service {
namespace {

struct NumberCase {
    std::string_view text;
    std::optional<std::int64_t> expected;
};

TEST(DecimalTextTest, DateTextsAllowBlanksAroundTheDigits) {
    // INT64_MAX is the last value accepted, and one more is refused instead of wrapping. Blanks
    // count only at the ends, so one between digits is an error, as is a plus sign.
    const NumberCase cases[] = {
        {"1605160800000", 1605160800000},
        {" 1605160800000", 1605160800000},
        {"1605160800000 \t", 1605160800000},
        {"0", 0},
        {"-5", -5},
        {"9223372036854775807", INT64_MAX},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"16051 60800000", std::nullopt},
        {"1605160800000x", std::nullopt},
        {"+5", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"9223372036854775808", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseDateText(text), expected) << "\"" << text << "\"";
    }
}

TEST(DecimalTextTest, VersionNumbersAreDigitsOnly) {
    // Leading zeros are harmless: "007" is 7 and is not read as octal. Twenty nines are refused as
    // too large.
    const NumberCase cases[] = {
        {"40", 40},
        {"0", 0},
        {"007", 7},
        {"", std::nullopt},
        {" 40", std::nullopt},
        {"40 ", std::nullopt},
        {"-1", std::nullopt},
        {"4a", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ParseVersionNumber(text), expected) << "\"" << text << "\"";
    }
}

} // namespace
} // namespace catalogue_service
