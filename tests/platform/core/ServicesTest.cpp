/*
 * Checks a static registry that keeps services by interface type. A service is found only under
 * the type it was set as, and setting null removes it. Because static state outlives any one test,
 * a new TestApp must begin with the registry empty.
 */
#include "platform/core/Services.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace coretest {
namespace {

using platform::Services;

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual int Volume() const = 0;
};

class LoudSpeaker : public Speaker {
public:
    int Volume() const override { return 11; }
};

TEST(ServicesTest, ServicesAreFoundByTheirInterface) {
    testsupport::TestApp app;
    EXPECT_FALSE(Services::Has<Speaker>());
    try {
        Services::Get<Speaker>();
        FAIL() << "a missing service must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no service set for Speaker");
    }

    auto speaker = std::make_shared<LoudSpeaker>();
    Services::Set<Speaker>(speaker);
    EXPECT_EQ(&Services::Get<Speaker>(), speaker.get());
    EXPECT_EQ(Services::Get<Speaker>().Volume(), 11);
    EXPECT_EQ(Services::TryGet<LoudSpeaker>(), nullptr); // only the interface it was set as

    Services::Set<Speaker>(nullptr);
    EXPECT_FALSE(Services::Has<Speaker>());
    // Set again first, so that Clear has something to remove.
    Services::Set<Speaker>(speaker);
    Services::Clear();
    EXPECT_FALSE(Services::Has<Speaker>());
}

TEST(ServicesTest, EachTestAppStartsWithoutServices) {
    {
        testsupport::TestApp app;
        Services::Set<Speaker>(std::make_shared<LoudSpeaker>());
    }
    // The first app ended with its service still set; the second must not see it.
    testsupport::TestApp app;
    EXPECT_FALSE(Services::Has<Speaker>());
}

} // namespace
} // namespace coretest
