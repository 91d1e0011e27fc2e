/*
 * Waits one frame in a sequence, then hands the announcement to the screen reader.
 */
#include "platform/reader/ScreenArrival.h"

#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"

namespace platform {

void ScreenArrival::OnStarted() {
    if (IsScreenReaderEnabled()) {
        StartSequence(Announce());
    }
}

Sequence ScreenArrival::Announce() {
    co_await next_frame();
    // The reader and the focus object are looked up after the wait, since either may be gone by
    // then.
    if (ScreenReader* reader = ActiveScreenReader()) {
        reader->AnnounceScreen(where, firstFocus.Get());
    }
}

} // namespace platform
