// A tappable part of a carousel item: its listeners run when the item is centred and a touch
// ends over this part's own collider.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Trevlin {

class MenuItem;

class SubMenuItem : public platform::Component {
public:
    platform::Ref<MenuItem> OwnerMenu;
    platform::CallbackList<> OnClick;

    void OnFrame() override;
};

} // namespace Trevlin
