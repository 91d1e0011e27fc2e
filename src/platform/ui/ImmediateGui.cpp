/*
 * Runs a component's OnGui once to read touches and once to paint, with a fresh ImmediateGui each
 * time. The two runs share only the component's `pressed`, which holds the number of the control
 * being pressed. Numbers come from the order of calls, so OnGui must ask for the same controls in
 * the same order in both passes.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/core/Engine.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"

namespace platform {

namespace {

constexpr Color buttonColor = Color::FromBytes(70, 70, 70, 220);
constexpr Color pressedColor = Color::FromBytes(40, 40, 40, 235);
constexpr Color edgeColor = Color::FromBytes(200, 200, 200, 255);

// The right and bottom edges are excluded, so of two controls that touch, just one takes a point
// on their common edge.
bool Contains(const Rect& rect, Vec2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

QuadCorners CornersOf(const Rect& r) {
    return {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
            Vec2{r.x, r.y + r.height}};
}

TextStyle LabelStyle(float height) {
    TextStyle style;
    // A control 50 pixels high gets size 27 (27.5 cut down); one 10 pixels high would get 5 and is
    // raised to 8.
    style.fontSize = std::max(8, static_cast<int>(height * 0.55f));
    style.alignment = TextAlignment::MiddleCenter;
    style.wrap = false;
    return style;
}

} // namespace

ImmediateGui::ImmediateGui(Pass pass, const Input* input, Renderer* renderer,
                           std::optional<int>& pressed)
    : pass(pass), input(input), renderer(renderer), pressed(pressed) {}

bool ImmediateGui::Button(const Rect& rect, std::string_view label) {
    // Taken before any return, so that the count advances equally in both passes.
    const int id = next++;
    if (pass == Pass::Paint) {
        if (renderer != nullptr) {
            // One pixel larger on every side and painted first, so that it shows as a border
            // around the button.
            const Rect edge{rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2};
            renderer->DrawQuad(nullptr, CornersOf(edge), UvRect{}, edgeColor);
            renderer->DrawQuad(nullptr, CornersOf(rect), UvRect{},
                               pressed == id ? pressedColor : buttonColor);
            renderer->DrawText(label, LabelStyle(rect.height), rect);
        }
        return false;
    }
    if (input == nullptr || input->TouchesTaken()) {
        return false;
    }
    bool clicked = false;
    for (const Touch& touch : input->Touches()) {
        if (touch.finger != 0) {
            continue;
        }
        if (touch.phase == TouchPhase::Down && Contains(rect, touch.position)) {
            pressed = id;
        } else if ((touch.phase == TouchPhase::Up || touch.phase == TouchPhase::Cancel) &&
                   pressed == id) {
            // Worked out before the reset. A release outside the rectangle, or a cancelled touch,
            // ends the press without a click.
            clicked = touch.phase == TouchPhase::Up && Contains(rect, touch.position);
            pressed.reset();
        }
    }
    return clicked;
}

void ImmediateGui::Label(const Rect& rect, std::string_view text) {
    // A label takes a number too, though it cannot be pressed, so it shifts the numbers of the
    // buttons after it.
    ++next;
    if (pass == Pass::Paint && renderer != nullptr) {
        renderer->DrawText(text, LabelStyle(rect.height), rect);
    }
}

void ImmediateGuiComponent::OnLateFrame() {
    ImmediateGui gui(ImmediateGui::Pass::Input, Services::TryGet<Input>(), nullptr, pressed);
    OnGui(gui);
}

void ImmediateGuiComponent::PaintGui(Renderer& renderer) {
    ImmediateGui gui(ImmediateGui::Pass::Paint, nullptr, &renderer, pressed);
    OnGui(gui);
}

void DrawImmediateGui(Renderer& renderer) {
    for (ImmediateGuiComponent* component :
         Engine::Current().FindComponentsInScene<ImmediateGuiComponent>()) {
        if (component->Enabled()) {
            RunGuarded("immediate-mode controls", [&] { component->PaintGui(renderer); });
        }
    }
}

} // namespace platform
