// Connects a backend to the engine's frame loop: the input step builds the frame's Input, the
// render step is the backend's (it clears the screen, draws the scene and ends the frame, or owes
// the frame until something reads the pixels). While attached, the backend's Input and Renderer
// are the services `Input` and `Renderer`, for the components that read touches or measure text.
#pragma once

#include "platform/compose/Backend.h"
#include "platform/core/Engine.h"
#include "platform/math/Color.h"

#include <functional>

namespace platform {

// `backend` must stay until DetachBackend (or until the engine runs no more frames). `undrawn`
// runs on the frames the backend does not draw (see Backend::SetScene).
void AttachBackend(Engine& engine, Backend& backend, DrawScene draw, Color clear = Color::Black(),
                   DrawScene undrawn = {});
// Removes the hooks, and the services if they are still this backend's.
void DetachBackend(Engine& engine, Backend& backend);

} // namespace platform
