/*
 * Turns one element's data into a marker on the note, and a click into an open element panel. The
 * viewer must set element and sizeBill before OnStarted, which copies the region, draws it and
 * words the label from the element's place on the note. A click hands the element over through the
 * shared state, which the panel reads when it opens.
 */
#include "viewer/ElementoS.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/VectorLine.h"
#include "viewer/ElementoInfo.h"

#include <stdexcept>

// Judges by the element's centre, with y growing upwards. Central means strictly inside the middle
// half on both axes. On an 800 by 400 note, an element at (100, 50) sized 100 by 40 has its centre
// at (150, 70): 150 is not above 200, so the result is "inferior izquierda".
std::string SpokenPosition(const Element& element, platform::Vec2 sizeBill) {
    const float cx = element.coordX + element.width * 0.5f;
    const float cy = element.coordY + element.height * 0.5f;
    if (sizeBill.x * 0.25f < cx && cx < sizeBill.x * 0.75f && sizeBill.y * 0.25f < cy &&
        cy < sizeBill.y * 0.75f) {
        return "central";
    }
    std::string position = cy < sizeBill.y * 0.5f ? "inferior " : "superior ";
    position += cx < sizeBill.x * 0.5f ? "izquierda" : "derecha";
    return position;
}

std::string SpokenLabel(const Element& element, platform::Vec2 sizeBill) {
    return element.elementType.nameElementType + " ubicado en la parte " +
           SpokenPosition(element, sizeBill);
}

void ElementoS::OnCreated() {
    if (auto* button = Object().FindComponent<platform::Button>()) {
        button->onClick.Add(*this, &ElementoS::onClick);
    }
}

void ElementoS::OnStarted() {
    rectangle = Object().FindComponent<platform::VectorLine>();
    rectTransform = &platform::EnsureUiRect(Object());
    linesR.clear();
    if (element) {
        origin = {element->coordX, element->coordY};
        width = element->width;
        height = element->height;
        isRightPadlock = element->isRightLock;
        isDesign = element->isDesign;
    }

    rectTransform->SetPivotOffset(origin);
    rectTransform->SetSizeOverAnchors({width, height});

    start = {0.0f, 0.0f};
    // The start is repeated as the fifth point to close the outline.
    linesR = {start, {width, 0.0f}, {width, height}, {0.0f, height}, start};
    if (rectangle) {
        rectangle->SetPoints(linesR);
        rectangle->SetMaterial(material);
        rectangle->Draw();
    }

    const auto pictures = Object().FindComponentsBelow<platform::Graphic>(true);
    // The icon is the second graphic found, so the order of the marker's graphics matters; another
    // kind of graphic there leaves it unset.
    imageType = pictures.size() > 1 ? dynamic_cast<platform::RawImage*>(pictures[1]) : nullptr;
    if (imageType) {
        imageType->Rect().SetPivotOffset(isRightPadlock ? platform::Vec2{0.0f, 15.0f}
                                                        : platform::Vec2{-width, 15.0f});
        imageType->texture = isDesign ? artImage : padlockImage;
    }

    auto* reader = platform::ActiveScreenReader();
    if (element && reader && (reader->IsEnabled() || reader->IsActive())) {
        if (auto* accessible = Object().FindComponent<platform::AccessibleElement>()) {
            accessible->label = SpokenLabel(*element, sizeBill);
        }
    }
}

void ElementoS::onClick() {
    DataValuesBetweenScenes& state = DataValuesBetweenScenes::instance();
    // Stored before the panel opens, because Open reads the active element and throws when there
    // is none.
    state.activeElement = element;
    state.lastElemenSelected = &Object();
    if (!elementoInfo) {
        throw std::runtime_error("element marker " + Object().Name() + " has no element panel");
    }
    elementoInfo->Active(true);
}
