// An entry point for the scene or the platform's native side to switch the screen reader on or
// off from a text value.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

class AccesibilityBehaviour : public platform::Component {
public:
    // Editor-set; no operation uses it.
    platform::Ref<platform::Text> text;

    // On for exactly "true", off for any other text; no spoken notice either way.
    void hola(const std::string& valuee);
};
