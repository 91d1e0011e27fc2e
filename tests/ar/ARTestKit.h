// The AR screen as its tests run it: the app fixture with the build's resources and shipped
// catalogue loaded into the store, a scripted tracker, a fake camera, recorded audio, touches
// played through a script, and "ARScene" (the real screen) loaded on demand. Also small helpers
// for the component tests that build their own few objects.
#pragma once

#include "app/DataValuesBetweenScenes.h"
#include "app/SceneNames.h"
#include "ar/ImageTargetController.h"
#include "catalogue/Bill.h"
#include "platform/ar/FakeCamera.h"
#include "platform/ar/ScriptedTracker.h"
#include "platform/core/Engine.h"
#include "platform/input/InputCollector.h"
#include "platform/input/ScriptedInput.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/ScreenReader.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace artest {

// A pose 30 cm in front of the camera, upright and facing it (turned -90 degrees about X).
platform::TrackerReport FacingPose(const std::string& target);

class ARTest : public ::testing::Test {
protected:
    ARTest();
    ~ARTest() override;

    // Loads the shipped catalogue into the store (with its picture names), unless told not to,
    // then "ARScene", and starts it.
    void OpenAR(bool withCatalogue = true, bool readerOn = false);

    platform::Engine& Engine() { return app.Engine(); }
    void RunFrames(int count = 1) { app.RunFrames(count); }
    void RunSeconds(float seconds);
    // Any object of the scene by name, active or not; fails the test when there is none.
    platform::SceneObject& Find(const std::string& name);
    bool Shown(const std::string& name) { return Find(name).IsActiveInTree(); }
    ImageTargetController& Target(const std::string& name);

    // The tracker's reports, as the tracker would give them in the next frame.
    void Found(const std::string& target);
    void Lost(const std::string& target);
    // Taps the screen point where the object's origin shows, and runs a few frames.
    void TapOn(const platform::SceneObject& object);
    void TapAt(platform::Vec2 point);
    void Drag(platform::Vec2 from, platform::Vec2 to, float seconds);
    // Presses a UI button as a click would.
    void Click(const std::string& button);

    platform::ScreenReader& Reader();
    const std::vector<std::string>& Spoken();
    std::vector<platform::PlayingSound> Heard() const;

    testsupport::AppFixture app;
    std::shared_ptr<platform::ScriptedTracker> tracker =
        std::make_shared<platform::ScriptedTracker>();
    std::shared_ptr<platform::FakeCamera> camera = std::make_shared<platform::FakeCamera>();
    std::shared_ptr<platform::RecordingAudioOutput> audio;
    platform::InputCollector collector;
    platform::ScriptedInput script{collector};
};

} // namespace artest
