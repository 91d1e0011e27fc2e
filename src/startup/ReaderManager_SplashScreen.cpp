/*
 * Speaks a first notice and then the loading figure at intervals, for as long as both Loading and
 * a screen reader are there. Whether the reader is enabled is asked once, at the start.
 */
#include "startup/ReaderManager_SplashScreen.h"

#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"

#include <string>

namespace {

constexpr float speakingPeriod = 5.0f;

} // namespace

void ReaderManager_SplashScreen::OnStarted() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    isAccesibilityEnabled = reader != nullptr && reader->IsEnabled();
    if (!isAccesibilityEnabled) {
        return;
    }
    reader->Speak("Cargando aplicación, espere un momento",
                  platform::SpeechPriority::Interruptible);
    StartSequence(SpeakProgress());
}

platform::Sequence ReaderManager_SplashScreen::SpeakProgress() {
    while (loading && loading->percentage <= 100) {
        co_await platform::seconds(speakingPeriod);
        platform::ScreenReader* reader = platform::ActiveScreenReader();
        // Both are checked again because either may have gone during the wait; the reader is
        // looked up afresh rather than kept across it.
        if (!loading || !reader) {
            co_return;
        }
        reader->Speak("Porcentaje de carga es " + std::to_string(loading->percentage) +
                          " por ciento",
                      platform::SpeechPriority::Interruptible);
    }
}
