// The app's settings: build-time defaults (see CMakeLists.txt) that the command line may
// override, so one build can be tried against another service.
#pragma once

#include <chrono>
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
    // The version question gives up after this long (a time-out is a network failure), so a
    // service that never answers cannot hold the start-up screen past its own 8-second wait.
    std::chrono::milliseconds versionQuestionTimeout{6000};

    // The build's defaults.
    static AppSettings Defaults();
    // The settings in force for this process; starts as Defaults().
    static AppSettings& Current();
};
