/*
 * Computes and advances the slide, leaving the waiting between steps to the calling sequence.
 */
#include "viewer/TextPanelSlide.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UiRect.h"

TextPanelStart TakeTextPanelStart(platform::SceneObject& textPanel) {
    platform::UiRect& rect = platform::EnsureUiRect(textPanel);
    rect.Sync();
    const platform::Vec3 p = textPanel.LocalPosition();
    // An x of 900 gives a goal of 450; an x of 0 or less gives a goal not left of it, so the text
    // part snaps to rest at once.
    return {&rect, p, {p.x - 0.5f * p.x, p.y, p.z}};
}

bool SlideTextPanel(platform::UiRect& rect, platform::Vec3& position, platform::Vec3 goal,
                    float speed) {
    if (goal.x < position.x) {
        position.x -= platform::FrameTime() * speed;
        rect.Object().SetLocalPosition(position);
        return true;
    }
    rect.SetPivotOffset({0.0f, 0.0f});
    return false;
}
