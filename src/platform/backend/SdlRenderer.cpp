#include "platform/backend/SdlRenderer.h"

#include "platform/backend/ScreenFit.h"
#include "platform/backend/SoftwareStretch.h"
#include "platform/backend/SoftwareText.h"
#include "platform/backend/SoftwareTriangles.h"
#include "platform/core/Log.h"
#include "platform/render/TriangleClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace platform {
namespace {

Uint8 ToByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0;
    }
    return static_cast<Uint8>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The two triangles of a quad given by its corners in DrawQuad's order.
constexpr int quadIndices[6] = {0, 1, 2, 0, 2, 3};

// Pixels: the longest edge of a textured triangle handed to SDL.
constexpr float largestTexturedEdge = 512.0f;

// A quad as DrawQuad gives it with its sides along the axes, which SDL draws on a path of its
// own.
bool IsUprightQuad(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.size() != 4 || !std::ranges::equal(indices, quadIndices)) {
        return false;
    }
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    return same(vertices[0].position.y, vertices[1].position.y) &&
           same(vertices[1].position.x, vertices[2].position.x) &&
           same(vertices[2].position.y, vertices[3].position.y) &&
           same(vertices[3].position.x, vertices[0].position.x);
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Float sums land a few ulps past 0 or 1 (a text quad rounded to whole pixels gives 1.0000001);
// such a coordinate is the edge. Anything further out is left for SDL to refuse.
float SnapToEdge(float coordinate) {
    constexpr float slack = 1.0e-4f;
    if (coordinate < 0.0f && coordinate > -slack) {
        return 0.0f;
    }
    if (coordinate > 1.0f && coordinate < 1.0f + slack) {
        return 1.0f;
    }
    return coordinate;
}

// Maps points of a rectangle's own pixels (origin at its top-left corner) onto its corners.
struct QuadFrame {
    Vec2 origin;
    Vec2 across;
    Vec2 down;

    // A rectangle without width or height still gives upright directions.
    QuadFrame(const QuadCorners& c, float width, float height)
        : origin(c[0]), across(width > 0.0f ? (c[1] - c[0]) / width : Vec2{1.0f, 0.0f}),
          down(height > 0.0f ? (c[3] - c[0]) / height : Vec2{0.0f, 1.0f}) {}

    Vec2 operator()(float x, float y) const { return origin + across * x + down * y; }
};

// A quad cut from one far larger may show less than one texel across, which the software
// renderer (it picks texels by whole texel numbers) cannot sample: such a side shows the one
// texel under its middle, as the whole quad would have there.
void ShowWholeTexels(std::array<Vertex, 4>& quad, int width, int height) {
    const auto widen = [](float& from, float& to, int texels) {
        if (texels <= 0 || std::abs(to - from) * static_cast<float>(texels) >= 1.0f) {
            return;
        }
        const float size = 1.0f / static_cast<float>(texels);
        const float start = std::floor((from + to) / 2.0f * static_cast<float>(texels)) * size;
        const bool forward = from <= to;
        from = forward ? start : start + size;
        to = forward ? start + size : start;
    };
    float u0 = quad[0].uv.x, u1 = quad[1].uv.x, v0 = quad[0].uv.y, v1 = quad[3].uv.y;
    widen(u0, u1, width);
    widen(v0, v1, height);
    quad[0].uv = {u0, v0};
    quad[1].uv = {u1, v0};
    quad[2].uv = {u1, v1};
    quad[3].uv = {u0, v1};
}

bool SameColour(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The corners of a rectangle, by whether they lie at its right and at its bottom.
enum Corner { topLeft = 0, topRight = 1, bottomLeft = 2, bottomRight = 3 };

// Two indexed triangles (as DrawQuad and an unturned projected quad give them) that cover an
// upright rectangle with its picture upright in it and one colour all over: its top-left and
// bottom-right vertices. The same shapes SDL's software renderer recognises for a copy.
std::optional<std::array<const Vertex*, 2>> UprightRect(std::span<const Vertex> vertices,
                                                        std::span<const int> indices) {
    if (indices.size() != 6) {
        return std::nullopt;
    }
    float left = vertices[indices[0]].position.x;
    float right = left;
    float top = vertices[indices[0]].position.y;
    float bottom = top;
    for (int index : indices) {
        const Vec2 p = vertices[index].position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (!(right > left && bottom > top)) {
        return std::nullopt;
    }
    std::array<int, 4> atCorner{-1, -1, -1, -1};
    std::array<int, 6> cornerOf{};
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const Vertex& v = vertices[indices[k]];
        const bool atLeft = v.position.x == left;
        const bool atTop = v.position.y == top;
        if ((!atLeft && v.position.x != right) || (!atTop && v.position.y != bottom) ||
            !SameColour(v.color, vertices[indices[0]].color)) {
            return std::nullopt;
        }
        const int corner = (atLeft ? 0 : 1) + (atTop ? 0 : 2);
        if (atCorner[corner] == -1) {
            atCorner[corner] = indices[k];
        } else if (atCorner[corner] != indices[k]) {
            return std::nullopt; // two vertices in one corner: not a plain quad
        }
        cornerOf[k] = corner;
    }
    if (std::find(atCorner.begin(), atCorner.end(), -1) != atCorner.end()) {
        return std::nullopt;
    }
    // Each triangle leaves one corner out; together they cover the rectangle when those are
    // opposite corners (and so both hold the same diagonal).
    const auto leftOut = [&](int first) {
        int sum = 0;
        for (int k = first; k < first + 3; ++k) {
            sum += cornerOf[k];
        }
        const bool distinct = cornerOf[first] != cornerOf[first + 1] &&
                              cornerOf[first] != cornerOf[first + 2] &&
                              cornerOf[first + 1] != cornerOf[first + 2];
        return distinct ? 6 - sum : -1;
    };
    const int firstOut = leftOut(0);
    const int secondOut = leftOut(3);
    if (firstOut < 0 || secondOut < 0 || firstOut + secondOut != 3) {
        return std::nullopt;
    }
    const Vertex& tl = vertices[atCorner[topLeft]];
    const Vertex& tr = vertices[atCorner[topRight]];
    const Vertex& bl = vertices[atCorner[bottomLeft]];
    const Vertex& br = vertices[atCorner[bottomRight]];
    // Texture coordinates outside 0..1 are SDL's to refuse.
    if (!(br.uv.x > tl.uv.x && br.uv.y > tl.uv.y) || tr.uv.x != br.uv.x || tr.uv.y != tl.uv.y ||
        bl.uv.x != tl.uv.x || bl.uv.y != br.uv.y || tl.uv.x < 0.0f || tl.uv.y < 0.0f ||
        br.uv.x > 1.0f || br.uv.y > 1.0f) {
        return std::nullopt;
    }
    return std::array<const Vertex*, 2>{&tl, &br};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::filesystem::path& fontPath)
    : renderer(renderer), textures(std::make_unique<GpuTextureCache>(renderer)), text(fontPath) {
    Adopt(renderer);
}

void SdlRenderer::Retarget(SDL_Renderer* newRenderer) {
    textures = std::make_unique<GpuTextureCache>(newRenderer);
    Adopt(newRenderer);
    SetClipRect(clip);
}

void SdlRenderer::Adopt(SDL_Renderer* newRenderer) {
    renderer = newRenderer;
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    drawBlend = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
}

void SdlRenderer::SetDrawBlend(SDL_BlendMode mode) {
    if (mode != drawBlend) {
        drawBlend = mode;
        SDL_SetRenderDrawBlendMode(renderer, mode);
    }
}

int SdlRenderer::Width() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return width;
}

int SdlRenderer::Height() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return height;
}

void SdlRenderer::BeginFrame(const Color& clear) {
    SetClipRect(std::nullopt);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void SdlRenderer::DrawIntoScreen(SDL_Texture* screen) {
    screenTarget = screen;
    if (screen != nullptr) {
        // The copy onto the output replaces what is there; the screen is opaque anyway.
        SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(screen, SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(renderer, screen);
    SetClipRect(clip);
}

void SdlRenderer::EndFrame() {
    if (screenTarget == nullptr) {
        SDL_RenderPresent(renderer);
        return;
    }
    int screenWidth = 0;
    int screenHeight = 0;
    SDL_QueryTexture(screenTarget, nullptr, nullptr, &screenWidth, &screenHeight);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const ScreenFit fit = FitScreen({screenWidth, screenHeight}, {outputWidth, outputHeight});
    const SDL_FRect place{fit.origin.x, fit.origin.y, static_cast<float>(screenWidth) * fit.scale,
                          static_cast<float>(screenHeight) * fit.scale};
    SDL_RenderCopyF(renderer, screenTarget, nullptr, &place);
    SDL_RenderPresent(renderer);
    // Back to the screen for the next frame, and for reading what this one drew.
    SDL_SetRenderTarget(renderer, screenTarget);
    SetClipRect(clip);
}

void SdlRenderer::DrawTriangles(Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    Submit(texture, vertices, indices);
}

bool SdlRenderer::Submit(Texture* texture, std::span<const Vertex> vertices,
                         std::span<const int> indices) {
    if (clip && (clip->width <= 0 || clip->height <= 0)) {
        return false; // an empty clip rectangle lets nothing through
    }
    std::size_t vertexCount = vertices.size();
    if (indices.empty()) {
        vertexCount -= vertexCount % 3;
    } else if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), [&](int i) {
                   return i < 0 || static_cast<std::size_t>(i) >= vertices.size();
               })) {
        LogError("triangles not drawn: their indices do not fit their " +
                 std::to_string(vertices.size()) + " vertices");
        return false;
    }
    if (vertexCount == 0) {
        return false;
    }
    const Rect band = GuardBand(Width(), Height());
    bool beyondBand = false;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        if (!Finite(v.position) || !Finite(v.uv)) {
            return false; // nothing sensible can be drawn from broken coordinates
        }
        beyondBand = beyondBand || !Inside(band, v.position);
    }
    std::array<Vertex, 4> quad;
    if (beyondBand && vertexCount == 4 && std::ranges::equal(indices, quadIndices)) {
        // The rasteriser overflows on coordinates far off the surface: hand it only the part
        // that can show, as the same kind of quad when it is upright.
        std::copy_n(vertices.begin(), 4, quad.begin());
        if (ClipUprightQuad(quad, band)) {
            if (texture != nullptr) {
                ShowWholeTexels(quad, texture->width, texture->height);
            }
            vertices = quad;
            beyondBand = false;
        }
    }
    if (beyondBand) {
        clipped.clear();
        const std::size_t corners = indices.empty() ? vertexCount : indices.size();
        const auto at = [&](std::size_t i) -> const Vertex& {
            return vertices[indices.empty() ? i : static_cast<std::size_t>(indices[i])];
        };
        for (std::size_t i = 0; i + 2 < corners; i += 3) {
            ClipTriangle(at(i), at(i + 1), at(i + 2), band, clipped);
        }
        vertices = clipped;
        vertexCount = clipped.size();
        indices = {};
    }
    if (software) {
        if (const auto rect = UprightRect(vertices, indices)) {
            return DrawUprightRect(texture, *(*rect)[0], *(*rect)[1]);
        }
    }
    if (DrawsIntoCanvas()) {
        return DrawOwnTriangles(texture, vertices, indices, vertexCount);
    }
    if (texture != nullptr && !IsUprightQuad(vertices, indices)) {
        // Textured triangles go to SDL in pieces small enough for its software rasteriser (see
        // SplitLargeTriangle); cheap for the few triangles a frame draws.
        split.clear();
        const std::size_t corners = indices.empty() ? vertexCount : indices.size();
        const auto at = [&](std::size_t i) -> const Vertex& {
            return vertices[indices.empty() ? i : static_cast<std::size_t>(indices[i])];
        };
        for (std::size_t i = 0; i + 2 < corners; i += 3) {
            SplitLargeTriangle(at(i), at(i + 1), at(i + 2), largestTexturedEdge, split);
        }
        vertices = split;
        vertexCount = split.size();
        indices = {};
    }
    sdlVertices.clear();
    bool opaqueColours = true;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        // SDL refuses a whole draw for a texture coordinate outside 0..1; one that sums a hair
        // past an edge is that edge.
        sdlVertices.push_back({{v.position.x, v.position.y},
                               ToSdl(v.color),
                               {SnapToEdge(v.uv.x), SnapToEdge(v.uv.y)}});
        opaqueColours = opaqueColours && sdlVertices.back().color.a == 255;
    }
    SDL_Texture* native = nullptr;
    if (texture != nullptr) {
        const GpuTextureCache::Copy copy = textures->Get(*texture);
        if (!copy) {
            return false;
        }
        native = copy.texture;
        // Rectangle draws leave their tint on the copy; triangles take theirs from the vertices.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native, copy.opaque && opaqueColours ? SDL_BLENDMODE_NONE
                                                                     : SDL_BLENDMODE_BLEND);
    } else {
        SetDrawBlend(opaqueColours ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (sdlVertices.empty()) {
        return false; // wholly off the surface
    }
    int result = SDL_RenderGeometry(
        renderer, native, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
        indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    if (result != 0) {
        LogError(std::string("drawing triangles failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::DrawOwnTrianglesInto(SDL_Surface* surface) {
    canvas = {};
    if (surface != nullptr && surface->format->format == opaquePixelFormat) {
        canvas = {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                  surface->pitch / 4};
    }
}

bool SdlRenderer::DrawOwnTriangles(Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, std::size_t vertexCount) {
    std::span<const Vertex> triangles = vertices.first(vertexCount);
    if (!indices.empty()) {
        split.clear();
        for (int index : indices) {
            split.push_back(vertices[static_cast<std::size_t>(index)]);
        }
        triangles = split;
    }
    if (texture != nullptr && std::any_of(triangles.begin(), triangles.end(), [](const Vertex& v) {
            return SnapToEdge(v.uv.x) < 0.0f || SnapToEdge(v.uv.x) > 1.0f ||
                   SnapToEdge(v.uv.y) < 0.0f || SnapToEdge(v.uv.y) > 1.0f;
        })) {
        // As SDL refuses them on every renderer, so that a window and a headless run agree.
        LogError("triangles not drawn: a texture coordinate lies outside the picture");
        return false;
    }
    bool opaque = std::all_of(triangles.begin(), triangles.end(),
                              [](const Vertex& v) { return ToByte(v.color.a) == 255; });
    std::optional<TexelGrid> picture;
    if (texture != nullptr) {
        const GpuTextureCache::Copy copy = textures->Get(*texture);
        picture =
            textures->Texels(*texture, ShrinkLevel(triangles, texture->width, texture->height));
        if (!copy || !picture) {
            return false; // said once by the cache
        }
        opaque = opaque && copy.opaque;
    }
    DrawSoftwareTriangles(canvas, CanvasAfterQueued(), picture ? &*picture : nullptr, triangles,
                          opaque ? TriangleBlend::Replace : TriangleBlend::Blend);
    return true;
}

bool SdlRenderer::DrawsIntoCanvas() const {
    return canvas.pixels != nullptr && screenTarget == nullptr;
}

PixelRect SdlRenderer::CanvasAfterQueued() {
    // What SDL has queued lands first, as it would have in its own order.
    SDL_RenderFlush(renderer);
    return clip.value_or(PixelRect{0, 0, canvas.width, canvas.height});
}

bool SdlRenderer::Reaches(Vec2 min, Vec2 max) const {
    float left = 0.0f;
    float top = 0.0f;
    float right = static_cast<float>(Width());
    float bottom = static_cast<float>(Height());
    if (clip) {
        left = std::max(left, static_cast<float>(clip->x));
        top = std::max(top, static_cast<float>(clip->y));
        right = std::min(right, static_cast<float>(clip->x + clip->width));
        bottom = std::min(bottom, static_cast<float>(clip->y + clip->height));
    }
    return std::min(max.x, right) > std::max(min.x, left) &&
           std::min(max.y, bottom) > std::max(min.y, top);
}

bool SdlRenderer::DrawUprightRect(Texture* texture, const Vertex& topLeft,
                                  const Vertex& bottomRight) {
    const SDL_Color colour = ToSdl(topLeft.color);
    const SDL_FRect area{topLeft.position.x, topLeft.position.y,
                         bottomRight.position.x - topLeft.position.x,
                         bottomRight.position.y - topLeft.position.y};
    if (texture == nullptr) {
        SetDrawBlend(colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        return SDL_RenderFillRectF(renderer, &area) == 0;
    }
    if (texture->transient && DrawsIntoCanvas() && SameColour(topLeft.color, Color::White()) &&
        AllOpaque(*texture)) {
        // Shown this frame only: stretched straight onto the screen, never sent to SDL.
        const UvRect part{topLeft.uv.x, topLeft.uv.y, bottomRight.uv.x - topLeft.uv.x,
                          bottomRight.uv.y - topLeft.uv.y};
        DrawStretchedPicture(canvas, CanvasAfterQueued(), *texture, part, topLeft.position,
                             bottomRight.position);
        return true;
    }
    const GpuTextureCache::Copy base = textures->Get(*texture);
    if (!base) {
        return false;
    }
    // The texels shown, and the pixels they land on, rounded as SDL rounds a copy.
    const float width = static_cast<float>(texture->width);
    const float height = static_cast<float>(texture->height);
    SDL_Rect source{static_cast<int>(topLeft.uv.x * width), static_cast<int>(topLeft.uv.y * height),
                    0, 0};
    source.w = static_cast<int>(bottomRight.uv.x * width - static_cast<float>(source.x));
    source.h = static_cast<int>(bottomRight.uv.y * height - static_cast<float>(source.y));
    const SDL_Rect whole{0, 0, texture->width, texture->height};
    if (source.w == 0 || source.h == 0 || !SDL_IntersectRect(&source, &whole, &source)) {
        return false;
    }
    const SDL_Rect placed{static_cast<int>(area.x), static_cast<int>(area.y),
                          static_cast<int>(area.w), static_cast<int>(area.h)};
    if (placed.w <= 0 || placed.h <= 0) {
        return false;
    }
    const bool plain = placed.w == source.w && placed.h == source.h && colour.r == 255 &&
                       colour.g == 255 && colour.b == 255 && colour.a == 255;
    if (!plain) {
        // Stretched and tinted once for this way of drawing it instead of at every draw.
        if (const GpuTextureCache::Copy prepared =
                textures->GetPrepared(*texture, source, placed.w, placed.h, colour)) {
            return Copy(prepared, nullptr, placed, SDL_Color{255, 255, 255, prepared.alpha});
        }
    }
    return Copy(base, &source, placed, colour);
}

bool SdlRenderer::Copy(const GpuTextureCache::Copy& picture, const SDL_Rect* part,
                       const SDL_Rect& placed, SDL_Color tint) {
    SDL_SetTextureColorMod(picture.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture.texture, tint.a);
    SDL_SetTextureBlendMode(picture.texture, picture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE
                                                                             : SDL_BLENDMODE_BLEND);
    if (SDL_RenderCopy(renderer, picture.texture, part, &placed) != 0) {
        LogError(std::string("drawing a picture failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::DrawQuad(Texture* texture, const QuadCorners& corners, const UvRect& uv,
                           const Color& color) {
    const Vertex vertices[4] = {
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.x + uv.width, uv.y}},
        {corners[2], color, {uv.x + uv.width, uv.y + uv.height}},
        {corners[3], color, {uv.x, uv.y + uv.height}},
    };
    DrawTriangles(texture, vertices, quadIndices);
}

void SdlRenderer::DrawProjectedQuad(Texture* texture, const QuadCorners4& clipCorners,
                                    const UvRect& uv, const Color& color, float nearDistance) {
    mesh.Clear();
    Vec2 viewport{static_cast<float>(Width()), static_cast<float>(Height())};
    BuildProjectedQuad(clipCorners, uv, color, viewport, nearDistance, mesh);
    if (!mesh.indices.empty()) {
        DrawTriangles(texture, mesh.vertices, mesh.indices);
    }
}

void SdlRenderer::SetClipRect(std::optional<PixelRect> rect) {
    clip = rect;
    if (rect && rect->width > 0 && rect->height > 0) {
        SDL_Rect native{rect->x, rect->y, rect->width, rect->height};
        SDL_RenderSetClipRect(renderer, &native);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

Vec2 SdlRenderer::MeasureText(std::string_view content, const TextStyle& style, float wrapWidth) {
    return text.Measure(content, style.fontSize, style.bold, style.lineSpacing,
                        style.wrap ? wrapWidth : 0.0f, HorizontalOf(style.alignment));
}

bool SdlRenderer::DrawText(std::string_view content, const TextStyle& style, const Rect& rect) {
    QuadCorners corners{Vec2{rect.x, rect.y}, Vec2{rect.x + rect.width, rect.y},
                        Vec2{rect.x + rect.width, rect.y + rect.height},
                        Vec2{rect.x, rect.y + rect.height}};
    return DrawText(content, style, corners);
}

bool SdlRenderer::DrawText(std::string_view content, const TextStyle& style,
                           const QuadCorners& corners) {
    if (content.empty() || style.color.a <= 0.0f) {
        return false;
    }
    float width = Distance(corners[0], corners[1]);
    float height = Distance(corners[0], corners[3]);
    const float wrapWidth = style.wrap ? width : 0.0f;
    // Laid out first and painted only once it is known to show: a long text scrolled out of
    // its panel costs its layout, not its picture.
    const Vec2 size = text.Measure(content, style.fontSize, style.bold, style.lineSpacing,
                                   wrapWidth, HorizontalOf(style.alignment));
    const TextRenderer::PictureSize picture = TextRenderer::PictureOf(size);
    if (picture.width <= 0 || picture.height <= 0) {
        return false;
    }
    // The text's box in the rectangle's own pixels, placed by the alignment.
    float left = 0.0f;
    float top = 0.0f;
    switch (HorizontalOf(style.alignment)) {
    case HorizontalAlignment::Left:
        break;
    case HorizontalAlignment::Center:
        left = (width - size.x) / 2.0f;
        break;
    case HorizontalAlignment::Right:
        left = width - size.x;
        break;
    }
    switch (VerticalOf(style.alignment)) {
    case VerticalAlignment::Upper:
        break;
    case VerticalAlignment::Middle:
        top = (height - size.y) / 2.0f;
        break;
    case VerticalAlignment::Lower:
        top = height - size.y;
        break;
    }
    bool upright = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
    if (upright) {
        // Whole pixels keep glyphs sharp.
        left = std::round(corners[0].x + left) - corners[0].x;
        top = std::round(corners[0].y + top) - corners[0].y;
    }
    float right = left + static_cast<float>(picture.width);
    float bottom = top + static_cast<float>(picture.height);
    float x0 = left;
    float y0 = top;
    float x1 = right;
    float y1 = bottom;
    if (style.clipToRect) {
        x0 = std::max(x0, 0.0f);
        y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, width);
        y1 = std::min(y1, height);
        if (x1 <= x0 || y1 <= y0) {
            return false;
        }
    }
    // Texture coordinates of the part shown, kept inside the picture: rounding `left` to a whole
    // pixel makes (left + width) - left differ from the width by a rounding error.
    const auto along = [](float offset, int extent) {
        return std::clamp(offset / static_cast<float>(extent), 0.0f, 1.0f);
    };
    const float u0 = along(x0 - left, picture.width);
    const float u1 = along(x1 - left, picture.width);
    const float v0 = along(y0 - top, picture.height);
    const float v1 = along(y1 - top, picture.height);
    const UvRect uv{u0, v0, u1 - u0, v1 - v0};
    QuadFrame frame(corners, width, height);
    QuadCorners placed{frame(x0, y0), frame(x1, y0), frame(x1, y1), frame(x0, y1)};
    Vec2 min = placed[0];
    Vec2 max = placed[0];
    for (const Vec2& corner : placed) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    if (!Reaches(min, max)) {
        return false;
    }
    const TextRenderer::Rendered rendered =
        text.Render(content, style.fontSize, style.bold, style.lineSpacing, wrapWidth,
                    HorizontalOf(style.alignment));
    if (!rendered.texture) {
        return false;
    }
    const bool translated = upright && corners[1].x > corners[0].x && corners[3].y > corners[0].y &&
                            corners[2].x == corners[1].x && corners[2].y == corners[3].y;
    if (translated && DrawsIntoCanvas()) {
        // Onto the offscreen screen at whole pixels: the pixels whose centres the shown part
        // covers, with the texels under them.
        const auto centre = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
        const int pictureLeft = static_cast<int>(std::lround(corners[0].x + left));
        const int pictureTop = static_cast<int>(std::lround(corners[0].y + top));
        const int shownLeft = centre(min.x);
        const int shownTop = centre(min.y);
        const PixelRect from{shownLeft - pictureLeft, shownTop - pictureTop,
                             centre(max.x) - shownLeft, centre(max.y) - shownTop};
        const SDL_Color colour = ToSdl(style.color);
        DrawTextPicture(canvas, CanvasAfterQueued(), *rendered.texture, from, shownLeft, shownTop,
                        std::uint32_t{colour.a} << 24 | std::uint32_t{colour.r} << 16 |
                            std::uint32_t{colour.g} << 8 | colour.b);
        return true;
    }
    const Vertex vertices[4] = {
        {placed[0], style.color, {uv.x, uv.y}},
        {placed[1], style.color, {u1, uv.y}},
        {placed[2], style.color, {u1, v1}},
        {placed[3], style.color, {uv.x, v1}},
    };
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    return Submit(rendered.texture.get(), vertices, indices);
}

Texture SdlRenderer::ReadPixels() {
    Texture shot;
    shot.name = "screenshot";
    shot.width = Width();
    shot.height = Height();
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height * 4);
    if (shot.pixels.empty()) {
        return shot;
    }
    // Reading ignores the clip rectangle: lift it for the read and put it back.
    std::optional<PixelRect> kept = clip;
    SetClipRect(std::nullopt);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                             shot.width * 4) != 0) {
        LogError(std::string("cannot read the drawn pixels: ") + SDL_GetError());
    }
    SetClipRect(kept);
    return shot;
}

} // namespace platform
