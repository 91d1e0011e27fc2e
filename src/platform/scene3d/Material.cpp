/*
 * Stores a material's textures and colours by property name, each texture sharing a slot with its
 * offset and scale. Setters reach a slot through Slot, which creates it when absent; getters use
 * FindSlot, which adds nothing, and fall back to neutral values. The main colour is kept apart
 * from the other colours.
 */
#include "platform/scene3d/Material.h"

namespace platform {

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(mainTextureProperty, std::move(texture));
}

Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = textures.find(property);
    if (it == textures.end()) {
        // The key string is built only for a new property; a lookup that succeeds uses the view as
        // it is.
        it = textures.emplace(std::string(property), TextureSlot{}).first;
    }
    return it->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    const auto it = textures.find(property);
    return it == textures.end() ? nullptr : &it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Setting null keeps the slot with its offset and scale, while HasTexture then reports false.
    Slot(property).texture = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : Vec2{};
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    Slot(property).offset = offset;
}

Vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    // An unknown property has scale one, not zero, so texture coordinates multiplied by it stay
    // unchanged.
    return slot ? slot->scale : Vec2::One();
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    Slot(property).scale = scale;
}

bool Material::HasTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot && slot->texture;
}

Color Material::GetColor(std::string_view property) const {
    if (property == colorProperty) {
        return color;
    }
    const auto it = colors.find(property);
    return it == colors.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    // This must mirror the test in GetColor: a main colour stored in the map would never be read
    // back.
    if (property == colorProperty) {
        color = value;
        return;
    }
    colors.insert_or_assign(std::string(property), value);
}

} // namespace platform
