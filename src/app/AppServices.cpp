#include "app/AppServices.h"

#include "platform/core/Services.h"
#include "platform/device/DesktopDevice.h"
#include "platform/io/CurlWebClient.h"
#include "platform/io/FilePreferences.h"
#include "platform/io/Paths.h"
#include "platform/reader/Speech.h"

#include <iostream>
#include <memory>

void InstallDesktopServices(const ProgramOptions& options) {
    platform::WebSettings web;
    web.caFile = options.settings.caFile;
    platform::Services::Set<platform::WebClient>(std::make_shared<platform::CurlWebClient>(web));
    platform::Services::Set<platform::Preferences>(
        std::make_shared<platform::FilePreferences>(platform::DataDirectory()));
    platform::Services::Set<platform::Device>(
        std::make_shared<platform::DesktopDevice>(options.device, options.headless, std::cout));
}

void PollAppServices() {
    if (auto* web = platform::Services::TryGet<platform::WebClient>()) {
        web->Poll();
    }
    if (auto* speech = platform::Services::TryGet<platform::Speech>()) {
        speech->Update();
    }
}
