// The one drawing API of the engine: triangles, quads and perspective-projected quads with or
// without a texture, text, a clip rectangle and read-back. Screen coordinates are pixels with the
// origin at the top-left corner; texture coordinates run 0..1 from the texture's top-left.
// Drawing blends by alpha in call order, later draws on top. Free of SDL, so the UI and 3D
// components draw through it without linking a backend.
#pragma once

#include "platform/device/ScreenMetrics.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/math/Vec4.h"
#include "platform/media/Texture.h"
#include "platform/render/TextStyle.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

struct Vertex {
    Vec2 position; // screen pixels
    Color color = Color::White();
    Vec2 uv;
};

// PixelRect, a rectangle in screen pixels (x, y is the top-left corner), is the device's.

// A rectangle in floating screen pixels, for layout.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// The part of a texture to show: origin and size in texture coordinates.
struct UvRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

// Four corners of a quad, in this order: top-left, top-right, bottom-right, bottom-left of the
// picture (the corners that show uv (x, y), (x + w, y), (x + w, y + h), (x, y + h)).
using QuadCorners = std::array<Vec2, 4>;
using QuadCorners3 = std::array<Vec3, 4>;
using QuadCorners4 = std::array<Vec4, 4>;

// Points nearer than this to the eye are cut away when no other near distance is given.
inline constexpr float defaultNearDistance = 0.01f;

class Renderer {
public:
    virtual ~Renderer() = default;

    // The drawing surface in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Starts a frame: clears everything to `clear` and lifts the clip rectangle.
    virtual void BeginFrame(const Color& clear) = 0;
    // Ends the frame (a window shows it).
    virtual void EndFrame() = 0;

    // Triangles of three vertices each (or by `indices`, three per triangle). Each vertex colour
    // multiplies the texture; no texture draws the colours alone. Drawing may fill the texture's
    // graphics slot; a texture whose `version` changed is sent again.
    virtual void DrawTriangles(Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices = {}) = 0;
    virtual void DrawQuad(Texture* texture, const QuadCorners& corners, const UvRect& uv,
                          const Color& color) = 0;
    // A flat quad in space seen in perspective. Corners are given in clip space (after the
    // view-projection, before the divide by w, w being the depth). The quad is split into a grid
    // of small triangles, finer the bigger and more tilted it looks, so that its texture follows
    // the perspective; what lies nearer than `nearDistance` is cut away first.
    virtual void DrawProjectedQuad(Texture* texture, const QuadCorners4& clipCorners,
                                   const UvRect& uv, const Color& color,
                                   float nearDistance = defaultNearDistance) = 0;
    // The same with world corners and the camera's view-projection matrix.
    void DrawProjectedQuad(Texture* texture, const QuadCorners3& worldCorners,
                           const Mat4& viewProjection, const UvRect& uv, const Color& color,
                           float nearDistance = defaultNearDistance) {
        QuadCorners4 clip;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            clip[i] = viewProjection * Vec4(worldCorners[i], 1.0f);
        }
        DrawProjectedQuad(texture, clip, uv, color, nearDistance);
    }

    // Later draws only touch pixels inside `rect`; nothing lifts the restriction.
    virtual void SetClipRect(std::optional<PixelRect> rect) = 0;
    virtual std::optional<PixelRect> ClipRect() const = 0;

    // The size the text takes when set with `style` in a rectangle `wrapWidth` wide (ignored
    // when the style does not wrap): the widest line by the height of all lines.
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) = 0;
    // Sets UTF-8 text in `rect` by `style`. Returns whether any of it reached the drawing
    // surface: false when there was nothing to draw (an empty or wholly transparent text) or
    // nothing of it could be drawn (outside the surface or the clip rectangle, or refused).
    virtual bool DrawText(std::string_view text, const TextStyle& style, const Rect& rect) = 0;
    // The same in a turned or scaled rectangle given by its corners (top-left, top-right,
    // bottom-right, bottom-left); the layout uses the corners' distances as width and height.
    virtual bool DrawText(std::string_view text, const TextStyle& style,
                          const QuadCorners& corners) = 0;

    // What has been drawn so far in this frame, as RGBA pixels.
    virtual Texture ReadPixels() = 0;
};

} // namespace platform
