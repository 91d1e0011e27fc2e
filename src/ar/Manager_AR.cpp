/*
 * Runs the AR screen through sequences and delayed calls instead of a method called every frame.
 * OnStarted fills the table that the targets read by name and sends the header out of view. A find
 * and a loss rewrite the same text and queue their speech for the next frame; with the screen
 * reader on, a find also silences a scene's sounds until the reader is quiet. The header slides
 * share pos and goalPos, so both are set before a slide starts.
 */
#include "ar/Manager_AR.h"

#include "ar/ARTargetTable.h"
#include "ar/AudioManager_AR.h"
#include "ar/HeaderSlide.h"
#include "catalogue/DataManager.h"
#include "platform/core/Require.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <stdexcept>

namespace {

constexpr float fadeDelaySeconds = 6.0f;
// The least time the sounds stay silenced, however short the description is.
constexpr float volumeRestoreDelaySeconds = 10.0f;
constexpr float speechCheckSeconds = 1.0f;

void Announce(const std::string& text) {
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->Speak(text, platform::SpeechPriority::Skippable);
    }
}

} // namespace

void Manager_AR::OnStarted() {
    platform::SceneObject& showBar = platform::Require(goShowBar, *this, "goShowBar");
    platform::SceneObject& hideBar = platform::Require(goHideBar, *this, "goHideBar");
    showBar.SetActive(false);
    hideBar.SetActive(false);

    const platform::SceneObject& canvas = platform::Require(goCanvas, *this, "goCanvas");
    canvasYScale =
        platform::Require(canvas.FindComponent<platform::Canvas>(), "the canvas on goCanvas")
            .ScaleFactor();
    headerTransform = &platform::EnsureUiRect(platform::Require(goHeader, *this, "goHeader"));
    headerBackgroundTransform =
        &platform::EnsureUiRect(platform::Require(goHeaderBackground, *this, "goHeaderBackground"));

    platform::Require(showBar.FindComponent<platform::Button>(), "the button on goShowBar")
        .onClick.Add(*this, [](Manager_AR& manager) { manager.ShowBar(true); });

    headerTransform->Sync();
    pos = goalPos = goHeader->LocalPosition();
    // The header's laid-out place is its shown one, so the goal lies one scaled height above it: a
    // height of 80 at a canvas scale of 1.5 gives 120.
    goalPos.y = pos.y + headerTransform->Height() * canvasYScale;
    StartSequence(HideBarAnimation());

    // The table must list the two sides of a note next to each other, as the second row takes the
    // record found with the first row's denomination. Twelve rows give i the values 0, 2 and so on
    // to 10; an odd last row would be left out.
    for (std::size_t i = 0; i + 1 < arTargetRows.size(); i += 2) {
        // Both sides of a note share its record, looked up once per pair.
        const std::shared_ptr<Bill> bill = GetBill(arTargetRows[i].denomination, arTargetFamily);
        for (const ARTargetRow& row : {arTargetRows[i], arTargetRows[i + 1]}) {
            targetBills[std::string(row.targetName)] = ARTargetBill{bill, row.isFront, {}};
        }
    }
    // The texts go in last: the loop above assigns whole rows with an empty text and would wipe
    // them.
    for (auto& [name, description] : LoadSceneDescriptions()) {
        targetBills[name].text = description;
    }
}

// The first match wins. The result is null when no catalogue is loaded or the note is not in it,
// and the target then keeps a row without a record.
std::shared_ptr<Bill> Manager_AR::GetBill(int denomination, std::string_view family) {
    const std::shared_ptr<Save> catalogue = DataManager::instance().Data;
    if (!catalogue) {
        return nullptr;
    }
    for (const std::shared_ptr<Bill>& bill : catalogue->bills) {
        if (bill && bill->denomination == denomination && bill->family == family) {
            return bill;
        }
    }
    return nullptr;
}

// The reference points into the map and stays valid for as long as the row is there, even if other
// rows are added.
const ARTargetBill& Manager_AR::GetTargetBill(std::string_view key) const {
    const auto found = targetBills.find(key);
    if (found == targetBills.end()) {
        throw std::out_of_range("the AR target table has no target \"" + std::string(key) + "\"");
    }
    return found->second;
}

void Manager_AR::ARTargetFound(const std::string& textToSpeech) {
    StartSequence(LateARTargetFound(textToSpeech));
    TextRAToWarning();
    platform::Require(focusSquare, *this, "focusSquare").SetActive(false);
}

void Manager_AR::ARTargetLost(const std::string&) {
    TextRANormal();
    platform::Require(focusSquare, *this, "focusSquare").SetActive(true);
    // This cuts off what is being spoken about the find. The placement prompt queued by
    // TextRANormal survives, because LateSpeak waits a frame before it speaks.
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->StopSpeaking();
    }
}

// The text is taken by value because the sequence goes on after its caller has returned.
platform::Sequence Manager_AR::LateARTargetFound(std::string text) {
    co_await platform::next_frame();
    if (!platform::IsScreenReaderEnabled()) {
        co_return;
    }
    // Just the first manager whose scene is shown is silenced. Without a screen reader this point
    // is not reached, and the sounds play on.
    for (const auto& audio : audioManagers) {
        if (audio && audio->IsSceneShown()) {
            audio->SilenceAllAudios();
            break;
        }
    }
    Announce(text);
    StartSequence(ResetNormalVolume());
}

platform::Sequence Manager_AR::ResetNormalVolume() {
    co_await platform::seconds(volumeRestoreDelaySeconds);
    // After the first wait the reader is checked once a second. Speech of 4 seconds brings the
    // sounds back at 10, and speech of 12.5 seconds at about 13. The reader is fetched anew on
    // each pass, and having none counts as silence.
    while (true) {
        const platform::ScreenReader* reader = platform::ActiveScreenReader();
        if (reader != nullptr && reader->IsSpeaking()) {
            co_await platform::seconds(speechCheckSeconds);
            continue;
        }
        for (const auto& audio : audioManagers) {
            if (audio && audio->IsSceneShown()) {
                audio->NormalVolumeToAllAudios();
            }
        }
        co_return;
    }
}

platform::Sequence Manager_AR::LateSpeak(std::string text) {
    co_await platform::next_frame();
    Announce(text);
}

void Manager_AR::SetTextAlpha(float alpha) {
    platform::Text& text = platform::Require(textAR, *this, "textAR");
    text.color.a = alpha;
}

void Manager_AR::TextRAToWarning() {
    ShowTextBar(true);
    // An earlier Fade may have left the text transparent, so its alpha is restored before the new
    // text is set.
    SetTextAlpha(1.0f);
    textAR->text = std::string(arWarningText);
    CallLater("Fade", fadeDelaySeconds, [this] { Fade(); });
    platform::Require(iconWarning, *this, "iconWarning").SetEnabled(true);
    if (textAR->Object().IsActiveInTree()) {
        StartSequence(LateSpeak(textAR->text));
    }
}

void Manager_AR::TextRANormal() {
    ShowTextBar(false);
    SetTextAlpha(1.0f);
    textAR->text = std::string(arPlacementText);
    platform::Require(iconWarning, *this, "iconWarning").SetEnabled(false);
    if (textAR->Object().IsActiveInTree()) {
        StartSequence(LateSpeak(textAR->text));
    }
}

// Hides by transparency alone. The text object stays active, so the next find still passes the
// IsActiveInTree check and is announced.
void Manager_AR::Fade() {
    SetTextAlpha(0.0f);
    platform::Require(iconWarning, *this, "iconWarning").SetEnabled(false);
    ShowTextBar(false);
}

void Manager_AR::ShowTextBar(bool show) {
    const platform::Text& text = platform::Require(textAR, *this, "textAR");
    // The bar is an image found from the text upwards; without one, just the text and the icon
    // change.
    if (auto* bar = text.Object().FindComponentAbove<platform::Image>(true)) {
        bar->color.a = show ? 1.0f : 0.0f;
    }
}

void Manager_AR::HideButton(platform::SceneObject& button, bool hide) {
    button.SetActive(!hide);
}

// The goal is one scaled header height from wherever the header is now, so the previous slide must
// have ended before a call. The buttons keep to this: the pressed one is hidden at once, and the
// other appears when the slide is over.
void Manager_AR::ShowBar(bool show) {
    platform::SceneObject& header = platform::Require(goHeader, *this, "goHeader");
    platform::Require(goHeaderBackground, *this, "goHeaderBackground").SetActive(true);
    platform::Require(headerTransform, *this, "headerTransform").Sync();
    pos = goalPos = header.LocalPosition();
    const float height = headerTransform->Height() * canvasYScale;
    if (show) {
        goalPos.y = pos.y - height;
        StartSequence(ShowBarAnimation());
        HideButton(platform::Require(goShowBar, *this, "goShowBar"), true);
    } else {
        goalPos.y = pos.y + height;
        StartSequence(HideBarAnimation());
        HideButton(platform::Require(goHideBar, *this, "goHideBar"), true);
    }
}

// The header's parts are looked up again after every wait: a sequence keeps no reference
// across frames.
platform::Sequence Manager_AR::ShowBarAnimation() {
    while (StepHeaderIn(pos, goalPos, speed, platform::Require(goHeader, *this, "goHeader"),
                        platform::Require(goHeaderBackground, *this, "goHeaderBackground"))) {
        co_await platform::next_frame();
    }
    // The last step may have gone past the goal by up to one frame's movement, 6 units at 0.02
    // seconds.
    SnapHeader(pos, goalPos, true, *goHeader, *goHeaderBackground);
    platform::Require(headerBackgroundTransform, *this, "headerBackgroundTransform")
        .SetPivotOffset({0.0f, 0.0f});
    platform::Require(headerTransform, *this, "headerTransform").SetPivotOffset({0.0f, 0.0f});
    HideButton(platform::Require(goHideBar, *this, "goHideBar"), false);
    // The header has been inactive since it last slid out, and ShowBar wakes just the strip, so
    // the header itself comes back here, in its final place.
    goHeader->SetActive(true);
}

// OnStarted runs this too, which is how the show button first appears.
platform::Sequence Manager_AR::HideBarAnimation() {
    while (StepHeaderOut(pos, goalPos, speed, platform::Require(goHeader, *this, "goHeader"),
                         platform::Require(goHeaderBackground, *this, "goHeaderBackground"))) {
        co_await platform::next_frame();
    }
    SnapHeader(pos, goalPos, false, *goHeader, *goHeaderBackground);
    goHeaderBackground->SetActive(false);
    HideButton(platform::Require(goShowBar, *this, "goShowBar"), false);
    goHeader->SetActive(false);
}
