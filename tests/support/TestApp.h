// The test app: the real engine with a fixed frame time and a manual clock, the log captured,
// a temporary data directory, and process-wide state reset before and after each test.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ManualClock.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class TestApp {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit TestApp(float frameTime = kFrameTime);
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    platform::Engine& Engine() { return *engine; }
    platform::ManualClock& Clock() { return *clock; }
    // How far the manual clock moves before each frame (the frame time unless changed).
    void SetRealTimePerFrame(double seconds) { realTimePerFrame = seconds; }

    void RunFrames(int count = 1);
    // As many frames as `seconds` of app time holds, rounded to the nearest.
    void RunSeconds(float seconds);
    // Runs frames until pred() holds (checked before each frame and after the last); false if
    // it still does not after maxFrames frames.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);

    // The first object named `name` in any loaded scene, active or not; nullptr when none is.
    platform::SceneObject* FindNamed(std::string_view name) const;

    // Captured lines, in order; error lines without any prefix.
    const std::vector<std::string>& Logs() const { return logs; }
    const std::vector<std::string>& Errors() const { return errors; }
    // A whole line equal to text, ordinary or error.
    bool HasLogLine(std::string_view text) const;
    // An error line containing text.
    bool HasErrorContaining(std::string_view text) const;
    void ClearLogs();

    // Created empty for this test and removed afterwards.
    const std::filesystem::path& DataDir() const { return dataDir.Path(); }

    // Process-wide state other layers keep (singletons, caches): registered resets run when a
    // test app is made and when it goes away.
    static void AddProcessReset(std::function<void()> reset);

private:
    static void ResetProcessState();

    std::shared_ptr<platform::ManualClock> clock;
    std::unique_ptr<platform::Engine> engine;
    double realTimePerFrame;
    std::vector<std::string> logs;
    std::vector<std::string> errors;
    platform::LogSink previousSink;
    TempDirectory dataDir;
};

} // namespace testsupport
