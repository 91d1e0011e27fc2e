#include "scenes/SplashScreenScene.h"

#include "app/AlertPopup.h"
#include "platform/core/Scene.h"
#include "platform/media/ResourceTextures.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ReadingScope.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "startup/Loading.h"
#include "startup/PlayAnimation.h"
#include "startup/ReaderManager_SplashScreen.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::Color;
using scenekit::Place;

const Color background = Color::FromBytes(40, 48, 88);
// The backdrop's mean colour: what the first frame shows while the picture is decoded.
const Color backdropStandIn = Color::FromBytes(47, 57, 95);
const Color dialogInk = Color::FromBytes(33, 37, 52);
const Color buttonBlue = Color::FromBytes(38, 84, 160);
const Color buttonGrey = Color::FromBytes(96, 104, 120);

// Frames/Splash/<part>_00 ... <part>_<count - 1>, each decoded when the animation shows it (all
// of them decoded up front made the start-up wait and held dozens of large pictures).
std::vector<platform::SpriteSource> FrameNames(const char* part, int count) {
    std::vector<platform::SpriteSource> frames;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Frames/Splash/%s_%02d", part, i);
        frames.push_back(platform::SpriteSource::FromResource(name));
    }
    return frames;
}

void MakeAccessible(platform::SceneObject& object, platform::AccessibleKind kind) {
    object.Attach<platform::AccessibleElement>().kind = kind;
}

// The new-version dialog: a dimmed screen with a card, its title and two buttons; inactive.
platform::SceneObject& BuildAlert(platform::SceneObject& canvas) {
    platform::Image& dim =
        scenekit::MakeImage(canvas, "Alert", Place::Fill(), {}, Color(0.0f, 0.0f, 0.0f, 0.6f));
    platform::SceneObject& alert = dim.Object();
    platform::SceneObject& card =
        scenekit::MakeImage(alert, "Panel", Place::At({0.5f, 0.5f}, {0, 0}, {900, 720}), {},
                            Color::White())
            .Object();
    platform::Text& title = scenekit::MakeText(
        card, "Titulo", Place::Stretch({0, 0.45f}, {1, 1}, {60, 0}, {60, 50}), {}, 50, dialogInk);
    title.wrap = true;
    MakeAccessible(title.Object(), platform::AccessibleKind::Label);

    platform::Button& update =
        scenekit::MakeButton(card, "BotonActualizar", Place::At({0.5f, 0}, {0, 250}, {640, 120}),
                             {}, "Actualizar", 46, buttonBlue, Color::White());
    platform::Button& later =
        scenekit::MakeButton(card, "BotonContinuar", Place::At({0.5f, 0}, {0, 95}, {640, 110}), {},
                             "Continuar", 42, buttonGrey, Color::White());
    MakeAccessible(update.Object(), platform::AccessibleKind::Button);
    MakeAccessible(later.Object(), platform::AccessibleKind::Button);

    // Shown, the dialog keeps the reader's focus to itself.
    alert.Attach<platform::ReadingScope>();
    auto& popup = alert.Attach<AlertPopup>();
    popup.text = title;
    popup.textButtonUpdate = update.Object().FindChild("Text")->FindComponent<platform::Text>();
    popup.textButtonContinue = later.Object().FindChild("Text")->FindComponent<platform::Text>();
    update.onClick.Add(popup, &AlertPopup::ClickButtonUpdate);
    later.onClick.Add(popup, &AlertPopup::ClickButtonContinue);
    alert.SetActive(false);
    return alert;
}

} // namespace

void BuildSplashScreen(platform::Scene& scene) {
    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    scenekit::MakeImage(canvas, "Fondo", Place::Fill(), {}, background);
    // A start that goes on to the terms does not decode the backdrop. One that plays decodes it
    // while its first frame shows the backdrop's colour: the picture takes longer than a frame.
    const bool plays = PlayAnimation::Plays();
    platform::PendingTexture backdrop;
    if (plays) {
        backdrop = platform::LoadResourceTextureInBackground("Frames/Splash/Background");
    }
    platform::Image& backgroundBuild =
        scenekit::MakeImage(canvas, "BackgroundBuild", Place::Fill(), {}, backdropStandIn);
    backgroundBuild.Object().SetActive(plays);

    // The display of the first part, the progress figure, then the displays of the second and
    // third parts: the animation finds the later displays as the third and fourth children.
    platform::SceneObject& animation =
        scenekit::MakeRect(canvas, "Animacion", Place::At({0.5f, 0.5f}, {0, 140}, {760, 760}));
    std::vector<platform::SpriteSource> part1 = FrameNames("Part1", 12);
    std::vector<platform::SpriteSource> part2 = FrameNames("Part2", 30);
    std::vector<platform::SpriteSource> part3 = FrameNames("Part3", 12);
    // Its first frame is decoded only for a start that plays it, like the backdrop.
    platform::Image& display1 = scenekit::MakeImage(
        animation, "Parte1", Place::Fill(), plays ? part1.front().Get() : platform::Sprite{});
    platform::Text& progress =
        scenekit::MakeText(animation, "Progreso", Place::At({0.5f, 0}, {0, -70}, {600, 110}),
                           "Actualizando", 60, Color::White());
    progress.bold = true;
    progress.Object().SetActive(false);
    platform::Image& display2 = scenekit::MakeImage(animation, "Parte2", Place::Fill());
    platform::Image& display3 = scenekit::MakeImage(animation, "Parte3", Place::Fill());
    for (platform::Image* display : {&display1, &display2, &display3}) {
        display->preserveAspect = true;
        display->raycastTarget = false;
    }
    display2.Object().SetActive(false);
    display3.Object().SetActive(false);

    platform::SceneObject& alert = BuildAlert(canvas);

    platform::SceneObject& controller = scene.CreateObject("SplashController");
    auto& play = controller.Attach<PlayAnimation>();
    auto& loading = controller.Attach<Loading>();
    loading.SetEnabled(false);
    loading.Alert = alert;
    play.framesPart1 = std::move(part1);
    play.framesPart2 = std::move(part2);
    play.framesPart3 = std::move(part3);
    play.image = display1;
    play.uiText = progress;
    play.backgroundBuild = backgroundBuild;
    play.backgroundPicture = std::move(backdrop);
    play.loading = loading;

    scene.CreateObject("ReaderManager").Attach<ReaderManager_SplashScreen>().loading = loading;
}
