// The engine's render step: the running engine's scene drawn into a frame already begun, the
// main camera's background first, then the 3D world through it, then the canvases on top and the
// immediate-mode controls over them. Pass
// it to AttachBackend as the scene's drawing.
#pragma once

namespace platform {

class Renderer;

void RenderScene(Renderer& renderer);
// What RenderScene keeps up to date besides the pixels, for a frame that is not drawn: the
// surface size that layout falls back on, and the canvases' rectangles.
void LayOutScene(Renderer& renderer);

} // namespace platform
