// Each of the twelve AR scenes builds from the shipped art and sounds, plays its course without
// an error, and, hidden at any moment and shown again, starts over exactly as it first started.
#include "scenes/ar/ArtScenes.h"

#include "ar_scenes/AnimatedPlane.h"
#include "ar_scenes/MovableObject.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/io/Paths.h"
#include "platform/media/AudioSource.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/media/ResourceTextures.h"
#include "platform/scene3d/QuadRenderer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::SceneObject;

const char* const targets[] = {"500G_Anverso", "500G_Reverso", "200G_Anverso",  "200G_Reverso",
                               "20G_Anverso",  "20G_Reverso",  "50G_Anverso",   "50G_Reverso",
                               "100G_Anverso", "100G_Reverso", "1000G_Anverso", "1000G_Reverso"};

// What can be seen and heard of a scene: every shown object's place, the picture each drawn quad
// shows, how many particles each system has out, which sounds play. Left out by design: where a
// conveyor (MovableObject) has got to and the frame a free-running flip-book (AnimatedPlane)
// shows, which run on for as long as they live.
std::string Snapshot(const SceneObject& object, const std::string& path = "") {
    std::ostringstream out;
    out.precision(4);
    const std::string here = path + "/" + object.Name();
    if (!object.ActiveFlag()) {
        return here + " off\n";
    }
    platform::Vec3 p = object.LocalPosition();
    if (object.FindComponent<MovableObject>() != nullptr) {
        p.x = 0.0f;
    }
    const platform::Vec3 s = object.LocalScale();
    const platform::Quat q = object.LocalRotation();
    out << here << " on p" << std::fixed << p.x << "," << p.y << "," << p.z << " s" << s.x << ","
        << s.y << "," << s.z << " q" << q.x << "," << q.y << "," << q.z << "," << q.w;
    const auto* quad = object.FindComponent<platform::QuadRenderer>();
    if (quad && quad->Enabled()) {
        const auto material = quad->MainMaterial();
        const bool freeRunning = object.FindComponent<AnimatedPlane>() != nullptr;
        out << " drawn "
            << (freeRunning                           ? "(flip-book)"
                : material && material->MainTexture() ? material->MainTexture()->name
                                                      : "-")
            << " a" << (material ? material->color.a : 1.0f);
    }
    if (const auto* particles = object.FindComponent<platform::ParticleSystem>()) {
        out << " particles " << particles->ParticleCount();
    }
    for (const auto* sound : object.FindComponents<platform::AudioSource>()) {
        out << (sound->IsPlaying() ? " playing" : " silent");
    }
    out << "\n";
    for (const SceneObject* child : object.Children()) {
        out << Snapshot(*child, here);
    }
    return out.str();
}

// The lines of `now` that differ from `before`, for a readable failure.
std::string Differences(const std::string& before, const std::string& now) {
    std::istringstream a(before), b(now);
    std::string left, right, out;
    while (std::getline(a, left) && std::getline(b, right)) {
        if (left != right) {
            out += "  was " + left + "\n  now " + right + "\n";
        }
    }
    return out;
}

class ArtScenesTest : public ::testing::TestWithParam<const char*> {
protected:
    ArtScenesTest() {
        platform::SetResourcesDirectory(FAJOVIA_TEST_RESOURCES_DIR);
        platform::ClearResourceTextureCache();
        audio = std::make_shared<platform::RecordingAudioOutput>(
            [this] { return app.Engine().TimePrecise(); });
        platform::Services::Set<platform::AudioOutput>(audio);
        slot.SetActive(false);
    }

    void Seconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    testsupport::TestApp app;
    std::shared_ptr<platform::RecordingAudioOutput> audio;
    SceneObject& target = app.Engine().CreateObject(GetParam());
    SceneObject& slot = app.Engine().CreateObject("Escena", &target);
};

TEST_P(ArtScenesTest, PlaysItsCourseWithoutAnErrorAndItsSoundsSound) {
    const ArtSceneFunction build = FindArtScene(GetParam());
    ASSERT_NE(build, nullptr);
    const artscene::BuiltScene built = build(slot);
    EXPECT_FALSE(built.sounds.empty());
    slot.SetActive(true);
    Seconds(30.0f);
    EXPECT_TRUE(app.Errors().empty()) << app.Errors().front();
    EXPECT_FALSE(audio->Events().empty()) << "no sound was played";
}

TEST_P(ArtScenesTest, HiddenAtAnyMomentAndShownAgainItStartsOverAsAtFirst) {
    FindArtScene(GetParam())(slot);
    slot.SetActive(true);
    app.RunFrames(1);
    const std::string first = Snapshot(slot);
    for (float hideAt : {0.5f, 3.0f, 7.0f, 11.5f, 24.0f}) {
        SCOPED_TRACE(hideAt);
        Seconds(hideAt);
        slot.SetActive(false);
        app.RunFrames(3);
        slot.SetActive(true);
        app.RunFrames(1);
        EXPECT_EQ(Differences(first, Snapshot(slot)), "");
    }
    EXPECT_TRUE(app.Errors().empty()) << app.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(TwelveScenes, ArtScenesTest, ::testing::ValuesIn(targets));

TEST(ArtScenesTable, KnowsTheTwelveTargetsAndNoOther) {
    for (const char* target : targets) {
        EXPECT_NE(FindArtScene(target), nullptr) << target;
    }
    EXPECT_EQ(FindArtScene("5000G_Anverso"), nullptr);
    EXPECT_EQ(FindArtScene(""), nullptr);
}

} // namespace
