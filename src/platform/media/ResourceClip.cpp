/*
 * Turns a sound's name into a clip by checking the name, then the file and its size, and only then
 * reading and parsing it.
 */
#include "platform/media/ResourceClip.h"

#include "platform/io/Files.h"
#include "platform/media/AudioError.h"
#include "platform/media/WavReader.h"

#include <system_error>

namespace platform {

AudioClipPtr LoadResourceClip(std::string_view name, const std::filesystem::path& resourcesRoot) {
    const std::string shown = "sound \"" + std::string(name) + "\"";
    if (!IsSafeResourceName(name)) {
        throw AudioError(shown + ": not a valid resource name");
    }
    const std::filesystem::path path = resourcesRoot / "Sounds" / (std::string(name) + ".wav");
    // With an error code, file_size reports a missing file here instead of throwing
    // filesystem_error.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || !FileExists(path)) {
        throw AudioError(shown + ": no file Sounds/" + std::string(name) + ".wav");
    }
    // Checked before reading, so a huge file is never loaded whole.
    if (size > maxWavDataBytes + 4096) {
        throw AudioError(shown + ": file too large");
    }
    Bytes bytes;
    try {
        // A failed read becomes an AudioError, so callers have one type to catch for it.
        bytes = ReadFile(path);
    } catch (const std::exception& failure) {
        throw AudioError(shown + ": " + failure.what());
    }
    // Outside the try block, because ReadWav's own AudioError already begins with the name.
    return std::make_shared<const AudioClip>(ReadWav(bytes, std::string(name)));
}

} // namespace platform
