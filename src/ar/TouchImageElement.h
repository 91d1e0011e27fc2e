// Vibrates the device while a finger moves over the lifted picture of a feature explored by
// dragging (collider tagged "imageElementRA", active element of type 3), telling its listeners
// (the swipe hints) each time.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

inline constexpr const char* dragPictureTag = "imageElementRA";

class TouchImageElement : public platform::Component {
public:
    platform::CallbackList<> VibrateCallback;

    void OnFrame() override;
};
