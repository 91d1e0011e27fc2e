/*
 * Plays a flip-book from per-frame counters: OnFrame calls NextFrame while `start` is set, and
 * NextFrame swaps the texture once `framesPassed` has reached `wait`. Reaching the last index
 * trades `start` for `finish`, which OnFrame handles one rendered frame later, so the last picture
 * gets its own frame before the object goes off.
 */
#include "ar_scenes/AnimatedPlaneDelayed.h"

#include "ar_scenes/FlipBookFrames.h"
#include "platform/core/Log.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"
#include "platform/scene3d/Material.h"

#include <string>

void AnimatedPlaneDelayed::LogState(const char* what) const {
    platform::Log(std::string(what) + std::to_string(frameIndex) + std::to_string(framesPassed) +
                  (finish ? "True" : "False"));
}

void AnimatedPlaneDelayed::OnStarted() {
    quad = Object().FindComponent<platform::SurfaceRenderer>();
    framesPassed = 0;
    frameIndex = 0;
    platform::Require(quad.Get(), "AnimatedPlaneDelayed: no renderer on " + Object().Name())
        .SetEnabled(false);
    start = true;
    LogState("inicie");
}

void AnimatedPlaneDelayed::OnFrame() {
    if (start) {
        // The count goes up after the call: with wait 2 and four frames, calls 1 and 2 only count,
        // calls 3 to 5 show frames 1 to 3, and call 6 resets.
        NextFrame();
        framesPassed += 1;
    } else if (finish) {
        // Both counters must be back at zero before the object goes off, since a later `start`
        // continues from them.
        framesPassed = 0;
        frameIndex = 0;
        finish = false;
        LogState("termine");
        Object().SetActive(false);
    }
}

void AnimatedPlaneDelayed::NextFrame() {
    if (framesPassed < wait) {
        return;
    }
    // Stepping before the lookup is what skips frame 0.
    frameIndex += 1;
    platform::SurfaceRenderer& renderer =
        platform::Require(quad.Get(), "AnimatedPlaneDelayed: no renderer on " + Object().Name());
    renderer.SetEnabled(true);
    renderer.OwnMaterial().SetTexture(platform::mainTextureProperty,
                                      FlipBookFrame(frames, frameIndex));
    if (frameIndex >= static_cast<int>(frames.size()) - 1) {
        finish = true;
        start = false;
    }
}
