// The app as app-level tests run it: a TestApp with the app's services set (scripted web answers
// unless a test brings a real client, in-memory preferences, a fake device, a silent voice and
// screen reader, recorded audio), the data directory set to the test's temporary one, the
// build's content and resources, fresh process-wide app state, and web requests finished inside
// frames.
#pragma once

#include "catalogue/Save.h"
#include "platform/device/FakeDevice.h"
#include "platform/io/MemoryPreferences.h"
#include "platform/io/ScriptedWebClient.h"
#include "platform/io/WebClient.h"
#include "support/TempDirectory.h"
#include "support/TestApp.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class CurlWebClient;
struct WebSettings;
} // namespace platform

namespace testsupport {

// A folder made empty for one test and removed with the object.
using TempFolder = TempDirectory;

class AppFixture {
public:
    explicit AppFixture(platform::DeviceSettings device = {});
    ~AppFixture();
    AppFixture(const AppFixture&) = delete;
    AppFixture& operator=(const AppFixture&) = delete;

    TestApp& App() { return app; }
    platform::Engine& Engine() { return app.Engine(); }
    platform::MemoryPreferences& Prefs() { return *preferences; }
    platform::FakeDevice& Device() { return *device; }
    // The scripted client; throws std::logic_error once a real client replaced it.
    platform::ScriptedWebClient& Web();
    // Replaces the scripted client with libcurl, for tests against a real service; frames then
    // move the app's real time by a millisecond each, as RunUntilReal paces them.
    platform::CurlWebClient& UseCurlWebClient(const platform::WebSettings& settings);
    // Requests not finished yet, whichever client is set.
    std::size_t RequestsInFlight() const;

    // --- Scenes
    // Registers the app's screens and loads "SplashScreen" (after one frame it is shown).
    void StartAppScenes();
    // Registers a scene of the test's own under `name`.
    void AddScene(const std::string& name, std::function<void(platform::Scene&)> builder);
    // Loads `name` and runs the frame that switches to it.
    void ShowScene(std::string_view name);

    // --- Frames
    void RunFrames(int count = 1) { app.RunFrames(count); }
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600) {
        return app.RunUntil(pred, maxFrames);
    }
    // Runs frames until pred() holds or `limit` of wall time has passed; whether it held. With
    // the real client the frames are paced a millisecond apart, for the peer to answer.
    bool RunUntilReal(const std::function<bool()>& pred, std::chrono::milliseconds limit);
    // Runs frames until no request has been in flight for a few frames in a row (scripted
    // answers that never come count as in flight); false when that does not happen.
    bool RunUntilSettled(std::chrono::milliseconds limit = std::chrono::seconds(20));

    // --- Content
    // Uses a shipped content directory of the test's own, holding `billsJson` as "bills.json";
    // the scripted client answers the shipped catalogue's address with the same text.
    void UseShippedCatalogue(std::string_view billsJson);
    // The address NetworkController reads the shipped catalogue from.
    std::string ShippedUrl() const;
    // Uses a resources directory of the test's own (empty at first); its path.
    std::filesystem::path UseOwnResources();
    // Whether the build laid out a shipped catalogue (the content generator ran).
    static bool BuildHasShippedCatalogue();

    // --- The stored catalogue
    std::filesystem::path StorePath() const;
    bool StoreExists() const;
    std::string ReadStore() const;
    Save ReadStoredSave() const;
    void WriteStore(std::string_view text) const;
    void WriteStore(const Save& save) const;

    // The service's address with the path prefix: hostUrl + "/Fajovia".
    static std::string ServiceUrl(std::string_view path);

private:
    TestApp app;
    std::shared_ptr<platform::MemoryPreferences> preferences;
    std::shared_ptr<platform::FakeDevice> device;
    std::shared_ptr<platform::ScriptedWebClient> scripted;
    std::shared_ptr<platform::CurlWebClient> curl;
    std::unique_ptr<TempFolder> ownContent;
    std::unique_ptr<TempFolder> ownResources;
};

} // namespace testsupport
