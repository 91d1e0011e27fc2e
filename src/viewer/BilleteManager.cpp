/*
 * Builds the note on screen from the active bill: two pictures, one marker per element, and labels
 * for the screen reader. OnStarted works in an order where the size and the two sides are known
 * before BuildMarkers uses them. The ultraviolet picture is loaded there too, so FlipTextureUV
 * just swaps sprites on the back. Which side shows is not stored but read from the object's
 * rotation by IsBillObverse. On enabling, the reader's focus returns to the element last selected.
 */
#include "viewer/BilleteManager.h"

#include "app/DataValuesBetweenScenes.h"
#include "catalogue/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "viewer/ElementoS.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A banknote picture from the store, or none with one error line: a missing back or
// ultraviolet picture must not keep the rest of the note from showing.
platform::Sprite LoadBillSprite(const Bill& bill, const std::string& name, const char* what) {
    std::shared_ptr<platform::Texture> texture;
    // Covers a load that returns no texture without throwing; an exception replaces it with its
    // own message. Both cases end in one log line and an empty sprite.
    std::string reason = "not found";
    try {
        texture = DataManager::instance().LoadTexture(name, false, bill.isLocal);
    } catch (const std::exception& error) {
        reason = error.what();
    }
    if (!texture) {
        platform::LogError("bill " + bill.nameBill + ": no " + what + " picture \"" + name +
                           "\" (" + reason + "); the bill shows without it");
        return {};
    }
    return platform::Sprite::FromTexture(std::move(texture));
}

void ShowPicture(platform::SceneObject& side, const platform::Sprite& sprite, platform::Vec2 size) {
    platform::Image* image = side.FindComponent<platform::Image>();
    if (!image) {
        throw std::runtime_error("banknote side " + side.Name() + " has no picture");
    }
    image->sprite = sprite;
    image->Rect().SetSizeOverAnchors(size);
}

void SetLabel(platform::SceneObject& side, std::string label) {
    if (auto* element = side.FindComponent<platform::AccessibleElement>()) {
        element->label = std::move(label);
    }
}

} // namespace

bool IsHalfTurnAboutY(float y) {
    // The tolerance is relative: near 180 it is about 0.00018 degrees, so 179.99 does not count as
    // a half turn. Nor does -180, which is 360 away.
    return std::fabs(y - 180.0f) < 0.000001f * std::max(std::fabs(y), 180.0f);
}

void BilleteManager::OnStarted() {
    bill = DataValuesBetweenScenes::instance().activeBill;
    if (!bill) {
        throw std::runtime_error("the banknote viewer opened without an active bill");
    }
    sizeDelta = {static_cast<float>(bill->width), static_cast<float>(bill->height)};
    front = &Object().Child(0);
    back = &Object().Child(1);

    spriteFront = platform::Sprite::FromTexture(bill->frontTexture);
    if (!spriteFront) {
        platform::LogError("bill " + bill->nameBill +
                           ": no front picture; the bill shows without it");
    }
    ShowPicture(*front, spriteFront, sizeDelta);
    spriteBack = LoadBillSprite(*bill, bill->backTextureName, "back");
    spriteUVBack = LoadBillSprite(*bill, bill->uvTextureName, "ultraviolet back");
    ShowPicture(*back, spriteBack, sizeDelta);

    BuildMarkers();

    SetLabel(*front, "Anverso de: " + bill->nameBill);
    SetLabel(*back, "Reverso de: " + bill->nameBill);

    const bool obverse = IsBillObverse();
    front->SetActive(obverse);
    back->SetActive(!obverse);
}

void BilleteManager::BuildMarkers() {
    platform::SceneObject& frontLayer = front->Child(0);
    platform::SceneObject& backLayer = back->Child(0);
    platform::SceneObject& frontTemplate = frontLayer.Child(0);
    platform::SceneObject& backTemplate = backLayer.Child(0);
    for (const std::shared_ptr<Element>& element : bill->elements) {
        platform::SceneObject& layer = element->isFront ? frontLayer : backLayer;
        // Back markers are copied from the front template too, then lose its rotation; scale and
        // position are set from it for both sides.
        platform::SceneObject& marker = platform::Copy(frontTemplate, &layer);
        if (auto* elemento = marker.FindComponent<ElementoS>()) {
            elemento->element = element;
            elemento->sizeBill = sizeDelta;
        }
        if (!element->isFront) {
            marker.SetLocalRotation(platform::Quat::Identity());
        }
        marker.SetLocalScale(frontTemplate.LocalScale());
        marker.SetLocalPosition(frontTemplate.LocalPosition());
    }
    for (platform::SceneObject* markerTemplate : {&frontTemplate, &backTemplate}) {
        // Done after the loop, which copies from the front template. Detached before Destroy, the
        // templates no longer count among the layers' children.
        markerTemplate->SetParent(nullptr, false);
        markerTemplate->Destroy();
    }
}

void BilleteManager::OnEnabled() {
    if (DataValuesBetweenScenes::instance().lastElemenSelected) {
        StartSequence(FocusLastElement());
    }
}

platform::Sequence BilleteManager::FocusLastElement() {
    co_await platform::next_frame();
    // The marker is fetched after the wait, since the one seen in OnEnabled may have gone in the
    // meantime.
    platform::SceneObject* marker = DataValuesBetweenScenes::instance().lastElemenSelected.Get();
    auto* reader = platform::ActiveScreenReader();
    if (marker && reader) {
        reader->SetFocus(marker);
    }
}

bool BilleteManager::IsBillObverse() const {
    // World rotation is used, so turning a parent turns the note as well.
    return !IsHalfTurnAboutY(Object().WorldRotation().ToEuler().y);
}

void BilleteManager::FlipTextureUV() {
    // showingUV holds the state being left until the last line flips it. Turning ultraviolet off
    // (true here) shows the back's markers again; turning it on (false here) hides them.
    back->Child(0).SetActive(showingUV);
    platform::Image* uvPicture = UV ? UV->FindComponent<platform::Image>() : nullptr;
    if (showingUV) {
        ShowPicture(*back, spriteBack, sizeDelta);
        if (uvPicture) {
            uvPicture->sprite = offUV;
        }
    } else {
        ShowPicture(*back, spriteUVBack, sizeDelta);
        if (uvPicture) {
            uvPicture->sprite = onUV;
        }
    }
    showingUV = !showingUV;
}
