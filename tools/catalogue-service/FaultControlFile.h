// A file of fault rules read again on every request, so a test can switch a fault on or off while
// the service runs. A missing file holds no rules.
#pragma once

#include "catalogue-service/Fault.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace catalogue_service {

class FaultControlFile {
public:
    explicit FaultControlFile(std::filesystem::path path);

    // The file's rules as it holds them now; lines that cannot be read are logged once per
    // content of the file and skipped.
    std::vector<FaultRule> Rules();

private:
    std::filesystem::path path;
    std::mutex mutex;
    std::string lastText;
    std::vector<FaultRule> lastRules;
};

} // namespace catalogue_service
