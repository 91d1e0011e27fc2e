/*
 * Reads PCM WAV data into a clip of 16-bit samples. The parser walks the RIFF chunks in order,
 * remembers the format chunk, skips unknown ones and returns as soon as it meets the data chunk,
 * so the format has to come first. Every rejection goes through Fail, which throws AudioError with
 * the clip's name in front. The Read helpers and IsTag check no bounds; their callers establish
 * that the bytes are there.
 */
#include "platform/media/WavReader.h"

#include "platform/media/AudioError.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace platform {
namespace {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatExtensible = 0xFFFE;
// The tail of the PCM sub-format GUID, after its first two bytes (the format tag).
constexpr std::array<std::uint8_t, 14> pcmGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Little-endian: the bytes 0x44 0xAC give 0xAC44, which is 44100.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

bool IsTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// Filled by ReadFormat, which returns it only after checking the values, so ReadSamples can divide
// by blockAlign without a test for zero.
struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

class WavParser {
public:
    WavParser(std::span<const std::uint8_t> bytes, std::string name)
        : bytes(bytes), name(std::move(name)) {}

    AudioClip Parse() {
        if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "WAVE")) {
            Fail("not a RIFF WAVE file");
        }
        std::size_t at = 12;
        // The subtraction is unsigned, so at must never exceed the size here or it would wrap to a
        // huge number. Eight bytes are a chunk's tag and length.
        while (bytes.size() - at >= 8) {
            const std::uint32_t size = Read32(bytes, at + 4);
            const std::size_t body = at + 8;
            const std::size_t remaining = bytes.size() - body;
            if (IsTag(bytes, at, "fmt ")) {
                if (size > remaining) {
                    Fail("truncated format chunk");
                }
                format = ReadFormat(body, size);
            } else if (IsTag(bytes, at, "data")) {
                // ReadSamples checks the announced size itself, so that a cut-off file gets a
                // message with both byte counts.
                return ReadSamples(body, size, remaining);
            } else if (size > remaining) {
                break; // an unknown chunk cut short before any samples
            }
            // A chunk at 12 with 5 bytes of content has its body at 20, and the next chunk starts
            // at 26, not 25.
            at = body + size + (size & 1u); // chunks are padded to an even size
            // An odd last chunk without its padding byte puts at one past the end, which the loop
            // condition could not handle.
            if (at > bytes.size()) {
                break;
            }
        }
        // Fail does not return, so no clip is needed on this path.
        Fail(format ? "no data chunk (truncated?)" : "no format chunk (truncated?)");
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw AudioError(name + ": " + what); }

    Format ReadFormat(std::size_t at, std::uint32_t size) const {
        // The fields read below end at byte 16 of the chunk.
        if (size < 16) {
            Fail("format chunk too short");
        }
        std::uint16_t tag = Read16(bytes, at);
        if (tag == formatExtensible) {
            // The sub-format tag lies at bytes 24 and 25 and the 14 bytes of the tail at 26 to 39,
            // hence at least 40. The size test must come first to keep the comparison inside the
            // chunk.
            if (size < 40 ||
                !std::equal(pcmGuidTail.begin(), pcmGuidTail.end(), bytes.begin() + at + 26)) {
                Fail("unsupported extensible format (only PCM is read)");
            }
            tag = Read16(bytes, at + 24);
        }
        if (tag != formatPcm) {
            Fail("unsupported format " + std::to_string(tag) + " (only PCM is read)");
        }
        Format result;
        result.channels = Read16(bytes, at + 2);
        const std::uint32_t rate = Read32(bytes, at + 4);
        result.blockAlign = Read16(bytes, at + 12);
        result.bitsPerSample = Read16(bytes, at + 14);
        if (result.channels != 1 && result.channels != 2) {
            Fail(std::to_string(result.channels) + " channels (only mono and stereo are read)");
        }
        if (result.bitsPerSample != 8 && result.bitsPerSample != 16) {
            Fail(std::to_string(result.bitsPerSample) + "-bit samples (only 8 and 16 are read)");
        }
        // The upper bound also guarantees that the rate fits the int it is stored in.
        if (rate < 1000 || rate > 384000) {
            Fail("implausible sample rate " + std::to_string(rate));
        }
        result.sampleRate = static_cast<int>(rate);
        // For 16-bit stereo this demands 2 * 16 / 8 = 4 bytes per frame.
        if (result.blockAlign != result.channels * result.bitsPerSample / 8) {
            Fail("block size does not match channels and sample size");
        }
        return result;
    }

    AudioClip ReadSamples(std::size_t at, std::uint32_t size, std::size_t remaining) const {
        if (!format) {
            Fail("data chunk before the format chunk");
        }
        // Both size checks come before any memory is taken for samples, so a false length in the
        // header cannot cause a large allocation.
        if (size > maxWavDataBytes) {
            Fail("too large (" + std::to_string(size) + " bytes of samples)");
        }
        if (size > remaining) {
            Fail("truncated: " + std::to_string(size) + " bytes of samples announced, " +
                 std::to_string(remaining) + " present");
        }
        // A partial frame at the end carries no whole sample for every channel: dropped.
        const std::size_t frames = size / static_cast<std::size_t>(format->blockAlign);
        // With 4 bytes per frame, 10 bytes of data make 2 frames and 3 bytes make none.
        if (frames == 0) {
            Fail("no samples");
        }
        AudioClip clip;
        clip.name = name;
        clip.sampleRate = format->sampleRate;
        clip.channels = format->channels;
        const std::size_t count = frames * static_cast<std::size_t>(format->channels);
        clip.samples.resize(count);
        if (format->bitsPerSample == 16) {
            for (std::size_t i = 0; i < count; ++i) {
                // The cast reinterprets the unsigned value as signed: 0xFFFF becomes -1.
                clip.samples[i] = static_cast<std::int16_t>(Read16(bytes, at + 2 * i));
            }
        } else {
            // 8-bit WAV samples are unsigned around 128.
            for (std::size_t i = 0; i < count; ++i) {
                // Stretches to the 16-bit range: 0 becomes -32768, 128 becomes 0 and 255 becomes
                // 32512.
                clip.samples[i] = static_cast<std::int16_t>((bytes[at + i] - 128) * 256);
            }
        }
        return clip;
    }

    // A view, not a copy: the caller's buffer must outlive the parser.
    std::span<const std::uint8_t> bytes;
    std::string name;
    // Empty until a format chunk has been read, which is how data that comes too early is
    // recognised. A later format chunk replaces an earlier one.
    std::optional<Format> format;
};

} // namespace

AudioClip ReadWav(std::span<const std::uint8_t> bytes, std::string name) {
    return WavParser(bytes, std::move(name)).Parse();
}

} // namespace platform
