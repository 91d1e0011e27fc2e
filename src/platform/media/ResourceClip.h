// Built-in sounds: "Sounds/NAME.wav" below the resources directory.
#pragma once

#include "platform/io/Paths.h"
#include "platform/media/AudioClip.h"

#include <filesystem>
#include <string_view>

namespace platform {

// The clip of the built-in sound `name`, named `name`. Throws AudioError when the name would
// leave the sounds folder, when there is no such file, or when it is not a readable WAV.
AudioClipPtr LoadResourceClip(std::string_view name,
                              const std::filesystem::path& resourcesRoot = ResourcesDirectory());

} // namespace platform
