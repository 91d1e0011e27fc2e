/*
 * Turns a text into the screen reader's on/off state; "True" counts as off.
 */
#include "app/AccesibilityBehaviour.h"

#include "platform/core/Services.h"
#include "platform/reader/ScreenReader.h"

void AccesibilityBehaviour::hola(const std::string& valuee) {
    platform::Services::Get<platform::ScreenReader>().SetEnabled(valuee == "true", false);
}
