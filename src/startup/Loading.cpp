/*
 * Turns the catalogue work into two values that PlayAnimation polls, `percentage` and `isPaused`.
 * The version answer arrives by callback and either starts the download or raises the dialog;
 * further callbacks then set the total and count the pictures. Two sequences run beside them so
 * that the wait can end without a full count: one gives up if the figure is not above 0 when the
 * countdown ends, the other completes it when reports dry up.
 */
#include "startup/Loading.h"

#include "app/AlertPopup.h"
#include "app/AppSettings.h"
#include "app/PreferenceKeys.h"
#include "catalogue/DataManager.h"
#include "catalogue/PictureReports.h"
#include "platform/core/Log.h"
#include "platform/core/Require.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/io/Preferences.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "startup/StorePage.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace {

constexpr float countdownSeconds = 8.0f;
constexpr int goalPercentage = 100;

platform::Preferences& Prefs() {
    return platform::Services::Get<platform::Preferences>();
}

} // namespace

void Loading::OnStarted() {
    DataManager& store = DataManager::instance();
    NetworkController& client = store.Network();
    // What is asked here must end even when the user moves on first: an update that comes in
    // after the screen is left is stored for the next visit to the home screen.
    client.OutliveScene();
    network = client;
    imageSubscription = client.imageCallback.Add(*this, &Loading::ImageLoaded);
    client.compareVersionsCallback.Add(*this, &Loading::CompareVersions);
    store.jsonLoadedCallback.Add(*this, &Loading::CountTotalData);
    // Asked only after the callbacks are added, so that an answer given during this very call is
    // not missed.
    client.IsVersionCompatible();
    StartSequence(StartCountdown(countdownSeconds));
    StartSequence(WatchForStall());
}

void Loading::OnDestroyed() {
    // The Ref is empty when the client is already gone, or when OnStarted never ran.
    if (NetworkController* client = network.Get()) {
        client->imageCallback.RemoveOwner(*this);
        client->compareVersionsCallback.RemoveOwner(*this);
    }
    DataManager::instance().jsonLoadedCallback.RemoveOwner(*this);
}

void Loading::CompareVersions(bool isCompatible) {
    DataManager& store = DataManager::instance();
    if (isCompatible) {
        // A missing flag reads as 0, so the stored catalogue is deleted once, before the download;
        // the flag then keeps later starts from deleting it again.
        if (Prefs().GetInt(preferencekeys::actualizado, 0) == 0) {
            store.DeleteDBJson();
            Prefs().SetInt(preferencekeys::actualizado, 1);
        }
        store.DownloadData();
        return;
    }
    // Set before the local load: should the figure reach 100 meanwhile, PlayAnimation must still
    // wait for the user's choice.
    isPaused = true;
    // The dialog must come up even when the catalogue does not load: it is the user's way on.
    try {
        if (store.DBExists()) {
            store.LoadData();
        } else {
            store.Network().LoadLocalJSON();
        }
    } catch (const std::exception& error) {
        platform::LogError(std::string("catalogue not loaded for an unsupported version: ") +
                           error.what());
    }
    ShowNewVersionDialog();
}

void Loading::ShowNewVersionDialog() {
    auto* popup = platform::Require(Alert, *this, "Alert").FindComponent<AlertPopup>();
    if (!popup) {
        throw std::runtime_error("Loading: Alert has no AlertPopup");
    }
    popup->SetTitle("Hay una nueva versión de la aplicación, se recomienda actualizar");
    popup->SetButtonNames("Actualizar", "Continuar");
    // The buttons hold a Ref and test it when clicked, so a click that comes after this component
    // is gone does nothing.
    const platform::Ref<Loading> self(this);
    popup->buttonUpdateClicked = [self] {
        if (self) {
            self->UpdateAction();
        }
    };
    popup->buttonContinueClicked = [self] {
        if (self) {
            self->ContinueAction();
        }
    };
    Alert->SetActive(true);
    // Screen-reader users land on the dialog, which was not on screen when the order was made.
    if (auto* reader = platform::ActiveScreenReader(); reader && reader->IsEnabled()) {
        reader->RecomputeReadingOrder(Alert.Get());
        reader->SetFocus(Alert.Get());
    }
}

void Loading::UpdateAction() {
    auto& device = platform::Services::Get<platform::Device>();
    device.OpenUrl(StorePageUrl(device.Platform(), AppSettings::Current()));
}

void Loading::ContinueAction() {
    if (Alert) {
        Alert->SetActive(false);
    }
    isPaused = false;
}

void Loading::CountTotalData() {
    // Three reports per bill and one per element.
    const auto& catalogue = DataManager::instance().Data;
    totalDataCount = catalogue ? static_cast<int>(CountPictureReports(*catalogue)) : 0;
}

// The division rounds down: 29 of 30 gives 2900 / 30 = 96, so only the full count reaches 100.
// Reports that come before the total is known are counted too, but the figure stays 0 until a
// later report finds a total.
void Loading::ImageLoaded() {
    ++downloadedDataCount;
    lastReportTime = platform::Time();
    percentage = totalDataCount == 0 ? 0 : downloadedDataCount * 100 / totalDataCount;
    if (percentage >= goalPercentage) {
        StopCountingReports();
    }
}

// An id of 0 means not subscribed, so a second call removes nothing. Once this has run, late
// reports no longer change the figure.
void Loading::StopCountingReports() {
    if (NetworkController* client = network.Get(); client && imageSubscription != 0) {
        client->imageCallback.Remove(imageSubscription);
    }
    imageSubscription = 0;
}

platform::Sequence Loading::StartCountdown(float countdownValue) {
    currCountdownValue = countdownValue;
    while (currCountdownValue > 0.0f) {
        co_await platform::seconds(1.0f);
        currCountdownValue -= 1.0f;
    }
    // Tests the rounded figure, not the count: 2 reports of 300 still give 0 and end in -1.
    // Counting goes on, so a later report replaces the -1.
    if (percentage <= 0) {
        percentage = -1;
    }
}

platform::Sequence Loading::WatchForStall() {
    // Silence is measured only from the first report on; before that, StartCountdown sets the
    // limit.
    co_await platform::until([this] {
        return percentage >= goalPercentage ||
               (downloadedDataCount > 0 && platform::Time() - lastReportTime >= stallSeconds);
    });
    if (percentage >= goalPercentage) {
        co_return;
    }
    platform::Log("loading incomplete: " + std::to_string(downloadedDataCount) + " of " +
                  std::to_string(totalDataCount) + " pictures after " +
                  std::to_string(static_cast<int>(stallSeconds)) +
                  " s without news; taken as done");
    // Counting stops before the figure is forced to 100, otherwise a late report would work it out
    // afresh and pull it back, say to 41 of 50 = 82.
    StopCountingReports();
    percentage = goalPercentage;
}
