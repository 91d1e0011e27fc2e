// The carousel's sort button: cycles through the three sort orders, shows the order's picture
// and has the screen reader say it. The order in force is process-wide and survives scenes.
#pragma once

#include "browse/SortType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <string>

class HeaderManager;
class MenuManager;

class SortBills : public platform::Component {
public:
    static inline SortType currentSortType = SortType::ReleaseDate;
    static constexpr int nTypeOfSorts = 3;

    // Editor-set.
    platform::Ref<MenuManager> menuManager;
    // The button's picture for each order, indexed by SortType.
    std::array<platform::Sprite, nTypeOfSorts> sprites;
    platform::Ref<HeaderManager> headerManager;
    platform::Ref<platform::Button> button;

    // The button's click handler: the next order, its picture, the re-sort and the spoken order.
    void DoSortBills();
    // Sorts by `sortType` without the sort footer.
    void DoSortBills(SortType sortType);
    // The name of currentSortType; "Not specified case" for a value outside the three orders.
    static std::string GetActualSortTypeSpanish();

    // Takes the button; on a visit without an active bill, sorts one frame later.
    void OnStarted() override;

private:
    platform::Sequence SortNextFrame();
};
