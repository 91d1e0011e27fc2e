// The catalogue service's command line.
#pragma once

#include "catalogue-service/CatalogueReplies.h"
#include "catalogue-service/Fault.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue_service {

struct ServiceOptions {
    std::filesystem::path catalogue;
    std::filesystem::path certificate;
    std::filesystem::path key;
    std::string host = "127.0.0.1";
    int port = 8443; // 0: any free port
    VersionMinimums minimumVersions;
    std::vector<FaultRule> faults;
    std::optional<std::filesystem::path> faultFile;
    std::optional<std::chrono::seconds> maxRunTime;
    bool helpAsked = false;
};

// Reads the arguments after the program name; throws std::invalid_argument with a message fit
// for the user when one is unknown, lacks its value or has a bad value, or a required one is
// missing.
ServiceOptions ParseServiceOptions(const std::vector<std::string>& arguments);

std::string_view ServiceUsage();

} // namespace catalogue_service
