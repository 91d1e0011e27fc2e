#include "platform/script/ScriptRunner.h"

#include "platform/ar/ScriptedTracker.h"
#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/device/DesktopDevice.h"
#include "platform/io/Preferences.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/ScreenReader.h"
#include "platform/script/ShownText.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <climits>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace platform {

namespace {

struct ExpectationFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quoted(std::string_view text) {
    return "\"" + EscapeScriptText(text) + "\"";
}

std::string Seconds(float seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

ReaderGesture GestureOf(ScriptVerb verb) {
    switch (verb) {
    case ScriptVerb::ReaderPrevious:
        return ReaderGesture::Previous;
    case ScriptVerb::ReaderActivate:
        return ReaderGesture::Activate;
    case ScriptVerb::Back:
        return ReaderGesture::Back;
    default:
        return ReaderGesture::Next;
    }
}

void RequireOnScreen(Vec2 point, Vec2 screen) {
    if (!(point.x >= 0.0f && point.y >= 0.0f && point.x < screen.x && point.y < screen.y)) {
        std::ostringstream text;
        text << point.x << ", " << point.y << " is off the " << screen.x << " x " << screen.y
             << " screen";
        throw std::runtime_error(text.str());
    }
}

Preferences& StoredPreferences() {
    Preferences* preferences = Services::TryGet<Preferences>();
    if (preferences == nullptr) {
        throw std::runtime_error("this run has no stored preferences");
    }
    return *preferences;
}

} // namespace

ScriptRunner::ScriptRunner(FrameLoop& loop, std::ostream& out, ScriptWitnesses witnesses)
    : loop(loop), out(out), witnesses(witnesses) {}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    // Preferences set at the top of a script are stored before the first scene starts, the way
    // a later start of the app finds them.
    std::size_t first = 0;
    while (first < commands.size() && commands[first].verb == ScriptVerb::SetPref) {
        ++first;
    }
    RunCommands(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(first));
    // The first frame builds the first scene, the second starts its components.
    while (loop.GetEngine().FrameCount() < 2) {
        loop.Step();
    }
    RunCommands(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end());
    return failures == 0;
}

void ScriptRunner::RunCommands(std::vector<ScriptCommand>::const_iterator begin,
                               std::vector<ScriptCommand>::const_iterator end) {
    for (auto it = begin; it != end; ++it) {
        const ScriptCommand& command = *it;
        try {
            Execute(command);
        } catch (const ExpectationFailure& failure) {
            ++failures;
            out << "expectation failed (line " << command.line << "): " << command.source << ": "
                << failure.what() << std::endl;
        } catch (const std::exception& error) {
            ++failures;
            out << "error (line " << command.line << "): " << command.source << ": " << error.what()
                << std::endl;
        } catch (...) {
            ++failures;
            out << "error (line " << command.line << "): " << command.source << ": failed"
                << std::endl;
        }
    }
}

void ScriptRunner::Execute(const ScriptCommand& command) {
    Backend& backend = loop.GetBackend();
    Engine& engine = loop.GetEngine();
    switch (command.verb) {
    case ScriptVerb::Tap:
        Tap(command.points[0]);
        return;
    case ScriptVerb::TapText:
        TapText(command.text);
        return;
    case ScriptVerb::TapObject:
        TapObject(command.text);
        return;
    case ScriptVerb::Swipe:
    case ScriptVerb::Hold: {
        const Vec2 from = command.points.front();
        const Vec2 to = command.points.back();
        RequireOnScreen(from, Screen());
        RequireOnScreen(to, Screen());
        if (command.verb == ScriptVerb::Swipe) {
            backend.Script().Swipe(from, to, command.seconds);
        } else {
            backend.Script().Hold(from, command.seconds);
        }
        FinishInput();
        return;
    }
    case ScriptVerb::Back:
        backend.Script().Gesture(ReaderGesture::Back);
        FinishInput();
        return;
    case ScriptVerb::Wait:
        RunFor(command.seconds);
        return;
    case ScriptVerb::Frames:
        for (int i = 0; i < command.frames; ++i) {
            loop.Step();
        }
        return;
    case ScriptVerb::WaitScene:
        if (!RunUntil([&] { return engine.ActiveSceneName() == command.text; }, command.seconds)) {
            throw ExpectationFailure("the scene is still " + engine.ActiveSceneName() + " after " +
                                     Seconds(command.seconds));
        }
        return;
    case ScriptVerb::WaitText:
        if (!RunUntil([&] { return FindShownText(command.text, Screen()).has_value(); },
                      command.seconds)) {
            throw ExpectationFailure("not shown after " + Seconds(command.seconds));
        }
        return;
    case ScriptVerb::Screenshot:
        backend.SaveScreenshot(command.text);
        return;
    case ScriptVerb::ExpectScene:
        if (engine.ActiveSceneName() != command.text) {
            throw ExpectationFailure("the scene is " + engine.ActiveSceneName());
        }
        return;
    case ScriptVerb::ExpectText:
    case ScriptVerb::ExpectNoText:
        ExpectText(command.text, command.verb == ScriptVerb::ExpectText);
        return;
    case ScriptVerb::ExpectSpoken:
        ExpectSpoken(command.text);
        return;
    case ScriptVerb::ClearSpoken:
        spokenFrom = witnesses.voice != nullptr ? witnesses.voice->Spoken().size() : 0;
        return;
    case ScriptVerb::ExpectOpen:
        ExpectOpen(command.text);
        return;
    case ScriptVerb::ExpectVibrations:
        ExpectVibrations(command.count);
        return;
    case ScriptVerb::ExpectObject:
    case ScriptVerb::ExpectNoObject:
        ExpectObject(command.text, command.verb == ScriptVerb::ExpectObject);
        return;
    case ScriptVerb::ReaderNext:
    case ScriptVerb::ReaderPrevious:
    case ScriptVerb::ReaderActivate: {
        const ScreenReader* reader = Services::TryGet<ScreenReader>();
        if (reader == nullptr || !reader->IsEnabled()) {
            throw std::runtime_error("the screen reader is off (reader on, or --screen-reader)");
        }
        backend.Script().Gesture(GestureOf(command.verb));
        FinishInput();
        return;
    }
    case ScriptVerb::ReaderOn:
    case ScriptVerb::ReaderOff:
        SetReader(command.verb == ScriptVerb::ReaderOn);
        return;
    case ScriptVerb::Tracker:
        if (witnesses.tracker == nullptr) {
            throw std::runtime_error("this run has no scripted tracker");
        }
        witnesses.tracker->Push(*command.report);
        // The app polls the tracker in its frame steps.
        loop.Step();
        return;
    case ScriptVerb::SetPref:
        SetPref(command);
        return;
    case ScriptVerb::ExpectPref:
        ExpectPref(command);
        return;
    }
}

void ScriptRunner::FinishInput() {
    Backend& backend = loop.GetBackend();
    while (!backend.Script().Idle() || backend.Collector().HasPending()) {
        loop.Step();
    }
}

void ScriptRunner::RunFor(float seconds) {
    const Engine& engine = loop.GetEngine();
    const double end = engine.TimePrecise() + seconds;
    // The margin keeps float frame times that sum to a hair under `end` from adding a frame.
    while (engine.TimePrecise() + 1e-6 < end) {
        loop.Step();
    }
}

bool ScriptRunner::RunUntil(const std::function<bool()>& done, float seconds) {
    const Engine& engine = loop.GetEngine();
    const double end = engine.TimePrecise() + seconds;
    while (!done()) {
        if (engine.TimePrecise() + 1e-6 >= end) {
            return false;
        }
        loop.Step();
    }
    return true;
}

Vec2 ScriptRunner::Screen() const {
    const ScreenSize size = loop.GetBackend().Screen();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void ScriptRunner::Tap(Vec2 point) {
    RequireOnScreen(point, Screen());
    loop.GetBackend().Script().Tap(point);
    FinishInput();
}

void ScriptRunner::TapText(const std::string& part) {
    const std::optional<Vec2> point = TapPointForText(part, Screen());
    if (!point) {
        throw std::runtime_error(AnyTextContains(part) ? "the text is hidden"
                                                       : "no text on screen contains it");
    }
    Tap(*point);
}

void ScriptRunner::TapObject(const std::string& name) {
    const SceneObject* object = loop.GetEngine().FindActiveObject(name);
    if (object == nullptr) {
        throw std::runtime_error("no active object has that name");
    }
    const std::optional<Vec2> point = ScreenPointOf(*object, Screen());
    if (!point) {
        throw std::runtime_error("the object is not on the screen");
    }
    Tap(*point);
}

void ScriptRunner::ExpectText(const std::string& part, bool shown) const {
    const std::optional<ShownText> found = FindShownText(part, Screen());
    if (shown && !found) {
        throw ExpectationFailure(AnyTextContains(part) ? "only a hidden text contains it"
                                                       : "no shown text contains it");
    }
    if (!shown && found) {
        throw ExpectationFailure("shown: " + Quoted(found->text->text));
    }
}

void ScriptRunner::ExpectSpoken(const std::string& part) const {
    if (witnesses.voice == nullptr) {
        throw std::runtime_error("this run records no speech");
    }
    const std::vector<std::string>& spoken = witnesses.voice->Spoken();
    const auto from = spoken.begin() + static_cast<std::ptrdiff_t>(spokenFrom);
    if (std::none_of(from, spoken.end(), [&](const std::string& text) {
            return text.find(part) != std::string::npos;
        })) {
        throw ExpectationFailure(from == spoken.end()
                                     ? "nothing was spoken"
                                     : "not spoken; the last text was " + Quoted(spoken.back()));
    }
}

void ScriptRunner::ExpectOpen(const std::string& url) const {
    if (witnesses.openedUrls == nullptr) {
        throw std::runtime_error("this run records no opened addresses");
    }
    const std::vector<std::string>& opened = *witnesses.openedUrls;
    if (std::find(opened.begin(), opened.end(), url) == opened.end()) {
        throw ExpectationFailure(opened.empty()
                                     ? "nothing was opened"
                                     : "not opened; the last address was " + opened.back());
    }
}

void ScriptRunner::ExpectVibrations(int count) const {
    if (witnesses.device == nullptr) {
        throw std::runtime_error("this run counts no vibrations");
    }
    const int vibrations = witnesses.device->VibrationCount();
    if (vibrations != count) {
        throw ExpectationFailure("the device vibrated " + std::to_string(vibrations) +
                                 (vibrations == 1 ? " time" : " times"));
    }
}

void ScriptRunner::ExpectObject(const std::string& name, bool active) const {
    const bool found = loop.GetEngine().FindActiveObject(name) != nullptr;
    if (active && !found) {
        throw ExpectationFailure("no active object has that name");
    }
    if (!active && found) {
        throw ExpectationFailure("an active object has that name");
    }
}

void ScriptRunner::SetPref(const ScriptCommand& command) const {
    Preferences& preferences = StoredPreferences();
    if (command.number) {
        preferences.SetInt(command.key, *command.number);
    } else {
        preferences.SetString(command.key, command.text);
    }
}

void ScriptRunner::ExpectPref(const ScriptCommand& command) const {
    const Preferences& preferences = StoredPreferences();
    if (!preferences.HasKey(command.key)) {
        throw ExpectationFailure("not stored");
    }
    // A text reads as the default through GetInt: two different defaults tell the types apart.
    const int low = preferences.GetInt(command.key, INT_MIN);
    const bool isNumber = low == preferences.GetInt(command.key, INT_MAX);
    if (command.number) {
        if (!isNumber) {
            throw ExpectationFailure("stored as the text " +
                                     Quoted(preferences.GetString(command.key)));
        }
        if (low != *command.number) {
            throw ExpectationFailure("stored as " + std::to_string(low));
        }
        return;
    }
    if (isNumber) {
        throw ExpectationFailure("stored as the number " + std::to_string(low));
    }
    const std::string value = preferences.GetString(command.key);
    if (value != command.text) {
        throw ExpectationFailure("stored as " + Quoted(value));
    }
}

void ScriptRunner::SetReader(bool on) const {
    ScreenReader* reader = Services::TryGet<ScreenReader>();
    if (reader == nullptr) {
        throw std::runtime_error("this run has no screen reader");
    }
    reader->SetEnabled(on, true);
}

} // namespace platform
