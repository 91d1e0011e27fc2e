/*
 * Holds the handlers behind the script verbs and the table that ties each verb's name, argument
 * shape and usage text to its handler. A parsed command keeps a pointer to its row, and the runner
 * calls that row's handler with itself and the command. Input handlers queue a gesture and then
 * run frames until the app has seen it, so the next command finds its effects. Handlers return
 * nothing: a check that does not hold throws Failure, while a command that cannot be carried out
 * throws std::runtime_error, and the runner words its output line by that difference.
 */
#include "platform/script/ScriptVerbs.h"

#include "platform/ar/FakeCamera.h"
#include "platform/ar/PosedPicture.h"
#include "platform/ar/ScriptedTracker.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/device/DesktopDevice.h"
#include "platform/io/Files.h"
#include "platform/io/Preferences.h"
#include "platform/media/ImageDecoding.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/ScreenReader.h"
#include "platform/render/ScreenArea.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/ShownText.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTraversal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>

namespace platform {

namespace {

using Failure = ScriptExpectationFailure;

// Escaping keeps a text with line breaks on the single output line that a failure gets, in the
// spelling a script would use for it.
std::string Quoted(std::string_view text) {
    return "\"" + EscapeScriptText(text) + "\"";
}

std::string Seconds(float seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

Preferences& StoredPreferences() {
    Preferences* preferences = Services::TryGet<Preferences>();
    // A plain runtime_error, not a Failure: a run without the service could not carry out the
    // command, which says nothing about the app's behaviour.
    if (preferences == nullptr) {
        throw std::runtime_error("this run has no stored preferences");
    }
    return *preferences;
}

Engine& EngineOf(ScriptRunner& runner) {
    return runner.Loop().GetEngine();
}

ScriptedInput& InputOf(ScriptRunner& runner) {
    return runner.Loop().GetBackend().Script();
}

// --- Input

void Tap(ScriptRunner& runner, const ScriptCommand& command) {
    // The check against the screen's edges and the wait for the input to play out both happen in
    // ScriptRunner::Tap, so the three tap verbs share them.
    runner.Tap(ScreenPoint(command, 0, runner.Screen()));
}

void TapText(ScriptRunner& runner, const ScriptCommand& command) {
    // The position is worked out at the moment of the tap, from the texts as they are laid out
    // now; a script that expects a text to appear later has to wait for it first.
    const std::optional<Vec2> point = TapPointForText(command.text, runner.Screen());
    if (!point) {
        // No point was found, so a second, wider search that includes hidden texts picks the
        // message: the text exists but cannot be tapped, or it is not there at all.
        throw std::runtime_error(AnyTextContains(command.text) ? "the text is hidden"
                                                               : "no text on screen contains it");
    }
    runner.Tap(*point);
}

void TapObject(ScriptRunner& runner, const ScriptCommand& command) {
    const SceneObject* object = EngineOf(runner).FindActiveObject(command.text);
    if (object == nullptr) {
        throw std::runtime_error("no active object has that name");
    }
    // An active object may still have no place on the screen, which is why this second lookup can
    // come back empty and gets a message of its own.
    const std::optional<Vec2> point = ScreenPointOf(*object, runner.Screen());
    if (!point) {
        throw std::runtime_error("the object is not on the screen");
    }
    runner.Tap(*point);
}

void Swipe(ScriptRunner& runner, const ScriptCommand& command) {
    const Vec2 from = ScreenPoint(command, 0, runner.Screen());
    // The last point is the end of the drag. The row asks for five numbers, which make two points
    // and the duration, so this is index 1.
    const Vec2 to = ScreenPoint(command, command.points.size() - 1, runner.Screen());
    // Both ends are checked before anything is queued, so a swipe with a bad end leaves no
    // half-played input behind for the next command.
    RequireOnScreen(from, runner.Screen());
    RequireOnScreen(to, runner.Screen());
    InputOf(runner).Swipe(from, to, command.seconds);
    runner.FinishInput();
}

void Hold(ScriptRunner& runner, const ScriptCommand& command) {
    const Vec2 at = ScreenPoint(command, 0, runner.Screen());
    // Input queued directly, without ScriptRunner::Tap, needs its own edge check; a percentage of
    // 100 lands exactly on the excluded far edge and is refused here.
    RequireOnScreen(at, runner.Screen());
    InputOf(runner).Hold(at, command.seconds);
    runner.FinishInput();
}

void Wheel(ScriptRunner& runner, const ScriptCommand& command) {
    const Vec2 at = ScreenPoint(command, 0, runner.Screen());
    RequireOnScreen(at, runner.Screen());
    // The sign of the notch count carries through to the distance: with a step of s pixels, 3
    // notches give 3 * s and -2 give -2 * s. The number must be present, since it is read without
    // a test.
    InputOf(runner).Wheel(at, static_cast<float>(*command.number) * wheelStepPixels);
    runner.FinishInput();
}

void Back(ScriptRunner& runner, const ScriptCommand&) {
    // Sent as a reader gesture but, unlike the gestures of the reader verb, without asking whether
    // a screen reader is there or switched on.
    InputOf(runner).Gesture(ReaderGesture::Back);
    runner.FinishInput();
}

// --- Time

void Wait(ScriptRunner& runner, const ScriptCommand& command) {
    runner.RunFor(command.seconds);
}

void Frames(ScriptRunner& runner, const ScriptCommand& command) {
    // Counts frames and ignores the clock, so the app time that passes depends on the frame
    // length; a count of 0 runs none.
    for (int i = 0; i < command.count; ++i) {
        runner.Loop().Step();
    }
}

void WaitScene(ScriptRunner& runner, const ScriptCommand& command) {
    const Engine& engine = EngineOf(runner);
    // The name is compared before the first frame, so a scene that is already active passes at
    // once and costs no app time.
    if (!runner.RunUntil([&] { return engine.ActiveSceneName() == command.text; },
                         command.seconds)) {
        // The message reads the scene's name again after the limit, so it shows where the app
        // really stands at that moment.
        throw Failure("the scene is still " + engine.ActiveSceneName() + " after " +
                      Seconds(command.seconds));
    }
}

// The shown text containing `part` that was drawn in the last frame, else the first shown one.
std::optional<ShownText> FindDrawnText(std::string_view part, Vec2 screen) {
    // Several shown texts may contain the part. A drawn one wins wherever it stands in the list:
    // if the first match drew nothing and the third did, the third is returned. The first match is
    // kept only so that the caller can name a text that is shown but undrawn.
    std::optional<ShownText> first;
    for (const ShownText& shown : ShownTexts(screen)) {
        if (shown.text->text.find(part) == std::string::npos) {
            continue;
        }
        if (shown.text->DrewLastTime()) {
            return shown;
        }
        if (!first) {
            first = shown;
        }
    }
    return first;
}

// Whether the text drew is known once the frame is drawn: a headless run may owe it.
std::optional<ShownText> FindDrawnTextNow(ScriptRunner& runner, std::string_view part) {
    // With no shown match there is nothing a drawing could settle, so the owed frame is left alone
    // and the search costs no rendering.
    if (!FindDrawnText(part, runner.Screen())) {
        return std::nullopt;
    }
    runner.Loop().GetBackend().DrawOwedFrame();
    // The search is repeated because drawing may change which match counts as drawn; the result
    // from before the drawing could name the wrong text.
    return FindDrawnText(part, runner.Screen());
}

// Shown and drawn: a text the layout shows must also have reached the screen's pixels.
void RequireDrawnText(ScriptRunner& runner, std::string_view part) {
    const std::optional<ShownText> found = FindDrawnTextNow(runner, part);
    // Three outcomes are kept apart for the person reading the output: no such text, a text that
    // exists but is hidden, and, below, a text that is laid out but left no pixel.
    if (!found) {
        throw Failure(AnyTextContains(part) ? "only a hidden text contains it"
                                            : "no shown text contains it");
    }
    // FindDrawnText prefers a drawn match, so an undrawn one here means that none of the shown
    // matches was drawn.
    if (!found->text->DrewLastTime()) {
        throw Failure("shown, but no pixel of " + Quoted(found->text->text) + " was drawn");
    }
}

void WaitText(ScriptRunner& runner, const ScriptCommand& command) {
    if (!runner.RunUntil(
            [&] {
                // Runs once before each frame and once more at the limit. Being laid out is not
                // enough to end the wait: the text must also have been drawn, the same condition
                // that expect-text checks.
                const std::optional<ShownText> found = FindDrawnTextNow(runner, command.text);
                return found && found->text->DrewLastTime();
            },
            command.seconds)) {
        // Called for its exceptions: it looks once more and throws the precise reason, hidden,
        // absent or undrawn. The general message below is reached only if this last look finds the
        // text drawn after all.
        RequireDrawnText(runner, command.text);
        throw Failure("not shown after " + Seconds(command.seconds));
    }
}

void Screenshot(ScriptRunner& runner, const ScriptCommand& command) {
    // The path line is printed after the save, so a save that throws produces an error line and no
    // line announcing a picture.
    runner.Loop().GetBackend().SaveScreenshot(command.text);
    // Where to find it, since the person running the script asked for it.
    runner.Out() << "screenshot: " << std::filesystem::absolute(command.text).string() << std::endl;
}

// --- Expectations

void ExpectScene(ScriptRunner& runner, const ScriptCommand& command) {
    const Engine& engine = EngineOf(runner);
    // Looks once and runs no frames, so after an action that changes the scene a wait-scene
    // belongs before it.
    if (engine.ActiveSceneName() != command.text) {
        throw Failure("the scene is " + engine.ActiveSceneName());
    }
}

void ExpectText(ScriptRunner& runner, const ScriptCommand& command) {
    RequireDrawnText(runner, command.text);
}

void ExpectNoText(ScriptRunner& runner, const ScriptCommand& command) {
    // Goes by the layout alone and does not ask whether the text was drawn, so this is not the
    // exact opposite of expect-text: a text that is shown but left no pixel fails both.
    if (const std::optional<ShownText> found = FindShownText(command.text, runner.Screen())) {
        throw Failure("shown: " + Quoted(found->text->text));
    }
}

const RecordingVoice& VoiceOf(ScriptRunner& runner) {
    // The witnesses are optional pointers, so handlers that need the voice fetch it through here
    // and get an error line instead of a null access.
    if (runner.Witnesses().voice == nullptr) {
        throw std::runtime_error("this run records no speech");
    }
    return *runner.Witnesses().voice;
}

void ExpectSpoken(ScriptRunner& runner, const ScriptCommand& command) {
    const std::vector<std::string>& spoken = VoiceOf(runner).Spoken();
    // Earlier texts stay in the recording; clear-spoken only moves this starting index. With 5
    // texts recorded and an index of 3, the last two are searched. The index must not exceed the
    // recording's size.
    const auto from = spoken.begin() + static_cast<std::ptrdiff_t>(runner.SpokenFrom());
    // Over an empty range none_of is true, so having heard nothing since the index is a failure as
    // well.
    if (std::none_of(from, spoken.end(), [&](const std::string& text) {
            return text.find(command.text) != std::string::npos;
        })) {
        // An empty range is told apart first, because the last recorded text would then be one
        // from before clear-spoken and would mislead.
        throw Failure(from == spoken.end()
                          ? "nothing was spoken"
                          : "not spoken; the last text was " + Quoted(spoken.back()));
    }
}

void ClearSpoken(ScriptRunner& runner, const ScriptCommand&) {
    const RecordingVoice* voice = runner.Witnesses().voice;
    // Does not go through VoiceOf: without a recorded voice there is nothing to forget, so the
    // command succeeds and the index returns to 0.
    runner.SetSpokenFrom(voice != nullptr ? voice->Spoken().size() : 0);
}

void ExpectOpen(ScriptRunner& runner, const ScriptCommand& command) {
    if (runner.Witnesses().openedUrls == nullptr) {
        throw std::runtime_error("this run records no opened addresses");
    }
    const std::vector<std::string>& opened = *runner.Witnesses().openedUrls;
    // The whole address must match, not a part of it, and the search covers each address in the
    // list, so an earlier opening still satisfies a later check.
    if (std::find(opened.begin(), opened.end(), command.text) == opened.end()) {
        throw Failure(opened.empty() ? "nothing was opened"
                                     : "not opened; the last address was " + opened.back());
    }
}

void ExpectVibrations(ScriptRunner& runner, const ScriptCommand& command) {
    if (runner.Witnesses().device == nullptr) {
        throw std::runtime_error("this run counts no vibrations");
    }
    const int vibrations = runner.Witnesses().device->VibrationCount();
    // The count runs from the start of the run and no verb here resets it: after 2 expected
    // vibrations, one more must be expected as 3, not 1.
    if (vibrations != command.count) {
        throw Failure("the device vibrated " + std::to_string(vibrations) +
                      (vibrations == 1 ? " time" : " times"));
    }
}

void ExpectObject(ScriptRunner& runner, const ScriptCommand& command) {
    if (EngineOf(runner).FindActiveObject(command.text) == nullptr) {
        throw Failure("no active object has that name");
    }
}

void ExpectNoObject(ScriptRunner& runner, const ScriptCommand& command) {
    if (EngineOf(runner).FindActiveObject(command.text) != nullptr) {
        // An object that exists but is inactive passes, because the lookup finds active objects
        // only.
        throw Failure("an active object has that name");
    }
}

// Why the object named `name` is not seen, or empty when it is: active, and its picture (a UI
// graphic or a 3D quad, when it has one) enabled and not fully transparent.
std::string WhyNotShown(ScriptRunner& runner, const std::string& name) {
    // An empty result means shown, so expect-shown and expect-hidden are exact opposites built on
    // the same answer and cannot both pass or both fail for one state.
    const SceneObject* object = EngineOf(runner).FindActiveObject(name);
    if (object == nullptr) {
        return "no active object has that name";
    }
    // A UI graphic is looked at first, and the quad only when there is none; an object that has
    // both is judged by its graphic.
    if (const auto* graphic = object->FindComponent<Graphic>()) {
        if (!graphic->Enabled()) {
            return "its picture is switched off";
        }
        if (graphic->color.a <= 0.0f) {
            return "its picture is transparent";
        }
    } else if (const auto* quad = object->FindComponent<QuadRenderer>(); quad && !quad->Enabled()) {
        return "its picture is switched off";
    }
    // An active object with neither kind of picture also ends here and counts as shown, which lets
    // the verbs work on plain container objects.
    return {};
}

void ExpectShown(ScriptRunner& runner, const ScriptCommand& command) {
    if (const std::string why = WhyNotShown(runner, command.text); !why.empty()) {
        throw Failure(why);
    }
}

void ExpectHidden(ScriptRunner& runner, const ScriptCommand& command) {
    // Any reason will do, including that no active object has the name, so a misspelled name
    // passes; an expect-shown earlier in the script guards against that.
    if (WhyNotShown(runner, command.text).empty()) {
        throw Failure("it is shown");
    }
}

// The screen box of the active UI object `name`, y down from the top-left corner.
ScreenBox UiBoxOf(ScriptRunner& runner, std::string_view name) {
    const SceneObject* object = EngineOf(runner).FindActiveObject(name);
    if (object == nullptr) {
        // Missing objects and rectangles are runtime errors here: without a box the comparison
        // cannot be made at all, so the line reads as an error and not as a failed expectation.
        throw std::runtime_error("no active object is named " + std::string(name));
    }
    const UiRect* rect = object->FindComponent<UiRect>();
    if (rect == nullptr) {
        throw std::runtime_error(std::string(name) + " has no rectangle on a canvas");
    }
    // The box is upright even when the rectangle is turned, so it can cover more of the screen
    // than the rectangle itself.
    return BoundsOf(rect->ScreenCorners());
}

std::string Describe(const ScreenBox& box) {
    std::ostringstream text;
    text << "(" << box.min.x << ", " << box.min.y << ") to (" << box.max.x << ", " << box.max.y
         << ")";
    return text.str();
}

void ExpectInSafeArea(ScriptRunner& runner, const ScriptCommand& command) {
    const ScreenBox box = UiBoxOf(runner, command.text);
    // The safe area is measured from the bottom, y up; the box from the top, y down.
    const ScreenArea safe = CurrentSafeArea();
    const float height = runner.Screen().y;
    // Flipping swaps the two y edges: on a screen 2000 high, a safe area from y = 60 to 1900
    // measured from the bottom becomes 100 to 1940 measured from the top. Without the swap the
    // smaller value would end up as the maximum.
    const ScreenBox inside{{safe.min.x, height - safe.max.y}, {safe.max.x, height - safe.min.y}};
    // Half a pixel of slack for rounding.
    constexpr float slack = 0.5f;
    // One edge outside is enough to fail. With an inside edge at 100, a box starting at 99.5 still
    // passes and one starting at 99.4 does not.
    if (box.min.x < inside.min.x - slack || box.min.y < inside.min.y - slack ||
        box.max.x > inside.max.x + slack || box.max.y > inside.max.y + slack) {
        throw Failure("it lies at " + Describe(box) + ", the safe area at " + Describe(inside));
    }
}

void ExpectApart(ScriptRunner& runner, const ScriptCommand& command) {
    // Both names arrive as one text and are split at white space, so an object whose name contains
    // a space cannot be named here.
    std::istringstream words(command.text);
    std::string first;
    std::string second;
    std::string more;
    // Reading a third word must fail: "A" alone and "A B C" are both refused, and only exactly two
    // names go on.
    if (!(words >> first >> second) || (words >> more)) {
        throw std::runtime_error("expect-apart needs two object names");
    }
    const ScreenBox a = UiBoxOf(runner, first);
    const ScreenBox b = UiBoxOf(runner, second);
    // Boxes overlap only if they share some width and some height. The comparisons are strict, so
    // touching edges count as apart: x from 0 to 100 beside x from 100 to 200 gives 100 > 100,
    // which is false.
    if (std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) &&
        std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y)) {
        throw Failure(first + " at " + Describe(a) + " overlaps " + second + " at " + Describe(b));
    }
}

// --- The screen reader and the tracker

void Reader(ScriptRunner& runner, const ScriptCommand& command) {
    ScreenReader* reader = Services::TryGet<ScreenReader>();
    // Switching is handled before the test for an enabled reader below; otherwise "reader on"
    // could never turn on a reader that is off.
    if (command.text == "on" || command.text == "off") {
        if (reader == nullptr) {
            throw std::runtime_error("this run has no screen reader");
        }
        reader->SetEnabled(command.text == "on", true);
        return;
    }
    if (reader == nullptr || !reader->IsEnabled()) {
        throw std::runtime_error("the screen reader is off (reader on, or --screen-reader)");
    }
    // The last branch takes whatever is left, which is "activate" as long as the words are limited
    // to the choices in the table. A new choice needs a branch here too, or it would act as
    // "activate".
    const ReaderGesture gesture = command.text == "next"       ? ReaderGesture::Next
                                  : command.text == "previous" ? ReaderGesture::Previous
                                                               : ReaderGesture::Activate;
    InputOf(runner).Gesture(gesture);
    runner.FinishInput();
}

void Tracker(ScriptRunner& runner, const ScriptCommand& command) {
    if (runner.Witnesses().tracker == nullptr) {
        throw std::runtime_error("this run has no scripted tracker");
    }
    // The report is read without a test, so the command must carry one. It is pushed before the
    // frame runs, so that this very frame can pick it up and the next command sees the app's
    // reaction.
    runner.Witnesses().tracker->Push(*command.report);
    // The app polls the tracker in its frame steps.
    runner.Loop().Step();
}

// --- The camera and the sounds

// A table top under the note, plain so that the note stands out.
constexpr Color cameraBackground = Color::FromBytes(78, 70, 62);

void CameraPicture(ScriptRunner& runner, const ScriptCommand& command) {
    FakeCamera* camera = runner.Witnesses().camera;
    ScriptedTracker* tracker = runner.Witnesses().tracker;
    // Both are needed: the tracker knows the registered targets and their picture files, and the
    // camera receives the finished frame.
    if (camera == nullptr || tracker == nullptr) {
        throw std::runtime_error("this run has no fake camera and scripted tracker");
    }
    const TrackerReport& pose = *command.report;
    const auto& targets = tracker->Targets();
    // Targets are looked up by exact name among those registered now, so the command has to come
    // after the app has registered them.
    const auto target = std::find_if(targets.begin(), targets.end(),
                                     [&](const ImageTarget& t) { return t.name == pose.target; });
    if (target == targets.end()) {
        throw std::runtime_error("no target \"" + pose.target +
                                 "\" is registered (the AR screen registers them)");
    }
    const Bytes bytes = ReadFile(target->picturePath);
    Texture picture = DecodeImage(bytes);
    picture.name = target->name;
    // The picture is rendered once, at the given pose and the camera's own frame size and field of
    // view, and replaces the frame as a whole. Nothing is pushed to the tracker, so a found target
    // or a new pose needs a tracker command of its own.
    camera->frame = std::make_shared<Texture>(RenderPosedPicture(
        picture, {target->physicalWidth, pose.position, pose.rotation},
        {camera->frameWidth, camera->frameHeight, camera->fieldOfView}, cameraBackground));
}

void ExpectTorch(ScriptRunner&, const ScriptCommand& command) {
    // Asks the camera registered as a service, not the fake one among the witnesses, so the check
    // needs no witness.
    const Camera* camera = Services::TryGet<Camera>();
    if (camera == nullptr) {
        throw std::runtime_error("this run has no camera");
    }
    const bool on = camera->TorchOn();
    // Comparing the two truth values covers both words: "on" fails for a dark torch and "off" for
    // a lit one, and the message names the actual state.
    if (on != (command.text == "on")) {
        throw Failure(on ? "the torch is on" : "the torch is off");
    }
}

const RecordingAudioOutput& AudioOf(ScriptRunner& runner) {
    // Both sound checks go through here, so that expect-no-sound cannot pass merely because the
    // run records no sound.
    if (runner.Witnesses().audio == nullptr) {
        throw std::runtime_error("this run records no sound");
    }
    return *runner.Witnesses().audio;
}

std::string Described(const PlayingSound& sound) {
    std::ostringstream text;
    text << sound.clip << (sound.muted ? " muted" : "") << " at volume " << sound.volume;
    return text.str();
}

void ExpectSound(ScriptRunner& runner, const ScriptCommand& command) {
    std::vector<std::string> silent;
    // The same clip may be in the list more than once. One heard entry is enough; the unheard ones
    // are collected only to explain a failure, and the first of them is shown with its volume and
    // mute state.
    for (const PlayingSound& sound : AudioOf(runner).Playing()) {
        if (sound.clip == command.text) {
            if (sound.Heard()) {
                return;
            }
            silent.push_back(Described(sound));
        }
    }
    throw Failure(silent.empty() ? "not playing" : "playing unheard: " + silent.front());
}

void ExpectNoSound(ScriptRunner& runner, const ScriptCommand& command) {
    for (const PlayingSound& sound : AudioOf(runner).Playing()) {
        // An entry that is muted or otherwise unheard does not count against the check, so the
        // clip may still be playing.
        if (sound.clip == command.text && sound.Heard()) {
            throw Failure("heard: " + Described(sound));
        }
    }
}

// --- Stored preferences

void SetPref(ScriptRunner&, const ScriptCommand& command) {
    Preferences& preferences = StoredPreferences();
    // The type stored follows the way the value was written: 5 is stored as a number and "5" in
    // quotes as a text, and expect-pref keeps the two apart.
    if (command.number) {
        preferences.SetInt(command.key, *command.number);
    } else {
        preferences.SetString(command.key, command.text);
    }
}

void ExpectPref(ScriptRunner&, const ScriptCommand& command) {
    const Preferences& preferences = StoredPreferences();
    // Has to come before the type test: a missing key would give back both defaults, which differ,
    // and would be mistaken for a text.
    if (!preferences.HasKey(command.key)) {
        throw Failure("not stored");
    }
    // A text reads as the default through GetInt: two different defaults tell the types apart.
    const int low = preferences.GetInt(command.key, INT_MIN);
    // A stored 7 reads as 7 both times, so it is a number; a text reads as INT_MIN and then as
    // INT_MAX, so it is not. One default alone would not do, since a stored number may equal it.
    const bool isNumber = low == preferences.GetInt(command.key, INT_MAX);
    if (command.number) {
        if (!isNumber) {
            throw Failure("stored as the text " + Quoted(preferences.GetString(command.key)));
        }
        if (low != *command.number) {
            throw Failure("stored as " + std::to_string(low));
        }
        return;
    }
    // The script expects a text here, so a number is refused even when its digits look the same: a
    // stored 5 does not satisfy an expected "5".
    if (isNumber) {
        throw Failure("stored as the number " + std::to_string(low));
    }
    const std::string value = preferences.GetString(command.key);
    if (value != command.text) {
        throw Failure("stored as " + Quoted(value));
    }
}

using S = ArgumentShape;

// clang-format off
const std::array verbs{
    ScriptVerb{"tap", S::Points, 2, {}, {},
        "  tap X Y                   press and release at screen pixel X, Y (a coordinate\n"
        "                            written N% is N percent of the screen's width or height)\n",
        Tap},
    ScriptVerb{"tap-text", S::Text, 0, {}, {},
        "  tap-text TEXT             tap the shown text containing TEXT (or its button)\n",
        TapText},
    ScriptVerb{"tap-object", S::Text, 0, {}, {},
        "  tap-object NAME           tap the centre of the active object NAME\n", TapObject},
    ScriptVerb{"swipe", S::Points, 5, {}, {},
        "  swipe X1 Y1 X2 Y2 SECONDS drag in a straight line\n", Swipe},
    ScriptVerb{"hold", S::Points, 3, {}, {},
        "  hold X Y SECONDS          press, keep still, release\n", Hold},
    ScriptVerb{"wheel", S::PointThenWhole, 0, {}, {},
        "  wheel X Y NOTCHES         turn the mouse wheel over X, Y: positive notches read on\n"
        "                            down (towards the user), negative ones back up\n", Wheel},
    ScriptVerb{"back", S::None, 0, {}, {},
        "  back                      the back gesture (Escape, the phone's back key)\n", Back},
    ScriptVerb{"wait", S::Seconds, 0, {}, {},
        "  wait SECONDS              run frames for that much app time\n", Wait},
    ScriptVerb{"frames", S::Count, 0, {}, "a frame count",
        "  frames N                  run N frames\n", Frames},
    ScriptVerb{"wait-scene", S::SecondsThenText, 0, {}, {},
        "  wait-scene SECONDS NAME   run frames until NAME is the scene (fails after SECONDS)\n",
        WaitScene},
    ScriptVerb{"wait-text", S::SecondsThenText, 0, {}, {},
        "  wait-text SECONDS TEXT    run frames until TEXT is shown and drawn (fails after\n"
        "                            SECONDS)\n",
        WaitText},
    ScriptVerb{"screenshot", S::File, 0, {}, {},
        "  screenshot FILE.png       save the screen, below the current folder\n", Screenshot},
    ScriptVerb{"expect-scene", S::Text, 0, {}, {},
        "  expect-scene NAME         the active scene is NAME\n", ExpectScene},
    ScriptVerb{"expect-text", S::Text, 0, {}, {},
        "  expect-text TEXT          some shown text contains TEXT, and some of it was\n"
        "                            drawn in the last frame\n", ExpectText},
    ScriptVerb{"expect-no-text", S::Text, 0, {}, {},
        "  expect-no-text TEXT       no shown text contains TEXT\n", ExpectNoText},
    ScriptVerb{"expect-spoken", S::Text, 0, {}, {},
        "  expect-spoken TEXT        some text spoken since the start or clear-spoken\n"
        "                            contains TEXT\n", ExpectSpoken},
    ScriptVerb{"clear-spoken", S::None, 0, {}, {},
        "  clear-spoken              forget what was spoken so far\n", ClearSpoken},
    ScriptVerb{"expect-open", S::Text, 0, {}, {},
        "  expect-open URL           URL was opened in the browser\n", ExpectOpen},
    ScriptVerb{"expect-vibrations", S::Count, 0, {}, "a vibration count",
        "  expect-vibrations N       the device was asked to vibrate exactly N times since\n"
        "                            the start\n", ExpectVibrations},
    ScriptVerb{"expect-object", S::Text, 0, {}, {},
        "  expect-object NAME        an object named NAME is active\n", ExpectObject},
    ScriptVerb{"expect-no-object", S::Text, 0, {}, {},
        "  expect-no-object NAME     no active object is named NAME\n", ExpectNoObject},
    ScriptVerb{"expect-shown", S::Text, 0, {}, {},
        "  expect-shown NAME         the object NAME is active and its picture (if it has one)\n"
        "                            is on and not transparent\n", ExpectShown},
    ScriptVerb{"expect-hidden", S::Text, 0, {}, {},
        "  expect-hidden NAME        the object NAME is inactive, or its picture off or clear\n",
        ExpectHidden},
    ScriptVerb{"expect-in-safe-area", S::Text, 0, {}, {},
        "  expect-in-safe-area NAME  the active UI object NAME lies wholly inside the screen's\n"
        "                            safe area\n", ExpectInSafeArea},
    ScriptVerb{"expect-apart", S::Text, 0, {}, {},
        "  expect-apart NAME1 NAME2  the active UI objects NAME1 and NAME2 do not overlap\n",
        ExpectApart},
    ScriptVerb{"reader", S::Choice, 0, "next|previous|activate|on|off", {},
        "  reader next|previous|activate   the screen reader's gestures\n"
        "  reader on|off             switch the screen reader on or off\n", Reader},
    ScriptVerb{"tracker", S::Tracker, 0, {}, {},
        "  tracker found|lost TARGET the image tracker reports a target\n"
        "  tracker pose TARGET X Y Z [QX QY QZ QW]\n", Tracker},
    ScriptVerb{"camera-picture", S::Pose, 0, {}, {},
        "  camera-picture TARGET X Y Z [QX QY QZ QW]\n"
        "                            the fake camera shows TARGET's picture at that pose\n"
        "                            (as a tracker pose: TARGET's space seen from the camera)\n",
        CameraPicture},
    ScriptVerb{"expect-torch", S::Choice, 0, "on|off", {},
        "  expect-torch on|off       the camera's torch is on or off\n", ExpectTorch},
    ScriptVerb{"expect-sound", S::Text, 0, {}, {},
        "  expect-sound CLIP         the sound CLIP plays and is heard (not muted, volume\n"
        "                            above 0)\n", ExpectSound},
    ScriptVerb{"expect-no-sound", S::Text, 0, {}, {},
        "  expect-no-sound CLIP      the sound CLIP is not heard (stopped, muted or at 0)\n",
        ExpectNoSound},
    ScriptVerb{"set-pref", S::KeyValue, 0, {}, {},
        "  set-pref KEY VALUE        store a preference (a whole number unless quoted)\n",
        SetPref, true},
    ScriptVerb{"expect-pref", S::KeyValue, 0, {}, {},
        "  expect-pref KEY VALUE     the stored preference is VALUE\n", ExpectPref},
};
// clang-format on

} // namespace

std::span<const ScriptVerb> ScriptVerbs() {
    // The span points at a constant table that lives as long as the program, so callers may keep
    // it, and the row pointers held by parsed commands stay valid. Its order is the order of the
    // rows above.
    return verbs;
}

const ScriptVerb* FindScriptVerb(std::string_view name) {
    // The name must match exactly, including case. An unknown name gives null, which the caller
    // has to test before using the row.
    const auto found = std::find_if(verbs.begin(), verbs.end(),
                                    [&](const ScriptVerb& verb) { return verb.name == name; });
    return found == verbs.end() ? nullptr : &*found;
}

} // namespace platform
