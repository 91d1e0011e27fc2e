// The app's settings: build-time defaults (see CMakeLists.txt) that the command line may
// override, so one build can be tried against another service.
#pragma once

#include <string>

struct AppSettings {
    std::string hostUrl;
    std::string storePackageId;
    std::string storeAppId;
    std::string storeIosPrefix;
    std::string storeWebUrlPrefix;
    std::string previousFamiliesPageUrl;
    std::string withdrawnBanknotesPageUrl;
    // CA bundle that validates the service; empty for the system's.
    std::string caFile;

    // The build's defaults.
    static AppSettings Defaults();
    // The settings in force for this process; starts as Defaults().
    static AppSettings& Current();
};

// Puts `settings` in force and hands the catalogue store its part of them (the service's
// address) with the version numbers of the shared app state.
void ApplySettings(const AppSettings& settings);
