// One banknote of the catalogue with its elements, plus the pictures worked out at load time.
// Elements are shared records so that keyed views and references from screens see the very
// records the list holds, and stay valid while the list is rebuilt.
#pragma once

#include "catalogue/Element.h"
#include "catalogue/KeyedTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct Texture;
}

using ElementTable = KeyedTable<std::int32_t, std::shared_ptr<Element>>;

struct Bill {
    std::int32_t idBill = 0;
    std::string nameBill;
    std::int32_t denomination = 0;
    std::string releaseDate;
    std::string family;
    std::string material;
    std::string urlImgFront;
    std::string urlImgBack;
    std::string urlImgUv;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string infoFront;
    std::string infoBack;
    std::string infoUV;
    bool hasRA = false;
    bool isActive = false;
    bool isLocal = false;
    std::string updateDate;
    std::vector<std::shared_ptr<Element>> elements;

    // Run time: set when the catalogue is loaded. The front picture is never stored.
    std::shared_ptr<platform::Texture> frontTexture;
    std::string backTextureName;
    std::string uvTextureName;
    std::int32_t index = 0;

    // The elements keyed by idElement, in list order; throws CatalogueError on a repeated id.
    ElementTable CreateDictionaryElement() const;

    std::string ToString() const;
};
