/*
 * Waits in OnFrame until `isCiudadEnabled` is true, then grows, moves and swaps the volcanoes
 * every frame. ActiveVolcan covers the time before that, and OnStarted and Init set the starting
 * state.
 */
#include "ar_scenes/VolcanMovableEscalable.h"

#include "platform/core/Require.h"

using platform::Require;

void VolcanMovableEscalable::OnStarted() {
    // A flag set before the start is cleared here, so it must be raised afterwards.
    isCiudadEnabled = false;
    Object().SetLocalScale(escInicial);
    actualScale = Object().LocalScale();
    Object().SetLocalPosition(posInicial);
    actualPosition = Object().LocalPosition();
    speedVEscala = {speed, speed, speed};
    Require(volcanPeque, *this, "volcanPeque").SetActive(false);
    Require(volcanGrande, *this, "volcanGrande").SetActive(false);
}

void VolcanMovableEscalable::OnFrame() {
    if (!isCiudadEnabled) {
        return;
    }
    // Only Y is tested although all axes grow, and before the step: from 1 with limit 1.2 and
    // speed 0.25, the scale stops at 1.25. Growth and movement end independently.
    if (Object().LocalScale().y <= escFinal.y) {
        actualScale += speedVEscala;
    }
    Object().SetLocalScale(actualScale);
    if (Object().LocalPosition().z >= posFinal.z) {
        actualPosition.z -= speedPos;
    }
    Object().SetLocalPosition(actualPosition);
    // Repeated each frame, so the small volcano cannot stay visible during the growth.
    Require(volcanPeque, *this, "volcanPeque").SetActive(false);
    Require(volcanGrande, *this, "volcanGrande").SetActive(true);
}

void VolcanMovableEscalable::ActiveVolcan() {
    Require(volcanPeque, *this, "volcanPeque").SetActive(true);
}

void VolcanMovableEscalable::Init() {
    Object().SetLocalScale(escInicial);
    actualScale = Object().LocalScale();
    Object().SetLocalPosition(posInicial);
    actualPosition = Object().LocalPosition();
    Require(volcanPeque, *this, "volcanPeque").SetActive(false);
    Require(volcanGrande, *this, "volcanGrande").SetActive(false);
}
