// One marked region of a banknote side (a security feature or a design detail), as the
// catalogue stores it, plus the picture names worked out when the catalogue is loaded.
#pragma once

#include "catalogue/ElementType.h"

#include <cstdint>
#include <string>

struct Element {
    std::int32_t idElement = 0;
    // Beside the id: a merge reads both of tens of thousands of elements, one memory line each.
    bool isActive = false;
    float coordX = 0;
    float coordY = 0;
    float height = 0;
    float width = 0;
    std::string descriptionElement;
    std::string urlMultimedia;
    std::int32_t idBill = 0;
    bool isFront = false;
    bool isDesign = false;
    bool isRightLock = false;
    bool isGif = false;
    std::string updateDate;
    ElementType elementType;

    // Run time: set when the catalogue's pictures are made ready.
    std::string textureName;
    std::string gifPath;
    std::int32_t index = 0;

    std::string ToString() const;

    bool operator==(const Element&) const = default;
};
