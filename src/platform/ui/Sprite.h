// A picture for UI images: a texture, the part of it to show and a pivot. A default-made sprite
// is none.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/media/Texture.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <string>

namespace platform {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // In texture pixels from the top-left corner.
    Rect rect;
    // A fraction of the rectangle, from its lower-left corner.
    Vec2 pivot{0.5f, 0.5f};
    std::string name;

    // The whole texture, named after it; none for a null texture.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
    // A part of the texture, cut to the texture's bounds.
    static Sprite FromRect(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f});

    bool IsNone() const { return !texture || rect.width <= 0.0f || rect.height <= 0.0f; }
    explicit operator bool() const { return !IsNone(); }
    Vec2 Size() const { return {rect.width, rect.height}; }
    // The rectangle in texture coordinates (0..1 from the top-left).
    UvRect Uv() const;
};

} // namespace platform
