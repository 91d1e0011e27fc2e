/*
 * Makes sprites from a texture and a pixel rectangle, and turns that rectangle into fractions of
 * the texture. The whole-texture builder goes through the cutting one, so both get the same bounds
 * and naming.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace platform {

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot) {
    if (!texture) {
        return {};
    }
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->width),
                     static_cast<float>(texture->height)};
    return FromRect(std::move(texture), whole, pivot);
}

Sprite Sprite::FromRect(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot) {
    Sprite sprite;
    if (!texture) {
        return sprite;
    }
    const float width = static_cast<float>(texture->width);
    const float height = static_cast<float>(texture->height);
    // The corner is clamped first and the size then to what is left beyond it: x 80 and width 50
    // in a 100-wide texture give 80 and 20.
    const float left = std::clamp(rect.x, 0.0f, width);
    const float top = std::clamp(rect.y, 0.0f, height);
    sprite.rect = {left, top, std::clamp(rect.width, 0.0f, width - left),
                   std::clamp(rect.height, 0.0f, height - top)};
    // The name must be read before the next line moves `texture` away.
    sprite.name = texture->name;
    sprite.texture = std::move(texture);
    sprite.pivot = pivot;
    return sprite;
}

UvRect Sprite::Uv() const {
    if (IsNone() || texture->width <= 0 || texture->height <= 0) {
        return {};
    }
    const float width = static_cast<float>(texture->width);
    const float height = static_cast<float>(texture->height);
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

} // namespace platform
