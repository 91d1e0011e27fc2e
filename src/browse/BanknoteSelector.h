// A control that opens the banknote viewer straight away, without a back-history entry; the
// viewer shows the active bill.
#pragma once

#include "platform/core/Component.h"

class BanknoteSelector : public platform::Component {
public:
    // `id` is not used: the viewer reads the active bill.
    void BanknoteSelected(int id);
};
