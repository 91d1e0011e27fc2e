#include "platform/core/CallbackList.h"

#include "Recorder.h"
#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace coretest {
namespace {

using platform::CallbackList;
using platform::noOwner;

class CallbackListTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    Journal journal;
    CallbackList<int> list;

    std::function<void(int)> Note(std::string label) {
        return [this, label](int value) { journal.push_back(label + std::to_string(value)); };
    }
};

TEST_F(CallbackListTest, CallsSubscribersInRegistrationOrder) {
    list.Add(noOwner, Note("a"));
    list.Add(noOwner, Note("b"));
    list.Add(noOwner, Note("c"));
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"a1", "b1", "c1"}));
}

TEST_F(CallbackListTest, SkipsAndDropsSubscribersWhoseOwnerIsGone) {
    platform::SceneObject& object = engine.CreateObject("owner");
    Host& host = object.Attach<Host>();
    list.Add(host, Note("component"));
    list.Add(object, Note("object"));
    list.Add(noOwner, Note("nobody"));
    list.Invoke(1);
    object.Destroy();
    list.Invoke(2); // still there until the destroy step
    app.RunFrames(1);
    list.Invoke(3);
    EXPECT_EQ(journal, (Journal{"component1", "object1", "nobody1", "component2", "object2",
                                "nobody2", "nobody3"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackListTest, AnOwnerThatIsAlreadyGoneIsNeverCalled) {
    platform::Ref<Host> gone;
    list.Add(gone, Note("none"));
    list.Add(static_cast<const platform::Referable*>(nullptr), Note("null"));
    list.Invoke(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(CallbackListTest, ChangesDuringInvokeApplyFromTheNextSubscriber) {
    CallbackList<int>::Id second = 0;
    list.Add(noOwner, [&](int v) {
        journal.push_back("first" + std::to_string(v));
        list.Remove(second);
        list.Add(noOwner, Note("added"));
    });
    second = list.Add(noOwner, Note("second"));
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"first1"}));
    list.Invoke(2);
    EXPECT_EQ(journal, (Journal{"first1", "first2", "added2"}));
}

TEST_F(CallbackListTest, EachCallbackIsItsOwnErrorBoundary) {
    list.Add(noOwner, [](int) { throw std::runtime_error("subscriber failed"); });
    list.Add(noOwner, Note("after"));
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"after1"}));
    ASSERT_EQ(app.Errors().size(), 1u);
    EXPECT_EQ(app.Errors()[0], "callback: subscriber failed");
}

TEST_F(CallbackListTest, RemovesByIdAndByOwner) {
    Host& host = engine.CreateObject("owner").Attach<Host>();
    const auto id = list.Add(noOwner, Note("a"));
    list.Add(host, Note("b"));
    list.Add(host, Note("c"));
    list.Add(noOwner, Note("d"));
    EXPECT_TRUE(list.Remove(id));
    EXPECT_FALSE(list.Remove(id));
    list.RemoveOwner(host);
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"d1"}));
}

} // namespace
} // namespace coretest
