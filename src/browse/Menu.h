// The swipe carousel: its items laid out side by side along a curve in front of the camera, the
// scroll position p, and the scroll animations. Item i (from 0) is centred when p = s * (i + 1)
// for the spacing s. Positions are set in world space; the carousel's own object only parents
// the items.
#pragma once

#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <utility>
#include <vector>

namespace Trevlin {

class MenuItem;
class SwipeHandler;

// Rounds halves to the even integer (the default floating-point rounding mode).
int RoundToInt(float value);

// The layout curve: items within one unit of the centre are spaced linearly, further ones are
// compressed (sqrt(2x - 1)); and its inverse.
float CurveX(float x);
float InverseCurveX(float worldX);

class Menu : public platform::Component {
public:
    int startingMenuItem = 1;
    float distanceBetweenMenus = 1.0f;
    float zOffsetForCentredItem = 0.5f;
    std::vector<platform::Ref<MenuItem>> menuItems;
    float _centreOffset = 0.5f;
    float _currentMenuPosition = 0.0f;
    float _maxMenuPosition = 0.0f;
    platform::Ref<SwipeHandler> _swipeHandler;
    // Rebuild menuItems from the children when enabled.
    bool preconfigure = false;

    // The stored carousel, or the first one of the loaded scene when none is stored (or the
    // stored one went with its scene); null when the scene has none.
    static Menu* instance();

    // RoundToInt(p / s) - 1: -1 at p = 0, the number of items at the upper bound.
    int actualIndex() const;
    // |RoundToInt(p / s) - p / s| to four decimals: 0 when an item is exactly centred, 0.5
    // halfway between two.
    float actualOffset() const;

    // Scrolls so that `item` ends up centred, in 0.2 s (ease-out cubic).
    void AnimateToTargetItem(MenuItem& item);
    void SetCanLookToClosest(bool lookToClosest);
    // Opens the item (or the previous-families page for that item), then tells the others.
    void ActivateSelectedMenuItem(MenuItem& item);
    void LockToClosest();
    // Coasts by `amount` (clamped to the range) over |amount| * mul seconds, then settles.
    void Inertia(float amount, float mul);
    // Moves p (and the items) by `amount` at once, clamped to the range.
    void Constant(float amount);
    // Whether the item sits at the centre (world X = 0, within float noise far below a pixel).
    bool MenuCentred(const MenuItem& item) const;
    // The item nearest the centre; the earlier one on equal distances; null without items.
    MenuItem* GetClosestMenuItem() const;
    // The per-step callback of the scroll animations; the items move with it.
    void UpdateCurrentMenuPosition(float pos);
    // The end of a coast: settles on the nearest item when the swipe handler locks.
    void AnimationComplete();

    // Recomputes the spacing, the range and the start position, parents and lays out the items
    // and makes sure the swipe and tap handlers exist.
    void OnEnabled() override;
    // Lays the items out.
    void OnFrame() override;

    // Places the items for the current p: those within reach of the centre (and those that
    // just left it, once more), after enabling all of them. Items further out stay where they
    // were last placed, beyond the reach and far off the screen, and are not drawn, so that a
    // carousel of thousands costs what the few near the centre cost.
    void LayOut();

    // How many spacings from the centre the layout follows the items.
    static constexpr float layoutReach = 40.0f;

private:
    // Replaces the running scroll animation, if any.
    void Animate(float to, float duration, bool endsCoast);
    // Places item `index` for the current p, drawn or not.
    void PlaceItem(std::size_t index, bool drawn);
    // The first and last index within reach of the centre (last below first when none is).
    std::pair<int, int> ItemsInReach() const;

    platform::Tween animation;
    // The items the last layout followed.
    int followedFirst = 0;
    int followedLast = -1;
};

} // namespace Trevlin
