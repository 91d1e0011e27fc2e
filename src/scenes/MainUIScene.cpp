#include "scenes/MainUIScene.h"

#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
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

namespace {

using platform::Color;
using platform::Vec2;
using scenekit::Place;

const Color backgroundColor = Color::FromBytes(30, 52, 74);
const Color accentColor = Color::FromBytes(196, 154, 62);
const Color captionColor = Color::FromBytes(226, 232, 238);

constexpr float roundButtonSize = 190.0f;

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

} // namespace

void BuildMainUI(platform::Scene& scene) {
    SceneManagerClass& navigation = MakeCamera(scene);
    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    MenuManager& manager = MakeCarousel(scene);

    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    canvas.Attach<CanvasHelper>();
    platform::SceneObject& safeArea = scenekit::MakeRect(canvas, "SafeArea", Place::Fill());
    safeArea.Attach<platform::SafeAreaFitter>();

    platform::Text& upper =
        scenekit::MakeText(safeArea, "UpperText", Place::At({0.5f, 0.5f}, {0, 330}, {1000, 110}),
                           {}, 64, Color::White());
    upper.bold = true;
    upper.raycastTarget = false;
    platform::Text& footer =
        scenekit::MakeText(safeArea, "FooterText", Place::At({0.5f, 0.5f}, {0, -330}, {1000, 90}),
                           {}, 42, Color::White());
    footer.raycastTarget = false;
    platform::Image& highlight = scenekit::MakeImage(
        safeArea, "Highlight", Place::At({0.5f, 0.5f}, {0, 262}, {240, 8}), {}, accentColor);
    highlight.raycastTarget = false;

    platform::Button& sort =
        RoundButton(safeArea, "SortButton", {-230, 300}, "Icons/SortByDate", "Ordenar");
    platform::Button& ar =
        RoundButton(safeArea, "ARButton", {230, 300}, "Icons/AR", "Realidad aumentada");
    ar.onClick.Add(navigation, [](SceneManagerClass& scenes) {
        scenes.LoadScene(std::string(scenenames::ARScene));
    });

    HeaderBar header = BuildHeaderBar(scene, {"Billetes", false});

    manager.image = highlight;
    manager.footerText = footer;
    manager.upperText = upper;
    manager.buttonHelp = header.helpButton;

    auto& sorter = sort.Object().Attach<SortBills>();
    sorter.menuManager = manager;
    sorter.headerManager = header.manager;
    sorter.sprites = {scenekit::LoadSprite("Icons/SortByDate"),
                      scenekit::LoadSprite("Icons/SortByDenomination"),
                      scenekit::LoadSprite("Icons/SortByFamily")};
    sort.onClick.Add(sorter, &SortBills::DoSortBills);
}
