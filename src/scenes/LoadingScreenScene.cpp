/*
 * Stacks a message and a button around the middle of the safe area, and names the message as the
 * screen reader's first focus, so the failure is heard before the way out of it. Clicking the
 * button loads the home scene, which builds that screen anew.
 */
#include "scenes/LoadingScreenScene.h"

#include "app/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ScreenArrival.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

namespace {

using platform::Color;
using scenekit::Place;

const Color backgroundColor = Color::FromBytes(30, 52, 74);
const Color accentColor = Color::FromBytes(196, 154, 62);

} // namespace

void BuildLoadingScreen(platform::Scene& scene) {
    platform::SceneObject& safeArea = scenekit::MakeScreenFrame(scene, backgroundColor);

    // Both rectangles are centred on their positions: the message spans 30 to 290 units above the
    // middle and the button 50 to 190 below it, which leaves an 80-unit gap.
    platform::Text& message = scenekit::MakeText(
        safeArea, "Message", Place::At({0.5f, 0.5f}, {0, 160}, {900, 260}),
        "No fue posible mostrar los billetes.\nInténtelo de nuevo en un momento.", 48,
        Color::White());
    message.Object().Attach<platform::AccessibleElement>();
    scene.CreateObject("ReaderArrival").Attach<platform::ScreenArrival>().firstFocus =
        message.Object();

    platform::Button& retry = scenekit::MakeButton(
        safeArea, "RetryButton", Place::At({0.5f, 0.5f}, {0, -120}, {600, 140}), {},
        "Volver a intentar", 46, accentColor, Color::White());
    retry.Object().Attach<platform::AccessibleElement>().kind = platform::AccessibleKind::Button;
    // Straight back to the home screen: the history already holds the way back from there.
    retry.onClick.Add(
        retry, [] { platform::Engine::Current().LoadScene(std::string(scenenames::MainUI)); });
}
