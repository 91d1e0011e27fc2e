/*
 * Checks the order, replacement and lookup rules of KeyedTable. Entries sit in places: removing
 * one frees its place, and a later add takes the place freed last before the table grows at its
 * end. The small tests build a table through one helper, read its order back through another and
 * compare it with sequences written by hand. The last test runs thousands of repeatable mixed
 * operations on a table and on a simple list model side by side, then compares order, values and
 * lookups.
 */
#include "catalogue/KeyedTable.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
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

// The keys must differ from one another, since each TryAdd is expected to succeed. The value
// follows from the key, so key 5 holds "v5" and a test can tell original values from replaced
// ones.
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

    // Place 0 was freed first and place 2 after it. So 10 takes place 2, between 2 and 4, then 11
    // takes place 0, and 12 finds nothing free and goes to the end.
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
    // The places were freed in the order 0, 1, 2, so 7 takes place 2, 8 takes place 1 and 9 takes
    // place 0. Only 10 extends the table, which gives 9, 8, 7, 10.
    for (int key : {7, 8, 9, 10}) {
        table.Set(key, "");
    }
    EXPECT_EQ(Keys(table), (std::vector<int>{9, 8, 7, 10}));
}

} // namespace

// Large tables look keys up through an index that removals must keep whole: checked against a
// plain list model through adds, replacements and removals of keys that share hash buckets.
TEST(KeyedTable, LargeTablesFindEveryKeyThroughAddsAndRemovals) {
    KeyedTable<int, int> table;
    // An empty optional is a freed place, and modelFree is the stack of their indices. Slots are
    // never erased, so an index on the stack stays valid.
    std::vector<std::optional<std::pair<int, int>>> model;
    std::vector<std::size_t> modelFree;
    // The pointer returned goes into the vector's storage and is good only until the model next
    // grows, so each step looks its key up afresh.
    const auto modelFind = [&model](int key) -> std::optional<std::pair<int, int>>* {
        for (auto& slot : model) {
            if (slot && slot->first == key) {
                return &slot;
            }
        }
        return nullptr;
    };
    // The fixed seed gives the same steps on each run, so a reported step number can be
    // reproduced. The unsigned arithmetic wraps, and the shift drops the low bits, which vary
    // least.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int step = 0; step < 6000; ++step) {
        // Keys from a small set, spread wide and negative too, so that runs of collisions form.
        const int key = static_cast<int>(next() % 700) * 4096 - 1000000;
        const int action = static_cast<int>(next() % 3);
        if (action == 0) {
            const bool added = table.TryAdd(key, step);
            ASSERT_EQ(added, modelFind(key) == nullptr) << step;
            if (added) {
                if (modelFree.empty()) {
                    model.emplace_back(std::in_place, key, step);
                } else {
                    model[modelFree.back()].emplace(key, step);
                    modelFree.pop_back();
                }
            }
        } else if (action == 1) {
            table.Set(key, -step);
            if (auto* slot = modelFind(key)) {
                (*slot)->second = -step;
            } else if (modelFree.empty()) {
                model.emplace_back(std::in_place, key, -step);
            } else {
                model[modelFree.back()].emplace(key, -step);
                modelFree.pop_back();
            }
        } else {
            auto* slot = modelFind(key);
            ASSERT_EQ(table.Remove(key), slot != nullptr) << step;
            if (slot) {
                modelFree.push_back(static_cast<std::size_t>(slot - model.data()));
                slot->reset();
            }
        }
    }
    std::vector<int> expectedKeys;
    std::vector<int> expectedValues;
    for (const auto& slot : model) {
        if (slot) {
            expectedKeys.push_back(slot->first);
            expectedValues.push_back(slot->second);
        }
    }
    // Keeps the final comparison from passing on a nearly empty table.
    ASSERT_GT(expectedKeys.size(), 100u);
    EXPECT_EQ(table.Size(), expectedKeys.size());
    EXPECT_EQ(table.Values(), expectedValues);
    std::vector<int> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, expectedKeys);
    // Goes through every key the steps could have drawn, so absent keys are checked as well as
    // present ones.
    for (int k = 0; k < 700; ++k) {
        const int key = k * 4096 - 1000000;
        const auto* slot = modelFind(key);
        const int* found = table.Find(key);
        ASSERT_EQ(found != nullptr, slot != nullptr) << key;
        if (found) {
            EXPECT_EQ(*found, (*slot)->second) << key;
        }
    }
}
