// Plays a headless script against the running app: input through the backend's scripted input
// as a person would give it, waits as frames that keep the app running, and expectations checked
// against the screen, the scene objects, the voice, the stored preferences, the opened addresses
// and the device's vibrations. Writes one line
// per failed expectation ("expectation failed (line N): ...") and per command it could not carry
// out ("error (line N): ..."), and goes on with the next command either way.
#pragma once

#include "platform/compose/FrameLoop.h"
#include "platform/script/ScriptCommand.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

class DesktopDevice;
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
};

class ScriptRunner {
public:
    ScriptRunner(FrameLoop& loop, std::ostream& out, ScriptWitnesses witnesses);

    // Runs the commands in order, once the engine has run two frames (the first builds the first
    // scene, the second starts it and draws it); set-pref commands at the top of the script run
    // before those frames. True when every expectation held and every command
    // could be carried out.
    bool Run(const std::vector<ScriptCommand>& commands);

private:
    // Runs the commands in order; a failure is counted and printed, and the next one runs.
    void RunCommands(std::vector<ScriptCommand>::const_iterator begin,
                     std::vector<ScriptCommand>::const_iterator end);
    // Throws ExpectationFailure (in the .cpp) for a failed check and any other exception for a
    // command that could not be carried out.
    void Execute(const ScriptCommand& command);

    // Frames until the scripted input has been played out and seen by the app.
    void FinishInput();
    void RunFor(float seconds);
    // Frames until `done` holds, for at most `seconds` of app time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    Vec2 Screen() const;

    void ExpectText(const std::string& part, bool shown) const;
    void ExpectSpoken(const std::string& part) const;
    void ExpectOpen(const std::string& url) const;
    void ExpectVibrations(int count) const;
    void ExpectObject(const std::string& name, bool active) const;
    void ExpectPref(const ScriptCommand& command) const;
    void SetPref(const ScriptCommand& command) const;
    void TapText(const std::string& part);
    void TapObject(const std::string& name);
    void Tap(Vec2 point);
    void SetReader(bool on) const;

    FrameLoop& loop;
    std::ostream& out;
    ScriptWitnesses witnesses;
    // expect-spoken looks at the texts from here on (moved by clear-spoken).
    std::size_t spokenFrom = 0;
    int failures = 0;
};

} // namespace platform
