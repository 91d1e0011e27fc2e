// One frame of drawing at phone resolution, offscreen: a dozen textured quads (half of them
// leaning away in perspective), twenty UI pictures and ten texts.
#include "platform/backend/OffscreenBackend.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace platform;

// Prefers the font among the test resources and falls back to the system's copy, so the benchmark
// can run from a build without that file. The fallback path is returned without being looked up.
std::filesystem::path FontPath() {
    std::filesystem::path built = FAJOVIA_TEST_RESOURCES_DIR "/Fonts/DejaVuSans.ttf";
    return std::filesystem::exists(built) ? built
                                          : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

Texture Picture(int width, int height, std::uint8_t shade) {
    Texture picture;
    picture.name = "bench picture";
    picture.width = width;
    picture.height = height;
    // Four bytes a pixel. The cast comes before the products, so the whole size is worked out in
    // size_t and not in int.
    picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        picture.pixels[i] = shade;
        // The green value counts pixels and wraps at 251, which does not divide the widths used.
        // In a 1024-wide picture each row starts 20 further on than the last (1024 % 251), so rows
        // differ.
        picture.pixels[i + 1] = static_cast<std::uint8_t>(i / 4 % 251);
        picture.pixels[i + 2] = static_cast<std::uint8_t>(255 - shade);
        picture.pixels[i + 3] = 255;
    }
    return picture;
}

QuadCorners Box(float x, float y, float width, float height) {
    return {Vec2{x, y}, Vec2{x + width, y}, Vec2{x + width, y + height}, Vec2{x, y + height}};
}

void BM_PhoneFrame(benchmark::State& state) {
    OffscreenBackend backend({1080, 1920}, FontPath());
    Renderer& renderer = backend.GetRenderer();
    std::vector<Texture> notes;
    for (int i = 0; i < 12; ++i) {
        // The largest shade is 11 * 20 = 220, which still fits a byte.
        notes.push_back(Picture(1024, 512, static_cast<std::uint8_t>(i * 20)));
    }
    Texture icon = Picture(128, 128, 90);
    Mat4 viewProjection = Mat4::Perspective(60.0f, 1080.0f / 1920.0f, 0.1f, 100.0f);
    TextStyle style;
    style.fontSize = 42;
    style.alignment = TextAlignment::MiddleCenter;

    for (auto _ : state) {
        renderer.BeginFrame(Color(0.1f, 0.1f, 0.12f));
        for (int i = 0; i < 12; ++i) {
            float x = static_cast<float>(i % 3) * 340.0f + 30.0f;
            // Three columns and four rows: the last quad starts at 710, 1420 and ends at 1030,
            // 1580, inside the 1080 x 1920 frame.
            float y = static_cast<float>(i / 3) * 460.0f + 40.0f;
            if (i % 2 == 0) {
                renderer.DrawQuad(&notes[i], Box(x, y, 320.0f, 160.0f), {}, Color::White());
            } else {
                // A note lying on a table, seen from above and in front.
                float cx = static_cast<float>(i % 3) - 1.0f;
                // Rows run from 1.5 down to -1.5. The upper edge lies at depth 5.5 and the lower
                // at 4.5, which makes the quad lean away.
                float cy = 1.5f - static_cast<float>(i / 3);
                QuadCorners3 leaning{
                    Vec3{cx - 0.4f, cy + 0.2f, 5.5f}, Vec3{cx + 0.4f, cy + 0.2f, 5.5f},
                    Vec3{cx + 0.4f, cy - 0.2f, 4.5f}, Vec3{cx - 0.4f, cy - 0.2f, 4.5f}};
                renderer.DrawProjectedQuad(&notes[i], leaning, viewProjection, {}, Color::White());
            }
        }
        for (int i = 0; i < 20; ++i) {
            float x = static_cast<float>(i % 5) * 210.0f + 20.0f;
            // Four rows of five from y = 1500; the last row ends at 1890. Alpha 0.8 makes each
            // icon blend with what is beneath.
            float y = 1500.0f + static_cast<float>(i / 5) * 100.0f;
            renderer.DrawQuad(&icon, Box(x, y, 90.0f, 90.0f), {}, Color(1, 1, 1, 0.8f));
        }
        for (int i = 0; i < 10; ++i) {
            renderer.DrawText("Billete de " + std::to_string(20 * (i + 1)) + " pesos: anverso",
                              style,
                              Rect{40.0f, 60.0f + static_cast<float>(i) * 140.0f, 1000.0f, 120.0f});
        }
        renderer.EndFrame();
        benchmark::DoNotOptimize(renderer.Width());
    }
}
BENCHMARK(BM_PhoneFrame)->Unit(benchmark::kMillisecond);

} // namespace
