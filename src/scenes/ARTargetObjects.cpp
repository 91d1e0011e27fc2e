#include "scenes/ARTargetObjects.h"

#include "ar/ARGifAnimation.h"
#include "ar/AnimationMarco.h"
#include "ar/ArrowSwipeAR.h"
#include "ar/AudioManager_AR.h"
#include "ar/ElementInfoAR.h"
#include "ar/ElementManagerAR.h"
#include "ar/ElementProperties.h"
#include "ar/ImageTargetController.h"
#include "ar/Manager_AR.h"
#include "ar/PadlockAnimation.h"
#include "ar/QuadGifPicture.h"
#include "ar/QuadPictureLoader.h"
#include "ar/SwitchARMode.h"
#include "ar/SwitchARModeHandler.h"
#include "ar/TouchElement.h"
#include "ar/TouchImageElement.h"
#include "ar/UVLightBehaviour.h"
#include "ar/UVLightBehaviourHandler.h"
#include "platform/core/Scene.h"
#include "platform/media/ResourceTextures.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/ui/GifPlayer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiRect.h"
#include "scenes/ARArtScenes.h"
#include "scenes/SceneKit.h"
#include "viewer/TouchElementVibration.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using platform::Color;
using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

// Layout units per millimetre of the printed note.
constexpr float layoutUnitsPerMillimetre = 6.5f;
// Without the catalogue's sizes: a note of the family, 150 x 65 mm.
constexpr float fallbackWidth = 0.15f;
constexpr float fallbackAspect = 65.0f / 150.0f;

// The note and its ultraviolet look draw under everything placed on them.
constexpr int banknoteQueue = platform::renderQueueGeometry - 100;
constexpr int ultravioletQueue = platform::renderQueueGeometry - 50;

// A feature's holder, in note widths: its padlock hovers 0.0725 above the note.
constexpr float holderScale = 0.1f;
constexpr float padlockSize = 0.55f;
// Lifted, the longest side of a feature's picture is about this share of the note's width.
constexpr float readableShare = 0.45f;
constexpr float maxScaleFactor = 3.0f;
// Features whose picture would grow less than this are shown at their own size.
constexpr float minGrowth = 1.2f;
// The swipe hint lies a little above the lifted picture (which rises to 1.25).
constexpr float hintHeight = 1.3f;

const Color padlockBackdrop = Color::FromBytes(16, 24, 40, 190);
const Color uvLightColor = Color::FromBytes(120, 60, 255);

std::shared_ptr<platform::Material> Material(std::string name, int queue,
                                             std::shared_ptr<platform::Texture> texture = {},
                                             Color color = Color::White()) {
    auto material = std::make_shared<platform::Material>(std::move(name));
    material->renderQueue = queue;
    material->color = color;
    if (texture) {
        material->SetMainTexture(std::move(texture));
    }
    return material;
}

// Quads are upright in their XY plane facing -Z; laid in the note's plane they face up out of it
// with the picture's top towards the note's top.
const Quat lyingFlat = Quat::FromEuler(90.0f, 0.0f, 0.0f);

SceneObject& FlatQuad(SceneObject& parent, std::string name, Vec3 position, float width,
                      float depth, std::shared_ptr<platform::Material> material,
                      Quat turn = lyingFlat) {
    SceneObject& object = parent.OwnerScene().CreateObject(std::move(name), &parent);
    object.SetLocalPosition(position);
    object.SetLocalRotation(turn);
    object.SetLocalScale({width, depth, 1.0f});
    object.Attach<platform::QuadRenderer>().SetMainMaterial(std::move(material));
    return object;
}

void LoadsPicture(SceneObject& object, QuadPictureLoader::Source source, std::string name,
                  bool isLocal = true) {
    auto& loader = object.Attach<QuadPictureLoader>();
    loader.source = source;
    loader.pictureName = std::move(name);
    loader.isLocal = isLocal;
}

std::vector<std::shared_ptr<platform::Texture>> FrameTextures() {
    std::vector<std::shared_ptr<platform::Texture>> frames;
    for (int i = 0; i < 10; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Frames/Marco/Marco_%02d", i);
        frames.push_back(platform::LoadResourceTexture(name));
    }
    return frames;
}

// The padlock ("Candado_" and the element's id): child 0 a dark disc to stand out over the note,
// child 1 the locked look, child 2 the open one.
void BuildPadlock(SceneObject& holder, int id) {
    SceneObject& padlock =
        holder.OwnerScene().CreateObject("Candado_" + std::to_string(id), &holder);
    padlock.SetTag("padlock");
    padlock.SetLocalPosition({0.0f, TouchElement::restingPadlockY, 0.0f});
    padlock.SetLocalScale({padlockSize, padlockSize, padlockSize});
    padlock.Attach<platform::BoxCollider>().size = {1.0f, 0.3f, 1.0f};
    padlock.Attach<PadlockAnimation>();
    const auto geometry = platform::renderQueueGeometry;
    FlatQuad(
        padlock, "Fondo", {}, 1.0f, 1.0f,
        Material("Fondo", geometry, platform::LoadResourceTexture("UI/Circle"), padlockBackdrop));
    FlatQuad(padlock, "Cerrado", {}, 0.7f, 0.7f,
             Material("Cerrado", geometry, platform::LoadResourceTexture("Icons/Padlock")));
    FlatQuad(padlock, "Abierto", {}, 0.7f, 0.7f,
             Material("Abierto", geometry, platform::LoadResourceTexture("Icons/PadlockOpen")))
        .SetActive(false);
}

struct FeatureSize {
    bool needScale = false;
    float scaleFactor = 1.0f;
};

// Grown so that its longest side is about readableShare of the note's width.
FeatureSize ReadableSize(const Element& element, float billWidth) {
    const float longest = std::max(element.width, element.height) / billWidth;
    if (longest <= 0.0f) {
        return {};
    }
    const float factor = std::min(readableShare / longest, maxScaleFactor);
    return factor >= minGrowth ? FeatureSize{true, factor} : FeatureSize{};
}

// The element object's first child: its still picture, or its animated one (whose GIF player
// rocks the element object, turned 180 degrees about Y, so the picture turns the other way).
void BuildElementPicture(SceneObject& elementObject, const Element& element, bool isLocal) {
    const bool dragged = element.elementType.idElementType == dragExploredElementType;
    SceneObject* picture = nullptr;
    if (element.isGif) {
        const Quat undoTurn = Quat::FromEuler(0.0f, -180.0f, 0.0f) * lyingFlat;
        picture = &FlatQuad(elementObject, "Gif", {}, 1.0f, 1.0f,
                            Material("Gif", platform::renderQueueGeometry), undoTurn);
        picture->Attach<platform::RawImage>().raycastTarget = false;
        auto& player = picture->Attach<platform::GifPlayer>();
        player.fileName = element.gifPath;
        picture->Attach<QuadGifPicture>();
        picture->Attach<ARGifAnimation>().isRotate = true;
        elementObject.SetLocalEuler({0.0f, 180.0f, 0.0f});
    } else {
        picture = &FlatQuad(elementObject, "Imagen", {}, 1.0f, 1.0f,
                            Material("Imagen", platform::renderQueueGeometry));
        LoadsPicture(*picture, QuadPictureLoader::Source::CatalogueElement, element.textureName,
                     isLocal);
    }
    if (dragged) {
        picture->SetTag(dragPictureTag);
        picture->Attach<platform::BoxCollider>().size = {1.0f, 1.0f, 0.05f};
    }
    // The frame, a little larger than the picture; drawn after the picture it surrounds.
    SceneObject& frame =
        FlatQuad(elementObject, "MarcoGif", {}, 1.12f, 1.12f,
                 Material("MarcoGif", platform::renderQueueTransparent), picture->LocalRotation());
    frame.Attach<platform::UiRect>();
    frame.Attach<AnimationMarco>().frames = FrameTextures();
}

void BuildFeature(SceneObject& group, const Bill& bill, const Element& element,
                  const ARTargetWiring& wiring) {
    const float billWidth = static_cast<float>(bill.width);
    const float billHeight = static_cast<float>(bill.height);
    // Catalogue coordinates: lower-left origin, y up, in the note's layout units.
    const float cx = (element.coordX + 0.5f * element.width) / billWidth - 0.5f;
    const float cz = (element.coordY + 0.5f * element.height - 0.5f * billHeight) / billWidth;

    SceneObject& holder =
        group.OwnerScene().CreateObject("Elemento_" + std::to_string(element.idElement), &group);
    holder.SetLocalPosition({cx, 0.0f, cz});
    holder.SetLocalScale({holderScale, holderScale, holderScale});
    BuildPadlock(holder, element.idElement);

    SceneObject& elementObject =
        holder.OwnerScene().CreateObject("Objeto_" + std::to_string(element.idElement), &holder);
    elementObject.SetLocalPosition({0.0f, TouchElement::closedElementY, 0.0f});
    elementObject.SetLocalScale(
        {element.width / billWidth / holderScale, 0.1f, element.height / billWidth / holderScale});
    auto& properties = elementObject.Attach<ElementProperties>();
    properties.idElement = element.idElement;
    properties.isRightPosition = element.coordX + 0.5f * element.width > 0.5f * billWidth;
    const FeatureSize size = ReadableSize(element, billWidth);
    properties.needScale = size.needScale;
    properties.scaleFactor = size.scaleFactor;
    BuildElementPicture(elementObject, element, bill.isLocal);
    elementObject.SetActive(false);

    if (element.elementType.idElementType == dragExploredElementType && wiring.swipeHint) {
        SceneObject& image = holder.OwnerScene().CreateObject("Image", &holder);
        image.SetLocalPosition({0.0f, hintHeight, 0.0f});
        holder.Attach<ElementManagerAR>().arrowAnimation = wiring.swipeHint;
    }
}

} // namespace

float PhysicalWidthOf(const Bill& bill) {
    return bill.width > 0 ? static_cast<float>(bill.width) / layoutUnitsPerMillimetre / 1000.0f
                          : fallbackWidth;
}

platform::SceneObject& BuildSwipeHintTemplate(platform::Scene& scene) {
    SceneObject& hint = scene.CreateObject("ArrowSwipeAR");
    hint.SetLocalRotation(lyingFlat);
    // The hint pictures are twice as wide as high.
    hint.SetLocalScale({4.0f, 2.0f, 1.0f});
    hint.Attach<platform::QuadRenderer>().SetMainMaterial(
        Material("ArrowSwipeAR", platform::renderQueueTransparent));
    auto& arrow = hint.Attach<ArrowSwipeAR>();
    for (int i = 0; i < 12; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "Frames/SwipeHint/Swipe_%02d", i);
        arrow.images.push_back(scenekit::LoadSprite(name));
    }
    hint.SetActive(false);
    return hint;
}

ImageTargetController& BuildImageTarget(platform::Scene& scene, const ARTargetRow& row,
                                        const std::shared_ptr<Bill>& bill,
                                        const ARTargetWiring& wiring) {
    const std::string name(row.targetName);
    SceneObject& target = scene.CreateObject("ImageTarget_" + name);
    const float aspect = bill && bill->width > 0
                             ? static_cast<float>(bill->height) / static_cast<float>(bill->width)
                             : fallbackAspect;

    SceneObject& art = scene.CreateObject("ArtScene", &target);
    SceneObject& features = scene.CreateObject("Elementos", &target);
    SceneObject& banknote =
        FlatQuad(target, "Billete", {}, 1.0f, aspect, Material("Billete", banknoteQueue));
    LoadsPicture(banknote, QuadPictureLoader::Source::BuiltInResource, "Textures/Bills/" + name);
    banknote.Attach<platform::BoxCollider>().size = {1.0f, 1.0f, 0.002f};
    SceneObject* planeUV = nullptr;
    SceneObject* light = nullptr;
    if (!row.isFront) {
        planeUV =
            &FlatQuad(target, "PlanoUV", {}, 1.0f, aspect, Material("PlanoUV", ultravioletQueue));
        LoadsPicture(*planeUV, QuadPictureLoader::Source::BuiltInResource,
                     "Textures/Bills/" + name + "_UV");
        light = &scene.CreateObject("LuzUV", &target);
        light->SetLocalPosition({0.0f, 0.6f, 0.0f});
        auto& lamp = light->Attach<platform::Light>();
        lamp.type = platform::Light::Type::Spot;
        lamp.color = uvLightColor;
        lamp.spotAngle = 70.0f;
    }
    if (bill) {
        for (const auto& element : bill->elements) {
            if (element && element->isFront == row.isFront) {
                BuildFeature(features, *bill, *element, wiring);
            }
        }
    }

    auto& mode = target.Attach<SwitchARModeHandler>();
    mode.element = features;
    mode.art = art;
    mode.banknote = banknote;
    mode.switchARMode = wiring.mode;

    auto& ultraviolet = target.Attach<UVLightBehaviourHandler>();
    ultraviolet.uvLightBehaviour = wiring.ultraviolet;
    ultraviolet.planeUV = planeUV;
    ultraviolet.m_light = light;

    auto& audio = target.Attach<AudioManager_AR>();
    if (ArtSceneBuilder build = FindArtSceneBuilder(row.targetName)) {
        ArtSceneSlot slot{art, target, row.targetName, bill, audio};
        build(slot);
    }

    // The content shows only once the side is tracked: nothing below the target starts (no
    // scene sound plays) before then.
    for (SceneObject* child : target.Children()) {
        child->SetActive(false);
    }
    // Last, so that the handlers beside it have started when it hides the target.
    auto& controller = target.Attach<ImageTargetController>();
    controller.TargetName = name;
    controller.TargetPath = "Textures/Bills/" + name;
    controller.pictureBase = TargetPictureBase::BuiltInResources;
    controller.TargetSize = bill ? PhysicalWidthOf(*bill) : fallbackWidth;
    controller.touchElement = wiring.touchElement;
    controller.elementInfoAR = wiring.elementInfo;
    controller.managerAR = wiring.manager;

    return controller;
}
