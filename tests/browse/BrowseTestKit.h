// Small fixtures for the browsing tests: bills made up on the spot, a bare carousel in front of
// a camera, where an object shows on the screen, and what the screen reader said.
#pragma once

#include "browse/CarouselTouchHandler.h"
#include "browse/Menu.h"
#include "browse/MenuItem.h"
#include "browse/SwipeHandler.h"
#include "catalogue/Bill.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/Speech.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"

#include <memory>
#include <string>
#include <vector>

namespace browsetest {

inline std::shared_ptr<Bill> MakeBill(int id, int denomination,
                                      std::string releaseDate = "2020-01-01",
                                      std::string family = "G", int width = 960, int height = 480) {
    auto bill = std::make_shared<Bill>();
    bill->idBill = id;
    bill->nameBill = "Billete de " + std::to_string(denomination) + " pesos";
    bill->denomination = denomination;
    bill->releaseDate = std::move(releaseDate);
    bill->family = std::move(family);
    bill->width = width;
    bill->height = height;
    return bill;
}

// A carousel of `count` unit items (scale 1 x 1 x 0) seen by a camera 5 units in front of it.
struct CarouselRig {
    platform::SceneObject* object = nullptr;
    Trevlin::Menu* menu = nullptr;
    std::vector<Trevlin::MenuItem*> items;

    CarouselRig(platform::Scene& scene, int count, bool enable = true) {
        platform::SceneObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag(platform::SceneCamera::mainCameraTag);
        camera.SetLocalPosition({0, 0, -5});
        camera.Attach<platform::SceneCamera>();
        object = &scene.CreateObject("MenuManager");
        menu = &object->Attach<Trevlin::Menu>();
        menu->preconfigure = true;
        menu->SetEnabled(false);
        object->Attach<Trevlin::SwipeHandler>();
        for (int i = 0; i < count; ++i) {
            platform::SceneObject& item = scene.CreateObject("Item" + std::to_string(i), object);
            item.SetTag("MenuItem");
            item.SetLocalScale({1, 1, 0});
            item.Attach<platform::QuadRenderer>();
            item.Attach<platform::BoxCollider>();
            auto& menuItem = item.Attach<Trevlin::MenuItem>();
            menuItem.billete = MakeBill(i + 1, 20 * (i + 1));
            menuItem.billete->index = i;
            items.push_back(&menuItem);
        }
        if (enable) {
            menu->SetEnabled(true);
        }
    }

    float P() const { return menu->_currentMenuPosition; }
    float X(int i) const { return items[static_cast<std::size_t>(i)]->Object().WorldPosition().x; }
    float Z(int i) const { return items[static_cast<std::size_t>(i)]->Object().WorldPosition().z; }
    Trevlin::SwipeHandler& Swipes() const {
        return *object->FindComponent<Trevlin::SwipeHandler>();
    }
    Trevlin::CarouselTouchHandler& Taps() const {
        return *object->FindComponent<Trevlin::CarouselTouchHandler>();
    }
};

// Where the object's origin shows on the screen, in pixels from the top-left corner.
inline platform::Vec2 OnScreen(const platform::SceneObject& object) {
    const platform::Vec3 point =
        platform::SceneCamera::Main()->WorldToScreen(object.WorldPosition());
    return {point.x, point.y};
}

inline const std::vector<std::string>& Spoken() {
    return dynamic_cast<platform::RecordingVoice&>(platform::Services::Get<platform::Speech>())
        .Spoken();
}

} // namespace browsetest
