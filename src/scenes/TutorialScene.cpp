/*
 * Builds the tutorial's object tree in one pass and wires its behaviours together; the attached
 * components run it from then on. Texts and picture start at entry 0 of their tables, with the
 * ready button and the closing question inactive. The pager on the circle row refers to the image
 * selector, which refers to the picture objects and the text block. The ready button is tied to
 * the question overlay, whose answers go to a handler that refers to the scene manager. Objects
 * are made before the components that point to them, so the build order matters.
 */
#include "scenes/TutorialScene.h"

#include "app/ButtonBehaviour.h"
#include "app/SceneManagerClass.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ReadingScope.h"
#include "platform/reader/ScreenArrival.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneKit.h"
#include "tutorial/CircleIndicator.h"
#include "tutorial/ElementoInfoTutorial.h"
#include "tutorial/ImageSelector.h"
#include "tutorial/IndicatorManager.h"
#include "tutorial/ReadyButtonBehaviour.h"

#include <algorithm>
#include <string>

namespace {

using platform::Color;
using scenekit::Place;

const Color background = Color::FromBytes(40, 48, 88);
const Color gold = Color::FromBytes(236, 190, 80);
const Color overlay = Color::FromBytes(28, 34, 64);
const Color buttonBlue = Color::FromBytes(38, 84, 160);
const Color readyBlue = Color::FromBytes(38, 110, 200);
const Color buttonGrey = Color::FromBytes(96, 104, 120);

// The layout's units for the small pieces the animation moves by a few units: the decorative
// circles part by up to 8 units and the page circles are 15 units wide, so their groups are
// drawn enlarged.
constexpr float decorationScale = 12.0f;
// At this scale a 15-unit page circle takes up 45 canvas units.
constexpr float circleRowScale = 3.0f;

void MakeAccessible(platform::SceneObject& object, platform::AccessibleKind kind) {
    object.Attach<platform::AccessibleElement>().kind = kind;
}

// Pointers to objects of the scene, not owned here; BuildTextBlock returns them for BuildTutorial
// to wire up.
struct TextBlock {
    ElementoInfoTutorial* info;
    platform::SceneObject* description;
    platform::SceneObject* ready;
};

// Title, description and the ready button (hidden until the last page), showing page 0.
TextBlock BuildTextBlock(platform::SceneObject& canvas) {
    platform::SceneObject& block =
        scenekit::MakeRect(canvas, "ElementoInfo", Place::At({0.5f, 0.5f}, {0, -330}, {940, 640}));
    // Heights count down from the block's top edge. The title, 140 high and centred at 70, fills 0
    // to 140; the description, 260 high and centred at 270, fills 140 to 400, so it starts right
    // where the title ends.
    platform::Text& title =
        scenekit::MakeText(block, "Titulo", Place::At({0.5f, 1}, {0, -70}, {940, 140}),
                           std::string(ImageSelector::titles[0]), 96, Color::White());
    title.bold = true;
    platform::Text& description =
        scenekit::MakeText(block, "Descripcion", Place::At({0.5f, 1}, {0, -270}, {900, 260}),
                           std::string(ImageSelector::descriptions[0]), 48, Color::White(),
                           platform::TextAlignment::UpperCenter);
    description.wrap = true;
    MakeAccessible(title.Object(), platform::AccessibleKind::Label);
    MakeAccessible(description.Object(), platform::AccessibleKind::Label);

    // The label is the button's child 0 and takes the texts' colour as it fades in.
    platform::Button& ready =
        scenekit::MakeButton(block, "BotonListo", Place::At({0.5f, 0}, {0, 120}, {520, 130}), {},
                             "Listo", 54, readyBlue, Color::White());
    MakeAccessible(ready.Object(), platform::AccessibleKind::Button);
    ready.Object().SetActive(false);

    // Sits on the block object itself, so BuildTutorial can reach and rearrange the whole block
    // through info->Object().
    auto& info = block.Attach<ElementoInfoTutorial>();
    info.titleText = title;
    info.descriptionText = description;
    info.buttonReady = ready.Object();
    return {&info, &description.Object(), &ready.Object()};
}

// The opaque overlay with the closing question; inactive until the ready button is pressed.
platform::SceneObject& BuildQuestion(platform::SceneObject& canvas, SceneManagerClass& navigation) {
    // BuildTutorial makes this after the canvas's other children, so that it covers them.
    platform::SceneObject& filter =
        scenekit::MakeImage(canvas, "OpaqueFilter", Place::Fill(), {}, overlay).Object();
    platform::Text& question = scenekit::MakeText(
        filter, "Pregunta", Place::At({0.5f, 0.5f}, {0, 260}, {900, 360}),
        "¿Quieres ver este tutorial de nuevo la próxima vez que abras la aplicación?", 54,
        Color::White());
    question.wrap = true;
    MakeAccessible(question.Object(), platform::AccessibleKind::Label);
    platform::Button& yes =
        scenekit::MakeButton(filter, "BotonSi", Place::At({0.5f, 0.5f}, {0, -60}, {620, 130}), {},
                             "Sí, mostrarlo de nuevo", 46, buttonBlue, Color::White());
    platform::Button& no =
        scenekit::MakeButton(filter, "BotonNo", Place::At({0.5f, 0.5f}, {0, -230}, {620, 130}), {},
                             "No, ya no mostrarlo", 46, buttonGrey, Color::White());
    MakeAccessible(yes.Object(), platform::AccessibleKind::Button);
    MakeAccessible(no.Object(), platform::AccessibleKind::Button);
    // The question covers the tutorial: the reader stays on it and its two answers.
    filter.Attach<platform::ReadingScope>();
    // One handler serves both answers. It gets the scene manager here, before a click can reach
    // it.
    auto& answers = filter.Attach<ButtonBehaviour>();
    answers.sceneManagerClass = navigation;
    yes.onClick.Add(answers, &ButtonBehaviour::acceptButton);
    no.onClick.Add(answers, &ButtonBehaviour::declineButton);
    filter.SetActive(false);
    return filter;
}

} // namespace

void BuildTutorial(platform::Scene& scene) {
    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    // Made early because BuildQuestion passes it on to the handler of the two answers.
    auto& navigation = scene.CreateObject("SceneManager").Attach<SceneManagerClass>();
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    scenekit::MakeImage(canvas, "Fondo", Place::Fill(), {}, background);

    // Portrait: the picture above the texts. Landscape: the picture on the left half, the texts
    // on the right half, scaled to fit it.
    const bool landscape = scenekit::IsLandscape();
    const platform::Vec2 units = scenekit::CanvasUnits();
    // Positions count from the canvas centre, so a quarter of the width to the left is the middle
    // of the left half: -480 on a canvas 1920 units wide. The decoration and the logo share this
    // point and stay concentric.
    const platform::Vec2 pictureAt =
        landscape ? platform::Vec2{-units.x / 4, 60} : platform::Vec2{0, 420};
    platform::SceneObject& decoration = scenekit::MakeRect(
        canvas, "Decoracion",
        Place::At({0.5f, 0.5f}, pictureAt, {620 / decorationScale, 620 / decorationScale}));
    // The rect was made 620 / 12 units wide, so after scaling it covers 620 again, while a shift
    // of 8 units inside it shows as 96.
    decoration.SetLocalScale({decorationScale, decorationScale, 1.0f});
    platform::Image& plain =
        scenekit::MakeImage(decoration, "PlainCircle", Place::Fill(),
                            scenekit::LoadSprite("Tutorial/PlainCircle"), gold.WithAlpha(0.55f));
    platform::Image& noise = scenekit::MakeImage(decoration, "NoiseCircle", Place::Fill(),
                                                 scenekit::LoadSprite("Tutorial/NoiseCircle"),
                                                 Color::White().WithAlpha(0.45f));

    // The order is the page order: index 0 here goes with index 0 of ImageSelector's titles,
    // descriptions and iconsNames, so a change to one needs the same change to the others.
    std::vector<platform::Sprite> icons = {
        scenekit::LoadSprite("Tutorial/Candado"), scenekit::LoadSprite("Tutorial/Pincel"),
        scenekit::LoadSprite("Tutorial/Ojo"), scenekit::LoadSprite("Tutorial/FamiliasAnteriores")};
    platform::Image& logo = scenekit::MakeImage(
        canvas, "Logo", Place::At({0.5f, 0.5f}, pictureAt, {340, 340}), icons.front());
    logo.preserveAspect = true;
    // Centred 250 below the logo's lower edge. The 620-wide decoration reaches 140 below that edge
    // (310 - 170), so the caption, 80 high, starts 70 clear of it.
    platform::Text& caption =
        scenekit::MakeText(logo.Object(), "Leyenda", Place::At({0.5f, 0}, {0, -250}, {800, 80}),
                           std::string(ImageSelector::iconsNames[0]), 46, gold);
    MakeAccessible(caption.Object(), platform::AccessibleKind::Label);

    TextBlock block = BuildTextBlock(canvas);
    if (landscape) {
        platform::SceneObject& blockObject = block.info->Object();
        // Replaces the portrait position set by BuildTextBlock. The size stays 940 by 640 because
        // the children are laid out for it; the scale below does the fitting.
        PlaceRect(*blockObject.FindComponent<platform::UiRect>(),
                  Place::At({0.5f, 0.5f}, {units.x / 4, 20}, {940, 640}));
        // Leaves 40 units of the half free and never enlarges. A canvas 1920 wide gives (960 - 40)
        // / 940, about 0.98; from 1960 on the result is capped at 1.
        const float fit = std::min(1.0f, (units.x / 2 - 40) / 940);
        blockObject.SetLocalScale({fit, fit, 1.0f});
    }

    // The page circles: the template is the manager's only child until the row is built.
    platform::SceneObject& row = scenekit::MakeRect(
        canvas, "Indicadores", Place::At({0.5f, 0}, {0, 210}, {400 / circleRowScale, 30}));
    // The row's size was divided by the same factor across, so it still spans 400 canvas units;
    // its height of 30 becomes 90.
    row.SetLocalScale({circleRowScale, circleRowScale, 1.0f});
    platform::Sprite disc = scenekit::LoadSprite("UI/Circle");
    platform::Image& mask =
        scenekit::MakeImage(row, "CircleMask", Place::At({0.5f, 0.5f}, {}, {15, 15}), disc,
                            Color::White().WithAlpha(0.3f));
    mask.Object().Attach<platform::RectMask>();
    // Same size and centre as the mask around it, so at rest the fill covers the faint disc
    // exactly.
    scenekit::MakeImage(mask.Object(), "Relleno", Place::At({0.5f, 0.5f}, {}, {15, 15}), disc);
    mask.Object().Attach<CircleIndicator>();

    auto& selector = scene.CreateObject("ImageSelector").Attach<ImageSelector>();
    selector.plainCircle = plain.Object();
    selector.noiseCircle = noise.Object();
    selector.elementInfo = block.info;
    // Moves the icons away, so the logo's use of icons.front() has to come before this.
    selector.imagesLogo = std::move(icons);
    selector.imageLogo = logo;

    auto& pager = row.Attach<IndicatorManager>();
    pager.textDescription = block.description;
    pager.circleMask = mask.Object();
    pager.imageSelector = selector;
    // Four colours, one for each icon. The first is the gold that the plain circle and the caption
    // already have, so page 0 starts in its own colour.
    pager.colors = {gold, Color::FromBytes(86, 196, 180), Color::FromBytes(236, 112, 99),
                    Color::FromBytes(164, 132, 220)};

    // Made last among the canvas's children, so that the overlay lies above the picture, the texts
    // and the circles.
    platform::SceneObject& question = BuildQuestion(canvas, navigation);
    auto& ready = block.ready->Attach<ReadyButtonBehaviour>();
    ready.opaqueFilter = question;
    // Used without a null check: MakeButton has already put a Button on this object.
    block.ready->FindComponent<platform::Button>()->onClick.Add(
        ready, &ReadyButtonBehaviour::onClickButton);

    auto& arrival = scene.CreateObject("ReaderArrival").Attach<platform::ScreenArrival>();
    arrival.where = "Tutorial";
    // Reads a reference that BuildTextBlock filled in, so it has to follow that call. The title is
    // where the screen reader starts.
    arrival.firstFocus = block.info->titleText->Object();
}
