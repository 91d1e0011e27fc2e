// The screen reader's element on every carousel item: it reads the bill's name, centres the
// carousel on the item it lands on and opens the item when activated.
#pragma once

#include "platform/reader/AccessibleElement.h"

namespace Trevlin {
class MenuItem;
}

// The element kind of carousel bills, added after the reader's own kinds.
inline constexpr platform::AccessibleKind EBill = platform::AccessibleKind::AppDefined;
static_assert(static_cast<int>(EBill) == 7);

class AccessibleBill : public platform::AccessibleElement {
public:
    AccessibleBill() { kind = EBill; }

    // The label becomes the name of the item's bill (kept when the bill has no name).
    void AutoInitialize() override;
    bool AutoFillTextLabel() override { return true; }
    // An item exists and is enabled.
    bool IsInteractable() override;
    // A bill item opens the viewer; the previous-families item (idBill 0) opens the page about
    // banknotes being withdrawn.
    void Interact() override;
    bool IsElementActive() override;
    // Centres the carousel on the focused item, whether the focus arrives or leaves.
    void HoverHighlight(bool enable) override;

    // The item of the reference object when one is set and active in the hierarchy, else the
    // item on its own object when that is active, else none.
    Trevlin::MenuItem* GetBill() const;
};
