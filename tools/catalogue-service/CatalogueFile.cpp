/*
 * Keeps the parsed catalogue in step with the file by comparing stat() stamps at each request.
 * Current() holds the mutex through both the check and the reload, so threads arriving together
 * cause one load. A caller's shared_ptr keeps its catalogue alive after a later reload replaces
 * it.
 */
#include "catalogue-service/CatalogueFile.h"

#include "catalogue-service/PrintableText.h"
#include "platform/core/Log.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace catalogue_service {

CatalogueFile::CatalogueFile(std::filesystem::path path) : path(std::move(path)) {}

std::shared_ptr<const Catalogue> CatalogueFile::Current() {
    std::lock_guard lock(mutex);
    const Stamp stamp = ReadStamp();
    // loadedStamp starts empty, which differs from any stamp, so the first call loads and logs
    // even when the file is missing.
    if (stamp != loadedStamp) {
        Load(stamp);
    }
    return catalogue;
}

CatalogueFile::Stamp CatalogueFile::ReadStamp() const {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return Stamp{};
    }
    return Stamp{true,
                 static_cast<long long>(status.st_dev),
                 static_cast<long long>(status.st_ino),
                 static_cast<long long>(status.st_size),
                 static_cast<long long>(status.st_mtim.tv_sec),
                 static_cast<long long>(status.st_mtim.tv_nsec),
                 static_cast<long long>(status.st_ctim.tv_sec),
                 static_cast<long long>(status.st_ctim.tv_nsec)};
}

void CatalogueFile::Load(const Stamp& stamp) {
    // Recorded before the attempt, so a broken file is not parsed and logged again until its stamp
    // changes. As the stamp was taken before reading, an edit made during the read shows as a
    // change at the next call.
    loadedStamp = stamp;
    catalogue.reset();
    const std::string name = PrintableText(path.string());
    try {
        std::ifstream file(path, std::ios::binary);
        if (!stamp.exists || !file) {
            throw std::runtime_error("cannot be read");
        }
        std::ostringstream text;
        text << file.rdbuf();
        if (file.bad()) {
            throw std::runtime_error("cannot be read");
        }
        catalogue = std::make_shared<const Catalogue>(ParseCatalogue(text.str()));
        platform::Log("catalogue " + name + ": " + std::to_string(catalogue->bills.size()) +
                      " bills");
    } catch (const std::exception& error) {
        platform::LogError("catalogue " + name + ": " + PrintableText(error.what()));
    }
}

} // namespace catalogue_service
