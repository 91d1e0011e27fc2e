// The AR scenes' sounds are mono 16-bit WAV files that actually sound, each lasting at least
// 8 seconds before it loops or rests.

#include "ContentFiles.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace contentcheck;

// Bytes are joined lowest first, as RIFF stores its numbers, whatever the byte order of the
// machine. Going through uint8_t keeps a byte of 0x80 or more from spreading its sign over the
// others. Bytes 44 AC 00 00 give 0xAC44, that is 44100. The string must reach at least to at + 3.
std::uint32_t Le32(const std::string& s, size_t at) {
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
           static_cast<std::uint8_t>(s[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}
std::uint16_t Le16(const std::string& s, size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(s[at]) |
                                      static_cast<std::uint8_t>(s[at + 1]) << 8);
}
int Sample(const std::string& s, size_t at) {
    // The signed cast brings back negative samples: bytes FF FF read as 65535 and become -1.
    return static_cast<std::int16_t>(Le16(s, at));
}

TEST(SceneSounds, AreMono16BitWavesOfAtLeastEightSeconds) {
    const char* sounds[] = {"Bell",         "SeaWhale",   "EagleCall", "Wind",        "Monkey",
                            "JaguarAttack", "JaguarRest", "Jungle",    "Butterflies", "Canals",
                            "Axolotl",      "Crowd",      "Applause",  "March",       "Mangrove",
                            "Splash",       "Train",      "Conch",     "PeriodMusic"};
    for (const char* sound : sounds) {
        SCOPED_TRACE(sound);
        std::string wav = ReadFile(ResourcesDir() / "Sounds" / (std::string(sound) + ".wav"));
        // The header fields read below end at offset 43, so a shorter file stops the test here.
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(Le16(wav, 20), 1) << "PCM";
        EXPECT_EQ(Le16(wav, 22), 1) << "mono";
        EXPECT_EQ(Le16(wav, 34), 16) << "bits";
        // The samples must follow the format block directly: offsets 40 and 44 below mean nothing
        // if another chunk sits in between.
        ASSERT_EQ(wav.substr(36, 4), "data");
        std::uint32_t rate = Le32(wav, 24);
        std::uint32_t bytes = Le32(wav, 40);
        // Nothing may follow the samples either, so the file's last two bytes are the last sample.
        ASSERT_EQ(wav.size(), 44u + bytes);
        // A mono 16-bit sample takes two bytes: 441000 bytes at a rate of 22050 last 10 seconds.
        double seconds = bytes / 2.0 / rate;
        EXPECT_GE(seconds, 8.0);
        EXPECT_LE(seconds, 20.0);
        int peak = 0;
        for (size_t at = 44; at + 1 < wav.size(); at += 2) {
            peak = std::max(peak, std::abs(Sample(wav, at)));
        }
        // The integer division gives 8191, so some sample must reach about a quarter of full
        // scale.
        EXPECT_GT(peak, 32767 / 4) << "too quiet";
        // Starts and ends at rest: no click.
        EXPECT_LT(std::abs(Sample(wav, 44)), 200);
        EXPECT_LT(std::abs(Sample(wav, wav.size() - 2)), 200);
    }
}

} // namespace
