// Connects a backend to the engine's frame loop: the input step builds the frame's Input, the
// render step clears the screen, draws the scene and ends the frame. While attached, the
// backend's Input and Renderer are the services `Input` and `Renderer`, for the components that
// read touches or measure text.
#pragma once

#include "platform/compose/Backend.h"
#include "platform/core/Engine.h"
#include "platform/math/Color.h"

#include <functional>

namespace platform {

using DrawScene = std::function<void(Renderer&)>;

// `backend` must stay until DetachBackend (or until the engine runs no more frames).
void AttachBackend(Engine& engine, Backend& backend, DrawScene draw, Color clear = Color::Black());
// Removes the hooks, and the services if they are still this backend's.
void DetachBackend(Engine& engine, Backend& backend);

} // namespace platform
