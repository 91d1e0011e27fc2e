/*
 * Assembles the app for one test on top of TestApp, in an order that matters: directories first,
 * then the app's singletons and caches, then the platform services. Tests can afterwards swap in
 * their own content, resources or web client, load scenes and step frames until a condition holds.
 * The stored catalogue is reached through DataManager's own path. Tear-down resets the singletons
 * again, so the next test in the process starts from defaults.
 */
#include "support/AppFixture.h"

#include "app/AppServices.h"
#include "app/AppSettings.h"
#include "app/DataValuesBetweenScenes.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueWriter.h"
#include "catalogue/DataManager.h"
#include "catalogue/NetworkController.h"
#include "platform/core/Services.h"
#include "platform/io/CurlWebClient.h"
#include "platform/io/FileFaults.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ResourceTextures.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/StandardScreenReader.h"
#include "scenes/AppScenes.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

// Serves both as the clock step per frame and as the sleep between frames, which is what keeps app
// time and wall time in step with the real client.
constexpr double pacedFrameSeconds = 0.001;

// The app's process-wide state, as a fresh process has it.
void ResetAppState() {
    platform::ClearWriteFaults();
    platform::ClearResourceTextureCache();
    DataValuesBetweenScenes::ResetForTests();
    DataManager::ResetForTests();
    ApplySettings(AppSettings::Defaults());
}

} // namespace

// The app member is built first and its constructor clears the service registry, so the services
// can be set only after that, in this body.
AppFixture::AppFixture(platform::DeviceSettings deviceSettings)
    : preferences(std::make_shared<platform::MemoryPreferences>()),
      device(std::make_shared<platform::FakeDevice>(std::move(deviceSettings))),
      scripted(std::make_shared<platform::ScriptedWebClient>()) {
    platform::SetDataDirectory(app.DataDir());
    platform::SetContentDirectory(FAJOVIA_TEST_CONTENT_DIR);
    platform::SetResourcesDirectory(FAJOVIA_TEST_RESOURCES_DIR);
    // The store takes its paths from the data directory just set.
    ResetAppState();

    platform::Services::Set<platform::WebClient>(scripted);
    platform::Services::Set<platform::Preferences>(preferences);
    platform::Services::Set<platform::Device>(device);
    // The voice's time source holds a bare engine pointer, so it may be called only while app
    // still has its engine.
    platform::Engine* engine = &app.Engine();
    platform::Services::Set<platform::Speech>(
        std::make_shared<platform::RecordingVoice>([engine] { return engine->TimePrecise(); }));
    platform::InstallScreenReader(false);
    app.Engine().SetInputHook(PollAppServices);
}

AppFixture::~AppFixture() {
    ResetAppState();
    platform::ResetDirectories();
}

platform::ScriptedWebClient& AppFixture::Web() {
    // Answers scripted after the swap would go to a client that is no longer registered, so the
    // call fails loudly instead.
    if (curl) {
        throw std::logic_error("this test uses the real web client");
    }
    return *scripted;
}

platform::CurlWebClient& AppFixture::UseCurlWebClient(const platform::WebSettings& settings) {
    curl = std::make_shared<platform::CurlWebClient>(settings);
    platform::Services::Set<platform::WebClient>(curl);
    // Frames then come about a millisecond apart (RunUntilReal), so real time in the app keeps
    // pace with the wall clock and its time-outs mean what they say.
    app.SetRealTimePerFrame(pacedFrameSeconds);
    return *curl;
}

std::size_t AppFixture::RequestsInFlight() const {
    return curl ? curl->RunningCount() : scripted->PendingCount();
}

void AppFixture::StartAppScenes() {
    RegisterAppScenes(app.Engine());
    app.Engine().LoadScene("SplashScreen");
    app.RunFrames(1);
}

void AppFixture::AddScene(const std::string& name, std::function<void(platform::Scene&)> builder) {
    app.Engine().RegisterScene(name, std::move(builder));
}

void AppFixture::ShowScene(std::string_view name) {
    app.Engine().LoadScene(name);
    app.RunFrames(1);
}

bool AppFixture::RunUntilReal(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one met by the last frame still counts and a
    // zero limit still gets one test.
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        app.RunFrames(1);
        if (curl) {
            std::this_thread::sleep_for(std::chrono::duration<double>(pacedFrameSeconds));
        }
    }
    return true;
}

bool AppFixture::RunUntilSettled(std::chrono::milliseconds limit) {
    // A sequence that ends one request starts the next in the same frame, so a few quiet frames
    // in a row mean that nothing is left to come.
    constexpr int quietFramesNeeded = 3;
    int quietFrames = 0;
    return RunUntilReal(
        [&] {
            // Evaluated once before each frame, and one busy check starts the count over. With
            // nothing in flight from the start it goes 1, 2, 3, 4 and succeeds at 4, after three
            // frames.
            quietFrames = RequestsInFlight() == 0 ? quietFrames + 1 : 0;
            return quietFrames > quietFramesNeeded;
        },
        limit);
}

void AppFixture::UseShippedCatalogue(std::string_view billsJson) {
    ownContent = std::make_unique<TempFolder>();
    ownContent->Write("bills.json", billsJson);
    platform::SetContentDirectory(ownContent->Path());
    // Uses the member and not Web(), which would throw once the real client is set.
    scripted->Answer(ShippedUrl(), platform::ScriptedAnswer::Ok(std::string(billsJson)));
}

std::string AppFixture::ShippedUrl() const {
    return NetworkController::ShippedCatalogueUrl();
}

std::filesystem::path AppFixture::UseOwnResources() {
    ownResources = std::make_unique<TempFolder>();
    platform::SetResourcesDirectory(ownResources->Path());
    // Textures loaded from the former directory could otherwise still be served from the cache.
    platform::ClearResourceTextureCache();
    return ownResources->Path();
}

bool AppFixture::BuildHasShippedCatalogue() {
    return platform::FileExists(std::filesystem::path(FAJOVIA_TEST_CONTENT_DIR) / "bills.json");
}

std::filesystem::path AppFixture::StorePath() const {
    return DataManager::instance().dbPath;
}

bool AppFixture::StoreExists() const {
    return platform::FileExists(StorePath());
}

std::string AppFixture::ReadStore() const {
    return platform::ReadTextFile(StorePath());
}

Save AppFixture::ReadStoredSave() const {
    return ReadSave(ReadStore());
}

void AppFixture::WriteStore(std::string_view text) const {
    platform::WriteFileDurably(StorePath(), text);
}

void AppFixture::WriteStore(const Save& save) const {
    WriteStore(WriteSave(save));
}

std::string AppFixture::ServiceUrl(std::string_view path) {
    // The path brings its own leading slash: "/areNewData/" gives hostUrl +
    // "/Fajovia/areNewData/", and "/" alone gives a prefix that covers every address built here
    // from a path with that slash.
    return DataManager::instance().service.hostUrl + "/Fajovia" + std::string(path);
}

} // namespace testsupport
