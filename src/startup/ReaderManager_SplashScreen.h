// Spoken progress of the start-up screen for screen-reader users: a first notice, then the
// percentage every 5 seconds.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "startup/Loading.h"

class ReaderManager_SplashScreen : public platform::Component {
public:
    platform::Ref<Loading> loading;
    bool isAccesibilityEnabled = false;

    void OnStarted() override;

private:
    platform::Sequence SpeakProgress();
};
