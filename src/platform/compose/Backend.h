// What the program runs on: a drawing surface with its Renderer, and the input that comes with
// it (the platform's events and, for headless runs or demos, a script). The frame loop's input
// step calls InputStep; its render step calls RenderStep, which draws the scene through
// GetRenderer() at every frame, or (for runs nobody watches) only once something reads the
// pixels.
#pragma once

#include "platform/input/InputCollector.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"

#include <filesystem>
#include <functional>

namespace platform {

// Draws the running scene into a frame already begun.
using DrawScene = std::function<void(Renderer&)>;

enum class DrawPolicy {
    // The render step draws every frame (a window shows each one).
    EveryFrame,
    // The render step only notes that a frame is owed; it is drawn when something reads the
    // pixels (a headless run, where most frames are never looked at).
    WhenRead,
};

// The font shipped in the built-in resources: "Fonts/DejaVuSans.ttf".
std::filesystem::path DefaultFontPath();

class Backend {
public:
    virtual ~Backend() = default;

    virtual Renderer& GetRenderer() = 0;
    // The drawing surface in pixels.
    virtual ScreenSize Screen() const = 0;

    // The frame's input step: takes the platform's events and the script's actions due in this
    // frame and builds the frame's Input. `frameTime` paces the script; `realTime` counts taps.
    void InputStep(float frameTime, double realTime);
    const Input& GetInput() const { return collector.Frame(); }
    InputCollector& Collector() { return collector; }
    ScriptedInput& Script() { return script; }
    bool QuitRequested() const { return collector.Frame().QuitRequested(); }

    // What the render step draws, into a frame begun by clearing to `clear`; and `undrawn`,
    // what it runs instead on a frame it does not draw (what drawing keeps up to date besides
    // the pixels, such as the layout).
    void SetScene(DrawScene draw, Color clear, DrawScene undrawn = {});
    void SetDrawPolicy(DrawPolicy policy) { drawPolicy = policy; }
    DrawPolicy GetDrawPolicy() const { return drawPolicy; }

    // The frame loop's render step: draws the frame, or under DrawPolicy::WhenRead runs
    // `undrawn` and owes the frame.
    void RenderStep();
    // Draws the owed frame, if any, so that what has been drawn shows the app as it is now.
    // Every reader of the pixels calls it (or ReadFrame) first.
    void DrawOwedFrame();
    // The pixels of the app as it is now (RGBA), the owed frame drawn first.
    Texture ReadFrame();
    // Writes ReadFrame() as a PNG file; a failed write throws std::runtime_error.
    void SaveScreenshot(const std::filesystem::path& path);

protected:
    // Hands the platform's pending events to the collector.
    virtual void PollEvents() {}

    InputCollector collector;
    ScriptedInput script{collector};

private:
    void DrawFrame();

    DrawScene draw;
    DrawScene undrawn;
    Color clear = Color::Black();
    DrawPolicy drawPolicy = DrawPolicy::EveryFrame;
    bool frameOwed = false;
};

} // namespace platform
