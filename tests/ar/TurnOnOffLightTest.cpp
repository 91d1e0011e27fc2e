/*
 * Puts a torch button and a camera session into a small scene over a fake camera, then presses the
 * button and leaves the scene. TurnOnOff flips the active flag, the camera's torch and the icon
 * together, and the fake camera records the torch requests in order. The session has to be running
 * first, which is why a frame is run after the scene is shown.
 */
#include "ar/TurnOnOffLight.h"

#include "ar/CameraSession.h"
#include "platform/ar/FakeCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/ui/Image.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace artest {
namespace {

// The single white pixel only makes the texture valid. Its name passes to the sprite, and that is
// how the checks tell the two icons apart.
platform::Sprite Named(const char* name) {
    auto texture = std::make_shared<platform::Texture>();
    texture->width = texture->height = 1;
    texture->pixels = {255, 255, 255, 255};
    texture->name = name;
    return platform::Sprite::FromTexture(texture);
}

std::string PictureOf(const platform::SceneObject& object) {
    return object.FindComponentBelow<platform::Image>(true)->sprite.name;
}

class TurnOnOffLightTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the fake exists here and is registered before a
    // scene asks for a camera.
    TurnOnOffLightTest() { platform::Services::Set<platform::Camera>(camera); }

    void Show(std::function<void(platform::Scene&)> build) {
        app.AddScene("Controls", std::move(build));
        app.ShowScene("Controls");
        app.RunFrames(1);
    }

    testsupport::AppFixture app;
    std::shared_ptr<platform::FakeCamera> camera = std::make_shared<platform::FakeCamera>();
};

TEST_F(TurnOnOffLightTest, TheTorchFollowsItsButtonAndGoesOutWhenTheScreenIsLeft) {
    TurnOnOffLight* torch = nullptr;
    Show([&](platform::Scene& scene) {
        platform::SceneObject& view = scene.CreateObject("View");
        auto& session = view.Attach<CameraSession>();
        platform::SceneObject& button = scene.CreateObject("Torch");
        scene.CreateObject("Icon", &button).Attach<platform::Image>();
        torch = &button.Attach<TurnOnOffLight>();
        torch->aRSession = session;
        torch->onFlash = Named("on");
        torch->offFlash = Named("off");
        torch->active = true; // whatever it was, it starts off
    });
    EXPECT_FALSE(torch->active);
    EXPECT_TRUE(camera->IsRunning());
    torch->TurnOnOff();
    EXPECT_TRUE(torch->active);
    EXPECT_TRUE(camera->TorchOn());
    EXPECT_EQ(PictureOf(torch->Object()), "on");
    torch->TurnOnOff();
    EXPECT_FALSE(camera->TorchOn());
    EXPECT_EQ(PictureOf(torch->Object()), "off");
    // Leaves the torch lit, so that leaving the scene has something to put out.
    torch->TurnOnOff();

    // The torch pointer belongs to the scene being left, so from here on the checks use only the
    // camera, which the fixture holds.
    app.AddScene("Elsewhere", [](platform::Scene& scene) { scene.CreateObject("Nothing"); });
    app.ShowScene("Elsewhere");
    EXPECT_FALSE(camera->TorchOn());
    EXPECT_FALSE(camera->IsRunning());
    EXPECT_EQ(camera->torchRequests, (std::vector<bool>{true, false, true, false}))
        << "the button itself put the torch out, not only the camera's stop";
}

} // namespace
} // namespace artest
