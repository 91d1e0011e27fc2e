// The start-up screen's loading state: asks whether this app version is still supported, gets
// the catalogue loaded (and updated), counts the picture reports into a percentage, offers the
// store page for an unsupported version, and limits how long the screen waits. Placed disabled
// beside PlayAnimation, which enables it once the terms gate is passed.
#pragma once

#include "catalogue/NetworkController.h"
#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"

class Loading : public platform::Component {
public:
    // The new-version dialog (carries an AlertPopup); inactive until needed.
    platform::Ref<platform::SceneObject> Alert;
    // 0 to 100; -1 tells the animation to stop waiting (no report came in time).
    int percentage = 0;
    // True while the new-version dialog waits for the user.
    bool isPaused = false;
    int totalDataCount = 0;
    int downloadedDataCount = 0;
    float currCountdownValue = 0.0f;
    // Once reports have come in, a figure still below 100 after this many seconds without a new
    // report counts as finished: the missing pictures are not coming.
    float stallSeconds = 3.0f;

    // Subscribes to the store and the client, asks the version question, starts the countdown.
    void OnStarted() override;
    // Drops every subscription, so the process-wide store never calls into a left screen.
    void OnDestroyed() override;

    void CompareVersions(bool isCompatible);
    void CountTotalData();
    void ImageLoaded();
    // The dialog's buttons: open the store page (the dialog stays), or go on without updating.
    void UpdateAction();
    void ContinueAction();

private:
    platform::Sequence StartCountdown(float countdownValue);
    platform::Sequence WatchForStall();
    void ShowNewVersionDialog();
    void StopCountingReports();

    platform::Ref<NetworkController> network;
    platform::CallbackList<>::Id imageSubscription = 0;
    float lastReportTime = 0.0f;
};
