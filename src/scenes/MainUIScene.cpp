#include "scenes/MainUIScene.h"

#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
#include "ar/ButtonARBehavior.h"
#include "browse/AccessibleBill.h"
#include "browse/CanvasHelper.h"
#include "browse/CarouselDrawOrder.h"
#include "browse/CarouselTouchHandler.h"
#include "browse/HeaderManager.h"
#include "browse/Menu.h"
#include "browse/MenuItem.h"
#include "browse/MenuManager.h"
#include "browse/SortBills.h"
#include "browse/SwipeHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"

#include <algorithm>

namespace {

using platform::Color;
using platform::Vec2;
using scenekit::Place;

const Color backgroundColor = Color::FromBytes(30, 52, 74);
const Color accentColor = Color::FromBytes(196, 154, 62);
const Color captionColor = Color::FromBytes(226, 232, 238);

const Color dialogInk = Color::FromBytes(33, 37, 52);
const Color buttonBlue = Color::FromBytes(38, 84, 160);

constexpr float roundButtonSize = 190.0f;
// The alert of a device without AR draws over the header (sort order 10).
constexpr int alertSortOrder = 20;

SceneManagerClass& MakeCamera(platform::Scene& scene) {
    platform::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(platform::SceneCamera::mainCameraTag);
    camera.SetLocalPosition({0, 0, -carouselCameraDistance});
    auto& view = camera.Attach<platform::SceneCamera>();
    view.backgroundColor = backgroundColor;
    return camera.Attach<SceneManagerClass>();
}

// The carousel object with its handlers and the template item every banknote item copies.
MenuManager& MakeCarousel(platform::Scene& scene) {
    platform::SceneObject& carousel = scene.CreateObject("MenuManager");
    auto& menu = carousel.Attach<Trevlin::Menu>();
    menu.preconfigure = true;
    // The manager enables it once the items exist.
    menu.SetEnabled(false);
    carousel.Attach<Trevlin::SwipeHandler>();
    carousel.Attach<Trevlin::CarouselTouchHandler>();
    carousel.Attach<CarouselDrawOrder>();

    platform::SceneObject& item = scene.CreateObject("Item", &carousel);
    item.SetTag("MenuItem");
    auto material = std::make_shared<platform::Material>("Bill");
    item.Attach<platform::QuadRenderer>().SetMainMaterial(std::move(material));
    item.Attach<platform::BoxCollider>();
    item.Attach<Trevlin::MenuItem>();
    item.Attach<AccessibleBill>().SetEnabled(false);

    return carousel.Attach<MenuManager>();
}

// A round button with an icon above a caption; the icon is the button's picture.
platform::Button& RoundButton(platform::SceneObject& parent, std::string name, Vec2 position,
                              std::string_view icon, std::string caption) {
    platform::Image& disc = scenekit::MakeImage(
        parent, std::move(name), Place::At({0.5f, 0}, position, {roundButtonSize, roundButtonSize}),
        scenekit::LoadSprite("UI/Circle"), accentColor);
    auto& button = disc.Object().Attach<platform::Button>();
    platform::Image& picture = scenekit::MakeImage(
        disc.Object(), "Icon", Place::Stretch({0, 0}, {1, 1}, {35, 35}, {35, 35}),
        scenekit::LoadSprite(icon));
    picture.raycastTarget = false;
    button.SetTintedGraphic(&picture);
    platform::Text& label = scenekit::MakeText(disc.Object(), "Caption",
                                               Place::At({0.5f, 0}, {0, -20}, {420, 60}, {0.5f, 1}),
                                               caption, 34, captionColor);
    label.raycastTarget = false;
    auto& element = disc.Object().Attach<platform::AccessibleElement>();
    element.kind = platform::AccessibleKind::Button;
    element.label = std::move(caption);
    return button;
}

// The notice shown instead of the AR screen on devices that cannot run it: a dimmed screen with
// a card, its text and the accept button; inactive.
platform::SceneObject& BuildNoARAlert(platform::Scene& scene, ButtonARBehavior& gate) {
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "AlertCanvas", alertSortOrder);
    platform::Image& dim =
        scenekit::MakeImage(canvas, "AlertRA", Place::Fill(), {}, Color(0.0f, 0.0f, 0.0f, 0.6f));
    platform::SceneObject& card =
        scenekit::MakeImage(dim.Object(), "Panel", Place::At({0.5f, 0.5f}, {0, 0}, {900, 640}), {},
                            Color::White())
            .Object();
    platform::Text& title =
        scenekit::MakeText(card, "Titulo", Place::Stretch({0, 1}, {1, 1}, {60, -170}, {60, 60}),
                           "Realidad aumentada no disponible", 50, dialogInk);
    title.bold = true;
    platform::Text& message = scenekit::MakeText(
        card, "Mensaje", Place::Stretch({0, 0}, {1, 1}, {60, 210}, {60, 190}),
        "Este dispositivo no es compatible con la realidad aumentada de la aplicación.", 40,
        dialogInk);
    for (platform::Text* text : {&title, &message}) {
        text->Object().Attach<platform::AccessibleElement>().kind = platform::AccessibleKind::Label;
    }
    platform::Button& accept =
        scenekit::MakeButton(card, "BotonAceptar", Place::At({0.5f, 0}, {0, 90}, {560, 120}), {},
                             "Aceptar", 46, buttonBlue, Color::White());
    accept.Object().Attach<platform::AccessibleElement>().kind = platform::AccessibleKind::Button;
    accept.onClick.Add(gate, &ButtonARBehavior::AcceptButton);
    dim.Object().SetActive(false);
    return dim.Object();
}

} // namespace

void BuildMainUI(platform::Scene& scene) {
    SceneManagerClass& navigation = MakeCamera(scene);
    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    MenuManager& manager = MakeCarousel(scene);

    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    canvas.Attach<CanvasHelper>();
    platform::SceneObject& safeArea = scenekit::MakeRect(canvas, "SafeArea", Place::Fill());
    safeArea.Attach<platform::SafeAreaFitter>();

    // The texts above and below the row keep to it: the camera shows the notes at the same share
    // of the screen's height however wide the screen is (330 units of a 1920-unit height).
    constexpr float besideRow = 330.0f / 1920.0f;
    platform::Text& upper = scenekit::MakeText(
        safeArea, "UpperText", Place::At({0.5f, 0.5f + besideRow}, {0, 0}, {1000, 110}), {}, 64,
        Color::White());
    upper.bold = true;
    upper.raycastTarget = false;
    platform::Text& footer = scenekit::MakeText(
        safeArea, "FooterText", Place::At({0.5f, 0.5f - besideRow}, {0, 0}, {1000, 90}), {}, 42,
        Color::White());
    footer.raycastTarget = false;
    platform::Image& highlight = scenekit::MakeImage(
        safeArea, "Highlight", Place::At({0.5f, 0.5f + besideRow}, {0, -68}, {240, 8}), {},
        accentColor);
    highlight.raycastTarget = false;

    // The round buttons sit below the footer: 300 units up on a portrait phone, lower on a
    // landscape screen (whose height leaves less room under the row), but never so low that
    // their captions leave the screen.
    const float buttonsHeight = std::max(180.0f, 300.0f / 1920.0f * scenekit::CanvasUnits().y);
    platform::Button& sort =
        RoundButton(safeArea, "SortButton", {-230, buttonsHeight}, "Icons/SortByDate", "Ordenar");
    platform::Button& ar =
        RoundButton(safeArea, "ARButton", {230, buttonsHeight}, "Icons/AR", "Realidad aumentada");
    auto& gate = ar.Object().Attach<ButtonARBehavior>();
    gate.mainCamera = navigation.Object();
    gate.canvasCarrousel = manager.Object();
    gate.b_goRA = ar.Object();
    gate.alertPopup = BuildNoARAlert(scene, gate);
    ar.onClick.Add(gate, &ButtonARBehavior::ValidateDeviceModelAREscene);

    // Shown by the manager when there is no bill to show; trying again builds the screen anew
    // from the store, as the loading screen's button does.
    platform::SceneObject& noBills =
        scenekit::MakeRect(safeArea, "SinBilletes", Place::At({0.5f, 0.5f}, {0, 0}, {900, 520}));
    platform::Text& noBillsText = scenekit::MakeText(
        noBills, "Mensaje", Place::At({0.5f, 1}, {0, -130}, {900, 260}),
        "No hay billetes para mostrar.\nInténtelo de nuevo en un momento.", 48, Color::White());
    noBillsText.Object().Attach<platform::AccessibleElement>();
    platform::Button& retry =
        scenekit::MakeButton(noBills, "RetryButton", Place::At({0.5f, 0}, {0, 90}, {600, 140}), {},
                             "Volver a intentar", 46, accentColor, Color::White());
    retry.Object().Attach<platform::AccessibleElement>().kind = platform::AccessibleKind::Button;
    retry.onClick.Add(
        retry, [] { platform::Engine::Current().LoadScene(std::string(scenenames::MainUI)); });
    noBills.SetActive(false);

    HeaderBar header = BuildHeaderBar(scene, {"Billetes", false});

    manager.image = highlight;
    manager.footerText = footer;
    manager.upperText = upper;
    manager.buttonHelp = header.helpButton;
    manager.noBillsMessage = noBills;

    auto& sorter = sort.Object().Attach<SortBills>();
    sorter.menuManager = manager;
    sorter.headerManager = header.manager;
    sorter.sprites = {scenekit::LoadSprite("Icons/SortByDate"),
                      scenekit::LoadSprite("Icons/SortByDenomination"),
                      scenekit::LoadSprite("Icons/SortByFamily")};
    sort.onClick.Add(sorter, &SortBills::DoSortBills);
}
