/*
 * Watches the screen on behalf of all live canvas helpers, using one static record of the state
 * last seen. OnCreated enlists an instance and, for the first one, fills the record. OnFrame
 * compares the current screen with the record, but only in the first live instance, so that a
 * change is announced once. A difference goes to one of three private change methods, which update
 * the record before they call listeners or refit the safe areas.
 */
#include "browse/CanvasHelper.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace {

struct Records {
    std::vector<platform::Ref<CanvasHelper>> helpers;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    platform::Vec2 resolution;
    platform::ScreenArea safeArea;
    bool initialised = false;
};

Records& Shared() {
    static Records records;
    return records;
}

// The live instances in creation order, without the ones that are gone.
std::vector<CanvasHelper*> LiveHelpers() {
    std::vector<CanvasHelper*> live;
    for (const auto& helper : Shared().helpers) {
        if (CanvasHelper* h = helper.Get()) {
            live.push_back(h);
        }
    }
    return live;
}

// A square screen counts as portrait.
ScreenOrientation CurrentOrientation(platform::Vec2 screen) {
    return screen.x > screen.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// Without a device service the program is treated as a desktop one.
bool OnMobile() {
    const auto* device = platform::Services::TryGet<platform::Device>();
    return device && device->Platform() != platform::RuntimePlatform::Desktop;
}

} // namespace

platform::Vec2 CanvasHelper::GetCanvasSize() {
    for (CanvasHelper* helper : LiveHelpers()) {
        if (helper->rectTransform) {
            return helper->rectTransform->Size();
        }
    }
    return {};
}

platform::Vec2 CanvasHelper::GetSafeAreaSize() {
    for (CanvasHelper* helper : LiveHelpers()) {
        if (helper->safeAreaTransform) {
            return helper->safeAreaTransform->Size();
        }
    }
    return GetCanvasSize();
}

void CanvasHelper::ResetForTests() {
    Shared() = Records{};
    onOrientationChange.Clear();
    onResolutionChange.Clear();
    IsLandscape = false;
}

void CanvasHelper::OnCreated() {
    Records& records = Shared();
    // A repeated OnCreated on the same instance must not list it twice.
    const bool listed = std::any_of(records.helpers.begin(), records.helpers.end(),
                                    [this](const auto& h) { return h.Get() == this; });
    if (!listed) {
        records.helpers.emplace_back(this);
    }
    canvas = Object().FindComponent<platform::Canvas>();
    rectTransform = &platform::EnsureUiRect(Object());
    platform::SceneObject* safe = Object().FindChild("SafeArea");
    safeAreaTransform = safe ? safe->FindComponent<platform::UiRect>() : nullptr;
    // Later instances leave the record alone; overwriting it would hide a change that OnFrame has
    // not announced yet.
    if (!records.initialised) {
        records.resolution = platform::CurrentScreenSize();
        records.orientation = CurrentOrientation(records.resolution);
        records.safeArea = platform::CurrentSafeArea();
        records.initialised = true;
    }
}

void CanvasHelper::OnDestroyed() {
    // Entries whose instance is already gone are cleared in the same pass.
    std::erase_if(Shared().helpers, [this](const auto& h) { return !h || h.Get() == this; });
}

void CanvasHelper::OnFrame() {
    const std::vector<CanvasHelper*> live = LiveHelpers();
    // When the first instance goes, the next one in creation order takes over the watch.
    if (live.empty() || live.front() != this) {
        return;
    }
    const platform::Vec2 screen = platform::CurrentScreenSize();
    // On phones, turns and safe-area changes are watched; on the desktop, only the window's size.
    if (OnMobile()) {
        const ScreenOrientation orientation = CurrentOrientation(screen);
        if (orientation != Shared().orientation) {
            OrientationChanged(orientation, screen);
        }
        const platform::ScreenArea area = platform::CurrentSafeArea();
        if (area != Shared().safeArea) {
            SafeAreaChanged(area);
        }
    } else if (screen != Shared().resolution) {
        ResolutionChanged(screen);
    }
}

void CanvasHelper::OrientationChanged(ScreenOrientation orientation, platform::Vec2 resolution) {
    // The record and IsLandscape are set before the call, so listeners read the new state and the
    // next frame sees no difference.
    Shared().orientation = orientation;
    Shared().resolution = resolution;
    IsLandscape = orientation == ScreenOrientation::LandscapeLeft;
    onOrientationChange.Invoke();
}

void CanvasHelper::SafeAreaChanged(const platform::ScreenArea& area) {
    if (area == Shared().safeArea) {
        return;
    }
    Shared().safeArea = area;
    for (CanvasHelper* helper : LiveHelpers()) {
        helper->ApplySafeArea(area);
    }
}

void CanvasHelper::ResolutionChanged(platform::Vec2 resolution) {
    if (resolution == Shared().resolution) {
        return;
    }
    Shared().resolution = resolution;
    IsLandscape = resolution.x > resolution.y;
    onResolutionChange.Invoke();
}

void CanvasHelper::ApplySafeArea(const platform::ScreenArea& area) {
    platform::UiRect* safe = safeAreaTransform.Get();
    const platform::Canvas* own = canvas.Get();
    if (!safe) {
        return;
    }
    // The canvas's own pixel size is used, or the whole screen's without a canvas. A zero size
    // must not reach the divisions below.
    const platform::Vec2 pixels = own ? own->PixelSize() : platform::CurrentScreenSize();
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) {
        return;
    }
    // Anchors are fractions of the size: on 1000 by 2000 pixels, an area from (0, 100) to (1000,
    // 1900) gives (0, 0.05) to (1, 0.95).
    safe->SetAnchors({area.min.x / pixels.x, area.min.y / pixels.y},
                     {area.max.x / pixels.x, area.max.y / pixels.y});
}
