// The Renderer on an SDL_Renderer (a window's, or a software one drawing into memory): textured
// triangles through SDL_RenderGeometry, alpha blending, a clip rectangle, text through
// TextRenderer, and read-back. On a software renderer an upright rectangle (a UI picture, a
// note facing the camera, a text) is drawn as a plain fill or a copy of a picture kept at its
// size on screen, and opaque drawing skips blending: the same pixels, many times faster. Drawing
// into memory, other triangles go to our own rasteriser (SoftwareTriangles) and upright text is
// blended straight from its picture (SoftwareText).
#pragma once

#include "platform/backend/GpuTextureCache.h"
#include "platform/backend/SoftwareTriangles.h"
#include "platform/backend/TextRenderer.h"
#include "platform/render/ProjectedQuad.h"
#include "platform/render/Renderer.h"

#include <SDL_render.h>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class SdlRenderer final : public Renderer {
public:
    // Draws with `renderer`, which must outlive this object; text uses the font at `fontPath`.
    SdlRenderer(SDL_Renderer* renderer, const std::filesystem::path& fontPath);

    using Renderer::DrawProjectedQuad;
    using Renderer::DrawText;

    int Width() const override;
    int Height() const override;
    void BeginFrame(const Color& clear) override;
    void EndFrame() override;
    void DrawTriangles(Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices = {}) override;
    void DrawQuad(Texture* texture, const QuadCorners& corners, const UvRect& uv,
                  const Color& color) override;
    void DrawProjectedQuad(Texture* texture, const QuadCorners4& clipCorners, const UvRect& uv,
                           const Color& color, float nearDistance = defaultNearDistance) override;
    void SetClipRect(std::optional<PixelRect> rect) override;
    std::optional<PixelRect> ClipRect() const override { return clip; }
    Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) override;
    bool DrawText(std::string_view text, const TextStyle& style, const Rect& rect) override;
    bool DrawText(std::string_view text, const TextStyle& style,
                  const QuadCorners& corners) override;
    Texture ReadPixels() override;

    TextRenderer& Text() { return text; }
    SDL_Renderer* Native() const { return renderer; }
    // Draws with another SDL renderer from now on (the old one may then be destroyed); texture
    // copies are made again on first use, the text cache stays.
    void Retarget(SDL_Renderer* newRenderer);
    // From now on every frame is drawn into `screen`, a render-target texture standing for the
    // phone's screen (Width and Height are its size, ReadPixels reads it), and EndFrame shows it
    // as large as fits the output, centred on black (see FitScreen). Null draws straight into
    // the output again. The texture must outlive its use here.
    void DrawIntoScreen(SDL_Texture* screen);
    // On a software renderer drawing straight into `surface` (one in the offscreen screen's
    // format), triangles other than upright rectangles are drawn into its pixels by our own
    // rasteriser (see SoftwareTriangles) instead of SDL's. Null leaves them to SDL again. The
    // surface must outlive its use here.
    void DrawOwnTrianglesInto(SDL_Surface* surface);

private:
    // DrawTriangles, telling whether SDL drew them.
    bool Submit(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
    // Whether some of the box from `min` to `max` lies on the surface, inside the clip rectangle.
    bool Reaches(Vec2 min, Vec2 max) const;
    // Fill or copy for two triangles that make an upright rectangle (software renderer only),
    // telling whether SDL drew it.
    bool DrawUprightRect(Texture* texture, const Vertex& topLeft, const Vertex& bottomRight);
    // Whether drawing goes straight into the offscreen screen's pixels (see DrawOwnTrianglesInto)
    // rather than through SDL.
    bool DrawsIntoCanvas() const;
    // Lets what SDL has queued land on the canvas, then gives the part of it drawing may touch.
    PixelRect CanvasAfterQueued();
    // The first `vertexCount` vertices (or those `indices` name) drawn into the canvas.
    bool DrawOwnTriangles(Texture* texture, std::span<const Vertex> vertices,
                          std::span<const int> indices, std::size_t vertexCount);
    // One SDL copy of `part` (all of it when null) of a picture onto `placed`, tinted; whether
    // SDL drew it.
    bool Copy(const GpuTextureCache::Copy& picture, const SDL_Rect* part, const SDL_Rect& placed,
              SDL_Color tint);
    void SetDrawBlend(SDL_BlendMode mode);
    void Adopt(SDL_Renderer* newRenderer);

    SDL_Renderer* renderer;
    SDL_Texture* screenTarget = nullptr;
    bool software = false;
    SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
    std::unique_ptr<GpuTextureCache> textures;
    TextRenderer text;
    std::optional<PixelRect> clip;
    PixelCanvas canvas;
    TriangleMesh mesh;
    std::vector<SDL_Vertex> sdlVertices;
    std::vector<Vertex> clipped;
    std::vector<Vertex> split;
};

} // namespace platform
