// Gives the quad on its object a picture the first time the object shows: a built-in picture by
// resource name, or a catalogue element's picture from the store. Pictures of notes and
// features are many, and most are never looked at, so none is read before it is needed.
#pragma once

#include "platform/core/Component.h"

#include <string>

class QuadPictureLoader : public platform::Component {
public:
    enum class Source { BuiltInResource, CatalogueElement };

    Source source = Source::BuiltInResource;
    std::string pictureName;
    // For catalogue pictures: the bill ships its pictures (or has them in the data folder).
    bool isLocal = true;

    // Loads once; a picture that cannot be read leaves the quad as it was (one error line).
    void OnEnabled() override;

private:
    bool loaded = false;
};
