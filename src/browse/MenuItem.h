// One item of the swipe carousel: the banknote it shows and what opening it does.
#pragma once

#include "catalogue/Bill.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

#include <memory>

namespace Trevlin {

class MenuItem : public platform::Component {
public:
    // The banknote shown. The layout's template item holds an empty bill (idBill 0), which its
    // copies share until the carousel gives them their own.
    std::shared_ptr<Bill> billete = std::make_shared<Bill>();
    // Editor-set listeners; the app's activation path does not call OnClick.
    platform::CallbackList<> OnClick;
    // Called on every other item when an item is activated.
    platform::CallbackList<> OnOtherMenuClick;

    // Opens the banknote viewer (recorded in the back history); the viewer reads the active
    // bill, which the carousel keeps current.
    void onClickBill();
};

} // namespace Trevlin
