// A UI picture drawn straight from a texture (camera frames, GIF frames), showing the part
// `uvRect` names in texture coordinates (0..1 from the top-left corner).
#pragma once

#include "platform/media/Texture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace platform {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    UvRect uvRect;

    void Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const override;
};

} // namespace platform
