// A picture to show later: a sprite already in memory, or the name of a built-in picture that is
// decoded when it is asked for. A long flip-book given by names holds in memory only the frames
// being shown (and the few recently shown), not all of them.
#pragma once

#include "platform/ui/Sprite.h"

#include <string>

namespace platform {

class SpriteSource {
public:
    SpriteSource() = default;
    // A list of sprites converts to a list of sources.
    SpriteSource(Sprite sprite) : sprite(std::move(sprite)) {}
    // The built-in picture `resourceName` (see LoadResourceTexture), decoded when asked for.
    static SpriteSource FromResource(std::string resourceName);

    // The sprite, the picture decoded now when it is not in memory; none when it cannot be
    // loaded (said once by an error line).
    Sprite Get() const;
    // The sprite's name, or the resource's.
    const std::string& Name() const { return resource.empty() ? sprite.name : resource; }

private:
    Sprite sprite;
    std::string resource;
    mutable bool reported = false;
};

} // namespace platform
