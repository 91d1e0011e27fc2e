// The fajovia program: the app in a window, or headless for a number of frames or a script.
#include "app/AppServices.h"
#include "app/AppSettings.h"
#include "app/ProgramOptions.h"
#include "app/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Paths.h"
#include "scenes/AppScenes.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr float frameTime = 1.0f / 60.0f;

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

// Runs `count` frames, paced to real time unless the clock runs fast.
void RunFrames(platform::Engine& engine, int count, bool fast) {
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        engine.RunFrame();
        if (!fast) {
            next += std::chrono::microseconds(static_cast<long>(frameTime * 1e6f));
            std::this_thread::sleep_until(next);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    ProgramOptions options;
    try {
        options = ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const OptionError& error) {
        std::cerr << "fajovia: " << error.what() << "\n" << ProgramUsage();
        return 2;
    }
    if (options.help) {
        std::cout << ProgramUsage();
        return 0;
    }
    ApplyDirectories(options);
    AppSettings::Current() = options.settings;
    InstallDesktopServices(options);

    platform::EngineOptions engineOptions;
    if (options.fast) {
        engineOptions.fixedFrameTime = frameTime;
    }
    platform::Engine engine(engineOptions);
    engine.SceneChanged().Add(platform::noOwner, [](const std::string& name) {
        std::cout << "scene: " << name << std::endl;
    });
    engine.SetInputHook(PollAppServices);
    RegisterAppScenes(engine);
    engine.LoadScene(scenenames::SplashScreen);

    if (options.headless && options.frames) {
        RunFrames(engine, *options.frames, options.fast);
        return 0;
    }
    platform::LogError(options.headless ? "headless runs need --frames N or --script FILE"
                                        : "this build has no window yet; use --headless");
    return 1;
}
