// A scene tree under test, as the AR screen shows it: built under a root that stays hidden until
// Show() (so every component gets its hooks with its fields set, as when a target is found),
// hidden again by Hide(); frames of 1/60 s; sounds recorded.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/scene3d/QuadRenderer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace scenetest {

using platform::SceneObject;

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        audio = std::make_shared<platform::RecordingAudioOutput>(
            [this] { return app.Engine().TimePrecise(); });
        platform::Services::Set<platform::AudioOutput>(audio);
        root.SetActive(false);
    }

    SceneObject& Create(std::string name, SceneObject* parent = nullptr) {
        return app.Engine().CreateObject(std::move(name), parent ? parent : &root);
    }
    platform::QuadRenderer& Quad(std::string name, SceneObject* parent = nullptr) {
        return Create(std::move(name), parent).Attach<platform::QuadRenderer>();
    }
    // A source playing a clip of `seconds` named `clip`.
    platform::AudioSource& Sound(SceneObject& object, std::string clip, double seconds = 10.0) {
        auto made = std::make_shared<platform::AudioClip>();
        made->name = std::move(clip);
        made->sampleRate = 100;
        made->channels = 1;
        made->samples.resize(static_cast<std::size_t>(seconds * 100));
        platform::AudioSource& source = object.Attach<platform::AudioSource>();
        source.clip = made;
        return source;
    }
    // How often the clip was started.
    int Plays(const std::string& clip) const {
        int count = 0;
        for (const platform::AudioEvent& event : audio->Events()) {
            count += event.kind == platform::AudioEvent::Kind::Play && event.clip == clip;
        }
        return count;
    }
    void Show() { root.SetActive(true); }
    void Hide() { root.SetActive(false); }
    void Frames(int count) { app.RunFrames(count); }
    void Seconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    testsupport::TestApp app;
    std::shared_ptr<platform::RecordingAudioOutput> audio;
    SceneObject& root = app.Engine().CreateObject("scene");
};

} // namespace scenetest
