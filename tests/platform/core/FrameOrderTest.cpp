/*
 * Pins down the order of the steps within a frame by having each step write one word into a shared
 * journal. The probe component covers start, frame, call, sequence and late steps, while hooks on
 * the engine cover input, rendering and scene changes. In frame 2 the probe also asks for a
 * destroy and a scene load, to show where in the frame each takes effect.
 */
#include "Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace coretest {
namespace {

using platform::Sequence;

Sequence NoteEveryFrame(Journal* journal) {
    for (;;) {
        // Waiting before the first note means that a sequence started in frame 1 writes nothing
        // until frame 2.
        co_await platform::next_frame();
        journal->push_back("sequence");
    }
}

// Touches every step of a frame once per frame.
class StepProbe : public platform::Component {
public:
    Journal* journal = nullptr;
    platform::Ref<platform::SceneObject> victim;

    void OnStarted() override {
        journal->push_back("start");
        StartSequence(NoteEveryFrame(journal));
    }
    void OnFrame() override {
        journal->push_back("frame");
        // With no delay the call still runs in this frame, after the frame step and before the
        // late step.
        CallLater("call", 0.0f, [this] { journal->push_back("call"); });
    }
    void OnLateFrame() override {
        journal->push_back("late");
        // Both requests are only queued here. The victim goes in the destroy step, then the scene
        // change takes the probe with it and reports "scene next", all before rendering.
        if (platform::FrameCount() == 2) {
            victim->Destroy();
            OwnerEngine().LoadScene("next");
        }
    }
    void OnDestroyed() override { journal->push_back("probe destroyed"); }
};

class Victim : public platform::Component {
public:
    Journal* journal = nullptr;
    void OnDestroyed() override { journal->push_back("victim destroyed"); }
};

TEST(FrameOrderTest, StepsRunInTheEngineOrder) {
    testsupport::TestApp app;
    platform::Engine& engine = app.Engine();
    Journal journal;
    engine.RegisterScene("next", [](platform::Scene&) {});
    engine.SetInputHook([&] { journal.push_back("input"); });
    engine.SetRenderHook([&] { journal.push_back("render"); });
    engine.SceneChanged().Add(platform::noOwner,
                              [&](const std::string& name) { journal.push_back("scene " + name); });
    platform::SceneObject& victim = engine.CreateObject("victim");
    victim.Attach<Victim>().journal = &journal;
    auto& probe = engine.CreateObject("probe").Attach<StepProbe>();
    // Must be set before the first frame, because OnStarted writes through it.
    probe.journal = &journal;
    probe.victim = victim;

    app.RunFrames(2);
    EXPECT_EQ(journal, (Journal{// frame 1
                                "input", "start", "frame", "call", "late", "render",
                                // frame 2
                                "input", "frame", "call", "sequence", "late", "victim destroyed",
                                "probe destroyed", "scene next", "render"}));
}

} // namespace
} // namespace coretest
