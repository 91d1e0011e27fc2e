/*
 * Moves a row of carousel items by one number, _currentMenuPosition, measured along a flat line on
 * which item i stands at distanceBetweenMenus * (i + 1). LayOut turns it into world places, with
 * CurveX squeezing items together away from the centre. OnEnabled has to run first, as it sets the
 * spacing, range and start position. Constant changes the position directly and Animate through a
 * tween, and both lay the row out at once. A coast started by Inertia can end in LockToClosest,
 * which brings the nearest item to the middle.
 */
#include "browse/Menu.h"

#include "app/AppSettings.h"
#include "app/DataValuesBetweenScenes.h"
#include "browse/CarouselTouchHandler.h"
#include "browse/MenuItem.h"
#include "browse/SwipeHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/scene3d/QuadRenderer.h"

#include <algorithm>
#include <cmath>

namespace Trevlin {
namespace {

platform::Ref<Menu>& StoredInstance() {
    static platform::Ref<Menu> stored;
    return stored;
}

// World X this close to 0 counts as centred: the curve's square roots do not always land an
// animation exactly on 0, and a tap on the note in the middle must open it.
constexpr float centredTolerance = 1e-4f;

void OpenPage(const std::string& url) {
    auto* device = platform::Services::TryGet<platform::Device>();
    if (!device) {
        platform::LogError("no device to open " + url);
        return;
    }
    if (device->OpenUrl(url) != platform::OpenUrlStatus::Opened) {
        platform::LogError("could not open " + url);
    }
}

} // namespace

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// Leaves x unchanged within one unit of the centre, then grows as a square root: 5 becomes sqrt(9)
// = 3. Both branches give 1 at x = 1, so items do not jump there.
float CurveX(float x) {
    if (x > -1.0f && x < 1.0f) {
        return x;
    }
    return x >= 1.0f ? std::sqrt(2.0f * x - 1.0f) : -std::sqrt(-2.0f * x - 1.0f);
}

// Undoes CurveX, turning a world X back into a flat distance: 3 becomes (9 + 1) / 2 = 5.
float InverseCurveX(float worldX) {
    if (worldX >= -1.0f && worldX < 1.0f) {
        return worldX;
    }
    const float d = (worldX * worldX + 1.0f) / 2.0f;
    return worldX >= 1.0f ? d : -d;
}

// Searches the scene when no live menu is stored and keeps what it finds. The result can be null,
// so callers must check it.
Menu* Menu::instance() {
    platform::Ref<Menu>& stored = StoredInstance();
    if (!stored && platform::Engine::Exists()) {
        stored = platform::Engine::Current().FindComponentInScene<Menu>();
    }
    return stored.Get();
}

int Menu::actualIndex() const {
    // Items start one step in, hence the minus one: spacing 2 and position 6 give index 2, and
    // position 0 gives -1.
    return RoundToInt(_currentMenuPosition / distanceBetweenMenus) - 1;
}

// The distance to the nearest step as a fraction of the spacing, from 0 to 0.5: spacing 2 and
// position 6.5 give 0.25.
float Menu::actualOffset() const {
    const float steps = _currentMenuPosition / distanceBetweenMenus;
    const float offset = std::fabs(static_cast<float>(RoundToInt(steps)) - steps);
    return std::nearbyint(offset * 10000.0f) / 10000.0f;
}

void Menu::OnEnabled() {
    if (!StoredInstance()) {
        StoredInstance() = this;
    }
    if (preconfigure) {
        menuItems.clear();
        for (platform::SceneObject* child : Object().Children()) {
            // A child without a MenuItem leaves an empty entry, which keeps its slot in the row
            // and is logged below.
            menuItems.emplace_back(child->FindComponent<MenuItem>());
        }
    }
    // Rounds the spacing down to a multiple of 0.5, so 2.3 becomes 2. The range and start position
    // below depend on the rounded value.
    distanceBetweenMenus -= std::fmod(distanceBetweenMenus, 0.5f);
    const int count = static_cast<int>(menuItems.size());
    // Leaves one step of room past the last item: three items at 2, 4 and 6 give a range of 0 to
    // 8.
    _maxMenuPosition = distanceBetweenMenus * static_cast<float>(count + 1);

    const auto& activeBill = DataValuesBetweenScenes::instance().activeBill;
    int start = activeBill ? activeBill->index + 1 : startingMenuItem;
    // A bill index from an older catalogue must still land on an item.
    if (count > 0) {
        start = std::clamp(start, 1, count);
    }
    startingMenuItem = start;
    _currentMenuPosition = distanceBetweenMenus * static_cast<float>(start);

    for (const auto& item : menuItems) {
        if (!item) {
            platform::LogError("Menu item not set in inspector");
            continue;
        }
        item->Object().SetParent(&Object());
    }
    // Every item gets its place once; from then on the layout follows those near the centre.
    followedFirst = 0;
    followedLast = count - 1;
    LayOut();

    if (!Object().FindComponent<CarouselTouchHandler>()) {
        Object().Attach<CarouselTouchHandler>();
    }
    SwipeHandler* swipes = Object().FindComponent<SwipeHandler>();
    _swipeHandler = swipes ? swipes : &Object().Attach<SwipeHandler>();
}

void Menu::OnFrame() {
    LayOut();
}

std::pair<int, int> Menu::ItemsInReach() const {
    const int count = static_cast<int>(menuItems.size());
    // Without a positive spacing the division below has no meaning, so the whole row counts as in
    // reach.
    if (!(distanceBetweenMenus > 0.0f)) {
        return {0, count - 1};
    }
    // Item i sits at s * (i + 1) - p.
    const float centre = _currentMenuPosition / distanceBetweenMenus - 1.0f;
    // Spacing 2, position 6 and a reach of 1.5 give centre 2 and items 0 to 4. An empty row gives
    // a last index of -1, so the placing loop does not run.
    const float first = std::max(std::floor(centre - layoutReach), 0.0f);
    const float last = std::min(std::ceil(centre + layoutReach), static_cast<float>(count - 1));
    return {static_cast<int>(first), static_cast<int>(last)};
}

void Menu::PlaceItem(std::size_t index, bool drawn) {
    MenuItem* item = menuItems[index].Get();
    if (!item) {
        return;
    }
    if (auto* renderer = item->Object().FindComponent<platform::QuadRenderer>()) {
        renderer->SetEnabled(drawn);
    }
    const float x = distanceBetweenMenus * static_cast<float>(index + 1) - _currentMenuPosition;
    // The offset is full at the centre and fades evenly to 0 at _centreOffset. If _centreOffset is
    // 0 the other branch is taken, so nothing is divided by zero.
    const float z = std::fabs(x) < _centreOffset
                        ? -zOffsetForCentredItem * (1.0f - std::fabs(x) / _centreOffset)
                        : 0.0f;
    item->Object().SetWorldPosition({CurveX(x), 0.0f, z});
}

void Menu::LayOut() {
    const auto [first, last] = ItemsInReach();
    const int count = static_cast<int>(menuItems.size());
    // Those that leave the reach now are placed once more, beyond it.
    for (int i = std::max(followedFirst, 0); i <= std::min(followedLast, count - 1); ++i) {
        if (i < first || i > last) {
            PlaceItem(static_cast<std::size_t>(i), false);
        }
    }
    for (int i = first; i <= last; ++i) {
        PlaceItem(static_cast<std::size_t>(i), true);
    }
    // Kept so that the next call can hide what dropped out: going from 0 to 4 to 1 to 5 hides item
    // 0.
    followedFirst = first;
    followedLast = last;
}

void Menu::Constant(float amount) {
    _currentMenuPosition = std::clamp(_currentMenuPosition + amount, 0.0f, _maxMenuPosition);
    LayOut();
}

void Menu::AnimateToTargetItem(MenuItem& item) {
    // An item beyond the layout's reach is placed first, so that its position is current.
    const auto found = std::find_if(menuItems.begin(), menuItems.end(),
                                    [&item](const auto& ref) { return ref.Get() == &item; });
    if (found != menuItems.end()) {
        const auto index = static_cast<int>(found - menuItems.begin());
        PlaceItem(static_cast<std::size_t>(index), index >= followedFirst && index <= followedLast);
    }
    // With position 6, an item at flat position 10 is drawn at CurveX(4) = sqrt(7); the inverse
    // gives 4 back, so the target is 10.
    const float d = InverseCurveX(item.Object().WorldPosition().x);
    Animate(_currentMenuPosition + d, 0.2f, false);
}

void Menu::Inertia(float amount, float mul) {
    const float target = std::clamp(_currentMenuPosition + amount, 0.0f, _maxMenuPosition);
    // The duration follows the requested amount, not the clamped one: -3 with a mul of 0.1 lasts
    // 0.3 even if the row ends sooner.
    Animate(target, std::fabs(amount) * mul, true);
}

void Menu::Animate(float to, float duration, bool endsCoast) {
    // Only one tween may drive the position, so a running one is stopped first.
    animation.Cancel();
    platform::Ref<Menu> self(this);
    auto step = [self](float value) {
        if (Menu* menu = self.Get()) {
            menu->UpdateCurrentMenuPosition(value);
        }
    };
    platform::Tween::EndFunction end;
    // A settle gets no end function, because its end would start another settle through
    // AnimationComplete.
    if (endsCoast) {
        end = [self] {
            if (Menu* menu = self.Get()) {
                menu->AnimationComplete();
            }
        };
    }
    animation = platform::Tween::Value(*this, _currentMenuPosition, to, duration, step, end);
}

void Menu::UpdateCurrentMenuPosition(float pos) {
    _currentMenuPosition = pos;
    // The items follow at once, so that a settle that starts in the same step (the end of a
    // coast) measures from where the row really is.
    LayOut();
}

void Menu::AnimationComplete() {
    if (_swipeHandler && _swipeHandler->lockToClosest) {
        LockToClosest();
    }
}

void Menu::SetCanLookToClosest(bool lookToClosest) {
    if (_swipeHandler) {
        _swipeHandler->canLookToClosest = lookToClosest;
    }
}

void Menu::LockToClosest() {
    if (MenuItem* closest = GetClosestMenuItem()) {
        AnimateToTargetItem(*closest);
    }
}

MenuItem* Menu::GetClosestMenuItem() const {
    MenuItem* closest = nullptr;
    float best = 0.0f;
    for (const auto& ref : menuItems) {
        MenuItem* item = ref.Get();
        if (!item) {
            continue;
        }
        const float distance = std::fabs(item->Object().WorldPosition().x);
        // Nothing can be closer than exactly 0. Among equal distances the earlier item wins.
        if (distance == 0.0f) {
            return item;
        }
        if (!closest || distance < best) {
            closest = item;
            best = distance;
        }
    }
    return closest;
}

bool Menu::MenuCentred(const MenuItem& item) const {
    return std::fabs(item.Object().WorldPosition().x) <= centredTolerance;
}

void Menu::ActivateSelectedMenuItem(MenuItem& item) {
    // The index comes from the row's position, not from the item. One special index opens a web
    // page instead of a bill; the other items are told of the click in both cases.
    const int index = RoundToInt(_currentMenuPosition / distanceBetweenMenus) - 1;
    if (DataValuesBetweenScenes::instance().indexBilletesFamPasadas == index) {
        OpenPage(AppSettings::Current().previousFamiliesPageUrl);
    } else {
        item.onClickBill();
    }
    for (const auto& ref : menuItems) {
        MenuItem* other = ref.Get();
        if (other && other != &item) {
            other->OnOtherMenuClick.Invoke();
        }
    }
}

} // namespace Trevlin
