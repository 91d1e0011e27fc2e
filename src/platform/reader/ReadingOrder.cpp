#include "platform/reader/ReadingOrder.h"

#include "platform/reader/AccessibleElement.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace platform {

namespace {

template <class Points> ScreenPlace BoxAround(const Points& points) {
    ScreenPlace box{points[0], points[0]};
    for (const Vec2& point : points) {
        box.min = {std::min(box.min.x, point.x), std::min(box.min.y, point.y)};
        box.max = {std::max(box.max.x, point.x), std::max(box.max.y, point.y)};
    }
    return box;
}

// The main camera's view of a 3D object: its quad when it shows one wholly in front of the
// camera, else its position.
std::optional<ScreenPlace> SeenByCamera(const SceneObject& place) {
    const SceneCamera* camera = SceneCamera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    if (const QuadRenderer* renderer = place.FindComponent<QuadRenderer>()) {
        std::array<Vec2, 4> corners;
        bool inFront = true;
        const std::array<Vec3, 4> world = renderer->WorldCorners();
        for (std::size_t i = 0; i < world.size(); ++i) {
            const Vec3 point = camera->WorldToScreen(world[i]);
            inFront = inFront && point.z > 0.0f;
            corners[i] = {point.x, point.y};
        }
        if (inFront) {
            return BoxAround(corners);
        }
    }
    const Vec3 point = camera->WorldToScreen(place.WorldPosition());
    return ScreenPlace{{point.x, point.y}, {point.x, point.y}};
}

// Sort key: manual ones first, then placed ones by line and column, then the unplaced. An
// element inside a scroll panel is placed where the panel is, and among the panel's elements by
// its own line and column: a long text reads whole before what lies below its panel, however
// far down its last paragraphs run.
struct OrderKey {
    int group = 0;
    float line = 0.0f;
    float column = 0.0f;
    int manual = 0;
    float innerLine = 0.0f;
    float innerColumn = 0.0f;
    auto Tie() const { return std::tie(group, manual, line, column, innerLine, innerColumn); }
};

// Whole pixels, so that elements on one line that differ by a rounding error still read left to
// right.
Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

OrderKey KeyOf(AccessibleElement& element) {
    if (element.manualPosition >= 0) {
        // Elements sharing a position read by their place when they are UI (the markers on a
        // note, top to bottom); 3D ones keep the order they came in (the carousel's notes, whose
        // quads sit at different heights).
        OrderKey key{0, 0.0f, 0.0f, element.manualPosition};
        if (const UiRect* rect = element.PlaceObject().FindComponent<UiRect>()) {
            const Vec2 at = Rounded(BoxAround(rect->ScreenCorners()).min);
            key.line = 1.0f;
            key.innerLine = at.y;
            key.innerColumn = at.x;
        }
        return key;
    }
    const std::optional<ScreenPlace> place = ScreenPlaceOf(element);
    // A point the camera cannot project reads last rather than upset the sort.
    if (!place || !std::isfinite(place->min.x) || !std::isfinite(place->min.y)) {
        return {2, 0.0f, 0.0f, 0};
    }
    const Vec2 own = Rounded(place->min);
    if (const auto* panel = element.PlaceObject().FindComponentAbove<ScrollPanel>()) {
        const Vec2 at = Rounded(BoxAround(EnsureUiRect(panel->Object()).ScreenCorners()).min);
        return {1, at.y, at.x, 0, own.y, own.x};
    }
    return {1, own.y, own.x, 0};
}

} // namespace

std::optional<ScreenPlace> ScreenPlaceOf(AccessibleElement& element) {
    SceneObject& place = element.PlaceObject();
    if (const UiRect* rect = place.FindComponent<UiRect>()) {
        return BoxAround(rect->ScreenCorners());
    }
    return SeenByCamera(place);
}

void SortInReadingOrder(std::vector<AccessibleElement*>& elements) {
    std::vector<std::pair<OrderKey, AccessibleElement*>> keyed;
    keyed.reserve(elements.size());
    for (AccessibleElement* element : elements) {
        keyed.emplace_back(KeyOf(*element), element);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first.Tie() < b.first.Tie(); });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        elements[i] = keyed[i].second;
    }
}

} // namespace platform
