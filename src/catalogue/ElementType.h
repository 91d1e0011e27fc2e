// The kind of a catalogue element; id 3 marks an element explored by dragging over its picture.
#pragma once

#include <cstdint>
#include <string>

struct ElementType {
    std::int32_t idElementType = 0;
    std::string nameElementType;

    std::string ToString() const;

    bool operator==(const ElementType&) const = default;
};
