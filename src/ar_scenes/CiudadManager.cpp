/*
 * Drives the scene by switching objects on and off from one timed sequence, and puts the same
 * objects back when hidden. The beam and the light are only reset here, through their Init.
 */
#include "ar_scenes/CiudadManager.h"

#include "platform/core/Require.h"

using platform::Require;

void CiudadManager::OnStarted() {
    Require(rayo, *this, "rayo").Init();
    Require(luz, *this, "luz").Init();
}

void CiudadManager::OnEnabled() {
    StartSequence(Timeline());
}

platform::Sequence CiudadManager::Timeline() {
    // Each wait counts from the one before: 10, then 10 + 2 = 12, then 13 s.
    co_await platform::seconds(10.0f);
    Require(particleNubes, *this, "particleNubes").SetActive(true);
    co_await platform::seconds(2.0f);
    // City and island change places with no wait between them, so no frame is left without either.
    Require(ciudad, *this, "ciudad").SetActive(true);
    Require(islote, *this, "islote").SetActive(false);
    co_await platform::seconds(1.0f);
    Require(canales, *this, "canales").SetActive(true);
    Require(tenoch, *this, "tenoch").SetActive(true);
}

void CiudadManager::OnDisabled() {
    // Init only rewrites the beam's scale; its own frame step then grows it again from there.
    Require(rayo, *this, "rayo").Init();
    Require(luz, *this, "luz").Init();
    Require(islote, *this, "islote").SetActive(true);
    Require(ciudad, *this, "ciudad").SetActive(false);
    Require(particleNubes, *this, "particleNubes").SetActive(false);
    Require(canales, *this, "canales").SetActive(false);
    Require(tenoch, *this, "tenoch").SetActive(false);
}
