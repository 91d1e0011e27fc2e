// What the AR screen knows of one touchable feature, placed on its element object by the scene:
// which catalogue element it is, where on the note it lies, and how large it is shown lifted.
#pragma once

#include "platform/core/Component.h"

class ElementProperties : public platform::Component {
public:
    // The element's idElement in the recognised bill.
    int idElement = 0;
    // It grows while it rises, and its frame is drawn stroke by stroke.
    bool needScale = false;
    // It lies on the right half of the note: its panel comes in from the left.
    bool isRightPosition = true;
    // Its display size relative to its resting size, on X and Z.
    float scaleFactor = 1.0f;
};
