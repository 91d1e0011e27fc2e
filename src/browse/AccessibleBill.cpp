/*
 * Presents a carousel item to the screen reader. Label, availability and activation all go through
 * GetBill, so they agree on which item is meant, and it is looked up anew each time because the
 * active object can change. Activation ends either in the item's own click handler or in a web
 * page.
 */
#include "browse/AccessibleBill.h"

#include "app/AppSettings.h"
#include "browse/MenuItem.h"
#include "browse/MenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"

Trevlin::MenuItem* AccessibleBill::GetBill() const {
    if (const platform::SceneObject* reference = referenceObject.Get()) {
        if (reference->IsActiveInTree()) {
            // Returned as found: an active reference object without a MenuItem does not fall back
            // to the item on this object.
            return reference->FindComponent<Trevlin::MenuItem>();
        }
    }
    if (Object().IsActiveInTree()) {
        return Object().FindComponent<Trevlin::MenuItem>();
    }
    return nullptr;
}

void AccessibleBill::AutoInitialize() {
    const Trevlin::MenuItem* item = GetBill();
    // The reader initialises each element once more when it first reads it; an item without a
    // bill name (the previous-families item) keeps the label the carousel gave it.
    if (item && item->billete && !item->billete->nameBill.empty()) {
        label = item->billete->nameBill;
    }
}

bool AccessibleBill::IsInteractable() {
    const Trevlin::MenuItem* item = GetBill();
    return item != nullptr && item->Enabled();
}

void AccessibleBill::Interact() {
    Trevlin::MenuItem* item = GetBill();
    if (!item) {
        return;
    }
    // An item with no bill at all is treated like one with idBill 0 and goes on to the web page.
    if (item->billete && item->billete->idBill != 0) {
        item->onClickBill();
        return;
    }
    const std::string& url = AppSettings::Current().withdrawnBanknotesPageUrl;
    auto* device = platform::Services::TryGet<platform::Device>();
    // A missing device service and a failed opening end alike, in a log entry only.
    if (!device || device->OpenUrl(url) != platform::OpenUrlStatus::Opened) {
        platform::LogError("could not open " + url);
    }
}

bool AccessibleBill::IsElementActive() {
    if (!platform::AccessibleElement::IsElementActive()) {
        return false;
    }
    const auto* reader = platform::ActiveScreenReader();
    // A disabled item stays reachable only when the reader speaks disabled controls; with no
    // reader active, the item must be interactable.
    return (reader && reader->SpeaksDisabledControls()) || IsInteractable();
}

void AccessibleBill::HoverHighlight(bool) {
    // With no MenuManager above the element, focus changes do nothing.
    if (MenuManager* manager = Object().FindComponentAbove<MenuManager>()) {
        manager->CenterCurrentItem();
    }
}
