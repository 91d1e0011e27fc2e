/*
 * Builds the interface of the AR screen as a tree of objects under one canvas and hands back
 * pointers to the parts that other code drives. BuildARInterface makes the canvas and a safe area
 * inside it, then calls one builder per region to add children to that area; all but the camera
 * notice record what they made in the shared ARInterface. The clicks of the mode, torch and
 * ultraviolet buttons are connected here, that of the hide tab in BuildARScene, which also gives
 * the torch its camera session.
 */
#include "scenes/ARInterface.h"

#include "ar/CameraProblemNotice.h"
#include "ar/ElementInfoAR.h"
#include "ar/Manager_AR.h"
#include "ar/SwitchARMode.h"
#include "ar/TurnOnOffLight.h"
#include "ar/UVLightBehaviour.h"
#include "browse/BackButtonBehaviour.h"
#include "platform/core/Scene.h"
#include "platform/media/ResourceTextures.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"

namespace {

using platform::Color;
using platform::Vec2;
using scenekit::Place;

const Color barColor = Color::FromBytes(20, 44, 66);
const Color textBarColor = Color::FromBytes(12, 18, 30, 200);
const Color panelColor = Color::FromBytes(16, 26, 44, 235);
const Color tabColor = Color::FromBytes(20, 44, 66, 230);
const Color ink = Color::White();

constexpr float iconSize = 120.0f;
// Each panel is twice as wide as the card it shows: it slides in by half its width.
constexpr float cardWidth = 500.0f;
constexpr float panelHeight = 860.0f;

// Gives the screen reader a spoken name, which icon buttons need because they show no text. On the
// tabs it says more than the caption: "Ocultar barra" for "Ocultar".
void Speakable(platform::SceneObject& object, std::string label) {
    auto& element = object.Attach<platform::AccessibleElement>();
    element.kind = platform::AccessibleKind::Button;
    element.label = std::move(label);
}

platform::Image& Decoration(platform::SceneObject& parent, std::string name, const Place& place,
                            platform::Sprite sprite, Color color = Color::White()) {
    platform::Image& image =
        scenekit::MakeImage(parent, std::move(name), place, std::move(sprite), color);
    // Without this the image would take taps meant for what lies behind it; the focus square alone
    // covers 760 x 760 in the middle of the view.
    image.raycastTarget = false;
    return image;
}

// The value of right is the distance from the header's right edge to the button's right edge. The
// callers step it by 150 (30, 180, 330), which is the 120 of the icon plus a gap of 30.
platform::Button& HeaderButton(platform::SceneObject& header, std::string name,
                               std::string_view icon, float right, std::string spoken) {
    platform::Button& button = scenekit::MakeButton(
        header, std::move(name), Place::At({1, 0.5f}, {-right, 0}, {iconSize, iconSize}, {1, 0.5f}),
        scenekit::LoadSprite(icon));
    Speakable(button.Object(), std::move(spoken));
    return button;
}

// The strip along the top and the header over it, both at rest at anchored position (0, 0).
Place HeaderPlace() {
    // The anchors already span the full width, so the size adds 0 to it; the pivot on the top edge
    // makes the strip hang down by headerBarHeight.
    return Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, headerBarHeight}};
}

void BuildHeader(platform::SceneObject& safeArea, ARInterface& ui) {
    // The strip is a sibling of the header, not its parent, and so are the two tabs. Moving the
    // header therefore moves none of them, and whoever slides it has to move the strip as well.
    ui.headerBackground =
        &scenekit::MakeImage(safeArea, "HeaderBackground", HeaderPlace(), {}, barColor).Object();
    platform::SceneObject& header = scenekit::MakeRect(safeArea, "Header", HeaderPlace());
    ui.header = &header;

    platform::Button& back = scenekit::MakeButton(
        header, "BackButton", Place::At({0, 0.5f}, {30, 0}, {iconSize, iconSize}, {0, 0.5f}),
        scenekit::LoadSprite("Icons/Back"));
    Speakable(back.Object(), "Atrás");
    back.Object().Attach<BackButtonBehaviour>();

    // The insets keep the title between the buttons: the back button ends at 30 + 120 = 150 and
    // the title starts at 180; the ultraviolet button reaches 330 + 120 = 450 from the right and
    // the title stops at 470. It stays on one line.
    platform::Text& title =
        scenekit::MakeText(header, "Title", Place::Stretch({0, 0}, {1, 1}, {180, 0}, {470, 0}),
                           "Realidad aumentada", 36, ink, platform::TextAlignment::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.raycastTarget = false;

    platform::Button& mode =
        HeaderButton(header, "ModeButton", "Icons/SecurityMode", 30, "Modo de seguridad");
    ui.mode = &mode.Object().Attach<SwitchARMode>();
    ui.mode->padlockSprite = scenekit::LoadSprite("Icons/SecurityMode");
    ui.mode->brushSprite = scenekit::LoadSprite("Icons/ArtMode");
    mode.onClick.Add(*ui.mode, &SwitchARMode::SwitchMode);

    platform::Button& torch =
        HeaderButton(header, "TorchButton", "Icons/TorchOff", 180, "Linterna");
    // The component starts without a camera session; BuildARScene sets aRSession once the
    // interface is returned.
    ui.torch = &torch.Object().Attach<TurnOnOffLight>();
    ui.torch->onFlash = scenekit::LoadSprite("Icons/TorchOn");
    ui.torch->offFlash = scenekit::LoadSprite("Icons/TorchOff");
    torch.onClick.Add(*ui.torch, &TurnOnOffLight::TurnOnOff);

    platform::Button& uv = HeaderButton(header, "UVButton", "Icons/UVOff", 330, "Luz ultravioleta");
    ui.ultraviolet = &uv.Object().Attach<UVLightBehaviour>();
    ui.ultraviolet->onImg = scenekit::LoadSprite("Icons/UVOn");
    ui.ultraviolet->offImg = scenekit::LoadSprite("Icons/UVOff");
    uv.onClick.Add(*ui.ultraviolet, &UVLightBehaviour::TurnOnOff);
    // Only the object is switched off. The component and its click handler are already in place,
    // so ui.ultraviolet stays usable and activating the object is enough to bring the button back.
    uv.Object().SetActive(false);

    // The tabs that hide and show the header: the hide tab hangs below the shown header, the
    // show tab at the top of the screen while the header is out of view.
    platform::Button& hide = scenekit::MakeButton(
        safeArea, "HideBar", Place::At({0.5f, 1}, {0, -headerBarHeight}, {240, 70}, {0.5f, 1}), {},
        "Ocultar", 34, tabColor, ink);
    Speakable(hide.Object(), "Ocultar barra");
    ui.hideBar = &hide.Object();
    // Needs ui.mode, so the mode button must be built before this tab.
    ui.mode->hideBar = hide;
    platform::Button& show = scenekit::MakeButton(
        safeArea, "ShowBar", Place::At({0.5f, 1}, {0, 0}, {240, 70}, {0.5f, 1}), {}, "Mostrar", 34,
        tabColor, ink);
    Speakable(show.Object(), "Mostrar barra");
    ui.showBar = &show.Object();
}

void BuildTextBar(platform::SceneObject& safeArea, ARInterface& ui) {
    // The negative top inset is measured from the bottom anchor: the bar runs from 80 to 230 above
    // the bottom edge, 150 high. Its alpha starts at 0, overriding the 200 of textBarColor, so the
    // prompt first shows without a bar behind it.
    platform::Image& bar =
        Decoration(safeArea, "TextBar", Place::Stretch({0, 0}, {1, 0}, {40, 80}, {40, -230}), {},
                   textBarColor.WithAlpha(0.0f));
    platform::SceneObject& icon = scenekit::MakeRect(
        bar.Object(), "IconWarning", Place::At({0, 0.5f}, {30, 0}, {90, 90}, {0, 0.5f}));
    ui.iconWarning = &icon.Attach<platform::RawImage>();
    ui.iconWarning->texture = platform::LoadResourceTexture("Icons/Warning");
    ui.iconWarning->raycastTarget = false;
    // Disables the picture but leaves its object active, so enabling the component is all it takes
    // to show the icon.
    ui.iconWarning->SetEnabled(false);
    // The left inset of 140 clears the icon, which ends at 30 + 90 = 120, even while the icon is
    // hidden. The text therefore doesn't shift when the warning appears.
    ui.textAR = &scenekit::MakeText(
        bar.Object(), "TextAR", Place::Stretch({0, 0}, {1, 1}, {140, 0}, {30, 0}),
        std::string(arPlacementText), 40, ink, platform::TextAlignment::MiddleLeft);
    ui.textAR->raycastTarget = false;
    auto& spoken = ui.textAR->Object().Attach<platform::AccessibleElement>();
    spoken.kind = platform::AccessibleKind::Label;
}

// In the middle of the screen, over the black of a camera that could not be opened.
void BuildCameraNotice(platform::SceneObject& safeArea) {
    platform::SceneObject& holder = scenekit::MakeRect(safeArea, "CameraProblem", Place::Fill());
    platform::Image& card = Decoration(holder, "CameraProblemCard",
                                       Place::At({0.5f, 0.5f}, {0, 0}, {860, 360}), {}, panelColor);
    platform::Text& text = scenekit::MakeText(card.Object(), "CameraProblemText",
                                              Place::Stretch({0, 0}, {1, 1}, {50, 40}, {50, 40}),
                                              std::string(cameraProblemText), 42, ink);
    text.raycastTarget = false;
    text.Object().Attach<platform::AccessibleElement>().kind = platform::AccessibleKind::Label;
    // Only the card is hidden. CameraProblemNotice sits on the holder, which stays active, so the
    // component is not disabled together with the card it has to show.
    card.Object().SetActive(false);
    holder.Attach<CameraProblemNotice>().notice = card.Object();
}

// One panel: a card on its inner half with the title above the description.
platform::UiRect& BuildPanel(platform::SceneObject& parent, std::string name, bool right,
                             platform::Text*& title, platform::Text*& description) {
    // At rest just beyond its screen edge; its inner half (the card) slides into view.
    platform::SceneObject& panel =
        scenekit::MakeRect(parent, std::move(name),
                           Place::At({right ? 1.0f : 0.0f, 0.5f}, {0, -120},
                                     {2 * cardWidth, panelHeight}, {right ? 0.0f : 1.0f, 0.5f}));
    // The card fills the half nearest the screen: x 0 to 500 of 1000 in the right panel, 500 to
    // 1000 in the left one. After a slide of 500 the empty half is still beyond the edge.
    platform::Image& card = scenekit::MakeImage(panel, "Tarjeta",
                                                right ? Place::Stretch({0, 0}, {0.5f, 1})
                                                      : Place::Stretch({0.5f, 0}, {1, 1}),
                                                {}, panelColor);
    // The title takes the band from 40 to 150 below the card's top, and the description begins at
    // 190, so a title taller than 110 would run towards the description.
    title = &scenekit::MakeText(card.Object(), "Titulo",
                                Place::Stretch({0, 1}, {1, 1}, {40, -150}, {40, 40}), {}, 46, ink,
                                platform::TextAlignment::UpperLeft);
    title->bold = true;
    description = &scenekit::MakeText(card.Object(), "Descripcion",
                                      Place::Stretch({0, 0}, {1, 1}, {40, 40}, {40, 190}), {}, 34,
                                      ink, platform::TextAlignment::UpperLeft);
    description->lineSpacing = 1.15f;
    // The caller gets the rect of the whole panel, not of the card, because the panel is what
    // slides. MakeRect has to have put a UiRect on it, since the result is dereferenced unchecked.
    return *panel.FindComponent<platform::UiRect>();
}

void BuildPanels(platform::SceneObject& safeArea, ARInterface& ui) {
    platform::SceneObject& panels = scenekit::MakeRect(safeArea, "ElementInfoAR", Place::Fill());
    auto& info = panels.Attach<ElementInfoAR>();
    platform::Text* title = nullptr;
    platform::Text* description = nullptr;
    // Both calls write to the same two local pointers, so the right panel's texts must be stored
    // in info before the left panel is built and overwrites them.
    info.rectR = BuildPanel(panels, "PanelR", true, title, description);
    info.elementTitleR = title;
    info.elementDescriptionR = description;
    info.rectL = BuildPanel(panels, "PanelL", false, title, description);
    info.elementTitleL = title;
    info.elementDescriptionL = description;
    ui.elementInfo = &info;
}

} // namespace

// The returned struct owns nothing: its plain pointers refer to objects and components of the
// scene and must not be used after those are destroyed. Every field is set on return.
ARInterface BuildARInterface(platform::Scene& scene) {
    ARInterface ui;
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    ui.canvas = &canvas;
    platform::SceneObject& safeArea = scenekit::MakeRect(canvas, "SafeArea", Place::Fill());
    safeArea.Attach<platform::SafeAreaFitter>();

    ui.focusSquare =
        &Decoration(safeArea, "FocusSquare", Place::At({0.5f, 0.5f}, {0, 0}, {760, 760}),
                    scenekit::LoadSprite("Icons/FocusSquare"))
             .Object();
    BuildTextBar(safeArea, ui);
    BuildCameraNotice(safeArea);
    BuildPanels(safeArea, ui);
    BuildHeader(safeArea, ui);
    return ui;
}
