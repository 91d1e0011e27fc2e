// The sort orders' pieces: release dates read as calendar dates, the Spanish order of family
// names, and the descending sort of the catalogue list.
#include "BrowseTestKit.h"
#include "browse/BillSorting.h"
#include "browse/CalendarDate.h"
#include "browse/SortType.h"
#include "browse/SpanishCollation.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using browsetest::MakeBill;
using testing::ElementsAre;

// Tests three layers that build on each other: text turned into a CalendarDate, Spanish strings
// compared with a signed result, and a whole list of bills put in order under a SortType. The
// first two are checked on free functions fed from tables of text, with no set-up. The list tests
// use a fixture that reduces a sorted list to its ids and holds a TestApp, whose recorded errors
// show what the sort reported. The throwing cases pin down what an order outside the named ones
// does at each entry point.
TEST(CalendarDateTest, TheFormsTheCatalogueMayHoldAreRead) {
    const struct {
        const char* text;
        CalendarDate date;
    } cases[] = {
        {"2021-09-23", {2021, 9, 23}},           {" 2019-03-05\n", {2019, 3, 5}},
        {"2020-11-12T00:00:00", {2020, 11, 12}}, {"2018-8-7 10:00", {2018, 8, 7}},
        {"2021/10/28", {2021, 10, 28}},          {"05/03/2019", {2019, 3, 5}},
        {"1605160800000", {2020, 11, 12}}, // milliseconds since 1970, 06:00 UTC that day
        {"2024-02-29", {2024, 2, 29}},
    };
    for (const auto& c : cases) {
        const auto read = ReadCalendarDate(c.text);
        // Stops the test when nothing was read, since the next line dereferences the result.
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.date) << c.text;
    }
}

TEST(CalendarDateTest, AnythingElseIsNoDate) {
    // 12/31/2020 is refused because the form with the year last is read day first, which makes 31
    // the month; 2023-02-29 because 2023 is no leap year.
    for (const char* text : {"", "  ", "mañana", "2021-13-01", "2023-02-29", "2021-09", "21-09-23",
                             "2021-09-23-01", "12/31/2020", "20210923"}) {
        EXPECT_FALSE(ReadCalendarDate(text)) << text;
    }
}

TEST(SortTypeTest, EachOrderHasItsSpanishNameAndOthersNone) {
    EXPECT_EQ(SortTypeSpanishName(SortType::ReleaseDate), "fecha de puesta en circulación");
    EXPECT_EQ(SortTypeSpanishName(SortType::Denomination), "denominación");
    EXPECT_EQ(SortTypeSpanishName(SortType::Family), "familia");
    EXPECT_THROW(
        {
            try {
                SortTypeSpanishName(static_cast<SortType>(3));
            } catch (const std::invalid_argument& error) {
                // EXPECT_THROW checks only the type, so the message is compared here and the
                // exception is thrown on for the outer check.
                EXPECT_STREQ(error.what(), "Not specified case");
                throw;
            }
        },
        std::invalid_argument);
}

TEST(SpanishCollationTest, LettersComeFirstThenAccentsThenCase) {
    // In each pair a sorts before b. An accent counts only when the letters tie: café precedes
    // cafetera as the shorter word. Ñ is a letter of its own after N, so canon precedes cañón.
    // Digits compare one by one, which puts G10 before G2.
    const struct {
        const char* a;
        const char* b;
    } ordered[] = {
        {"F", "G"},         {"a", "B"},       {"Nube", "Ñandú"},       {"ñu", "oso"},
        {"canon", "cañón"}, {"cafe", "café"}, {"café", "cafetera"},    {"e", "E"},
        {"Ábaco", "abeja"}, {"G10", "G2"},    {"Familia", "familia "},
    };
    for (const auto& pair : ordered) {
        EXPECT_LT(CompareSpanishFolded(pair.a, pair.b), 0) << pair.a << " < " << pair.b;
        // The swapped call must give the opposite sign, as a sort needs a consistent order.
        EXPECT_GT(CompareSpanishFolded(pair.b, pair.a), 0) << pair.b << " > " << pair.a;
        EXPECT_LT(CompareSpanish(pair.a, pair.b), 0) << pair.a << " < " << pair.b;
    }
    EXPECT_EQ(CompareSpanishFolded("Familia G", "Familia G"), 0);
    // Text that is not UTF-8 still compares, by its bytes.
    EXPECT_LT(CompareSpanishFolded("\xff"
                                   "a",
                                   "\xff"
                                   "b"),
              0);
}

class BillSortingTest : public testing::Test {
protected:
    // A missing bill becomes -1, so the expected lists can say where null entries end up.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Bill>>& bills) {
        std::vector<int> ids;
        for (const auto& bill : bills) {
            ids.push_back(bill ? bill->idBill : -1);
        }
        return ids;
    }
    testsupport::TestApp app;
};

TEST_F(BillSortingTest, EachOrderSortsNewestLargestOrLastFamilyFirst) {
    std::vector<std::shared_ptr<Bill>> bills = {
        MakeBill(1, 200, "2019-09-02", "F"), MakeBill(2, 50, "2021-10-28", "G"),
        MakeBill(3, 500, "2018-08-27", "G"), MakeBill(4, 200, "2020-11-12", "G"),
        MakeBill(5, 1000, "2020-11-18", "F")};
    // The list is sorted in place, so each later sort starts from the order the one before it
    // left.
    SortBillsDescending(bills, SortType::ReleaseDate);
    EXPECT_THAT(Ids(bills), ElementsAre(2, 5, 4, 1, 3));
    SortBillsDescending(bills, SortType::Denomination);
    EXPECT_THAT(Ids(bills), ElementsAre(5, 3, 4, 1, 2)); // equal 200s: the larger id first
    SortBillsDescending(bills, SortType::Family);
    // G holds 500, 200 and 50, F holds 1000 and 200: the family outranks the amount, so the 1000
    // note comes fourth.
    EXPECT_THAT(Ids(bills), ElementsAre(3, 4, 2, 5, 1)); // G before F, then by denomination
}

TEST_F(BillSortingTest, UnreadableDatesGoLastAndMissingBillsToo) {
    std::vector<std::shared_ptr<Bill>> bills = {MakeBill(1, 20, "pronto"), nullptr,
                                                MakeBill(3, 50, "2001-01-01"),
                                                MakeBill(4, 100, "2010-01-01")};
    SortBillsDescending(bills, SortType::ReleaseDate);
    // 2010, 2001, the unreadable date, then the null entry, which ranks below even a bill without
    // a usable date.
    EXPECT_THAT(Ids(bills), ElementsAre(4, 3, 1, -1));
    EXPECT_TRUE(app.HasErrorContaining("releaseDate \"pronto\" of bill 1 is not a date"));
}

TEST_F(BillSortingTest, AnUnknownOrderThrowsAndLeavesTheListAsItWas) {
    std::vector<std::shared_ptr<Bill>> bills = {MakeBill(1, 20), MakeBill(2, 50)};
    EXPECT_THROW(SortBillsDescending(bills, static_cast<SortType>(7)), std::invalid_argument);
    // Sorting by denomination or by id would give 2, 1, so this order shows that nothing was moved
    // before the throw.
    EXPECT_THAT(Ids(bills), ElementsAre(1, 2));
    EXPECT_THROW(CompareBills(static_cast<SortType>(-1), *bills[0], *bills[1]),
                 std::invalid_argument);
}

} // namespace
