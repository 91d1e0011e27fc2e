/*
 * Plays a list of frames back and forth on the object's surface, with a repeating call that shows
 * one frame and picks the next.
 */
#include "ar_scenes/AnimatedPlane.h"

#include "ar_scenes/FlipBookFrames.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"
#include "platform/scene3d/Material.h"

void AnimatedPlane::OnStarted() {
    quad = Object().FindComponent<platform::SurfaceRenderer>();
    NextFrame();
    // The first frame is shown at once and the next one period later: 0.1 seconds at 10 frames per
    // second.
    const float period = 1.0f / fps;
    CallRepeating("NextFrame", period, period, [this] { NextFrame(); });
}

void AnimatedPlane::NextFrame() {
    platform::Require(quad.Get(), "AnimatedPlane: no renderer on " + Object().Name())
        .OwnMaterial()
        .SetTexture(platform::mainTextureProperty, FlipBookFrame(frames, frameIndex));
    frameIndex += indexStep;
    // Turns round at either end without showing the end frame twice: four frames run 0, 1, 2, 3,
    // 2, 1, 0, 1.
    if (frameIndex >= static_cast<int>(frames.size()) - 1) {
        indexStep = -1;
    } else if (frameIndex <= 0) {
        indexStep = 1;
    }
}
