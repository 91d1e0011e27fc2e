/*
 * Pins down how a date text becomes a 64-bit integer: ParseDate takes one signed decimal number
 * with blanks around it and throws CatalogueError for the other texts tried here, while
 * ParseDateOrZero differs in reading the empty text as 0.
 */
#include "catalogue/CatalogueDate.h"

#include "catalogue/CatalogueError.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct GoodDate {
    std::string text;
    std::int64_t value;
};

TEST(CatalogueDate, ParsesDecimalMillisecondsWithBlanksAround) {
    const GoodDate cases[] = {
        {"1605160800000", 1605160800000},
        {" 1605160800000", 1605160800000},
        {"\t42 \r\n", 42},
        {"0", 0},
        {"-5", -5},
        {"+5", 5},
        {"9223372036854775807", INT64_MAX},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseDate(text), value) << text;
        EXPECT_EQ(ParseDateOrZero(text), value) << text;
    }
}

TEST(CatalogueDate, RejectsEverythingElse) {
    // 9223372036854775808 is one past INT64_MAX, so overflow must throw rather than wrap or clamp.
    for (const std::string text :
         {"", "   ", "abc", "12a", "1 2", "1.5", "0x10", "--1", "+-1", "- 1", "+", "1e3",
          "9223372036854775808", "99999999999999999999"}) {
        EXPECT_THROW(ParseDate(text), CatalogueError) << '"' << text << '"';
    }
    // A blank is not empty, so the zero default does not apply.
    EXPECT_THROW(ParseDateOrZero(" "), CatalogueError);
}

TEST(CatalogueDate, EmptyCountsAsZeroOnlyWhenAsked) {
    EXPECT_EQ(ParseDateOrZero(""), 0);
    EXPECT_THROW(ParseDate(""), CatalogueError);
}

TEST(CatalogueDate, ErrorQuotesTheTextOnOneLine) {
    try {
        ParseDate("12\nx");
        FAIL() << "no error";
    } catch (const CatalogueError& error) {
        // The line break in the input comes out as a question mark.
        EXPECT_STREQ(error.what(), "the date \"12?x\" is not a decimal integer");
    }
}

} // namespace
