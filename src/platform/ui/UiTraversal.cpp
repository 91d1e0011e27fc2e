/*
 * Visits a canvas's enabled graphics depth first, giving each its placement and the alpha, ray
 * cast flag and clip gathered on the way down. WalkCanvas() first syncs the rectangles above a
 * nested canvas, then Walk::Object() recurses, handing each child the rectangle and world matrix
 * just worked out. WalkState is copied per object, so settings reach a subtree but not its
 * siblings, while `depth` is shared by the whole walk.
 */
#include "platform/ui/UiTraversal.h"

#include "platform/core/Engine.h"
#include "platform/render/ScreenArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace platform {

namespace {

struct WalkState {
    float alpha = 1.0f;
    bool blocksPointer = true;
    std::optional<ScreenBox> clip;
};

ScreenBox Intersect(const ScreenBox& a, const ScreenBox& b) {
    ScreenBox box{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                  {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    // Boxes that do not overlap would leave max below min: x 0..10 and 20..30 give 20..10. Raising
    // max to min makes that 20..20, an empty box that contains no point.
    box.max = {std::max(box.max.x, box.min.x), std::max(box.max.y, box.min.y)};
    return box;
}

// Its rectangle: canvases always have one.
const UiRect* RectOf(SceneObject& object) {
    if (const UiRect* rect = object.FindComponent<UiRect>()) {
        return rect;
    }
    return object.FindComponent<Canvas>() ? &EnsureUiRect(object) : nullptr;
}

struct Walk {
    const std::function<void(const UiVisit&)>& visit;
    float screenHeight;
    int depth = 0;

    // `parentRect` and `parentWorld` are the parent's, already brought up to date, so every
    // object is laid out once, from the top down.
    void Object(SceneObject& object, WalkState state, const LocalRect& parentRect,
                const Mat4& parentWorld, const Canvas* rootCanvas) {
        // Returning here leaves out the children as well.
        if (!object.IsActiveInTree()) {
            return;
        }
        // Groups are read before the graphics so that they also act on graphics of their own
        // object.
        for (const UiGroup* group : object.FindComponents<UiGroup>()) {
            if (group->Enabled()) {
                state.alpha *= group->alpha;
                state.blocksPointer = state.blocksPointer && group->blocksPointer;
            }
        }
        const UiRect* rect = RectOf(object);
        const LocalRect area = rect ? rect->SyncWithParent(parentRect, rootCanvas) : LocalRect{};
        // The local matrix must be read after the sync above, which may have moved the object.
        const UiPlacement placement{area, parentWorld * object.LocalMatrix(), screenHeight};
        for (const Graphic* graphic : object.FindComponents<Graphic>()) {
            if (graphic->Enabled()) {
                // Only visited graphics use up a number, so disabled ones leave no gaps in the
                // depths.
                visit(UiVisit{*graphic, placement, state.alpha, state.blocksPointer, state.clip,
                              depth++});
            }
        }
        // Applied after this object's own graphics, so a mask clips only what is below it. The
        // clip is the upright box around the corners, even for a rotated mask.
        if (const RectMask* mask = object.FindComponent<RectMask>(); mask && mask->Enabled()) {
            const ScreenBox box = BoundsOf(placement.ScreenCorners());
            state.clip = state.clip ? Intersect(*state.clip, box) : box;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            // Only the object the walk starts from can be given a root canvas; canvases below it
            // are laid out like other rectangles.
            Object(object.Child(i), state, area, placement.world, nullptr);
        }
    }
};

} // namespace

ScreenBox BoundsOf(const std::array<Vec2, 4>& corners) {
    ScreenBox box{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}

void WalkCanvas(const Canvas& canvas, const std::function<void(const UiVisit&)>& visit) {
    SceneObject& object = canvas.Object();
    const bool root = canvas.IsRootCanvas();
    const UiRect* parentRect = root ? nullptr : EnsureUiRect(object).ParentRect();
    // Rect() also syncs everything above, so it has to run before the parent's world matrix is
    // read on the next line.
    const LocalRect parent = parentRect ? parentRect->Rect() : LocalRect{};
    const Mat4 parentWorld = object.Parent() ? object.Parent()->WorldMatrix() : Mat4::Identity();
    Walk walk{visit, CurrentScreenSize().y};
    walk.Object(object, WalkState{}, parent, parentWorld, root ? &canvas : nullptr);
}

std::vector<const Canvas*> RootCanvasesInDrawOrder() {
    std::vector<const Canvas*> canvases;
    if (!Engine::Exists()) {
        return canvases;
    }
    for (const Canvas* canvas : Engine::Current().FindComponentsInScene<Canvas>()) {
        if (canvas->Enabled() && canvas->IsRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    // The stable sort keeps canvases of equal sort order in the order the scene search gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

} // namespace platform
