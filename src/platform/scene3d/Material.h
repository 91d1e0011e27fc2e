// How a 3D surface looks: textures by property name ("_MainTex" is the main one), each with an
// offset and a scale in texture coordinates, a colour that multiplies them, and the render queue
// that orders drawing. Renderers share materials by default (see SurfaceRenderer::OwnMaterial).
// Texture coordinates repeat: an offset of 1.25 shows the same as 0.25.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/media/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view mainTextureProperty = "_MainTex";
inline constexpr std::string_view colorProperty = "_Color";

// Well-known render queues: lower draws first.
inline constexpr int renderQueueBackground = 1000;
inline constexpr int renderQueueGeometry = 2000;
inline constexpr int renderQueueAlphaTest = 2450;
inline constexpr int renderQueueTransparent = 3000;
inline constexpr int renderQueueOverlay = 4000;

class Material {
public:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vec2 offset;
        Vec2 scale = Vec2::One();
    };

    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name;
    Color color = Color::White();
    int renderQueue = renderQueueGeometry;
    // Hide the side that faces away from the camera (the quad's back faces +Z).
    bool cullBackFace = false;
    // Tinted by the scene's lights (see SceneLighting); meshes are always lit.
    bool lit = false;

    std::shared_ptr<Texture> MainTexture() const { return GetTexture(mainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    Vec2 MainTextureOffset() const { return GetTextureOffset(mainTextureProperty); }
    void SetMainTextureOffset(Vec2 offset) { SetTextureOffset(mainTextureProperty, offset); }
    Vec2 MainTextureScale() const { return GetTextureScale(mainTextureProperty); }
    void SetMainTextureScale(Vec2 scale) { SetTextureScale(mainTextureProperty, scale); }

    // Unknown properties read as no texture, offset 0 and scale 1.
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);
    bool HasTexture(std::string_view property) const;

    // "_Color" is `color`; other colour properties are kept by name.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

private:
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::map<std::string, TextureSlot, std::less<>> textures;
    std::map<std::string, Color, std::less<>> colors;
};

} // namespace platform
