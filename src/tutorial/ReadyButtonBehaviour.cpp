#include "tutorial/ReadyButtonBehaviour.h"

#include "platform/core/Require.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"

void ReadyButtonBehaviour::onClickButton() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (reader) {
        reader->ClearBoundHandlers();
    }
    platform::Require(opaqueFilter, *this, "opaqueFilter").SetActive(true);
    // The question was not on screen when the reading order was made: read it first.
    if (reader && reader->IsEnabled()) {
        reader->RecomputeReadingOrder(opaqueFilter.Get());
        reader->SetFocus(opaqueFilter.Get());
    }
}
