// Callback lists copied with a subtree: wiring made on a template follows each copy, keeps
// working once the template is gone, and never reaches the original from a copy.
#include "Recorder.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <string>

namespace coretest {
namespace {

using platform::SceneObject;

// What a button is to the UI: a list of click handlers.
class Clickable : public platform::Component {
public:
    platform::CallbackList<int> onClick;
};

// Writes "<object name> <click number>" for each click that reaches it.
class Counter : public platform::Component {
public:
    Journal* journal = nullptr;
    void Clicked(int click) { journal->push_back(Object().Name() + " " + std::to_string(click)); }
};

// Wires its object's Clickable to itself when it is created, as the viewer's element markers do.
class SelfWiring : public Counter {
public:
    void OnCreated() override {
        if (auto* clickable = Object().FindComponent<Clickable>()) {
            clickable->onClick.Add(*this, &SelfWiring::Clicked);
        }
    }
};

class CopiedCallbacksTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    Journal journal;
    int clicks = 0;

    Journal Click(SceneObject& object) {
        journal.clear();
        object.FindComponent<Clickable>()->onClick.Invoke(++clicks);
        return journal;
    }

    SceneObject& CopyNamed(SceneObject& original, const std::string& name) {
        SceneObject& copy = engine.Copy(original);
        copy.SetName(name);
        return copy;
    }

    // Takes the template out of the way and destroys it, as the viewer does with its markers'.
    void DestroyTemplate(SceneObject& original) {
        original.SetParent(nullptr, false);
        original.Destroy();
        app.RunFrames(1);
    }
};

TEST_F(CopiedCallbacksTest, WiringOnATemplateFollowsEachCopyAndOutlivesTheTemplate) {
    // outside (Counter)
    // template (Clickable, Counter)
    //   part (Clickable): wired to the template's Counter and to the outside one
    SceneObject& outside = engine.CreateObject("outside");
    outside.Attach<Counter>().journal = &journal;
    SceneObject& original = engine.CreateObject("template");
    auto& click = original.Attach<Clickable>();
    auto& counter = original.Attach<Counter>();
    counter.journal = &journal;
    SceneObject& part = engine.CreateObject("part", &original);
    auto& partClick = part.Attach<Clickable>();
    click.onClick.Add(counter, &Counter::Clicked);
    partClick.onClick.Add(counter, &Counter::Clicked);
    partClick.onClick.Add(*outside.FindComponent<Counter>(), &Counter::Clicked);
    // A function subscription stays with the template.
    click.onClick.Add(counter, [this](int) { journal.push_back("function"); });

    SceneObject& first = CopyNamed(original, "first");
    SceneObject& second = CopyNamed(original, "second");
    EXPECT_EQ(Click(original), (Journal{"template 1", "function"}));
    EXPECT_EQ(Click(first), (Journal{"first 2"}));
    EXPECT_EQ(Click(second), (Journal{"second 3"}));
    EXPECT_EQ(Click(first.Child(0)), (Journal{"first 4", "outside 4"}));

    DestroyTemplate(original);
    EXPECT_EQ(Click(first), (Journal{"first 5"}));
    EXPECT_EQ(Click(second.Child(0)), (Journal{"second 6", "outside 6"}));
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(CopiedCallbacksTest, AComponentThatWiresItselfWhenCreatedIsWiredOnceInEachCopy) {
    SceneObject& layer = engine.CreateObject("layer");
    SceneObject& original = engine.CreateObject("template", &layer);
    original.Attach<Clickable>();
    original.Attach<SelfWiring>().journal = &journal;
    SceneObject& first = engine.Copy(original, &layer);
    first.SetName("first");
    SceneObject& second = engine.Copy(first, &layer);
    second.SetName("second");

    // Before the template goes, a click on a copy reaches that copy alone.
    EXPECT_EQ(Click(first), (Journal{"first 1"}));
    EXPECT_EQ(Click(second), (Journal{"second 2"}));
    DestroyTemplate(original);
    EXPECT_EQ(Click(first), (Journal{"first 3"}));
    EXPECT_EQ(Click(second), (Journal{"second 4"}));
    // A copy of a copy, made after the template is gone.
    SceneObject& third = engine.Copy(second, &layer);
    third.SetName("third");
    EXPECT_EQ(Click(third), (Journal{"third 5"}));
    EXPECT_EQ(third.FindComponent<Clickable>()->onClick.Count(), 1u);
}

TEST_F(CopiedCallbacksTest, ACopiedHandlerWhoseTargetIsDestroyedIsNotCalled) {
    SceneObject& original = engine.CreateObject("template");
    original.Attach<Clickable>();
    SceneObject& handler = engine.CreateObject("handler", &original);
    auto& counter = handler.Attach<Counter>();
    counter.journal = &journal;
    original.FindComponent<Clickable>()->onClick.Add(counter, &Counter::Clicked);
    SceneObject& copy = engine.Copy(original);
    copy.Child(0).Destroy();
    app.RunFrames(1);
    EXPECT_TRUE(Click(copy).empty());
    EXPECT_EQ(Click(original), (Journal{"handler 2"}));
}

} // namespace
} // namespace coretest
