// Keeps the features of target pictures on disk between runs, each file named after a hash of
// the picture's pixels (and of the way features are made), so that a changed picture or a new
// build never reads stale ones. Finding the features of a note takes a fifth of a second on a
// desktop core; reading them back about a hundredth.
#pragma once

#include "platform/ar/TargetModel.h"

#include <filesystem>
#include <string>

namespace platform {

class TargetModelCache {
public:
    explicit TargetModelCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    // The model of a grey picture: read from the cache when a sound file for these pixels is
    // there, else built and stored (a cache that cannot be written is only slower). Throws as
    // BuildTargetModel does.
    TargetModel Load(const std::string& name, const cv::Mat& grayPicture) const;

    std::filesystem::path FileFor(const cv::Mat& grayPicture) const;

private:
    std::filesystem::path folder;
};

} // namespace platform
