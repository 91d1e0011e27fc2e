#include "startup/ReaderManager_SplashScreen.h"

#include "platform/core/Services.h"
#include "platform/reader/ScreenReader.h"

#include <string>

namespace {

constexpr float speakingPeriod = 5.0f;

platform::ScreenReader* Reader() {
    return platform::Services::TryGet<platform::ScreenReader>();
}

} // namespace

void ReaderManager_SplashScreen::OnStarted() {
    platform::ScreenReader* reader = Reader();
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
        platform::ScreenReader* reader = Reader();
        if (!loading || !reader) {
            co_return;
        }
        reader->Speak("Porcentaje de carga es " + std::to_string(loading->percentage) +
                          " por ciento",
                      platform::SpeechPriority::Interruptible);
    }
}
