/*
 * Gathers the signs of sound output from the environment, then judges them. HasSoundDevice looks
 * only at the places it is given and reads the card list last, when no setting or server socket
 * has answered.
 */
#include "platform/device/SoundDevices.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {

namespace {

// A variable that is set but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// ALSA lists each card on a line that starts with its number: " 0 [PCH            ]: ...".
bool ListsACard(const std::filesystem::path& cards) {
    // A file that cannot be opened gives no lines, so the answer is false.
    std::ifstream file(cards);
    std::string line;
    while (std::getline(file, line)) {
        const auto first = line.find_first_not_of(' ');
        if (first != std::string::npos && line[first] >= '0' && line[first] <= '9') {
            return true;
        }
    }
    return false;
}

} // namespace

SoundPlaces SystemSoundPlaces() {
    SoundPlaces places;
    places.alsaCards = "/proc/asound/cards";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        places.runtimeDirectory = runtime;
    }
    places.serverNamed = Set("PULSE_SERVER");
    places.driverChosen = Set("SDL_AUDIODRIVER");
    return places;
}

bool HasSoundDevice(const SoundPlaces& places) {
    if (places.driverChosen || places.serverNamed) {
        return true;
    }
    std::error_code ignored;
    // An empty directory would make these paths relative to the working directory. With an error
    // code, exists() returns false on failure instead of throwing.
    if (!places.runtimeDirectory.empty() &&
        (std::filesystem::exists(places.runtimeDirectory / "pulse" / "native", ignored) ||
         std::filesystem::exists(places.runtimeDirectory / "pipewire-0", ignored))) {
        return true;
    }
    return ListsACard(places.alsaCards);
}

} // namespace platform
