/*
 * Checks random draws made through static calls on shared state: a seed fixes the sequence that
 * follows, float ranges take their ends in either order, and int ranges leave out the top.
 */
#include "platform/core/Random.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace coretest {
namespace {

using platform::Random;

TEST(RandomTest, TheSameSeedGivesTheSameNumbers) {
    testsupport::TestApp app;
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(Random::Range(-1.0f, 1.0f));
        }
        return values;
    };
    Random::SetSeed(42);
    const auto first = draw();
    Random::SetSeed(42);
    EXPECT_EQ(draw(), first);
    Random::SetSeed(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, FloatRangesIncludeBothEndsInEitherOrder) {
    testsupport::TestApp app;
    for (int i = 0; i < 1000; ++i) {
        const float a = Random::Range(2.0f, 3.0f);
        const float b = Random::Range(3.0f, 2.0f);
        EXPECT_TRUE(a >= 2.0f && a <= 3.0f) << a;
        EXPECT_TRUE(b >= 2.0f && b <= 3.0f) << b;
    }
    EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
}

TEST(RandomTest, IntRangesExcludeTheTopAndCoverTheRest) {
    testsupport::TestApp app;
    std::set<int> seen;
    // Five values are possible, so 1000 draws leave next to no chance of missing one, and a stray
    // 3 would make the sets differ.
    for (int i = 0; i < 1000; ++i) {
        seen.insert(Random::Range(-2, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // An empty or reversed int range gives its first argument rather than swapping the ends.
    EXPECT_EQ(Random::Range(4, 1), 4);
}

} // namespace
} // namespace coretest
