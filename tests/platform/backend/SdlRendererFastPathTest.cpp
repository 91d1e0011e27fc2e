// The software renderer's fast paths (plain fills, copies of pictures kept stretched and tinted
// the way they are drawn, drawing without blending where nothing shows through) against what SDL
// draws for the same triangles: each case is drawn once by SdlRenderer and once as triangles
// handed to SDL_RenderGeometry on an RGBA32 surface with a blended RGBA32 texture, the way the
// renderer drew before it had fast paths. The colours must match; where a tinted see-through
// picture is blended by SDL's fast blend (which divides by 256 where the tinting blend divides
// by 255) they may be up to two levels apart. The screen stays opaque everywhere, where the old
// surface let see-through pictures leave an alpha below 255 in screenshots. Turned and mirrored
// pictures, which our own rasteriser draws filtered where SDL's triangles step from texel to
// texel, are held against the picture worked out at each pixel's centre.
#include "BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

using backendtest::Differences;
using backendtest::MakePicture;
using backendtest::PixelAt;
using backendtest::Rgba;

constexpr int side = 96;
const Color clearColour(0.2f, 0.4f, 0.6f);

Uint8 Byte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

enum class Picture { None, Opaque, SeeThrough };

struct Case {
    const char* name;
    Picture picture;
    QuadCorners corners;
    UvRect uv;
    Color colour;
    std::optional<PixelRect> clip;
    // The clip shows what the unclipped drawing has there (where SDL's own stretch of the part
    // inside the clip lands a fraction of a texel off).
    bool clipCutsUnclipped = false;
    // How many levels a colour channel may be off.
    int tolerance = 0;
    // A picture turned or mirrored, which SDL's triangles show by whole texels in steps: held
    // against the picture filtered at each pixel's centre instead (see FilteredDrawing).
    bool filtered = false;
};

// Cases print by name in the test list.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

QuadCorners Box(float x0, float y0, float x1, float y1) {
    return {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
}

// Odd sizes, so that scaling never lands on whole texels.
Texture MakeCasePicture(Picture kind) {
    if (kind == Picture::Opaque) {
        return MakePicture(37, 23, [](int x, int y) {
            return Rgba{x * 7 % 256, y * 11, 255 - x * 3, 255};
        });
    }
    return MakePicture(29, 31, [](int x, int y) {
        return Rgba{200, x * 8, y * 8, (x * 9 + y * 5) % 256};
    });
}

// What the renderer drew before its fast paths: two triangles through SDL_RenderGeometry.
class ReferenceDrawing {
public:
    ReferenceDrawing() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~ReferenceDrawing() {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    ReferenceDrawing(const ReferenceDrawing&) = delete;
    ReferenceDrawing& operator=(const ReferenceDrawing&) = delete;

    Texture Draw(const Case& c, Texture* picture) {
        SDL_SetRenderDrawColor(renderer, Byte(clearColour.r), Byte(clearColour.g),
                               Byte(clearColour.b), 255);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        if (c.clip) {
            const SDL_Rect clip{c.clip->x, c.clip->y, c.clip->width, c.clip->height};
            SDL_RenderSetClipRect(renderer, &clip);
        }
        if (picture != nullptr) {
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        picture->width, picture->height);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_UpdateTexture(texture, nullptr, picture->pixels.data(), picture->width * 4);
        }
        const SDL_Color colour{Byte(c.colour.r), Byte(c.colour.g), Byte(c.colour.b),
                               Byte(c.colour.a)};
        const Vec2 uv[4] = {{c.uv.x, c.uv.y},
                            {c.uv.x + c.uv.width, c.uv.y},
                            {c.uv.x + c.uv.width, c.uv.y + c.uv.height},
                            {c.uv.x, c.uv.y + c.uv.height}};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            vertices[i] = {{c.corners[i].x, c.corners[i].y}, colour, {uv[i].x, uv[i].y}};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
        Texture shot;
        shot.width = side;
        shot.height = side;
        shot.pixels.resize(std::size_t{side} * side * 4);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                             side * 4);
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        return shot;
    }

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

const Color white = Color::White();

const Case cases[] = {
    {"opaque fill on whole pixels", Picture::None, Box(10, 12, 70, 50), {}, Color(1, 0, 0), {}},
    {"opaque fill between pixels",
     Picture::None,
     Box(10.6f, 3.2f, 50.4f, 40.9f),
     {},
     Color(0.3f, 0.9f, 0.1f),
     {}},
    {"see-through fill", Picture::None, Box(5.5f, 5, 80, 33.7f), {}, Color(0, 0, 1, 0.4f), {}},
    {"fill over the edges", Picture::None, Box(-20, -7.5f, 130, 40), {}, Color(1, 1, 0), {}},
    {"opaque picture at its size", Picture::Opaque, Box(11, 17, 48, 40), {}, white, {}},
    {"opaque picture between pixels",
     Picture::Opaque,
     Box(11.7f, 17.2f, 48.7f, 40.2f),
     {},
     white,
     {}},
    {"opaque picture grown", Picture::Opaque, Box(3, 4, 90.5f, 70.25f), {}, white, {}},
    {"opaque picture shrunk", Picture::Opaque, Box(20, 30, 41, 41), {}, white, {}},
    {"part of a picture", Picture::Opaque, Box(8, 8, 88, 60), {0.25f, 0.1f, 0.5f, 0.7f}, white, {}},
    {"tinted opaque picture", Picture::Opaque, Box(0, 0, 60, 60), {}, Color(0.5f, 0.5f, 0.5f), {}},
    {"see-through tint of an opaque picture",
     Picture::Opaque,
     Box(10, 10, 80, 50),
     {},
     Color(1, 0.8f, 0.6f, 0.5f),
     {},
     false,
     2},
    {"see-through picture at its size", Picture::SeeThrough, Box(30, 20, 59, 51), {}, white, {}},
    {"see-through picture grown and tinted",
     Picture::SeeThrough,
     Box(2, 6, 94, 77),
     {},
     Color(0.9f, 0.2f, 0.7f, 0.8f),
     {},
     false,
     2},
    {"picture over the edges", Picture::Opaque, Box(-30, 50, 120, 130), {}, white, {}},
    {"picture beyond its texels (not drawn)",
     Picture::Opaque,
     Box(10, 10, 70, 70),
     {0.5f, 0.5f, 1.0f, 1.0f},
     white,
     {}},
    {"fill inside a clip",
     Picture::None,
     Box(0, 0, 96, 96),
     {},
     Color(0, 1, 1),
     PixelRect{20, 30, 40, 10}},
    {"picture at its size inside a clip",
     Picture::SeeThrough,
     Box(30, 20, 59, 51),
     {},
     white,
     PixelRect{35, 0, 10, 96}},
    {"picture grown inside a clip",
     Picture::Opaque,
     Box(3, 4, 90.5f, 70.25f),
     {},
     white,
     PixelRect{20, 25, 30, 30},
     true},
    {"see-through picture shrunk inside a clip",
     Picture::SeeThrough,
     Box(-3, 10, 20, 30),
     {},
     Color(1, 1, 1, 0.9f),
     PixelRect{0, 0, 12, 96},
     true,
     2},
    {"turned opaque picture",
     Picture::Opaque,
     {Vec2{48, 5}, Vec2{90, 48}, Vec2{48, 91}, Vec2{6, 48}},
     {},
     white,
     {},
     false,
     2,
     true},
    {"turned see-through picture",
     Picture::SeeThrough,
     {Vec2{48, 5}, Vec2{90, 48}, Vec2{48, 91}, Vec2{6, 48}},
     {},
     Color(1, 1, 1, 0.7f),
     {},
     false,
     2,
     true},
    {"turned opaque fill",
     Picture::None,
     {Vec2{48, 5}, Vec2{90, 48}, Vec2{48, 91}, Vec2{6, 48}},
     {},
     Color(0.1f, 0.2f, 0.3f),
     {}},
    {"mirrored picture",
     Picture::Opaque,
     Box(10, 10, 70, 70),
     {1.0f, 0.0f, -1.0f, 1.0f},
     white,
     {},
     false,
     2,
     true},
};

// What a picture drawn on a parallelogram shows, worked out pixel by pixel: a pixel whose
// centre lies inside shows the picture at the texture coordinate there, read between the four
// nearest texel centres (edges clamped), tinted, and laid over the clear colour by its alpha.
Texture FilteredDrawing(const Case& c, const Texture& picture) {
    Texture drawn = MakePicture(side, side, [](int, int) {
        return Rgba{Byte(clearColour.r), Byte(clearColour.g), Byte(clearColour.b), 255};
    });
    const double ax = c.corners[1].x - c.corners[0].x, ay = c.corners[1].y - c.corners[0].y;
    const double dx = c.corners[3].x - c.corners[0].x, dy = c.corners[3].y - c.corners[0].y;
    const double determinant = ax * dy - ay * dx;
    const auto texel = [&](int x, int y, int channel) {
        x = std::clamp(x, 0, picture.width - 1);
        y = std::clamp(y, 0, picture.height - 1);
        return static_cast<double>(PixelAt(picture, x, y)[channel]);
    };
    const double tint[4] = {c.colour.r, c.colour.g, c.colour.b, c.colour.a};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double px = x + 0.5 - c.corners[0].x, py = y + 0.5 - c.corners[0].y;
            const double s = (px * dy - py * dx) / determinant;
            const double t = (ax * py - ay * px) / determinant;
            if (s < 0 || s >= 1 || t < 0 || t >= 1) {
                continue;
            }
            const double u = (c.uv.x + s * c.uv.width) * picture.width - 0.5;
            const double v = (c.uv.y + t * c.uv.height) * picture.height - 0.5;
            const int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
            const double fu = u - u0, fv = v - v0;
            double colour[4];
            for (int k = 0; k < 4; ++k) {
                const double upper = texel(u0, v0, k) * (1 - fu) + texel(u0 + 1, v0, k) * fu;
                const double lower =
                    texel(u0, v0 + 1, k) * (1 - fu) + texel(u0 + 1, v0 + 1, k) * fu;
                colour[k] = (upper * (1 - fv) + lower * fv) * tint[k];
            }
            const double alpha = colour[3] / 255.0;
            std::uint8_t* out = &drawn.pixels[(std::size_t{side} * y + x) * 4];
            for (int k = 0; k < 3; ++k) {
                out[k] = static_cast<std::uint8_t>(
                    std::lround(colour[k] * alpha + out[k] * (1 - alpha)));
            }
        }
    }
    return drawn;
}

class SdlRendererFastPathTest : public testing::TestWithParam<Case> {};

TEST_P(SdlRendererFastPathTest, DrawsWhatSdlDrawsForTheTriangles) {
    const Case& c = GetParam();
    std::optional<Texture> picture;
    if (c.picture != Picture::None) {
        picture = MakeCasePicture(c.picture);
    }
    ReferenceDrawing reference;
    Case drawn = c;
    if (c.clipCutsUnclipped) {
        drawn.clip.reset();
    }
    Texture expected = c.filtered ? FilteredDrawing(c, *picture)
                                  : reference.Draw(drawn, picture ? &*picture : nullptr);
    if (c.clipCutsUnclipped) {
        const PixelRect& clip = *c.clip;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (x < clip.x || y < clip.y || x >= clip.x + clip.width ||
                    y >= clip.y + clip.height) {
                    std::uint8_t* p = &expected.pixels[(std::size_t{side} * y + x) * 4];
                    p[0] = Byte(clearColour.r);
                    p[1] = Byte(clearColour.g);
                    p[2] = Byte(clearColour.b);
                    p[3] = 255;
                }
            }
        }
    }

    OffscreenBackend backend({side, side}, backendtest::FontPath());
    Renderer& renderer = backend.GetRenderer();
    // Twice: the second draw uses what the first one kept (the picture at its size).
    for (int round = 0; round < 2; ++round) {
        renderer.BeginFrame(clearColour);
        renderer.SetClipRect(c.clip);
        renderer.DrawQuad(picture ? &*picture : nullptr, c.corners, c.uv, c.colour);
        EXPECT_EQ(Differences(renderer.ReadPixels(), expected, c.tolerance), "")
            << c.name << ", round " << round;
    }
}

// A grown opaque picture fading out and back in, one renderer drawing every step: what it kept
// for one step's alpha never shows at another's.
TEST(SdlRendererFastPath, AFadingPictureDrawsEachStepsAlpha) {
    const Texture original = MakeCasePicture(Picture::Opaque);
    OffscreenBackend backend({side, side}, backendtest::FontPath());
    Renderer& renderer = backend.GetRenderer();
    Texture picture = original;
    for (const float alpha : {1.0f, 0.8f, 0.5f, 0.2f, 0.5f, 1.0f}) {
        Case step{"fading", Picture::Opaque,       Box(3, 4, 90.5f, 70.25f),
                  {},       Color(1, 1, 1, alpha), {}};
        Texture fresh = original;
        const Texture expected = ReferenceDrawing().Draw(step, &fresh);
        renderer.BeginFrame(clearColour);
        renderer.DrawQuad(&picture, step.corners, step.uv, step.colour);
        EXPECT_EQ(Differences(renderer.ReadPixels(), expected, 2), "") << "alpha " << alpha;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlRendererFastPathTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

} // namespace
} // namespace platform
