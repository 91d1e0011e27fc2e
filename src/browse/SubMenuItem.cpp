/*
 * Turns the end of a touch into a click on one part of a carousel item. Each frame it checks that
 * the owning item is centred and the first touch has just lifted, then casts a ray from the camera
 * through that point and looks for its own object among the hits.
 */
#include "browse/SubMenuItem.h"

#include "browse/Menu.h"
#include "browse/MenuItem.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/scene3d/Physics.h"
#include "platform/scene3d/SceneCamera.h"

namespace Trevlin {

void SubMenuItem::OnFrame() {
    const auto* input = platform::Services::TryGet<platform::Input>();
    MenuItem* owner = OwnerMenu.Get();
    Menu* menu = Menu::instance();
    if (!input || !owner || !menu || input->TouchCount() == 0 || !menu->MenuCentred(*owner)) {
        return;
    }
    const platform::Touch& touch = input->TouchAt(0);
    if (touch.phase != platform::TouchPhase::Up) {
        return;
    }
    const platform::SceneCamera* camera = platform::SceneCamera::Main();
    if (!camera) {
        return;
    }
    // Any of the colliders along the ray: the part may lie flush with its item's own collider.
    for (const platform::RaycastHit& hit :
         platform::Physics::RaycastAll(camera->RayThroughScreen(touch.position))) {
        if (hit.object == &Object()) {
            // Returning after the first match runs the listeners once, even if the ray meets
            // several colliders of this object.
            OnClick.Invoke();
            return;
        }
    }
}

} // namespace Trevlin
