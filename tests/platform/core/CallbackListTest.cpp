/*
 * Checks a list of callbacks that are tied to owners: calling order, dropping subscribers whose
 * owner is gone, changes made during Invoke, error isolation, removal and copying. Subscriptions
 * come in two kinds, plain functions with an owner and target subscriptions, where the owner is
 * also the object called. Most tests write label and value into `journal` and compare the whole
 * journal, which shows order, omissions and repeats at once.
 */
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

    // The callback captures `this` to reach `journal`, so it must not be invoked after the fixture
    // is gone.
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
    // Destroy() only marks the object. Its owners count as gone after this frame, so the third
    // Invoke reaches the noOwner subscriber alone and Count() falls to 1.
    app.RunFrames(1);
    list.Invoke(3);
    EXPECT_EQ(journal, (Journal{"component1", "object1", "nobody1", "component2", "object2",
                                "nobody2", "nobody3"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackListTest, AnOwnerThatIsAlreadyGoneIsNeverCalled) {
    platform::Ref<Host> gone;
    list.Add(gone, Note("none"));
    // A null owner is treated like one that is gone, unlike noOwner, whose subscriptions stay.
    list.Add(static_cast<const platform::Referable*>(nullptr), Note("null"));
    list.Invoke(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(CallbackListTest, ChangesDuringInvokeApplyFromTheNextSubscriber) {
    // Declared before the first callback, which captures it by reference; the real id is only
    // known once the second subscriber has been added.
    CallbackList<int>::Id second = 0;
    list.Add(noOwner, [&](int v) {
        journal.push_back("first" + std::to_string(v));
        // Removing a subscriber whose turn has not come yet keeps it from running in this same
        // Invoke.
        list.Remove(second);
        list.Add(noOwner, Note("added"));
    });
    second = list.Add(noOwner, Note("second"));
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"first1"}));
    // The subscriber added during Invoke(1) first runs now. The one added during this Invoke has
    // to wait, so "added2" appears once.
    list.Invoke(2);
    EXPECT_EQ(journal, (Journal{"first1", "first2", "added2"}));
}

TEST_F(CallbackListTest, EachCallbackIsItsOwnErrorBoundary) {
    list.Add(noOwner, [](int) { throw std::runtime_error("subscriber failed"); });
    list.Add(noOwner, Note("after"));
    // The first subscriber's exception is caught and logged, so the next one still runs and
    // nothing reaches this caller.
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
    // An id works once; removing it again reports false and changes nothing.
    EXPECT_FALSE(list.Remove(id));
    list.RemoveOwner(host);
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"d1"}));
}

// Writes "<label><value>" for each call, through a method or a function given it.
class Listener : public platform::Component {
public:
    std::string label;
    Journal* journal = nullptr;
    void Heard(int value) { journal->push_back(label + std::to_string(value)); }
    void Twice(int value) { journal->push_back(label + std::to_string(2 * value)); }
};

TEST_F(CallbackListTest, TargetSubscriptionsCallTheirTargetWhileItExists) {
    Listener& first = engine.CreateObject("first").Attach<Listener>();
    first.label = "first";
    first.journal = &journal;
    Listener& second = engine.CreateObject("second").Attach<Listener>();
    second.label = "second";
    second.journal = &journal;
    list.Add(first, &Listener::Heard);
    // A function given with a target receives that target as its first argument. The negated value
    // shows that the lambda ran: 1 is written as "second-1".
    list.Add(second, [](Listener& target, int value) { target.Heard(-value); });
    list.Add(noOwner, Note("nobody"));
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"first1", "second-1", "nobody1"}));

    first.Object().Destroy();
    app.RunFrames(1);
    list.Invoke(2);
    EXPECT_EQ(journal, (Journal{"first1", "second-1", "nobody1", "second-2", "nobody2"}));
    // The target of a subscription is its owner as well, so RemoveOwner finds it and only the
    // noOwner one is left.
    list.RemoveOwner(second);
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackListTest, TheSameTargetAndMethodMakeOneSubscription) {
    Listener& listener = engine.CreateObject("listener").Attach<Listener>();
    listener.journal = &journal;
    const auto heard = list.Add(listener, &Listener::Heard);
    // Adding a pair that is already there returns its id and adds nothing, so Invoke(3) writes "3"
    // once.
    EXPECT_EQ(list.Add(listener, &Listener::Heard), heard);
    const auto twice = list.Add(listener, &Listener::Twice);
    EXPECT_NE(twice, heard);
    // Function subscriptions are never merged.
    list.Add(listener, Note("a"));
    list.Add(listener, Note("a"));
    list.Invoke(3);
    EXPECT_EQ(journal, (Journal{"3", "6", "a3", "a3"}));
    // Once removed, the same pair subscribes anew.
    EXPECT_TRUE(list.Remove(heard));
    // The new subscription gets a new id, so a caller still holding the old one cannot remove it
    // by mistake.
    EXPECT_NE(list.Add(listener, &Listener::Heard), heard);
}

TEST_F(CallbackListTest, ACopyKeepsTheTargetSubscriptionsWithTheirIds) {
    Listener& listener = engine.CreateObject("listener").Attach<Listener>();
    listener.journal = &journal;
    const auto heard = list.Add(listener, &Listener::Heard);
    list.Add(noOwner, Note("function"));
    const auto twice = list.Add(listener, &Listener::Twice);
    // The copy leaves the function subscription behind: Invoke(1) writes 1 from Heard and 2 from
    // Twice, with no "function1".
    CallbackList<int> copy(list);
    copy.Invoke(1);
    EXPECT_EQ(journal, (Journal{"1", "2"}));
    // The id from the original list is valid in the copy, but the removal stays in the copy:
    // Invoke(5) on the original still calls Heard.
    EXPECT_TRUE(copy.Remove(heard));
    copy.Invoke(2);
    EXPECT_EQ(journal, (Journal{"1", "2", "4"}));
    // New subscriptions of the copy do not reuse the original's ids.
    EXPECT_GT(copy.Add(noOwner, Note("later")), twice);
    list.Invoke(5);
    EXPECT_EQ(journal, (Journal{"1", "2", "4", "5", "function5", "10"}));
}

} // namespace
} // namespace coretest
