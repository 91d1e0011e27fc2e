#include "app/AppServices.h"

#include "platform/ar/FakeCamera.h"
#include "platform/ar/ScriptedTracker.h"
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

std::shared_ptr<platform::DesktopDevice> InstallWindowServices(const ProgramOptions& options,
                                                               bool soundDevice,
                                                               std::function<double()> clock) {
    auto device = std::make_shared<platform::DesktopDevice>(options.device, false);
    platform::Services::Set<platform::Device>(device);
    if (soundDevice) {
        platform::Services::Set<platform::AudioOutput>(
            std::make_shared<platform::SdlAudioOutput>());
        platform::Services::Set<platform::Speech>(std::make_shared<platform::EspeakVoice>());
    } else {
        // Opening audio here would only make ALSA print its errors, for SDL and again for every
        // text espeak-ng says.
        platform::LogError("no sound device: sounds and the voice stay silent");
        platform::Services::Set<platform::AudioOutput>(
            std::make_shared<platform::RecordingAudioOutput>(clock));
        platform::Services::Set<platform::Speech>(
            std::make_shared<platform::RecordingVoice>(std::move(clock)));
    }
    InstallScriptedTracking(std::make_shared<platform::ScriptedTracker>(),
                            std::make_shared<platform::FakeCamera>());
    return device;
}

HeadlessServices InstallHeadlessServices(const ProgramOptions& options, std::ostream& deviceOut,
                                         std::function<double()> clock) {
    HeadlessServices services;
    services.device = std::make_shared<platform::DesktopDevice>(options.device, true, deviceOut);
    services.voice = std::make_shared<platform::RecordingVoice>(clock);
    services.audio = std::make_shared<platform::RecordingAudioOutput>(std::move(clock));
    services.tracker = std::make_shared<platform::ScriptedTracker>();
    services.camera = std::make_shared<platform::FakeCamera>();
    platform::Services::Set<platform::Device>(services.device);
    platform::Services::Set<platform::Speech>(services.voice);
    platform::Services::Set<platform::AudioOutput>(services.audio);
    InstallScriptedTracking(services.tracker, services.camera);
    return services;
}

void PollAppServices() {
    if (auto* web = platform::Services::TryGet<platform::WebClient>()) {
        web->Poll();
    }
    if (auto* speech = platform::Services::TryGet<platform::Speech>()) {
        speech->Update();
    }
}
