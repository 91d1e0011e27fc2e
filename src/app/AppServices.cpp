/*
 * Fills the service registry with the implementations the program runs on, looked up elsewhere by
 * interface. One function registers what both modes share; the windowed and headless ones each add
 * a device, a voice, an audio output, a tracker and a camera. These two also return shared
 * pointers to some of the registered objects, so that the caller can reach the concrete types.
 * PollAppServices then gives the web client, the speech and the camera their turn, and has to be
 * called repeatedly for them to progress.
 */
#include "app/AppServices.h"

#include "platform/ar/CameraChoice.h"
#include "platform/ar/FakeCamera.h"
#include "platform/ar/OpenCvTracker.h"
#include "platform/ar/OutlinedCamera.h"
#include "platform/ar/ScriptedTracker.h"
#include "platform/ar/SyntheticCamera.h"
#include "platform/backend/SdlAudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/DesktopDevice.h"
#include "platform/io/CurlWebClient.h"
#include "platform/io/FilePreferences.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/reader/EspeakVoice.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/StandardScreenReader.h"

namespace {

void InstallScriptedTracking(std::shared_ptr<platform::ScriptedTracker> tracker,
                             std::shared_ptr<platform::FakeCamera> camera) {
    platform::Services::Set<platform::ImageTracker>(std::move(tracker));
    platform::Services::Set<platform::Camera>(std::move(camera));
}

// A phone held upright films upright pictures: the synthetic note's pictures have the screen's
// shape, so that the note shows whole.
std::shared_ptr<platform::Camera> ChosenCamera(const platform::CameraChoice& choice,
                                               const ProgramOptions& options) {
    const platform::PixelSize screen = options.device.screenSize;
    // A 1080x1920 screen gives 480x640 pictures; a square or wide one gives 640x480.
    const cv::Size syntheticFrame =
        screen.height > screen.width ? cv::Size(480, 640) : cv::Size(640, 480);
    return platform::MakeCamera(choice, {}, syntheticFrame);
}

// The OpenCV tracker on its own thread, looking through `camera`; the AR screen shows the same
// pictures with the outlines of the notes followed. The targets' features are kept in the data
// directory, so that the next start-up does not build them again.
void InstallCameraTracking(std::shared_ptr<platform::Camera> camera) {
    platform::OpenCvTrackerSettings settings;
    settings.featureCache = platform::DataDirectory() / "TrackerFeatures";
    // The camera is copied here, not moved, because the wrapper below still needs it. The tracker
    // reads the bare camera, so the drawn outlines never enter the pictures it searches.
    auto tracker = std::make_shared<platform::OpenCvTracker>(camera, settings);
    // Held weakly so that the registered camera does not keep the tracker alive; once the tracker
    // is gone, the callback gives no outlines.
    std::weak_ptr<platform::OpenCvTracker> followed = tracker;
    platform::Services::Set<platform::ImageTracker>(tracker);
    platform::Services::Set<platform::Camera>(
        std::make_shared<platform::OutlinedCamera>(std::move(camera), [followed] {
            const std::shared_ptr<platform::OpenCvTracker> live = followed.lock();
            return live ? live->Outlines() : std::vector<platform::TrackedOutline>{};
        }));
}

} // namespace

void InstallSharedServices(const ProgramOptions& options) {
    // What a save cut short by a crash left behind would otherwise stay for ever.
    platform::RemoveStaleTemporaryFiles(platform::DataDirectory());
    platform::WebSettings web;
    web.caFile = options.settings.caFile;
    platform::Services::Set<platform::WebClient>(std::make_shared<platform::CurlWebClient>(web));
    platform::Services::Set<platform::Preferences>(
        std::make_shared<platform::FilePreferences>(platform::DataDirectory()));
    platform::InstallScreenReader(options.screenReader);
}

WindowServices InstallWindowServices(const ProgramOptions& options, bool soundDevice,
                                     std::function<double()> clock) {
    WindowServices services;
    services.device = std::make_shared<platform::DesktopDevice>(options.device, false);
    platform::Services::Set<platform::Device>(services.device);
    if (soundDevice) {
        platform::Services::Set<platform::AudioOutput>(
            std::make_shared<platform::SdlAudioOutput>());
        platform::Services::Set<platform::Speech>(std::make_shared<platform::EspeakVoice>());
    } else {
        // Opening audio here would only make ALSA print its errors, for SDL and again for every
        // text espeak-ng says.
        platform::LogError("no sound device: sounds and the voice stay silent");
        // The clock is copied here and moved only into the voice below; swapping the two would
        // leave the second recorder with a moved-from clock. With a sound device the clock is not
        // used at all.
        platform::Services::Set<platform::AudioOutput>(
            std::make_shared<platform::RecordingAudioOutput>(clock));
        platform::Services::Set<platform::Speech>(
            std::make_shared<platform::RecordingVoice>(std::move(clock)));
    }
    // Without a camera option a default choice is used, so a window gets camera tracking in either
    // case, unlike the headless setup.
    std::shared_ptr<platform::Camera> camera =
        ChosenCamera(options.camera.value_or(platform::CameraChoice{}), options);
    // Null when the chosen camera is of another kind. The cast must come before the move below,
    // and the registry cannot serve for it later, as it holds the outlining wrapper instead.
    services.syntheticCamera = std::dynamic_pointer_cast<platform::SyntheticCamera>(camera);
    InstallCameraTracking(std::move(camera));
    return services;
}

HeadlessServices InstallHeadlessServices(const ProgramOptions& options, std::ostream& deviceOut,
                                         std::function<double()> clock) {
    HeadlessServices services;
    services.device = std::make_shared<platform::DesktopDevice>(options.device, true, deviceOut);
    services.voice = std::make_shared<platform::RecordingVoice>(clock);
    services.audio = std::make_shared<platform::RecordingAudioOutput>(std::move(clock));
    platform::Services::Set<platform::Device>(services.device);
    platform::Services::Set<platform::Speech>(services.voice);
    platform::Services::Set<platform::AudioOutput>(services.audio);
    // On this path the returned tracker and camera stay null, so callers must test them before
    // scripting either one.
    if (options.camera) {
        InstallCameraTracking(ChosenCamera(*options.camera, options));
        return services;
    }
    services.tracker = std::make_shared<platform::ScriptedTracker>();
    services.camera = std::make_shared<platform::FakeCamera>();
    InstallScriptedTracking(services.tracker, services.camera);
    return services;
}

void PollAppServices() {
    // Each service is looked up anew on every call and skipped when none is registered, so polling
    // also works with a partial setup.
    if (auto* web = platform::Services::TryGet<platform::WebClient>()) {
        web->Poll();
    }
    if (auto* speech = platform::Services::TryGet<platform::Speech>()) {
        speech->Update();
    }
    if (auto* camera = platform::Services::TryGet<platform::Camera>()) {
        camera->Update();
    }
}
