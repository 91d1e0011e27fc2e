// What the program runs on: a drawing surface with its Renderer, and the input that comes with
// it (the platform's events and, for headless runs or demos, a script). The frame loop's input
// step calls InputStep; its render step draws through GetRenderer().
#pragma once

#include "platform/input/InputCollector.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Renderer.h"

#include <filesystem>

namespace platform {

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

    // Writes what has been drawn as a PNG file; a failed write throws std::runtime_error.
    void SaveScreenshot(const std::filesystem::path& path);

protected:
    // Hands the platform's pending events to the collector.
    virtual void PollEvents() {}

    InputCollector collector;
    ScriptedInput script{collector};
};

} // namespace platform
