/*
 * Reads the active bill's width once at start, so the bill must be chosen before the button
 * starts.
 */
#include "viewer/FlipButtonPosition.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/ui/UiRect.h"

#include <stdexcept>

void FlipButtonPosition::OnStarted() {
    const auto& bill = DataValuesBetweenScenes::instance().activeBill;
    if (!bill) {
        throw std::runtime_error("the flip button has no active bill to stand beside");
    }
    rect = &platform::EnsureUiRect(Object());
    // Half the note plus the gap: a width of 1000 gives 520.
    width = static_cast<float>(bill->width / 2 + 20);
    rect->SetLowerCornerOffset({width, rect->LowerCornerOffset().y});
    rect->SetUpperCornerOffset({width, rect->UpperCornerOffset().y});
    rect->SetSizeOverAnchors({120.0f, rect->SizeOverAnchors().y});
}
