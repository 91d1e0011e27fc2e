/*
 * Plays the start-up flip-book through named repeating calls, one step every 1/fps seconds. Each
 * step shows a frame and fades the backdrop, and parts 2 and 3 also refresh the progress text.
 * Whether to leave is asked only at the end of a part: part 1 skips to part 3 if loading is done
 * and goes to part 2 otherwise, part 2 opens the next screen or goes to part 3, and part 3 repeats
 * until it may leave. The parts share `currentFrameIndex`, which goes back to 0 between them.
 */
#include "startup/PlayAnimation.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/PreferenceKeys.h"
#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
#include "platform/core/Log.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/io/Preferences.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* part1Calls = "Part1";
constexpr const char* part2Calls = "Part2";
constexpr const char* part3Calls = "Part3";
// Stage-2 frames at the end of the stage during which the progress figure stays still.
constexpr int stillFramesAtEnd = 22;
constexpr float textGlide = 150.0f;

platform::Preferences& Prefs() {
    return platform::Services::Get<platform::Preferences>();
}

} // namespace

void PlayAnimation::OnStarted() {
    platform::Services::Get<platform::Device>().SetKeepScreenAwake(true);
    if (!Plays()) {
        SceneManagerClass::OpenScene(std::string(scenenames::ContractScene));
        return;
    }
    if (!loading) {
        loading = Object().FindComponent<Loading>();
    }
    platform::Require(loading, *this, "loading");
    platform::Require(image, *this, "image");
    platform::Require(backgroundBuild, *this, "backgroundBuild");
    const platform::Text& text = platform::Require(uiText, *this, "uiText");
    // Written as a negation so that NaN is refused as well as 0 and below; StartPart divides by
    // this value.
    if (!(fps > 0.0f)) {
        throw std::runtime_error("PlayAnimation: fps must be above 0");
    }
    // Loading sits disabled until here, so nothing is asked or downloaded for a user who is sent
    // to the terms.
    loading->SetEnabled(true);
    textPosition = text.Object().WorldPosition();
    goalTextPosition = textPosition + platform::Vec3{textGlide, 0.0f, 0.0f};
    buildColor = backgroundBuild->color;
    // The repeating call first fires one period later, so the first frame is shown by hand.
    Part1Step();
    StartPart(part1Calls, &PlayAnimation::Part1Step);
}

bool PlayAnimation::Plays() {
    return Prefs().GetInt(preferencekeys::AcceptContract, 0) == 1 &&
           DataValuesBetweenScenes::instance().viewContract;
}

bool PlayAnimation::CanGoOn() const {
    const Loading* state = loading.Get();
    if (!state) {
        return false;
    }
    // A negative figure means Loading gave up and passes whatever `isPaused` holds; a finished one
    // passes only when no dialog is waiting.
    return state->percentage < 0 ||
           (!state->isPaused && static_cast<float>(state->percentage) >= GOAL_PERCENTAGE);
}

void PlayAnimation::LoadMain() {
    // A missing value reads as 0, so a first run gets the tutorial.
    const int seen = Prefs().GetInt(preferencekeys::TutorialSeen, 0);
    if (seen == 1) {
        SceneManagerClass::OpenScene(std::string(scenenames::MainUI));
        return;
    }
    if (seen != 0) {
        // Not a value the app writes: the tutorial is the safe way on.
        platform::LogError("TutorialSeen holds " + std::to_string(seen) + "; showing the tutorial");
    }
    SceneManagerClass::OpenScene(std::string(scenenames::Tutorial));
}

// The name is the key by which the part's own step later cancels the call. At 30 fps the period is
// about 0.033 s.
void PlayAnimation::StartPart(const char* name, void (PlayAnimation::*step)()) {
    const float period = 1.0f / fps;
    CallRepeating(name, period, period, [this, step] { (this->*step)(); });
}

// The index moves on even when there is no such frame, so a part with an empty list still comes to
// its end and keeps the picture already shown.
void PlayAnimation::ShowFrame(const std::vector<platform::SpriteSource>& frames) {
    const auto index = static_cast<std::size_t>(currentFrameIndex);
    if (index < frames.size()) {
        platform::Require(image, *this, "image").sprite = frames[index].Get();
    }
    ++currentFrameIndex;
}

// The displays are siblings, so the index means the same whichever is current. Everything is
// checked before the old display is hidden, so a bad layout throws with the picture still up.
void PlayAnimation::SwitchDisplay(std::size_t index) {
    platform::Image& current = platform::Require(image, *this, "image");
    platform::SceneObject* parent = current.Object().Parent();
    if (!parent || index >= parent->ChildCount()) {
        throw std::runtime_error("PlayAnimation: the display's parent has no child " +
                                 std::to_string(index));
    }
    platform::SceneObject& next = parent->Child(index);
    auto* display = next.FindComponent<platform::Image>();
    if (!display) {
        throw std::runtime_error("PlayAnimation: child " + std::to_string(index) +
                                 " of the display's parent has no picture");
    }
    current.Object().SetActive(false);
    image = display;
    next.SetActive(true);
}

void PlayAnimation::ShowBackgroundPicture() {
    std::shared_ptr<platform::Texture> texture = backgroundPicture.Take();
    // Emptied so that Fade finds nothing pending at later steps and the picture is taken once.
    backgroundPicture = {};
    if (!texture) {
        // Said by an error line; the stand-in colour stays.
        return;
    }
    // The picture is drawn as it is, faded by the same alpha.
    buildColor = platform::Color(1.0f, 1.0f, 1.0f, buildColor.a);
    platform::Require(backgroundBuild, *this, "backgroundBuild").sprite =
        platform::Sprite::FromTexture(std::move(texture));
}

void PlayAnimation::Fade() {
    // False during the first step, which leaves the backdrop in its plain colour; the second step
    // takes the picture.
    if (firstStepDone && backgroundPicture.Started()) {
        ShowBackgroundPicture();
    }
    firstStepDone = true;
    // Alpha falls by half the frame time at each step, about 0.017 for a frame of 1/30 s, and is
    // held at 0.
    buildColor.a = std::max(0.0f, buildColor.a - 0.5f * platform::FrameTime());
    platform::Require(backgroundBuild, *this, "backgroundBuild").color = buildColor;
}

void PlayAnimation::UpdateText() {
    const int value = loading ? loading->percentage : 0;
    // Both 0 and the -1 of a wait given up show the word instead of a number.
    platform::Require(uiText, *this, "uiText").text =
        value < 1 ? "Actualizando" : std::to_string(value) + "%";
}

void PlayAnimation::Part1Step() {
    ShowFrame(framesPart1);
    Fade();
    // ShowFrame has already moved the index on, so here it is the number of frames shown.
    if (currentFrameIndex < static_cast<int>(framesPart1.size())) {
        return;
    }
    CancelCall(part1Calls);
    currentFrameIndex = 0;
    if (CanGoOn()) {
        // Stage 3 then plays in the stage-1 display.
        StartPart(part3Calls, &PlayAnimation::Part3Step);
        return;
    }
    SwitchDisplay(2);
    UpdateText();
    uiText->Object().SetActive(true);
    StartPart(part2Calls, &PlayAnimation::Part2Step);
}

void PlayAnimation::Part2Step() {
    Fade();
    ShowFrame(framesPart2);
    UpdateText();
    uiText->Object().SetWorldPosition(textPosition);
    // The figure glides right, speeding up and slowing to a stop, while the part's frames remain
    // above the last still ones.
    const int n = static_cast<int>(framesPart2.size()) - stillFramesAtEnd;
    // The index is at least 1 here, so passing `currentFrameIndex < n` means n is 2 or more and
    // the division by n - 1 is never by zero. With 60 frames n is 38: the sine rises from near 0
    // at frame 1 to its peak around 18 and is back at about 0 at 37.
    if (textPosition.x <= goalTextPosition.x && currentFrameIndex < n) {
        textPosition.x += platform::FrameTime() * textGlide *
                          std::sin(static_cast<float>(currentFrameIndex) *
                                   std::numbers::pi_v<float> / static_cast<float>(n - 1));
    }
    if (currentFrameIndex < static_cast<int>(framesPart2.size())) {
        return;
    }
    CancelCall(part2Calls);
    currentFrameIndex = 0;
    SwitchDisplay(3);
    if (CanGoOn()) {
        LoadMain();
        return;
    }
    StartPart(part3Calls, &PlayAnimation::Part3Step);
}

void PlayAnimation::Part3Step() {
    Fade();
    ShowFrame(framesPart3);
    UpdateText();
    if (currentFrameIndex < static_cast<int>(framesPart3.size())) {
        return;
    }
    // Back to the first frame without cancelling the call, so the part loops; leaving waits for
    // the end of a full pass.
    currentFrameIndex = 0;
    if (CanGoOn()) {
        CancelCall(part3Calls);
        LoadMain();
    }
}
