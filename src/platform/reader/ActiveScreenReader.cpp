/*
 * Looks the reader up in the services on every call and keeps no pointer, so a change of service
 * is noticed.
 */
#include "platform/reader/ActiveScreenReader.h"

#include "platform/core/Services.h"
#include "platform/reader/ScreenReader.h"

namespace platform {

ScreenReader* ActiveScreenReader() {
    return Services::TryGet<ScreenReader>();
}

bool IsScreenReaderEnabled() {
    const ScreenReader* reader = ActiveScreenReader();
    return reader != nullptr && reader->IsEnabled();
}

} // namespace platform
