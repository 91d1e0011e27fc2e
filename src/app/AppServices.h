// Chooses the services of a program run (web requests, preferences, device, screen reader,
// voice, audio, tracker, camera) and keeps them going once per frame.
#pragma once

#include "app/ProgramOptions.h"

#include <functional>
#include <iosfwd>
#include <memory>

namespace platform {
class DesktopDevice;
class FakeCamera;
class RecordingAudioOutput;
class RecordingVoice;
class ScriptedTracker;
class SyntheticCamera;
} // namespace platform

// What every run shares: libcurl with the settings' CA bundle, preferences in the data
// directory, and the screen reader (on with --screen-reader).
// Also clears the data directory of what saves cut short by a crash left behind.
void InstallSharedServices(const ProgramOptions& options);

struct WindowServices {
    std::shared_ptr<platform::DesktopDevice> device;
    // The note on the table that the window's mouse and keys move; null with another camera.
    std::shared_ptr<platform::SyntheticCamera> syntheticCamera;
};

// A window run: the desktop device (pages open in the browser), the sound device, the espeak-ng
// voice, and the OpenCV tracker looking through the --camera camera (the synthetic note when
// none is given), the outlines of what it follows drawn over the picture the AR screen shows.
// Without a sound device (`soundDevice` false: see HasSoundDevice) it writes one error line and
// sounds and voice stay silent, timed as if they played. The caller wires the device's
// vibration, keep-awake and screen size to the window. `clock` gives the engine's time in
// seconds, for the silent outputs.
WindowServices InstallWindowServices(const ProgramOptions& options, bool soundDevice,
                                     std::function<double()> clock);

// The services a headless run observes and drives.
struct HeadlessServices {
    std::shared_ptr<platform::DesktopDevice> device;
    std::shared_ptr<platform::RecordingVoice> voice;
    std::shared_ptr<platform::RecordingAudioOutput> audio;
    // Null when --camera chose a camera: the real tracker looks through it instead.
    std::shared_ptr<platform::ScriptedTracker> tracker;
    std::shared_ptr<platform::FakeCamera> camera;
};

// A headless run: the device writes "open: URL" lines to `deviceOut` instead of starting a
// browser; the voice and the audio output record instead of playing, timed by `clock` (seconds);
// the tracker takes its reports from the script and the camera shows what the script puts on it
// (nothing at first), unless --camera names a camera for the OpenCV tracker to look through.
HeadlessServices InstallHeadlessServices(const ProgramOptions& options, std::ostream& deviceOut,
                                         std::function<double()> clock);

// Once per frame, before anything else in the frame: finishes web requests that completed, lets
// the voice notice that it stopped speaking and the camera take its newest picture.
void PollAppServices();
