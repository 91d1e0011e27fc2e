// The catalogue file the service answers from, read again whenever it changes so that people and
// tests can edit it while the service runs. Safe to use from the server's worker threads.
#pragma once

#include "catalogue-service/Catalogue.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace catalogue_service {

class CatalogueFile {
public:
    explicit CatalogueFile(std::filesystem::path path);

    // The catalogue as the file holds it now; none while the file is missing or broken. Each
    // problem is logged once, when the file first shows it.
    std::shared_ptr<const Catalogue> Current();

private:
    // What tells one state of the file from another without reading it.
    struct Stamp {
        bool exists = false;
        long long device = 0, inode = 0, size = 0;
        long long modifiedSeconds = 0, modifiedNanoseconds = 0;
        long long changedSeconds = 0, changedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };

    Stamp ReadStamp() const;
    void Load(const Stamp& stamp);

    std::filesystem::path path;
    std::mutex mutex;
    std::optional<Stamp> loadedStamp;
    std::shared_ptr<const Catalogue> catalogue;
};

} // namespace catalogue_service
