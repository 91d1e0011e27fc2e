// Where the generator writes: the built-in resources and the shipped content directory.
#pragma once

#include <filesystem>

namespace assetgen {

struct OutputDirs {
    std::filesystem::path resources;
    std::filesystem::path content;
};

} // namespace assetgen
