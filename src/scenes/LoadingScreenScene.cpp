#include "scenes/LoadingScreenScene.h"

#include "app/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

namespace {

using platform::Color;
using scenekit::Place;

const Color backgroundColor = Color::FromBytes(30, 52, 74);
const Color accentColor = Color::FromBytes(196, 154, 62);

} // namespace

void BuildLoadingScreen(platform::Scene& scene) {
    platform::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(platform::SceneCamera::mainCameraTag);
    camera.AddComponent<platform::SceneCamera>().backgroundColor = backgroundColor;
    scene.CreateObject("EventSystem").AddComponent<platform::EventSystem>();

    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    platform::SceneObject& safeArea = scenekit::MakeRect(canvas, "SafeArea", Place::Fill());
    safeArea.AddComponent<platform::SafeAreaFitter>();

    platform::Text& message = scenekit::MakeText(
        safeArea, "Message", Place::At({0.5f, 0.5f}, {0, 160}, {900, 260}),
        "No fue posible mostrar los billetes.\nInténtelo de nuevo en un momento.", 48,
        Color::White());
    message.Object().AddComponent<platform::AccessibleElement>();

    platform::Button& retry = scenekit::MakeButton(
        safeArea, "RetryButton", Place::At({0.5f, 0.5f}, {0, -120}, {600, 140}), {},
        "Volver a intentar", 46, accentColor, Color::White());
    retry.Object().AddComponent<platform::AccessibleElement>().kind =
        platform::AccessibleKind::Button;
    // Straight back to the home screen: the history already holds the way back from there.
    retry.onClick.Add(
        retry, [] { platform::Engine::Current().LoadScene(std::string(scenenames::MainUI)); });
}
