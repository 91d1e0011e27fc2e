// The home screen "MainUI": the banknote carousel with its sort button, texts and highlight,
// the header and the AR button.
#pragma once

namespace platform {
class Scene;
}

// Distance from the camera to the plane of the carousel's items: the centred 1008-unit note
// (2.1 world units wide) fills about three quarters of a portrait screen's width, with its
// neighbours showing at both sides.
inline constexpr float carouselCameraDistance = 4.8f;

void BuildMainUI(platform::Scene& scene);
