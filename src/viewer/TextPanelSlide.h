// How the viewer's two panels (the element panel and the information panel) slide their text
// part in from the right: it starts where the layout put it, its goal is half that x, it moves
// left at a fixed speed one step a frame and, once it is no longer right of the goal, snaps to its
// resting place in the layout (anchored position (0, 0)).
#pragma once

#include "platform/math/Vec3.h"

namespace platform {
class SceneObject;
class UiRect;
} // namespace platform

struct TextPanelStart {
    platform::UiRect* rect = nullptr;
    // Where the text part is when the panel shows: its start and current position.
    platform::Vec3 position;
    platform::Vec3 goal;
};

// Takes the text part's rectangle (made when it has none), its position and its goal.
TextPanelStart TakeTextPanelStart(platform::SceneObject& textPanel);

// One frame of the slide toward `goal`: while `position` is right of the goal, moves it left by
// the frame time × `speed`, puts the text part there and returns true (wait a frame, then call
// again); otherwise snaps the text part to rest and returns false.
bool SlideTextPanel(platform::UiRect& rect, platform::Vec3& position, platform::Vec3 goal,
                    float speed);
