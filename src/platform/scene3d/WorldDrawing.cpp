/*
 * Draws one frame of the 3D world through the main camera, and quads whose texture repeats.
 * DrawWorld builds a WorldFrame, lets the enabled drawables add to it and then has it drawn; the
 * frame in turn hands its quads to DrawRepeatingQuad. That splits both texture axes with
 * SplitRepeat and draws one projected quad for each pairing of a row and a column.
 */
#include "platform/scene3d/WorldDrawing.h"

#include "platform/core/Engine.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/scene3d/WorldDrawable.h"
#include "platform/scene3d/WorldFrame.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The corners run around the quad, so the bottom edge goes from c[3] to c[2] to match the
// direction of the top one.
Vec3 Bilinear(const QuadCorners3& c, float s, float t) {
    const Vec3 top = Lerp(c[0], c[1], s);
    const Vec3 bottom = Lerp(c[3], c[2], s);
    return Lerp(top, bottom, t);
}

} // namespace

std::vector<RepeatPiece> SplitRepeat(float start, float span, int maxPieces) {
    const float end = start + span;
    const float low = std::min(start, end);
    const float high = std::max(start, end);
    const auto fraction = [](float v) { return v - std::floor(v); };
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return {RepeatPiece{0.0f, 1.0f, 0.0f, 1.0f}};
    }
    // A zero span would divide by zero below; the whole axis shows the one texture coordinate
    // instead.
    if (high == low) {
        const float t = fraction(start);
        return {RepeatPiece{0.0f, 1.0f, t, t}};
    }
    const float firstWhole = std::floor(low);
    // Start 0.5 and span 2 reach from 0.5 to 2.5 and touch 3 - 0 = 3 copies: s 0..0.25 shows t
    // 0.5..1, s 0.25..0.75 shows 0..1 and s 0.75..1 shows 0..0.5.
    const float pieces = std::ceil(high) - firstWhole;
    if (pieces > static_cast<float>(maxPieces)) {
        const float t0 = fraction(start);
        return {RepeatPiece{0.0f, 1.0f, t0, t0 + span}};
    }
    std::vector<RepeatPiece> result;
    for (float whole = firstWhole; whole < high; whole += 1.0f) {
        const float a = std::max(low, whole);
        const float b = std::min(high, whole + 1.0f);
        if (b <= a) {
            continue;
        }
        // Where a and b fall along the quad, which runs from start (s = 0) to end (s = 1).
        const float sa = (a - start) / span;
        const float sb = (b - start) / span;
        if (sa <= sb) {
            result.push_back(RepeatPiece{sa, sb, a - whole, b - whole});
        } else {
            // A negative span runs the texture backwards. With start 1 and span -2, the copy from
            // -1 to 0 covers s 0.5..1 with t going from 1 to 0.
            result.push_back(RepeatPiece{sb, sa, b - whole, a - whole});
        }
    }
    // A negative span yields its pieces from the far end, so they are put back in order along the
    // quad.
    std::sort(result.begin(), result.end(),
              [](const RepeatPiece& x, const RepeatPiece& y) { return x.s0 < y.s0; });
    return result;
}

void DrawRepeatingQuad(Renderer& renderer, const QuadCorners3& worldCorners,
                       const Mat4& viewProjection, Texture* texture, Vec2 offset, Vec2 scale,
                       const Color& color, float nearDistance) {
    if (!texture) {
        renderer.DrawProjectedQuad(nullptr, worldCorners, viewProjection, UvRect{}, color,
                                   nearDistance);
        return;
    }
    const std::vector<RepeatPiece> across = SplitRepeat(offset.x, scale.x);
    const std::vector<RepeatPiece> down = SplitRepeat(offset.y, scale.y);
    for (const RepeatPiece& row : down) {
        for (const RepeatPiece& column : across) {
            const QuadCorners3 piece{Bilinear(worldCorners, column.s0, row.s0),
                                     Bilinear(worldCorners, column.s1, row.s0),
                                     Bilinear(worldCorners, column.s1, row.s1),
                                     Bilinear(worldCorners, column.s0, row.s1)};
            const UvRect uv{column.t0, row.t0, column.t1 - column.t0, row.t1 - row.t0};
            renderer.DrawProjectedQuad(texture, piece, viewProjection, uv, color, nearDistance);
        }
    }
}

void DrawWorld(Renderer& renderer) {
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) {
        return;
    }
    const Vec2 screen{static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())};
    WorldFrame frame(*camera, screen, SceneLighting::Gather());
    for (const WorldDrawable* drawable : Engine::Current().FindComponentsInScene<WorldDrawable>()) {
        if (drawable->Enabled()) {
            RunGuarded("world drawing", [&] { drawable->AddToFrame(frame); });
        }
    }
    // Drawing waits until the drawables have added their pieces, because the sorting spans them
    // all.
    frame.Draw(renderer);
}

} // namespace platform
