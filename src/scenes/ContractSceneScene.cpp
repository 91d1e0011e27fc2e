#include "scenes/ContractSceneScene.h"

#include "app/ContractButtonScript.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectMask.h"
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
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    scenekit::MakeImage(canvas, "Fondo", Place::Fill(), {}, Color::White());
    // The shared header with its back button; the button script shows it only when the terms
    // were opened for review. The screen is placed as on a first start (no header, the terms up
    // to the top), so that nothing flashes before the script has chosen the mode.
    platform::SceneObject& header =
        *BuildHeaderBar(scene, HeaderBarOptions{"Términos y condiciones", true}).root;
    header.SetActive(false);

    // The terms, scrolled by dragging inside the panel; the button script moves its top edge.
    platform::SceneObject& panel =
        scenekit::MakeRect(canvas, "Panel", Place::Stretch({0, 0.14f}, {1, 1}, {60, 20}, {60, 35}));
    panel.Attach<platform::RectMask>();
    platform::Text& terms = scenekit::MakeText(
        panel, "Terminos", Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1600}},
        scenekit::LoadResourceText("Texts/Terminos"), 36, ink, platform::TextAlignment::UpperLeft);
    terms.wrap = true;
    terms.lineSpacing = 1.15f;
    MakeAccessible(terms.Object(), platform::AccessibleKind::Label);
    panel.Attach<ScrollPanel>().content = terms;

    platform::Button& button =
        scenekit::MakeButton(canvas, "ContractButton", Place::At({0.5f, 0}, {0, 135}, {620, 140}),
                             {}, "Acepto", 52, buttonBlue, Color::White());
    MakeAccessible(button.Object(), platform::AccessibleKind::Button);
    auto& contract = button.Object().Attach<ContractButtonScript>();
    contract.header = header;
    contract.panel = panel;
    button.onClick.Add(contract, &ContractButtonScript::OnClickButton);
}
