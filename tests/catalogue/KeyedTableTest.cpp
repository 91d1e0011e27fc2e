#include "catalogue/KeyedTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Table = KeyedTable<int, std::string>;

std::vector<int> Keys(const Table& table) {
    std::vector<int> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    return keys;
}

Table Filled(std::initializer_list<int> keys) {
    Table table;
    for (int key : keys) {
        EXPECT_TRUE(table.TryAdd(key, "v" + std::to_string(key)));
    }
    return table;
}

TEST(KeyedTable, EnumeratesInInsertionOrder) {
    const Table table = Filled({5, 1, 9, 3});
    EXPECT_EQ(Keys(table), (std::vector<int>{5, 1, 9, 3}));
    EXPECT_EQ(table.Values(), (std::vector<std::string>{"v5", "v1", "v9", "v3"}));
    EXPECT_EQ(table.Size(), 4u);
}

TEST(KeyedTable, AddedEntriesFillThePlacesRemovedMostRecentlyFirst) {
    Table table = Filled({1, 2, 3, 4});
    ASSERT_TRUE(table.Remove(1)); // A
    ASSERT_TRUE(table.Remove(3)); // B
    EXPECT_EQ(Keys(table), (std::vector<int>{2, 4}));

    table.Set(10, "X");
    EXPECT_EQ(Keys(table), (std::vector<int>{2, 10, 4}));
    table.Set(11, "Y");
    EXPECT_EQ(Keys(table), (std::vector<int>{11, 2, 10, 4}));
    ASSERT_TRUE(table.TryAdd(12, "Z"));
    EXPECT_EQ(Keys(table), (std::vector<int>{11, 2, 10, 4, 12}));
    EXPECT_EQ(table.Values(), (std::vector<std::string>{"Y", "v2", "X", "v4", "Z"}));
}

TEST(KeyedTable, ReplacingKeepsThePlaceAndRepeatedAddsAreRefused) {
    Table table = Filled({1, 2, 3});
    table.Set(2, "new");
    EXPECT_FALSE(table.TryAdd(3, "refused"));
    EXPECT_EQ(table.Values(), (std::vector<std::string>{"v1", "new", "v3"}));
}

TEST(KeyedTable, LooksUpAndRemovesByKey) {
    Table table = Filled({1, 2});
    ASSERT_NE(table.Find(2), nullptr);
    EXPECT_EQ(*table.Find(2), "v2");
    EXPECT_EQ(table.Find(7), nullptr);
    EXPECT_FALSE(table.Remove(7));
    EXPECT_TRUE(table.Remove(2));
    EXPECT_FALSE(table.Contains(2));
    EXPECT_FALSE(table.Remove(2));
    EXPECT_EQ(Keys(table), (std::vector<int>{1}));
}

TEST(KeyedTable, RemovingEverythingThenAddingReusesPlacesInReverse) {
    Table table = Filled({1, 2, 3});
    for (int key : {1, 2, 3}) {
        table.Remove(key);
    }
    EXPECT_TRUE(table.Empty());
    EXPECT_EQ(Keys(table), std::vector<int>{});
    for (int key : {7, 8, 9, 10}) {
        table.Set(key, "");
    }
    EXPECT_EQ(Keys(table), (std::vector<int>{9, 8, 7, 10}));
}

} // namespace
