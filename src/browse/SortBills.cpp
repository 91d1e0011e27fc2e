/*
 * Keeps the carousel's sort order in a static value and applies it through MenuManager. A click
 * advances the order, swaps the button's picture, re-sorts and speaks the new name, while a start
 * without an active bill applies the order already in force. Both paths end in MenuManager's
 * DoSortBills, but set its orderShowed flag to opposite values first.
 */
#include "browse/SortBills.h"

#include "app/DataValuesBetweenScenes.h"
#include "browse/HeaderManager.h"
#include "browse/MenuManager.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/Image.h"

std::string SortBills::GetActualSortTypeSpanish() {
    return SortTypeSpanishName(currentSortType);
}

void SortBills::OnStarted() {
    button = Object().FindComponent<platform::Button>();
    if (!DataValuesBetweenScenes::instance().activeBill) {
        StartSequence(SortNextFrame());
    }
}

platform::Sequence SortBills::SortNextFrame() {
    co_await platform::next_frame();
    DoSortBills(currentSortType);
}

void SortBills::DoSortBills() {
    if (HeaderManager* header = headerManager.Get()) {
        header->HidePanels();
    }
    // Wraps after the last order: from Family, (2 + 1) % 3 = 0 gives ReleaseDate.
    const auto next = static_cast<SortType>((static_cast<int>(currentSortType) + 1) % nTypeOfSorts);
    if (platform::Button* pressed = button.Get()) {
        if (auto* picture = dynamic_cast<platform::Image*>(pressed->TintedGraphic())) {
            picture->sprite = sprites[static_cast<std::size_t>(next)];
        }
    }
    // Has to precede the speech below, which reads the name back from currentSortType.
    currentSortType = next;
    if (MenuManager* manager = menuManager.Get()) {
        manager->orderShowed = false;
        manager->DoSortBills(next);
    }
    if (auto* reader = platform::ActiveScreenReader()) {
        reader->Speak("Ordenado por " + GetActualSortTypeSpanish(),
                      platform::SpeechPriority::Interruptible);
    }
}

void SortBills::DoSortBills(SortType sortType) {
    currentSortType = sortType;
    if (MenuManager* manager = menuManager.Get()) {
        manager->orderShowed = true;
        manager->DoSortBills(sortType);
    }
}
