/*
 * Runs two independent per-frame motions: a light that ramps up and down all the time, and a
 * growth held back by `isEnabled` until a timed sequence sets it. The wanted scale, position and
 * intensity are kept in fields, stepped there and then written out. Hiding clears the gate and
 * restores these fields together with what they drive.
 */
#include "ar_scenes/CiudadMovableEscalable.h"

#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"

using platform::Require;

void CiudadMovableEscalable::OnStarted() {
    Object().SetLocalScale(escInicial);
    actualScale = Object().LocalScale();
    speedVEscala = {speed, speed, speed};
    Object().SetLocalPosition(posInicial);
    actualPosition = Object().LocalPosition();
    actualIntensity = maxIntensity;
}

void CiudadMovableEscalable::OnEnabled() {
    Require(volcan, *this, "volcan").ActiveVolcan();
    StartSequence(WaitForTheCity());
}

platform::Sequence CiudadMovableEscalable::WaitForTheCity() {
    co_await platform::seconds(9.0f);
    // The volcano and this object get their flags together, so both begin to grow at the same
    // point.
    Require(volcan, *this, "volcan").isCiudadEnabled = true;
    isEnabled = true;
}

void CiudadMovableEscalable::OnFrame() {
    PulseLight();
    if (isEnabled) {
        Grow();
    }
}

void CiudadMovableEscalable::PulseLight() {
    platform::Light& light = Require(luz, *this, "luz");
    const float intensity = light.intensity;
    float step;
    // The direction changes only at a bound and `decremento` remembers it in between: with bounds
    // 0 and 1 and a step of 0.25 the light goes 1, 0.75, 0.5, 0.25, 0, 0.25.
    if (intensity <= minIntensity) {
        decremento = false;
        step = speedLuz;
    } else if (intensity >= maxIntensity) {
        decremento = true;
        step = -speedLuz;
    } else {
        step = decremento ? -speedLuz : speedLuz;
    }
    actualIntensity += step;
    light.intensity = actualIntensity;
}

void CiudadMovableEscalable::Grow() {
    // Y alone decides for all three axes, and it is tested before the step: with a limit of 1 and
    // a step of 0.5, a scale of 1 still grows to 1.5 and stops there.
    if (Object().LocalScale().y <= escFinal.y) {
        actualScale += speedVEscala;
    }
    Object().SetLocalScale(actualScale);
    if (Object().LocalPosition().z >= posFinal.z) {
        actualPosition.z -= speedPos;
    }
    Object().SetLocalPosition(actualPosition);
}

void CiudadMovableEscalable::OnDisabled() {
    // Cleared first, so the next showing waits its 9 s again before growing.
    isEnabled = false;
    Require(volcan, *this, "volcan").isCiudadEnabled = false;
    Init();
    Require(volcan, *this, "volcan").Init();
}

void CiudadMovableEscalable::Init() {
    Object().SetLocalScale(escInicial);
    actualScale = Object().LocalScale();
    Object().SetLocalPosition(posInicial);
    actualPosition = Object().LocalPosition();
    actualIntensity = maxIntensity;
    Require(luz, *this, "luz").intensity = maxIntensity;
    decremento = true;
}
