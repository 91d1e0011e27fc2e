// The fajovia program: the app in a window, or headless from a script (or for a number of
// frames). Exit status: 0 when all went well, 1 when an expectation failed or the run could not
// go on, 2 for bad options or a bad script.
#include "app/AppServices.h"
#include "app/AppSettings.h"
#include "app/ProgramLog.h"
#include "app/ProgramOptions.h"
#include "app/SyntheticCameraControls.h"
#include "platform/ar/SyntheticCamera.h"
#include "platform/backend/ControllerRumble.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/backend/ScreenAwake.h"
#include "platform/backend/WindowBackend.h"
#include "platform/compose/FrameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/SoundDevices.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/script/LineStream.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptRunner.h"
#include "scenes/AppScenes.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The fixed step of a fast headless run, in seconds: 60 steps advance the engine by one second
// however quickly they are computed.
constexpr float fastFrameTime = 1.0f / 60.0f;
// The window's height in points at first; its width follows the shape of the phone's screen.
constexpr int windowHeightPoints = 800;

enum ExitStatus { ok = 0, failed = 1, badInput = 2 };

void ApplyDirectories(const ProgramOptions& options) {
    if (!options.dataDir.empty()) {
        platform::SetDataDirectory(options.dataDir);
    }
    if (!options.contentDir.empty()) {
        platform::SetContentDirectory(options.contentDir);
    }
    if (!options.resourcesDir.empty()) {
        platform::SetResourcesDirectory(options.resourcesDir);
    }
}

// Services hold references into the run (streams, the window's rumble): they go before it does.
struct ServicesReset {
    ServicesReset() = default;
    ServicesReset(const ServicesReset&) = delete;
    ServicesReset& operator=(const ServicesReset&) = delete;
    ~ServicesReset() { platform::Services::Clear(); }
};

std::unique_ptr<platform::Engine> MakeEngine(const ProgramOptions& options) {
    platform::EngineOptions engineOptions;
    // Both flags are required: a window run keeps the engine's default timing even when fast is
    // set.
    if (options.headless && options.fast) {
        engineOptions.fixedFrameTime = fastFrameTime;
    }
    auto engine = std::make_unique<platform::Engine>(engineOptions);
    engine->SceneChanged().Add(platform::noOwner, [](const std::string& name) {
        std::cout << "scene: " << name << std::endl;
    });
    RegisterAppScenes(*engine);
    return engine;
}

// Asks the engine for the name, so it works only after MakeEngine has registered the scenes; both
// runs call it before they install services or open a window.
bool CheckStartScene(const platform::Engine& engine, const ProgramOptions& options) {
    if (engine.HasScene(options.startScene)) {
        return true;
    }
    std::cerr << "fajovia: --start-scene: no scene named \"" << options.startScene << "\"\n";
    return false;
}

std::optional<std::vector<platform::ScriptCommand>> ReadScript(const std::string& file) {
    try {
        return platform::ParseScript(platform::ReadTextFile(file));
    } catch (const platform::ScriptError& error) {
        // This handler stands before the general one because only ScriptError carries the line of
        // the bad command.
        std::cerr << "fajovia: " << file << ":" << error.line << ": bad command: " << error.what()
                  << "\n";
    } catch (const std::exception& error) {
        std::cerr << "fajovia: cannot read the script: " << error.what() << "\n";
    }
    return std::nullopt;
}

int RunHeadless(const ProgramOptions& options) {
    if (!options.frames && options.script.empty()) {
        std::cerr << "fajovia: headless runs need --script FILE or --frames N\n";
        return badInput;
    }
    std::optional<std::vector<platform::ScriptCommand>> commands;
    // The assignment inside the condition runs only when a script is named, so unset commands
    // below mean a frame-count run. A script wins when both are given, and an empty command list
    // still counts as set.
    if (!options.script.empty() && !(commands = ReadScript(options.script))) {
        return badInput;
    }
    std::unique_ptr<platform::Engine> engine = MakeEngine(options);
    if (!CheckStartScene(*engine, options)) {
        return badInput;
    }

    // Declared ahead of the stream and the runner, which both refer to it and must go first.
    std::vector<std::string> opened;
    platform::LineStream deviceOut([&opened](const std::string& line) {
        constexpr std::string_view prefix = "open: ";
        // The line "open: page" adds "page" to the list and is still printed whole.
        if (line.starts_with(prefix)) {
            opened.push_back(line.substr(prefix.size()));
        }
        std::cout << line << std::endl;
    });
    // Locals die in reverse order: the loop, the backend and the service handles go first, then
    // the registry is cleared while the engine and deviceOut, which services refer to, still
    // exist.
    ServicesReset servicesReset;
    InstallSharedServices(options);
    platform::Engine& running = *engine;
    // The clock is passed as a function, so the engine's time is read at the moment of each call;
    // the reference holds because engine keeps its object until this function returns.
    HeadlessServices services =
        InstallHeadlessServices(options, deviceOut, [&running] { return running.TimePrecise(); });
    services.voice->onSpoken = [](const std::string& text) {
        std::cout << "spoken: " << platform::EscapeScriptText(text) << std::endl;
    };

    const platform::PixelSize size = options.device.screenSize;
    std::optional<platform::OffscreenBackend> backend;
    try {
        backend.emplace(platform::ScreenSize{size.width, size.height});
    } catch (const std::exception& error) {
        platform::LogError(std::string("fajovia: ") + error.what());
        return failed;
    }
    platform::FrameLoop loop(running, *backend,
                             platform::FramePacer(options.fast ? platform::PacingMode::Fast
                                                               : platform::PacingMode::RealTime),
                             platform::FrameHooks{PollAppServices, {}});
    // Nobody watches a headless run: a frame is drawn only when a screenshot or a check reads
    // the pixels.
    backend->SetDrawPolicy(platform::DrawPolicy::WhenRead);
    // Comes after the services are installed, since scene components look them up through
    // Services.
    running.LoadScene(options.startScene);

    if (!commands) {
        // frames is set here because the check at the top refuses a run with neither script nor
        // frames. A count of zero takes no step and still returns ok.
        for (int i = 0; i < *options.frames; ++i) {
            loop.Step();
        }
        return ok;
    }
    platform::ScriptRunner runner(loop, std::cout,
                                  {services.voice.get(), services.tracker.get(), &opened,
                                   services.device.get(), services.audio.get(),
                                   services.camera.get()});
    return runner.Run(*commands) ? ok : failed;
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display; either of the two is enough.
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// The window has the shape of the screen the run stands for (--screen).
platform::ScreenSize WindowPoints(platform::PixelSize screen) {
    // Working in double keeps the fraction until the end: a 1080 by 1920 screen gives 800 * 1080 /
    // 1920 = 450 points.
    const double width = static_cast<double>(windowHeightPoints) * screen.width / screen.height;
    // Very narrow screens are widened to 200 points: 300 by 2400 would give 100.
    return {std::max(200, static_cast<int>(width)), windowHeightPoints};
}

// A safe area given for the --screen size, scaled to another screen (the window's, when it
// cannot show the phone's screen).
platform::PixelRect ScaleArea(platform::PixelRect area, platform::PixelSize from,
                              platform::ScreenSize to) {
    // Each axis has its own factor, and the casts drop fractions. From 1080 by 1920 to 540 by 960
    // both factors are 0.5, so a y of 75 becomes 37.
    const double sx = static_cast<double>(to.width) / from.width;
    const double sy = static_cast<double>(to.height) / from.height;
    return {static_cast<int>(area.x * sx), static_cast<int>(area.y * sy),
            static_cast<int>(area.width * sx), static_cast<int>(area.height * sy)};
}

int RunWindow(const ProgramOptions& options) {
    if (!HasDisplay()) {
        std::cerr << "fajovia: no display (DISPLAY or WAYLAND_DISPLAY is not set); run it with "
                     "--headless --script FILE\n";
        return failed;
    }
    std::unique_ptr<platform::Engine> engine = MakeEngine(options);
    if (!CheckStartScene(*engine, options)) {
        return badInput;
    }
    std::optional<platform::WindowBackend> window;
    try {
        platform::WindowOptions windowOptions;
        windowOptions.size = WindowPoints(options.device.screenSize);
        // The app draws on the phone's screen; the window shows it scaled to fit.
        windowOptions.screen = {options.device.screenSize.width, options.device.screenSize.height};
        window.emplace(windowOptions);
    } catch (const std::exception& error) {
        platform::LogError(std::string("fajovia: ") + error.what());
        return failed;
    }
    // Declared before the device handle, whose vibrate callback refers to it, so that it is
    // destroyed after that handle.
    platform::ControllerRumble rumble;
    InstallSharedServices(options);
    platform::Engine& running = *engine;
    WindowServices services =
        InstallWindowServices(options, platform::HasSoundDevice(platform::SystemSoundPlaces()),
                              [&running] { return running.TimePrecise(); });
    std::shared_ptr<platform::DesktopDevice> device = services.device;
    // Stands after rumble and window so that the registry is emptied while both still exist; the
    // device and services handles above outlast the clearing and go next.
    ServicesReset servicesReset;
    if (std::shared_ptr<platform::SyntheticCamera> camera = services.syntheticCamera) {
        std::cout << syntheticCameraHelp << std::endl;
        // The handler owns a share of the camera but only refers to the window, which holds the
        // handler itself. The screen is read at each control, so a resize counts at once.
        window->onDesktopControl = [camera, &window](const platform::DesktopControl& control) {
            ApplyDesktopControl(*camera, control, window->Screen());
        };
    }

    const auto followWindow = [&device, &window, &options] {
        const platform::ScreenSize screen = window->Screen();
        device->SetScreenSize({screen.width, screen.height});
        if (options.device.safeArea) {
            // Scaled afresh from the option's area each time, so truncation does not build up over
            // repeated resizes.
            device->SetSafeArea(
                ScaleArea(*options.device.safeArea, options.device.screenSize, screen));
        }
    };
    // Gives the device its first size before the scene loads; afterwards the input hook repeats
    // this on a resize.
    followWindow();
    device->onVibrate = [&rumble] { rumble.Rumble(); };
    device->onKeepScreenAwake = platform::KeepScreenAwake;

    platform::FrameLoop loop(
        *engine, *window,
        platform::FramePacer(platform::PacingMode::RealTime, window->DisplayRate()),
        platform::FrameHooks{PollAppServices, [&](const platform::Input& input) {
                                 if (input.Resized()) {
                                     followWindow();
                                 }
                             }});
    engine->LoadScene(options.startScene);
    loop.RunUntilQuit();
    // Releases the screen whatever was last asked through onKeepScreenAwake, since the request may
    // still be on at quitting.
    platform::KeepScreenAwake(false);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    try {
        options = ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const OptionError& error) {
        std::cerr << "fajovia: " << error.what() << "\n" << ProgramUsage();
        return badInput;
    }
    if (options.help) {
        std::cout << ProgramUsage() << "\n"
                  << platform::ScriptUsage() << "\n"
                  << "exit status: 0 all went well, 1 an expectation failed or the run could "
                     "not go on,\n2 bad options or a bad script\n";
        return ok;
    }
    // Must come before the log, which is given the data directory chosen here.
    ApplyDirectories(options);
    // Lives until the run has returned, because the run's result is computed before main's locals
    // are destroyed.
    const ProgramLog log(platform::DataDirectory(), options.verbose, std::cerr);
    ApplySettings(options.settings);
    return options.headless ? RunHeadless(options) : RunWindow(options);
}
