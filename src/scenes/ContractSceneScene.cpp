#include "scenes/ContractSceneScene.h"

#include "app/ContractButtonScript.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ScreenArrival.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParagraphColumn.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"

namespace {

using platform::Color;
using scenekit::Place;

const Color ink = Color::FromBytes(40, 44, 56);
const Color buttonBlue = Color::FromBytes(38, 84, 160);

void MakeAccessible(platform::SceneObject& object, platform::AccessibleKind kind) {
    object.Attach<platform::AccessibleElement>().kind = kind;
}

} // namespace

void BuildContractScene(platform::Scene& scene) {
    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    platform::SceneObject& screen = scenekit::MakeCanvas(scene, "Canvas");
    scenekit::MakeImage(screen, "Fondo", Place::Fill(), {}, Color::White());
    // The terms and the button stay clear of a notch and of the home indicator; the panel's
    // anchors (moved by the button script) are the safe area's.
    platform::SceneObject& canvas = scenekit::MakeRect(screen, "SafeArea", Place::Fill());
    canvas.Attach<platform::SafeAreaFitter>();
    // The shared header with its back button; the button script shows it only when the terms
    // were opened for review. The screen is placed as on a first start (no header, the terms up
    // to the top), so that nothing flashes before the script has chosen the mode.
    platform::SceneObject& header =
        *BuildHeaderBar(scene, HeaderBarOptions{"Términos y condiciones", true}).root;
    header.SetActive(false);

    // The terms, one text per paragraph (each a stop of the screen reader), scrolled by dragging
    // or the wheel inside the panel; the button script moves the panel's top edge.
    // Its foot clears the button: on a landscape screen a share of the height would not.
    const Place panelPlace = scenekit::IsLandscape()
                                 ? Place::Stretch({0, 0}, {1, 1}, {60, 225}, {60, 35})
                                 : Place::Stretch({0, 0.14f}, {1, 1}, {60, 20}, {60, 35});
    platform::SceneObject& panel = scenekit::MakeRect(canvas, "Panel", panelPlace);
    panel.Attach<platform::RectMask>();
    platform::SceneObject& terms =
        scenekit::MakeRect(panel, "Terminos", Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1600}});
    platform::ParagraphStyle style;
    style.fontSize = 36;
    style.color = ink;
    style.lineSpacing = 1.15f;
    const std::vector<platform::Text*> paragraphs =
        terms.Attach<platform::ParagraphColumn>().SetText(
            scenekit::LoadResourceText("Texts/Terminos"), style);
    for (platform::Text* paragraph : paragraphs) {
        MakeAccessible(paragraph->Object(), platform::AccessibleKind::Label);
    }
    panel.Attach<ScrollPanel>().content = terms.FindComponent<platform::UiRect>();

    platform::Button& button =
        scenekit::MakeButton(canvas, "ContractButton", Place::At({0.5f, 0}, {0, 135}, {620, 140}),
                             {}, "Acepto", 52, buttonBlue, Color::White());
    MakeAccessible(button.Object(), platform::AccessibleKind::Button);
    auto& contract = button.Object().Attach<ContractButtonScript>();
    contract.header = header;
    contract.panel = panel;
    button.onClick.Add(contract, &ContractButtonScript::OnClickButton);

    auto& arrival = scene.CreateObject("ReaderArrival").Attach<platform::ScreenArrival>();
    arrival.where = "Términos y condiciones";
    if (!paragraphs.empty()) {
        arrival.firstFocus = paragraphs.front()->Object();
    }
}
