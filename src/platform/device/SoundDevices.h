// Whether the machine has anything to play sound on: a sound server (PulseAudio, PipeWire), an
// ALSA sound card, or an audio driver chosen for SDL by hand. Asked before any audio is opened:
// without a card, ALSA writes a screenful of its own errors on the terminal for every attempt.
#pragma once

#include <filesystem>

namespace platform {

// Where the system says what it has for sound.
struct SoundPlaces {
    // ALSA's list of sound cards ("/proc/asound/cards"); missing or "no soundcards" when none.
    std::filesystem::path alsaCards;
    // $XDG_RUNTIME_DIR, where the sound servers keep their sockets; may be empty.
    std::filesystem::path runtimeDirectory;
    // $PULSE_SERVER names a server somewhere else.
    bool serverNamed = false;
    // $SDL_AUDIODRIVER chooses the driver by hand (the dummy one, a server of its own...).
    bool driverChosen = false;
};

// This machine's places, from its environment and /proc.
SoundPlaces SystemSoundPlaces();

bool HasSoundDevice(const SoundPlaces& places);

} // namespace platform
