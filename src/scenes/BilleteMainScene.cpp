#include "scenes/BilleteMainScene.h"

#include "app/DataValuesBetweenScenes.h"
#include "browse/HeaderManager.h"
#include "platform/core/Scene.h"
#include "platform/media/ResourceTextures.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ReadingScope.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GifPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/VectorLine.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"
#include "viewer/ArrowSwipe.h"
#include "viewer/BilleteInfo.h"
#include "viewer/BilleteManager.h"
#include "viewer/ElementoInfo.h"
#include "viewer/ElementoS.h"
#include "viewer/FlipButtonPosition.h"
#include "viewer/ReaderManager_MainBill.h"
#include "viewer/RotateObject.h"
#include "viewer/TouchElementVibration.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::Vec2;
using scenekit::Place;

const Color background = Color::FromBytes(28, 35, 64);
const Color card = Color::FromBytes(44, 54, 96);
const Color pictureCard = Color::FromBytes(236, 238, 244);
const Color ink = Color::White();
const Color outline = Color::FromBytes(255, 170, 0);

// The content starts this far below the top of the safe area, under the header bar.
constexpr float contentTop = headerBarHeight;
// Margin kept beside the flip button, in canvas units.
constexpr float sideMargin = 20.0f;
// What the flip button adds on either side of the note: its 20-unit gap and 120-unit width.
constexpr float flipButtonReach = 140.0f;

// Reading order, forwards: the title, the side that shows, its markers (top to bottom, left to
// right), the flip, information and UV buttons; the header follows by position. Swiping back
// past the title is what the viewer's reader rules handle (it leads to the help button).
enum ReadingPlace : int {
    title = 0,
    sides = 1,
    markers = 2,
    flipButton = 3,
    infoButton = 4,
    uvButton = 5
};

platform::AccessibleElement& MakeAccessible(platform::SceneObject& object,
                                            platform::AccessibleKind kind, std::string label = {},
                                            int manualPosition = -1) {
    auto& element = object.Attach<platform::AccessibleElement>();
    element.kind = kind;
    element.label = std::move(label);
    element.manualPosition = manualPosition;
    return element;
}

// Stretched between the anchors with the given corner offsets, around any pivot.
Place StretchAround(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax, Vec2 pivot) {
    const Vec2 size = offsetMax - offsetMin;
    return Place{anchorMin, anchorMax, pivot, offsetMin + platform::Scale(size, pivot), size};
}

// A button whose own picture is a white icon on the dark screen.
platform::Button& MakeIconButton(platform::SceneObject& parent, std::string name,
                                 const Place& place, const char* icon) {
    return scenekit::MakeButton(parent, std::move(name), place, scenekit::LoadSprite(icon));
}

// The template marker of a side's layer: an outline over the element's region with its icon
// anchored at the marker's upper-right corner. The viewer copies it once per element.
void BuildMarkerTemplate(platform::SceneObject& layer,
                         const std::shared_ptr<platform::Material>& material,
                         ElementoInfo& elementoInfo) {
    platform::SceneObject& marker =
        scenekit::MakeRect(layer, "ElementoSeguridad", Place::At({0, 0}, {0, 0}, {0, 0}, {0, 0}));
    auto& line = marker.Attach<platform::VectorLine>();
    line.color = outline;
    line.lineWidth = 5.0f;
    marker.Attach<platform::Button>().tintTarget = false;
    MakeAccessible(marker, platform::AccessibleKind::Button, {}, ReadingPlace::markers);
    auto& elemento = marker.Attach<ElementoS>();
    elemento.material = material;
    elemento.elementoInfo = elementoInfo;
    elemento.padlockImage = platform::LoadResourceTexture("Icons/Padlock");
    elemento.artImage = platform::LoadResourceTexture("Icons/Art");

    platform::SceneObject& icon =
        scenekit::MakeRect(marker, "Icono", Place::At({1, 1}, {0, 15}, {56, 56}));
    icon.Attach<platform::RawImage>().color = outline;
}

// One side of the note: its picture (sized by the viewer), its marker layer and template.
platform::SceneObject& BuildSide(platform::SceneObject& note, const char* name,
                                 const std::shared_ptr<platform::Material>& material,
                                 ElementoInfo& elementoInfo) {
    platform::Image& picture =
        scenekit::MakeImage(note, name, Place::At({0.5f, 0.5f}, {0, 0}, {100, 100}));
    platform::SceneObject& side = picture.Object();
    side.Attach<platform::UiGroup>();
    MakeAccessible(side, platform::AccessibleKind::Image, {}, ReadingPlace::sides);
    platform::SceneObject& layer = scenekit::MakeRect(side, "Elementos", Place::Fill());
    BuildMarkerTemplate(layer, material, elementoInfo);
    return side;
}

std::vector<platform::Sprite> SwipeHintFrames() {
    std::vector<platform::Sprite> frames;
    for (int i = 0; i < 12; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "Frames/SwipeHint/Swipe_%02d", i);
        frames.push_back(scenekit::LoadSprite(name));
    }
    return frames;
}

// A card that slides in from the right: it rests at `place` in its panel, whose pivot is on
// the panel's left edge, and starts half a panel width further right, so that the slide (which
// covers half of the card's starting distance from that edge) ends where the card rests. The
// slide ends by putting the card at anchored position (0, 0), so `place` must be centred there
// (equal insets on opposite sides).
platform::SceneObject& MakeSlidingCard(platform::SceneObject& panel, Place place,
                                       float panelWidth) {
    place.position.x += panelWidth * 0.5f;
    return scenekit::MakeImage(panel, "MaskR", place, {}, card).Object();
}

// Title and body in one block that the reader reads as one.
platform::SceneObject& MakeTextBlock(platform::SceneObject& cardObject, const Place& place,
                                     platform::Text*& titleOut, platform::Text*& bodyOut) {
    platform::SceneObject& block = scenekit::MakeRect(cardObject, "CombineText", place);
    MakeAccessible(block, platform::AccessibleKind::Label);
    platform::Text& titleText =
        scenekit::MakeText(block, "Titulo", Place::Stretch({0, 1}, {1, 1}, {0, -140}, {0, 0}), {},
                           50, ink, platform::TextAlignment::UpperLeft);
    titleText.bold = true;
    platform::Text& body =
        scenekit::MakeText(block, "Descripcion", Place::Stretch({0, 0}, {1, 1}, {0, 0}, {0, 160}),
                           {}, 38, ink, platform::TextAlignment::UpperLeft);
    body.lineSpacing = 1.15f;
    titleOut = &titleText;
    bodyOut = &body;
    return block;
}

ElementoInfo& BuildElementoInfo(platform::SceneObject& canvas, float canvasWidth) {
    platform::SceneObject& panel = scenekit::MakeRect(
        canvas, "ElementoInfo", StretchAround({0, 0}, {1, 1}, {}, {0, -contentTop}, {0, 0.5f}));
    // Its own canvas, so that the drag vibration only listens to touches on the panel.
    panel.Attach<platform::Canvas>();
    auto& elementoInfo = panel.Attach<ElementoInfo>();

    platform::Image& mask =
        scenekit::MakeImage(panel, "MaskL", Place::Stretch({0, 0.5f}, {1, 1}, {60, -30}, {60, 30}),
                            {}, pictureCard.WithAlpha(0.0f));
    platform::SceneObject& maskObject = mask.Object();
    maskObject.Attach<platform::RectMask>();
    platform::Image& still = scenekit::MakeImage(maskObject, "ImageL",
                                                 Place::Stretch({0, 0}, {1, 1}, {20, 20}, {20, 20}),
                                                 {}, Color::White().WithAlpha(0.0f));
    still.Object().Attach<platform::AspectRatioFitter>().aspectMode =
        platform::AspectRatioFitter::Mode::FitInParent;
    platform::SceneObject& gifObject = scenekit::MakeRect(
        maskObject, "GifImage", Place::Stretch({0, 0}, {1, 1}, {20, 20}, {20, 20}));
    gifObject.Attach<platform::RawImage>().color = Color::White().WithAlpha(0.0f);
    gifObject.Attach<platform::AspectRatioFitter>().aspectMode =
        platform::AspectRatioFitter::Mode::FitInParent;
    auto& player = gifObject.Attach<platform::GifPlayer>();

    // Instead of a still picture that cannot be had: a neutral card, faded in like the picture.
    platform::Image& missing = scenekit::MakeImage(
        maskObject, "SinImagen", Place::Stretch({0, 0}, {1, 1}, {20, 20}, {20, 20}), {},
        Color::FromBytes(214, 218, 228));
    missing.raycastTarget = false;
    platform::Text& missingText =
        scenekit::MakeText(missing.Object(), "Texto", Place::Fill(), "Imagen no disponible", 48,
                           Color::FromBytes(84, 92, 112));
    missingText.raycastTarget = false;
    missing.Object().Attach<platform::UiGroup>().alpha = 0.0f;
    missing.Object().SetActive(false);

    platform::Image& hint =
        scenekit::MakeImage(maskObject, "ArrowSwipe", Place::At({0.5f, 0}, {0, 110}, {384, 192}),
                            {}, card.WithAlpha(0.0f));
    hint.raycastTarget = false;
    auto& arrow = hint.Object().Attach<ArrowSwipe>();
    arrow.images = SwipeHintFrames();
    hint.Object().SetActive(false);

    // The text fills the lower half; its upper edge meets the picture.
    platform::SceneObject& textCard =
        MakeSlidingCard(panel, Place::Stretch({0, 0}, {1, 0.5f}, {40, 20}, {40, 20}), canvasWidth);
    platform::Text* titleText = nullptr;
    platform::Text* body = nullptr;
    platform::SceneObject& block = MakeTextBlock(
        textCard, Place::Stretch({0, 0}, {1, 1}, {50, 40}, {50, 40}), titleText, body);

    auto& vibration = panel.Attach<TouchElementVibration>();
    vibration.arrowSwipe = arrow;

    elementoInfo.goMaskR = textCard;
    elementoInfo.goMaskL = maskObject;
    elementoInfo.arrowSwipe = hint.Object();
    elementoInfo.animationGif = player;
    elementoInfo.missingPicture = missing.Object();
    elementoInfo.combineText = block;
    elementoInfo.elementTitle = titleText;
    elementoInfo.elementDescription = body;
    return elementoInfo;
}

BilleteInfo& BuildBilleteInfo(platform::SceneObject& canvas, float canvasWidth) {
    platform::SceneObject& panel = scenekit::MakeRect(
        canvas, "BilleteInfo", StretchAround({0, 0}, {1, 0.48f}, {}, {}, {0, 0.5f}));
    auto& billeteInfo = panel.Attach<BilleteInfo>();
    platform::SceneObject& textCard =
        MakeSlidingCard(panel, Place::Stretch({0, 0}, {1, 1}, {40, 30}, {40, 30}), canvasWidth);
    platform::Text* titleText = nullptr;
    platform::Text* body = nullptr;
    platform::SceneObject& block = MakeTextBlock(
        textCard, Place::Stretch({0, 0}, {1, 1}, {50, 40}, {150, 40}), titleText, body);
    platform::Button& close =
        MakeIconButton(textCard, "Cerrar", Place::At({1, 1}, {-70, -70}, {90, 90}), "Icons/Close");
    MakeAccessible(close.Object(), platform::AccessibleKind::Button, "Cerrar");
    close.onClick.Add(billeteInfo, [](BilleteInfo& panel) { panel.ShowsBillInformation(false); });

    billeteInfo.goMaskR = textCard;
    billeteInfo.titleText = titleText;
    billeteInfo.descriptionText = body;
    billeteInfo.combinedText = block;
    return billeteInfo;
}

} // namespace

void BuildBilleteMain(platform::Scene& scene) {
    const std::shared_ptr<Bill> activeBill = DataValuesBetweenScenes::instance().activeBill;
    const Vec2 noteSize = activeBill ? Vec2{static_cast<float>(activeBill->width),
                                            static_cast<float>(activeBill->height)}
                                     : Vec2{1000.0f, 450.0f};

    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    platform::SceneObject& canvasObject = scenekit::MakeCanvas(scene, "Canvas");
    const float canvasWidth = canvasObject.FindComponent<platform::Canvas>()->Size().x;
    scenekit::MakeImage(canvasObject, "Fondo", Place::Fill(), {}, background);
    // Everything else stays inside the screen's safe area, like the header.
    platform::SceneObject& content = scenekit::MakeRect(canvasObject, "SafeArea", Place::Fill());
    content.Attach<platform::SafeAreaFitter>();
    const HeaderBar header = BuildHeaderBar(scene, {});

    platform::Text& titleText = scenekit::MakeText(
        content, "TitleText", Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -contentTop - 30}, {-80, 90}},
        activeBill ? activeBill->nameBill : std::string(), 54, ink);
    titleText.bold = true;
    MakeAccessible(titleText.Object(), platform::AccessibleKind::Label, {}, ReadingPlace::title);

    // The note area, scaled so that the note and the flip button beside it fit the width. On a
    // landscape screen the height is short: the buttons go near the foot, and the note fits
    // between them and the title.
    const Vec2 areaSize = noteSize + Vec2{2 * flipButtonReach, 40.0f};
    float scale = std::min(1.0f, (canvasWidth - 2 * sideMargin) / areaSize.x);
    Place areaPlace = Place::At({0.5f, 0.62f}, {0, 0}, areaSize);
    Place infoPlace = Place::At({0.5f, 0.42f}, {-130, 0}, {140, 140});
    Place uvPlace = Place::At({0.5f, 0.42f}, {130, 0}, {140, 140});
    if (scenekit::IsLandscape()) {
        const float height = scenekit::CanvasUnits().y;
        constexpr float buttonsY = 110.0f;
        const float below = buttonsY + 70.0f + sideMargin;
        const float above = height - (contentTop + 30.0f + 90.0f + sideMargin);
        scale = std::min(scale, (above - below) / areaSize.y);
        areaPlace = Place::At({0.5f, 0}, {0, (above + below) * 0.5f}, areaSize);
        infoPlace = Place::At({0.5f, 0}, {-130, buttonsY}, {140, 140});
        uvPlace = Place::At({0.5f, 0}, {130, buttonsY}, {140, 140});
    }
    platform::SceneObject& area = scenekit::MakeRect(content, "AreaBill", areaPlace);
    area.SetLocalScale({scale, scale, 1.0f});

    // The markers need the element panel, so the panels are made first; they are moved to the
    // end below, so that they draw over the note and the buttons.
    ElementoInfo& elementoInfo = BuildElementoInfo(content, canvasWidth);
    BilleteInfo& billeteInfo = BuildBilleteInfo(content, canvasWidth);

    auto material = std::make_shared<platform::Material>("ElementoSeguridad");
    platform::SceneObject& note =
        scenekit::MakeRect(area, "Billete", Place::At({0.5f, 0.5f}, {0, 0}, noteSize));
    platform::SceneObject& front = BuildSide(note, "Anverso", material, elementoInfo);
    platform::SceneObject& back = BuildSide(note, "Reverso", material, elementoInfo);
    // The back faces away until the note is turned over.
    back.SetLocalEuler({0.0f, 180.0f, 0.0f});
    auto& manager = note.Attach<BilleteManager>();
    auto& rotate = note.Attach<RotateObject>();

    platform::Button& flip = MakeIconButton(
        area, "FlipButton", Place::At({0.5f, 0.5f}, {0, 0}, {120, 120}, {0, 0.5f}), "Icons/Flip");
    flip.Object().Attach<FlipButtonPosition>();
    MakeAccessible(flip.Object(), platform::AccessibleKind::Button, "Voltear billete",
                   ReadingPlace::flipButton);
    flip.onClick.Add(rotate, &RotateObject::CanRotate);

    platform::Button& info = MakeIconButton(content, "b_info", infoPlace, "Icons/Info");
    MakeAccessible(info.Object(), platform::AccessibleKind::Button, "Información del billete",
                   ReadingPlace::infoButton);
    info.onClick.Add(billeteInfo, [](BilleteInfo& panel) { panel.ShowsBillInformation(true); });

    platform::Button& uv = MakeIconButton(content, "ShowUVButton", uvPlace, "Icons/UVOff");
    MakeAccessible(uv.Object(), platform::AccessibleKind::Button, "Luz ultravioleta",
                   ReadingPlace::uvButton);
    uv.onClick.Add(manager, &BilleteManager::FlipTextureUV);
    uv.Object().SetActive(false);

    manager.onUV = scenekit::LoadSprite("Icons/UVOn");
    manager.offUV = scenekit::LoadSprite("Icons/UVOff");
    manager.UV = uv.Object();
    rotate.flipButton = flip;
    rotate.showUVButton = uv;
    rotate.infoPanel = billeteInfo;

    elementoInfo.areaBill = area;
    elementoInfo.info = info;
    billeteInfo.flipButton = flip.Object();
    billeteInfo.ShowUVButton = uv.Object();
    billeteInfo.bill = note;
    billeteInfo.info = info;
    billeteInfo.headerManager = header.manager;

    elementoInfo.Object().SetChildIndex(content.ChildCount());
    billeteInfo.Object().SetChildIndex(content.ChildCount());
    // Open, either panel keeps the reader's focus to itself and the header (whose back button
    // closes it): the note and its buttons behind it are not on the way.
    for (platform::SceneObject* panel : {&elementoInfo.Object(), &billeteInfo.Object()}) {
        panel->Attach<platform::ReadingScope>().alsoReadable = {header.root};
    }
    elementoInfo.Object().SetActive(false);
    billeteInfo.Object().SetActive(false);

    auto& reader = canvasObject.Attach<ReaderManager_MainBill>();
    reader.buttonHelp = header.helpButton;
    reader.billFront = front;
    reader.billTransform = note;
}
