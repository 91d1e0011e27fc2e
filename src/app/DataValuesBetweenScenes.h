// The shared app state that outlives scenes: what one screen hands to the next (the selected
// banknote and element, the help topic, the carousel position) and the back history.
#pragma once

#include "catalogue/Bill.h"
#include "catalogue/Element.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

struct DataValuesBetweenScenes {
    int versionNumberAndroid = 40;
    int versionNumberiOS = 40;
    // Shared, not owned by the screens: a reload of the catalogue leaves these on the previous
    // records (still valid) until a screen sets them again.
    std::shared_ptr<Bill> activeBill;
    std::shared_ptr<Element> activeElement;
    platform::Ref<platform::SceneObject> lastElemenSelected;
    int lastBillIndexSelected = 0;
    int indexBilletesFamPasadas = 0;
    int typeHelp = 0;
    bool viewContract = true;
    // Last in, first out: back() is the top. Never cleared, no size limit.
    std::vector<std::string> stackScenes;

    // The one process-wide instance, created with its initial values on first use.
    static DataValuesBetweenScenes& instance();
    // Puts every value back to its initial one (tests start each case from a fresh app state).
    static void ResetForTests();
};
