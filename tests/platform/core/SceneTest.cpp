/*
 * Checks scene loading and lookup. A load request is only noted when made; at the end of the frame
 * the old scene's objects are disabled and destroyed, and the new scene's registered builder then
 * creates its own. The builders attach recorders, so the shared journal shows the order of these
 * steps. Objects handed to Keep survive with their children, and lookups see active objects unless
 * told otherwise.
 */
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace coretest {
namespace {

using platform::Ref;
using platform::SceneObject;

// Asks for another scene in its every-frame step and notes which scene was active meanwhile.
class Switcher : public platform::Component {
public:
    Journal* journal = nullptr;
    void OnFrame() override { OwnerEngine().LoadScene("second"); }
    // The request made earlier in this frame has not taken effect yet, so the late step still
    // reports the old name.
    void OnLateFrame() override {
        journal->push_back("late in " + OwnerEngine().ActiveSceneName());
    }
};

class SceneTest : public ::testing::Test {
protected:
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    Journal journal;

    void SetUp() override {
        // Registering only stores the builder; it runs when the scene is loaded.
        engine.RegisterScene("first", [this](platform::Scene& scene) {
            SceneObject& root = scene.CreateObject("first-root");
            root.Attach<Recorder>("first", &journal);
        });
        engine.RegisterScene("second", [this](platform::Scene& scene) {
            scene.CreateObject("second-root").Attach<Recorder>("second", &journal);
        });
    }
};

TEST_F(SceneTest, LoadingTakesEffectAtTheEndOfTheFrame) {
    EXPECT_EQ(engine.ActiveSceneName(), "");
    engine.LoadScene("first");
    EXPECT_EQ(engine.ActiveSceneName(), "");
    app.RunFrames(1);
    EXPECT_EQ(engine.ActiveSceneName(), "first");
    Ref<SceneObject> firstRoot = engine.FindActiveObject("first-root");
    ASSERT_TRUE(firstRoot);

    firstRoot->Attach<Switcher>().journal = &journal;
    // Drops the created and enabled lines of the load, so the next frame begins with started: that
    // hook waits for the object's first frame.
    journal.clear();
    app.RunFrames(1);
    EXPECT_EQ(journal,
              (Journal{"first started", "first frame", "first late", "late in first",
                       "first disabled", "first destroyed", "second created", "second enabled"}));
    EXPECT_EQ(engine.ActiveSceneName(), "second");
    EXPECT_FALSE(firstRoot);
    EXPECT_NE(engine.FindActiveObject("second-root"), nullptr);
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedAndNothingChanges) {
    engine.LoadScene("first");
    app.RunFrames(1);
    // The name is checked when the load is asked for, not at the end of the frame, so the caller
    // gets the error.
    EXPECT_THROW(engine.LoadScene("missing"), std::invalid_argument);
    app.RunFrames(1);
    EXPECT_EQ(engine.ActiveSceneName(), "first");
    EXPECT_NE(engine.FindActiveObject("first-root"), nullptr);
}

TEST_F(SceneTest, KeptObjectsOutliveSceneLoads) {
    engine.LoadScene("first");
    app.RunFrames(1);
    SceneObject& kept = engine.CreateObject("kept");
    SceneObject& child = engine.CreateObject("kept-child", &kept);
    child.Attach<Recorder>("kept", &journal);
    // Only the root is handed over; the child goes along with it and ends up in the same scene.
    engine.Keep(kept);
    engine.LoadScene("second");
    app.RunFrames(1);
    EXPECT_EQ(engine.FindActiveObject("kept-child"), &child);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept destroyed"), 0);
    EXPECT_EQ(&child.OwnerScene(), &kept.OwnerScene());
}

TEST_F(SceneTest, SceneChangedListHearsEachLoadByName) {
    std::vector<std::string> names;
    engine.SceneChanged().Add(platform::noOwner,
                              [&](const std::string& name) { names.push_back(name); });
    engine.LoadScene("first");
    app.RunFrames(1);
    engine.LoadScene("second");
    engine.LoadScene("first"); // the last request in a frame wins
    app.RunFrames(1);
    // The first entry is the first load; the second frame reports only its last request, which
    // loads the active scene again.
    EXPECT_EQ(names, (std::vector<std::string>{"first", "first"}));
}

TEST_F(SceneTest, FindingLooksAtActiveObjectsOnly) {
    SceneObject& shown = engine.CreateObject("shown");
    SceneObject& hidden = engine.CreateObject("hidden");
    SceneObject& under = engine.CreateObject("under", &hidden);
    for (SceneObject* o : {&shown, &hidden, &under}) {
        o->SetTag("panel");
        o->Attach<Host>();
    }
    // The object under it stays active itself but has an inactive parent, so lookups by name, tag
    // and component skip it as well.
    hidden.SetActive(false);
    struct Case {
        const char* name;
        SceneObject* found;
    };
    for (const Case& c : {Case{"shown", &shown}, Case{"hidden", nullptr}, Case{"under", nullptr},
                          Case{"nobody", nullptr}}) {
        EXPECT_EQ(engine.FindActiveObject(c.name), c.found) << c.name;
    }
    EXPECT_EQ(engine.FindObjectsTagged("panel"), std::vector<SceneObject*>{&shown});
    EXPECT_EQ(engine.FindObjectTagged("panel"), &shown);
    EXPECT_EQ(engine.FindComponentsInScene<Host>().size(), 1u);
    // Including inactive objects brings back the Hosts of hidden and under.
    EXPECT_EQ(engine.FindComponentsInScene<Host>(true).size(), 3u);
    EXPECT_EQ(engine.FindComponentInScene<Host>(), shown.FindComponent<Host>());
}

} // namespace
} // namespace coretest
