// Plays a headless script against the running app: input through the backend's scripted input
// as a person would give it, waits as frames that keep the app running, and expectations checked
// against the screen, the scene objects, the voice, the stored preferences, the opened addresses
// and the device's vibrations. Writes one line per failed expectation ("expectation failed
// (line N): ...") and per command it could not carry out ("error (line N): ..."), and goes on
// with the next command either way; and one line per picture taken ("screenshot: PATH", the
// whole path). What each verb does is its row of ScriptVerbs.h.
#pragma once

#include "platform/compose/FrameLoop.h"
#include "platform/script/ScriptCommand.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class DesktopDevice;
class FakeCamera;
class RecordingAudioOutput;
class RecordingVoice;
class ScriptedTracker;

// What the script observes and drives besides the screen; any may be missing, and then the
// commands that need it fail with an error line.
struct ScriptWitnesses {
    const RecordingVoice* voice = nullptr;
    ScriptedTracker* tracker = nullptr;
    // Every address opened so far, in order.
    const std::vector<std::string>* openedUrls = nullptr;
    // Counts the vibrations the app asked for.
    const DesktopDevice* device = nullptr;
    // What plays, at which volume.
    const RecordingAudioOutput* audio = nullptr;
    // The camera the AR screen shows: its picture and its torch.
    FakeCamera* camera = nullptr;
};

// A check of the script that did not hold (as opposed to a command that could not run).
struct ScriptExpectationFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    ScriptRunner(FrameLoop& loop, std::ostream& out, ScriptWitnesses witnesses);

    // Runs the commands in order, once the engine has run two frames (the first builds the first
    // scene, the second starts it and draws it); the commands at the top of the script whose
    // verb runs before the start run before those frames. True when every expectation held and
    // every command could be carried out.
    bool Run(const std::vector<ScriptCommand>& commands);

    // --- What the verbs' handlers drive.
    FrameLoop& Loop() { return loop; }
    // Where the run's own lines go.
    std::ostream& Out() { return out; }
    const ScriptWitnesses& Witnesses() const { return witnesses; }
    // Frames until the scripted input has been played out and seen by the app.
    void FinishInput();
    void RunFor(float seconds);
    // Frames until `done` holds, for at most `seconds` of app time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    // The screen's size in pixels.
    Vec2 Screen() const;
    // A tap at a point of the screen (std::runtime_error for one off the screen).
    void Tap(Vec2 point);
    // expect-spoken looks at the texts spoken from this index on (moved by clear-spoken).
    std::size_t SpokenFrom() const { return spokenFrom; }
    void SetSpokenFrom(std::size_t index) { spokenFrom = index; }

private:
    // Runs the commands in order; a failure is counted and printed, and the next one runs.
    void RunCommands(std::vector<ScriptCommand>::const_iterator begin,
                     std::vector<ScriptCommand>::const_iterator end);

    FrameLoop& loop;
    std::ostream& out;
    ScriptWitnesses witnesses;
    std::size_t spokenFrom = 0;
    int failures = 0;
};

// Throws std::runtime_error when `point` is off a screen of that size.
void RequireOnScreen(Vec2 point, Vec2 screen);

} // namespace platform
