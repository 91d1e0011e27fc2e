// One element marker on a side of the viewed banknote: an outline over the element's region with
// an art or padlock icon at one side, a spoken label telling the element's kind and where it lies
// on the note, and a click that opens the element panel.
#pragma once

#include "catalogue/Element.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/media/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Material;
class RawImage;
class UiRect;
class VectorLine;
} // namespace platform

class ElementoInfo;

class ElementoS : public platform::Component {
public:
    // Set by the viewer.
    std::shared_ptr<Element> element;
    platform::Vec2 sizeBill;

    platform::Ref<platform::VectorLine> rectangle;
    std::vector<platform::Vec2> linesR;
    platform::Vec2 origin;
    platform::Vec2 start;
    float width = 0.0f;
    float height = 0.0f;
    platform::Ref<platform::UiRect> rectTransform;
    platform::Ref<platform::RawImage> imageType;
    bool isRightPadlock = true;
    bool isDesign = true;

    // Editor-set.
    std::shared_ptr<platform::Material> material;
    platform::Ref<ElementoInfo> elementoInfo;
    std::shared_ptr<platform::Texture> padlockImage;
    std::shared_ptr<platform::Texture> artImage;

    // Wires the marker's button to onClick, by target: a copy of a marker (the viewer copies a
    // template) is wired once, to itself.
    void OnCreated() override;
    // Places the marker over its element, draws the outline, picks the icon, sets the label.
    void OnStarted() override;

    // Makes this marker's element the active one and opens the element panel.
    void onClick();
};

// Where an element lies on a note of `sizeBill`: "central", or "inferior "/"superior " followed
// by "izquierda"/"derecha".
std::string SpokenPosition(const Element& element, platform::Vec2 sizeBill);
// The marker's spoken label: the element type's name, " ubicado en la parte ", the position.
std::string SpokenLabel(const Element& element, platform::Vec2 sizeBill);
