// The whole app in this process as `fajovia --headless --fast` runs it (same services, same
// scenes, an offscreen screen of 1080 x 1920), brought to a screen by a script, for benchmarks
// that time what one screen costs. Header-only: each benchmark program includes it.
#pragma once

#include "app/AppServices.h"
#include "app/AppSettings.h"
#include "app/DataValuesBetweenScenes.h"
#include "app/ProgramOptions.h"
#include "catalogue/DataManager.h"
#include "platform/ar/FakeCamera.h"
#include "platform/ar/ScriptedTracker.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/compose/FrameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/DesktopDevice.h"
#include "platform/io/Paths.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/media/ResourceTextures.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/script/LineStream.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptRunner.h"
#include "scenes/AppScenes.h"
#include "support/TempDirectory.h"

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace benchsupport {

// The start of every screen's script: the terms accepted, the tutorial seen or not, and the
// home screen reached without a catalogue service (its address refuses at once).
inline std::string ToHome(bool tutorialSeen = true) {
    return std::string("wait-scene 10 ContractScene\n") + "set-pref TutorialSeen " +
           (tutorialSeen ? "1" : "0") + "\ntap-text Acepto\n" +
           (tutorialSeen ? "wait-scene 30 MainUI\nwait 1\n" : "wait-scene 30 Tutorial\nwait 1\n");
}

class AppScreenRun {
public:
    // `words` are more program options; the data folder is a fresh one of the run's own.
    explicit AppScreenRun(std::vector<std::string> words = {}) {
        platform::SetLogSink([](platform::LogKind, std::string_view) {});
        std::vector<std::string> arguments{"--headless", "--fast", "--host", "https://127.0.0.1:9"};
        arguments.insert(arguments.end(), words.begin(), words.end());
        options = ParseProgramOptions(arguments);
        platform::SetDataDirectory(data.Path());
        platform::SetContentDirectory(options.contentDir.empty() ? FAJOVIA_TEST_CONTENT_DIR
                                                                 : options.contentDir);
        platform::SetResourcesDirectory(FAJOVIA_TEST_RESOURCES_DIR);
        // The store takes its paths from the directories just set.
        ResetAppState();
        ApplySettings(options.settings);

        platform::EngineOptions engineOptions;
        engineOptions.fixedFrameTime = 1.0f / 60.0f;
        engine = std::make_unique<platform::Engine>(engineOptions);
        RegisterAppScenes(*engine);
        InstallSharedServices(options);
        platform::Engine& running = *engine;
        services = InstallHeadlessServices(options, deviceOut,
                                           [&running] { return running.TimePrecise(); });
        backend.emplace(platform::ScreenSize{options.device.screenSize.width,
                                             options.device.screenSize.height});
        loop.emplace(running, *backend, platform::FramePacer(platform::PacingMode::Fast),
                     platform::FrameHooks{PollAppServices, {}});
        backend->SetDrawPolicy(platform::DrawPolicy::WhenRead);
        runner.emplace(*loop, out,
                       platform::ScriptWitnesses{services.voice.get(), services.tracker.get(),
                                                 &opened, services.device.get(),
                                                 services.audio.get(), services.camera.get()});
        running.LoadScene(options.startScene);
    }

    ~AppScreenRun() {
        runner.reset();
        loop.reset();
        backend.reset();
        engine.reset();
        platform::Services::Clear();
        ResetAppState();
        platform::ResetDirectories();
        platform::SetLogSink({});
    }

    AppScreenRun(const AppScreenRun&) = delete;
    AppScreenRun& operator=(const AppScreenRun&) = delete;

    // Plays script lines; throws with what the run printed when a command failed.
    void Play(std::string_view script) {
        if (!runner->Run(platform::ParseScript(std::string(script)))) {
            throw std::runtime_error("the script failed:\n" + out.str());
        }
    }

    platform::Engine& Engine() { return *engine; }
    platform::FrameLoop& Loop() { return *loop; }
    platform::OffscreenBackend& Backend() { return *backend; }
    // The camera the AR screen looks through.
    platform::FakeCamera& Camera() { return *services.camera; }

private:
    // What a fresh process has: each run starts as the program does.
    static void ResetAppState() {
        platform::ClearResourceTextureCache();
        DataValuesBetweenScenes::ResetForTests();
        DataManager::ResetForTests();
    }

    testsupport::TempDirectory data;
    ProgramOptions options;
    std::ostringstream out;
    std::vector<std::string> opened;
    platform::LineStream deviceOut{[](const std::string&) {}};
    std::unique_ptr<platform::Engine> engine;
    HeadlessServices services;
    std::optional<platform::OffscreenBackend> backend;
    std::optional<platform::FrameLoop> loop;
    std::optional<platform::ScriptRunner> runner;
};

// The best of a few timings of `work` in seconds: a reference measured in the same run as the
// figure beside it.
template <typename Work> double BestSeconds(Work&& work, int rounds = 50) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

} // namespace benchsupport
