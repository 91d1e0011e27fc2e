/*
 * Runs the real engine under a test's control: RunFrames moves a manual clock and then steps the
 * engine, and the other run methods build on it. Log lines go to two member lists through a sink
 * installed for the object's life. Process-wide state is cleared at both construction and
 * destruction, including whatever resets other code has registered.
 */
#include "support/TestApp.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testsupport {
namespace {

// A function-local static is made on first use, so resets can be registered even during static
// initialisation elsewhere.
std::vector<std::function<void()>>& ProcessResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

TestApp::TestApp(float frameTime)
    : clock(std::make_shared<platform::ManualClock>()), realTimePerFrame(frameTime) {
    ResetProcessState();
    previousSink = platform::SetLogSink([this](platform::LogKind kind, std::string_view line) {
        (kind == platform::LogKind::Error ? errors : logs).emplace_back(line);
    });
    platform::EngineOptions options;
    options.clock = clock;
    options.fixedFrameTime = frameTime;
    engine = std::make_unique<platform::Engine>(std::move(options));
}

TestApp::~TestApp() {
    // The engine goes first, while the services and the capturing sink are still in place; the
    // sink goes last because it writes into this object's lists.
    engine.reset();
    ResetProcessState();
    platform::SetLogSink(std::move(previousSink));
}

void TestApp::ResetProcessState() {
    platform::Services::Clear();
    platform::Random::SetSeed(platform::Random::kDefaultSeed);
    for (const auto& reset : ProcessResets()) {
        reset();
    }
}

void TestApp::AddProcessReset(std::function<void()> reset) {
    ProcessResets().push_back(std::move(reset));
}

void TestApp::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock->Advance(realTimePerFrame);
        engine->RunFrame();
    }
}

void TestApp::RunSeconds(float seconds) {
    // Adding a half before the cut rounds to the nearest: 0.11 s is 6.6 frames, 7.1 after adding,
    // so 7 run.
    RunFrames(static_cast<int>(seconds / kFrameTime + 0.5f));
}

namespace {

// Searches depth first, a parent before its children, so of several objects with one name the
// first in that order is returned.
platform::SceneObject* FindNamedBelow(platform::SceneObject& object, std::string_view name) {
    if (object.Name() == name) {
        return &object;
    }
    for (platform::SceneObject* child : object.Children()) {
        if (platform::SceneObject* found = FindNamedBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

platform::SceneObject* TestApp::FindNamed(std::string_view name) const {
    for (platform::SceneObject* root : engine->AllRoots()) {
        if (platform::SceneObject* found = FindNamedBelow(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

bool TestApp::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) {
            return true;
        }
        RunFrames(1);
    }
    return pred();
}

bool TestApp::HasLogLine(std::string_view text) const {
    auto equal = [&](const std::string& line) { return line == text; };
    return std::any_of(logs.begin(), logs.end(), equal) ||
           std::any_of(errors.begin(), errors.end(), equal);
}

bool TestApp::HasErrorContaining(std::string_view text) const {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

void TestApp::ClearLogs() {
    logs.clear();
    errors.clear();
}

} // namespace testsupport
