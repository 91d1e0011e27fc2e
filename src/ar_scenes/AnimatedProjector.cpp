/*
 * Each tick slides the texture offset, shows the frame at `frameIndex` and only then moves the
 * index on, turning round at either end. OnStarted must find the projector first, because the tick
 * works on that projector's material.
 */
#include "ar_scenes/AnimatedProjector.h"

#include "ar_scenes/FlipBookFrames.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"
#include "platform/scene3d/Material.h"

void AnimatedProjector::OnStarted() {
    projector = Object().FindComponent<platform::Projector>();
    // Called directly so that the first picture does not wait for a period to pass.
    NextFrame();
    // `fps` is read only here and must not be zero; changing it later leaves the running period as
    // it is.
    const float period = 1.0f / fps;
    CallRepeating("NextFrame", period, period, [this] { NextFrame(); });
}

void AnimatedProjector::NextFrame() {
    platform::Projector& own =
        platform::Require(projector.Get(), "AnimatedProjector: no projector on " + Object().Name());
    platform::Material& material =
        platform::Require(own.material.get(), "AnimatedProjector: the projector has no material");
    xOffset -= _speed;
    pos.x = xOffset;
    material.SetTextureOffset(platform::mainTextureProperty, pos);
    material.SetTexture(platform::mainTextureProperty, FlipBookFrame(frames, frameIndex));
    frameIndex += indexStep;
    // The direction turns as soon as the index lands on an end, before that frame is shown, so
    // neither end repeats: four frames give 0 1 2 3 2 1 0.
    if (frameIndex >= static_cast<int>(frames.size()) - 1) {
        indexStep = -1;
    } else if (frameIndex <= 0) {
        indexStep = 1;
    }
}
