#include "scenes/ContractSceneScene.h"

#include "app/ContractButtonScript.h"
#include "app/ScrollPanel.h"
#include "app/SceneManagerClass.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

namespace {

using platform::Color;
using scenekit::Place;

const Color brand = Color::FromBytes(40, 48, 88);
const Color ink = Color::FromBytes(40, 44, 56);
const Color buttonBlue = Color::FromBytes(38, 84, 160);

void MakeAccessible(platform::SceneObject& object, platform::AccessibleKind kind,
                    std::string label = {}) {
    auto& element = object.AddComponent<platform::AccessibleElement>();
    element.kind = kind;
    element.label = std::move(label);
}

// The header over the top 18 % of the screen, with the back button; the button script shows
// it only when the terms were opened for review.
platform::SceneObject& BuildHeader(platform::SceneObject& canvas) {
    platform::SceneObject& header =
        scenekit::MakeImage(canvas, "Header", Place::Stretch({0, 0.82f}, {1, 1}), {}, brand)
            .Object();
    platform::Button& back = scenekit::MakeButton(
        header, "BackButton", Place::At({0, 0.5f}, {110, -20}, {130, 130}),
        scenekit::LoadSprite("Icons/Back"));
    back.onClick.Add(back, [] { BackStep(); });
    MakeAccessible(back.Object(), platform::AccessibleKind::Button, "Regresar");
    platform::Text& title =
        scenekit::MakeText(header, "Titulo", Place::Stretch({0, 0}, {1, 1}, {200, 40}, {200, 0}),
                           "Términos de uso", 56, Color::White());
    title.bold = true;
    MakeAccessible(title.Object(), platform::AccessibleKind::Label);
    return header;
}

} // namespace

void BuildContractScene(platform::Scene& scene) {
    scene.CreateObject("EventSystem").AddComponent<platform::EventSystem>();
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    scenekit::MakeImage(canvas, "Fondo", Place::Fill(), {}, Color::White());
    platform::SceneObject& header = BuildHeader(canvas);

    // The terms, scrolled by dragging inside the panel. As placed, the panel sits under the
    // header; the button script moves its top edge for each mode.
    platform::SceneObject& panel = scenekit::MakeRect(
        canvas, "Panel", Place::Stretch({0, 0.14f}, {1, 0.82f}, {60, 20}, {60, 18}));
    panel.AddComponent<platform::RectMask>();
    platform::Text& terms = scenekit::MakeText(
        panel, "Terminos", Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1600}},
        scenekit::LoadResourceText("Texts/Terminos"), 36, ink, platform::TextAlignment::UpperLeft);
    terms.wrap = true;
    terms.lineSpacing = 1.15f;
    MakeAccessible(terms.Object(), platform::AccessibleKind::Label);
    panel.AddComponent<ScrollPanel>().content = terms;

    platform::Button& button =
        scenekit::MakeButton(canvas, "ContractButton", Place::At({0.5f, 0}, {0, 135}, {620, 140}),
                             {}, "Acepto", 52, buttonBlue, Color::White());
    MakeAccessible(button.Object(), platform::AccessibleKind::Button);
    auto& contract = button.Object().AddComponent<ContractButtonScript>();
    contract.header = header;
    contract.panel = panel;
    button.onClick.Add(contract, [&contract] { contract.OnClickButton(); });
}
