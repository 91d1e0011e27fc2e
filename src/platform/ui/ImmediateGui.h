// Controls that code draws straight on the screen each frame, without scene objects (debug and
// test controls such as a sound's pause button). A component derived from ImmediateGuiComponent
// describes them in OnGui, which runs twice a frame: in its late every-frame step, to take the
// frame's touches (a button tells of its click there), and when the frame is drawn, to paint them
// over everything else. Rectangles are screen pixels from the top-left corner; controls are told
// apart by the order OnGui asks for them.
#pragma once

#include "platform/core/Component.h"
#include "platform/render/Renderer.h"

#include <optional>
#include <string_view>

namespace platform {

class Input;

class ImmediateGui {
public:
    enum class Pass { Input, Paint };

    // For the input pass (`input` may be null: nothing is pressed) or the paint pass.
    ImmediateGui(Pass pass, const Input* input, Renderer* renderer, std::optional<int>& pressed);

    Pass CurrentPass() const { return pass; }
    // A push button with a label: true, in the input pass, when a press that began on it ends
    // on it.
    bool Button(const Rect& rect, std::string_view label);
    // A line of text.
    void Label(const Rect& rect, std::string_view text);

private:
    Pass pass;
    const Input* input;
    Renderer* renderer;
    // The control a press began on and has not yet ended.
    std::optional<int>& pressed;
    int next = 0;
};

class ImmediateGuiComponent : public Component {
public:
    // Describes the controls; see ImmediateGui.
    virtual void OnGui(ImmediateGui& gui) = 0;

    // The input pass, with the frame's input.
    void OnLateFrame() override;
    // Paints the controls.
    void PaintGui(Renderer& renderer);

protected:
    ImmediateGuiComponent() = default;
    ImmediateGuiComponent(const ImmediateGuiComponent& other) : Component(other) {}

private:
    std::optional<int> pressed;
};

// Paints the controls of every enabled immediate-mode component of the loaded scenes, in scene
// order, over what is drawn so far.
void DrawImmediateGui(Renderer& renderer);

} // namespace platform
