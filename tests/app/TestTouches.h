// Touches for app tests without a backend: a scripted input feeding the frame's Input service,
// played in the fixture's input step after the app's services are polled.
#pragma once

#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/input/InputCollector.h"
#include "platform/input/ScriptedInput.h"
#include "platform/reader/ReaderGestures.h"

namespace apptest {

class TestTouches {
public:
    explicit TestTouches(platform::Engine& engine) : engine(engine), script(collector) {
        platform::Services::Set<platform::Input>(collector.SharedFrame());
        engine.SetInputHook([this, &engine] {
            PollAppServices();
            script.Step(engine.FrameTime());
            collector.BuildFrame(engine.RealTimePrecise());
            platform::ApplyReaderGestures(collector.Frame());
        });
    }
    ~TestTouches() {
        engine.SetInputHook(PollAppServices);
        platform::Services::Set<platform::Input>(nullptr);
    }
    TestTouches(const TestTouches&) = delete;
    TestTouches& operator=(const TestTouches&) = delete;

    platform::ScriptedInput& Script() { return script; }
    bool Idle() const { return script.Idle() && !collector.HasPending(); }

private:
    platform::Engine& engine;
    platform::InputCollector collector;
    platform::ScriptedInput script;
};

} // namespace apptest
