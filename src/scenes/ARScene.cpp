/*
 * Puts the AR screen together and connects its parts. BuildARScene first makes the camera view,
 * whose session the torch needs, then the interface, whose parts go to Manager_AR and the touch
 * handlers. Only then can it fill the ARTargetWiring that every image target receives, and it
 * builds one target for each row of arTargetRows.
 */
#include "scenes/ARScene.h"

#include "ar/ARTargetTable.h"
#include "ar/AudioManager_AR.h"
#include "ar/CameraPictureBackground.h"
#include "ar/CameraSession.h"
#include "ar/ElementInfoAR.h"
#include "ar/ImageTargetController.h"
#include "ar/Manager_AR.h"
#include "ar/TouchElement.h"
#include "ar/TouchImageElement.h"
#include "ar/TurnOnOffLight.h"
#include "catalogue/DataManager.h"
#include "platform/core/Scene.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenes/ARInterface.h"
#include "scenes/ARTargetObjects.h"

namespace {

// The note of the catalogue for a row, as the screen controller will find it.
std::shared_ptr<Bill> CatalogueBill(const ARTargetRow& row) {
    // Holds its own reference, so the catalogue outlives the search.
    const std::shared_ptr<Save> catalogue = DataManager::instance().Data;
    if (!catalogue) {
        return nullptr;
    }
    for (const std::shared_ptr<Bill>& bill : catalogue->bills) {
        // The first match wins and the row's side plays no part: rows for the front and back of
        // one note get the same bill, and BuildImageTarget picks the elements of its side.
        if (bill && bill->denomination == row.denomination && bill->family == arTargetFamily) {
            return bill;
        }
    }
    // A null bill is allowed: the target is then built 0.15 wide, with the 65:150 shape and no
    // features.
    return nullptr;
}

// The 3D view at the scene's origin, looking along +Z as the device camera does, with the
// camera picture on a quad far in front of it.
CameraSession& BuildView(platform::Scene& scene) {
    platform::SceneObject& camera = scene.CreateObject("ARCamera");
    camera.SetTag(platform::SceneCamera::mainCameraTag);
    auto& view = camera.Attach<platform::SceneCamera>();
    // Notes are held a few tens of centimetres away.
    view.nearClipPlane = 0.01f;
    // Distances are in metres, as a 150 mm note is 0.15 wide, so the view reaches from 1 cm to 100
    // m. The picture quad has to stay within that.
    view.farClipPlane = 100.0f;
    view.backgroundColor = platform::Color::Black();
    auto& session = camera.Attach<CameraSession>();

    platform::SceneObject& picture = scene.CreateObject("CameraPicture", &camera);
    auto material = std::make_shared<platform::Material>("CameraPicture");
    // Drawn before the notes and scenes, which therefore appear over it.
    material->renderQueue = platform::renderQueueBackground;
    auto& quad = picture.Attach<platform::QuadRenderer>();
    quad.SetMainMaterial(std::move(material));
    // A tap anywhere in the view meets the picture, at least.
    picture.Attach<platform::BoxCollider>().size = {1.0f, 1.0f, 0.01f};
    auto& background = camera.Attach<CameraPictureBackground>();
    background.view = view;
    background.picture = quad;
    return session;
}

} // namespace

void BuildARScene(platform::Scene& scene) {
    CameraSession& session = BuildView(scene);
    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    const ARInterface ui = BuildARInterface(scene);
    ui.torch->aRSession = session;

    platform::SceneObject& controller = scene.CreateObject("ARManager");
    auto& manager = controller.Attach<Manager_AR>();
    manager.goHeader = ui.header;
    manager.goHeaderBackground = ui.headerBackground;
    manager.goShowBar = ui.showBar;
    manager.goHideBar = ui.hideBar;
    manager.goCanvas = ui.canvas;
    manager.textAR = ui.textAR;
    manager.iconWarning = ui.iconWarning;
    manager.focusSquare = ui.focusSquare;
    // The lambda fixes ShowBar's argument to false, so this tab can only hide the bar.
    ui.hideBar->FindComponent<platform::Button>()->onClick.Add(
        manager, [](Manager_AR& bar) { bar.ShowBar(false); });

    platform::SceneObject& touches = scene.CreateObject("TouchesElementHandler");
    auto& touchElement = touches.Attach<TouchElement>();
    touchElement.elementoInfo = ui.elementInfo;
    touches.Attach<TouchImageElement>();

    ARTargetWiring wiring;
    wiring.touchElement = &touchElement;
    wiring.elementInfo = ui.elementInfo;
    wiring.manager = &manager;
    wiring.mode = ui.mode;
    wiring.ultraviolet = ui.ultraviolet;
    // One inactive hint is built before the loop and shared by all features that are explored by
    // dragging.
    wiring.swipeHint = &BuildSwipeHintTemplate(scene);
    for (const ARTargetRow& row : arTargetRows) {
        ImageTargetController& target = BuildImageTarget(scene, row, CatalogueBill(row), wiring);
        // BuildImageTarget attaches the audio manager to the same object as the returned
        // controller. The list follows the order of arTargetRows, one entry per row.
        manager.audioManagers.emplace_back(target.Object().FindComponent<AudioManager_AR>());
    }
}
