/*
 * Decides from files and two flags whether the machine can play sound, without opening a sound
 * device. The test builds small folder trees that look like the ALSA card list and the runtime
 * folders of PulseAudio and PipeWire, then asks HasSoundDevice about each.
 */
#include "platform/device/SoundDevices.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SoundDevicesTest, AServerACardOrAChosenDriverCountsAndNothingElse) {
    testsupport::TempDirectory folder;
    const auto noCards = folder.Write("none/cards", "--- no soundcards ---\n");
    const auto oneCard =
        folder.Write("one/cards", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                                  "                      HDA Intel PCH at 0xf7f10000\n");
    // Write returns the path of the new file, so two steps up from pulse-run/pulse/native lead to
    // the runtime folder pulse-run. An empty ordinary file is enough to count as the socket.
    const auto pulseRuntime =
        folder.Write("pulse-run/pulse/native", "").parent_path().parent_path();
    const auto pipewireRuntime = folder.Write("pipewire-run/pipewire-0", "").parent_path();
    const auto emptyRuntime = folder / "empty-run";
    std::filesystem::create_directories(emptyRuntime);

    struct Case {
        const char* what;
        SoundPlaces places;
        bool sound;
    };
    // The last two flags stand for a server named elsewhere and a driver chosen by hand; either
    // one outweighs the lack of cards and sockets.
    const Case cases[] = {
        {"nothing at all (a container, a build machine)", {folder.Path() / "missing", {}}, false},
        {"ALSA without cards", {noCards, emptyRuntime}, false},
        {"an ALSA card", {oneCard, {}}, true},
        {"a PulseAudio socket", {noCards, pulseRuntime}, true},
        {"a PipeWire socket", {noCards, pipewireRuntime}, true},
        {"a server named elsewhere", {noCards, emptyRuntime, true, false}, true},
        {"a driver chosen by hand", {noCards, emptyRuntime, false, true}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasSoundDevice(c.places), c.sound) << c.what;
    }
}

} // namespace
} // namespace platform
