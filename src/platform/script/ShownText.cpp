/*
 * Works out what a script can see and tap by walking the root canvases afresh on each call, so no
 * result is kept from an earlier frame. ShownTexts gathers the visible texts with their corners;
 * FindShownText and TapPointForText both search that list, but the one takes the first match and
 * the other prefers whole matches and then the topmost. AnyTextContains skips the walk and
 * searches the scenes' components, while ScreenPointOf starts from an object instead of a text.
 */
#include "platform/script/ShownText.h"

#include "platform/core/Engine.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTraversal.h"

#include <algorithm>

namespace platform {

namespace {

// Whether some of `box` lies inside `limit`: a shared area, not only a shared edge.
bool Overlaps(const ScreenBox& box, const ScreenBox& limit) {
    // The overlap on an axis runs from the larger minimum to the smaller maximum. Ranges 0 to 100
    // and 100 to 200 give 100 > 100, so touching boxes fail, and so does a box without width or
    // height.
    return std::min(box.max.x, limit.max.x) > std::max(box.min.x, limit.min.x) &&
           std::min(box.max.y, limit.max.y) > std::max(box.min.y, limit.min.y);
}

bool OnScreen(Vec2 point, Vec2 screen) {
    // The far edges are outside: with a width of 1080, x = 1079.5 passes and x = 1080 does not.
    return point.x >= 0.0f && point.y >= 0.0f && point.x < screen.x && point.y < screen.y;
}

Vec2 Centre(const std::array<Vec2, 4>& corners) {
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

} // namespace

std::vector<ShownText> ShownTexts(Vec2 screen) {
    std::vector<ShownText> shown;
    const ScreenBox screenBox{{0.0f, 0.0f}, screen};
    for (const Canvas* canvas : RootCanvasesInDrawOrder()) {
        WalkCanvas(*canvas, [&](const UiVisit& visit) {
            // The walk visits graphics of every kind, so the cast picks out the texts.
            const auto* text = dynamic_cast<const Text*>(&visit.graphic);
            if (text == nullptr || text->text.empty() || text->DrawColor(visit.alpha).a <= 0.0f) {
                return;
            }
            const std::array<Vec2, 4> corners = text->Rect().ScreenCorners();
            const ScreenBox box = BoundsOf(corners);
            // The test uses the bounds of the corners, so a rotated text can count as shown when
            // only an empty corner of its bounds reaches in. Without a mask only the screen limits
            // it.
            if (Overlaps(box, screenBox) && (!visit.clip || Overlaps(box, *visit.clip))) {
                shown.push_back({text, corners});
            }
        });
    }
    return shown;
}

std::optional<ShownText> FindShownText(std::string_view part, Vec2 screen) {
    for (const ShownText& shown : ShownTexts(screen)) {
        // An empty `part` is found in every string, so it yields the first shown text.
        if (shown.text->text.find(part) != std::string::npos) {
            return shown;
        }
    }
    return std::nullopt;
}

bool AnyTextContains(std::string_view part) {
    if (!Engine::Exists()) {
        return false;
    }
    const auto texts = Engine::Current().FindComponentsInScene<Text>(true);
    return std::any_of(texts.begin(), texts.end(), [&](const Text* text) {
        return text->text.find(part) != std::string::npos;
    });
}

std::optional<Vec2> TapPointForText(std::string_view part, Vec2 screen) {
    const ShownText* best = nullptr;
    bool bestIsWhole = false;
    // Kept in a local for the whole function because `best` points into it.
    const std::vector<ShownText> shown = ShownTexts(screen);
    for (const ShownText& candidate : shown) {
        if (candidate.text->text.find(part) == std::string::npos) {
            continue;
        }
        // Searching "Play" among "Play again", "Play" and "Play now", in drawing order, ends at
        // the second: it displaces the partial match before it, and the partial one after it
        // cannot displace it.
        const bool whole = candidate.text->text == part;
        // Later ones are drawn on top; a whole match is never displaced by a partial one.
        if (best == nullptr || whole || !bestIsWhole) {
            best = &candidate;
            bestIsWhole = whole;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    Vec2 point = Centre(best->corners);
    if (const Button* button = best->text->Object().FindComponentAbove<Button>()) {
        point = Centre(EnsureUiRect(button->Object()).ScreenCorners());
    }
    // A text counts as shown when only part of it is on the screen, so the centre can still lie
    // outside.
    if (!OnScreen(point, screen)) {
        return std::nullopt;
    }
    return point;
}

std::optional<Vec2> ScreenPointOf(const SceneObject& object, Vec2 screen) {
    if (!object.IsActiveInTree()) {
        return std::nullopt;
    }
    std::optional<Vec2> point;
    const auto* rect = object.FindComponent<UiRect>();
    // A rectangle with no canvas above it is treated as a 3D object and goes through the camera.
    if (rect != nullptr && object.FindComponentAbove<Canvas>() != nullptr) {
        point = Centre(rect->ScreenCorners());
    } else if (const SceneCamera* camera = SceneCamera::Main()) {
        const Vec3 seen = camera->WorldToScreen(object.WorldPosition(), screen);
        // Depth must be positive: a point behind the camera can also project to coordinates within
        // the screen.
        if (seen.z > 0.0f) {
            point = Vec2{seen.x, seen.y};
        }
    }
    if (!point || !OnScreen(*point, screen)) {
        return std::nullopt;
    }
    return point;
}

} // namespace platform
