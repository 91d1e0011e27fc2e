#include "tutorial/ReadyButtonBehaviour.h"

#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"

#include <stdexcept>

void ReadyButtonBehaviour::onClickButton() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (reader) {
        reader->ClearBoundHandlers();
    }
    if (!opaqueFilter) {
        throw std::runtime_error("ReadyButtonBehaviour: opaqueFilter not set");
    }
    opaqueFilter->SetActive(true);
    // The question was not on screen when the reading order was made: read it first.
    if (reader && reader->IsEnabled()) {
        reader->RecomputeReadingOrder(opaqueFilter.Get());
        reader->SetFocus(opaqueFilter.Get());
    }
}
