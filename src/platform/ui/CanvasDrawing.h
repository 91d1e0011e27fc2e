// Draws the UI: every enabled root canvas in sort order, each in its hierarchy's order.
#pragma once

namespace platform {

class Canvas;
class Renderer;

void DrawCanvases(Renderer& renderer);
void DrawCanvas(const Canvas& canvas, Renderer& renderer);
// Brings the rectangles of every enabled root canvas up to date as drawing them does, without
// drawing: for the frames that are not drawn.
void LayOutCanvases();

} // namespace platform
