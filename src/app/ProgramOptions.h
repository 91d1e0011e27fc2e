// What the fajovia program was asked to do, from its command line.
#pragma once

#include "app/AppSettings.h"
#include "app/SceneNames.h"
#include "platform/ar/CameraChoice.h"
#include "platform/device/DeviceSettings.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct ProgramOptions {
    bool headless = false;
    // Headless: run this many frames and stop (without a script).
    std::optional<int> frames;
    // Headless: the script to run.
    std::string script;
    // Headless: the engine's clock runs as fast as it can instead of in real time.
    bool fast = false;
    bool screenReader = false;
    // The scene the run starts in (the app starts in "SplashScreen"; others serve tries and
    // tests).
    std::string startScene{scenenames::SplashScreen};
    std::string dataDir;
    std::string contentDir;
    std::string resourcesDir;
    platform::DeviceSettings device;
    // The camera the AR screen looks through. Unset, a window shows the synthetic note and a
    // headless run the script's pictures, its tracker taking its reports from the script; set, a
    // headless run too looks through this camera with the real tracker.
    std::optional<platform::CameraChoice> camera;
    AppSettings settings = AppSettings::Defaults();
    // The debug lines go to the terminal too, not only to the log file.
    bool verbose = false;
    bool help = false;
};

struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws OptionError naming the option that is unknown, lacks its value or has a bad one.
ProgramOptions ParseProgramOptions(const std::vector<std::string>& arguments);

// The text of --help.
std::string ProgramUsage();
