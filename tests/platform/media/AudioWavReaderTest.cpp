/*
 * Builds WAV files in memory, whole or spoiled in one respect, and checks what the reader makes of
 * them. WavShape describes a file and Build turns it into bytes; tests change one field and then
 * expect either exact samples or an AudioError with a telling message. The last fixture writes
 * such files to a temporary directory and loads them by name, to check that lookups stay inside
 * the Sounds folder.
 */
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/AudioError.h"
#include "platform/media/ResourceClip.h"
#include "platform/media/WavReader.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// WAV numbers are little-endian, so the low byte goes first: 1000 = 0x03E8 is stored as E8 03.
void Put16(Bytes& bytes, std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& bytes, std::uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// The declared size is passed apart from the body so that a test can make the header lie. Chunks
// start at even offsets: an odd body gets one zero byte, which the declared size leaves out.
void PutChunk(Bytes& bytes, const char* tag, const Bytes& body, std::uint32_t declared) {
    bytes.insert(bytes.end(), tag, tag + 4);
    Put32(bytes, declared);
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) {
        bytes.push_back(0);
    }
}

// 0, 1000, -1000 as 16-bit samples. A named constant: GCC 12 warns, wrongly, of an uninitialised
// read when a default member initialiser builds the vector from a braced list.
const Bytes threeSamples = {0x00, 0x00, 0xE8, 0x03, 0x18, 0xFC};

// A small WAV file; each field can be spoiled by a test.
struct WavShape {
    // Format 1 is plain PCM.
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::int32_t blockAlign = -1; // -1: the right one
    Bytes samples = threeSamples;
    std::int64_t declaredData = -1; // -1: the real size
    bool formatFirst = true;
    bool withData = true;
    Bytes extraChunkBeforeData; // a "LIST" chunk when not empty

    // Writes the format fields in their fixed order, then the chunks in the order the flags ask
    // for, and puts the RIFF header in front last, when the total size is known.
    Bytes Build() const {
        Bytes fmt;
        Put16(fmt, format);
        Put16(fmt, channels);
        Put32(fmt, rate);
        // One frame takes channels * bits / 8 bytes: 2 for 16-bit mono, 4 for 16-bit stereo. The
        // byte rate below is built from it, 22050 * 2 = 44100 by default.
        const std::uint16_t align =
            blockAlign >= 0 ? static_cast<std::uint16_t>(blockAlign) : channels * bits / 8;
        Put32(fmt, rate * align);
        Put16(fmt, align);
        Put16(fmt, bits);
        Bytes chunks;
        // Called from one of two places below, so the data chunk lands before or after the format
        // chunk, or nowhere when withData is false.
        const auto data = [&] {
            if (withData) {
                PutChunk(chunks, "data", samples,
                         declaredData >= 0 ? static_cast<std::uint32_t>(declaredData)
                                           : static_cast<std::uint32_t>(samples.size()));
            }
        };
        if (!formatFirst) {
            data();
        }
        PutChunk(chunks, "fmt ", fmt, static_cast<std::uint32_t>(fmt.size()));
        if (!extraChunkBeforeData.empty()) {
            PutChunk(chunks, "LIST", extraChunkBeforeData,
                     static_cast<std::uint32_t>(extraChunkBeforeData.size()));
        }
        if (formatFirst) {
            data();
        }
        Bytes file = {'R', 'I', 'F', 'F'};
        // The RIFF size leaves out its own 8-byte header but counts the four letters WAVE, hence
        // the 4.
        Put32(file, static_cast<std::uint32_t>(chunks.size() + 4));
        file.insert(file.end(), {'W', 'A', 'V', 'E'});
        file.insert(file.end(), chunks.begin(), chunks.end());
        return file;
    }
};

TEST(AudioWavReaderTest, ReadsPcmMonoAndStereoAt8And16Bits) {
    struct Case {
        const char* what;
        WavShape shape;
        int channels;
        std::vector<std::int16_t> samples;
    };
    WavShape stereo;
    stereo.channels = 2;
    stereo.samples = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}; // (1, -1), (-32768, 32767)
    WavShape eightBit;
    eightBit.bits = 8;
    // 8-bit samples are unsigned with silence at 128. They are widened as (value - 128) * 256, so
    // 0 gives -32768, 128 gives 0 and 255 gives 32512.
    eightBit.samples = {0, 128, 255};
    WavShape partialFrame;
    // Seven bytes hold three whole 2-byte frames; the odd one is dropped, not treated as an error.
    partialFrame.samples.push_back(0x12); // half a sample at the end
    WavShape listChunk;
    // A reader that skipped 5 bytes and forgot the padding would look for the data chunk one byte
    // too early.
    listChunk.extraChunkBeforeData = {'I', 'N', 'F', 'O', 'x'}; // odd size: padded
    const Case cases[] = {
        {"16-bit mono", WavShape{}, 1, {0, 1000, -1000}},
        {"16-bit stereo", stereo, 2, {1, -1, -32768, 32767}},
        {"8-bit", eightBit, 1, {-32768, 0, 32512}},
        {"partial frame dropped", partialFrame, 1, {0, 1000, -1000}},
        {"other chunk skipped", listChunk, 1, {0, 1000, -1000}},
    };
    for (const Case& c : cases) {
        const AudioClip clip = ReadWav(c.shape.Build(), "campana");
        EXPECT_EQ(clip.name, "campana") << c.what;
        EXPECT_EQ(clip.sampleRate, 22050) << c.what;
        EXPECT_EQ(clip.channels, c.channels) << c.what;
        EXPECT_EQ(clip.samples, c.samples) << c.what;
    }
}

TEST(AudioWavReaderTest, DurationFollowsFramesAndRate) {
    WavShape shape;
    shape.channels = 2;
    shape.rate = 8000;
    // 8000 frames * 2 channels * 2 bytes = 32000 bytes. Counting samples instead of frames would
    // give 2 seconds.
    shape.samples.assign(8000 * 2 * 2, 0); // one second of stereo
    const AudioClip clip = ReadWav(shape.Build());
    EXPECT_EQ(clip.FrameCount(), 8000u);
    EXPECT_DOUBLE_EQ(clip.Duration(), 1.0);
}

TEST(AudioWavReaderTest, RefusesAnythingElseWithAClearError) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // Starts from a good file and applies one change, so each refusal can be put down to that
    // change.
    const auto with = [](auto change) {
        WavShape shape;
        change(shape);
        return shape.Build();
    };
    Bytes notRiff = WavShape{}.Build();
    notRiff[3] = 'X';
    Bytes cutInFormat = WavShape{}.Build();
    // 30 bytes are the 12-byte RIFF header, the 8-byte chunk header and only 10 of the 16 format
    // bytes.
    cutInFormat.resize(30);
    // The "huge" file also holds far fewer bytes than it declares, yet must be reported as too
    // large, so the size limit has to be tested before the truncation check.
    const Case cases[] = {
        {"empty", {}, "not a RIFF WAVE"},
        {"not RIFF", notRiff, "not a RIFF WAVE"},
        {"float samples", with([](WavShape& s) { s.format = 3; }), "unsupported format"},
        {"24-bit", with([](WavShape& s) { s.bits = 24; }), "24-bit"},
        {"3 channels", with([](WavShape& s) { s.channels = 3; }), "3 channels"},
        {"no rate", with([](WavShape& s) { s.rate = 0; }), "sample rate"},
        {"wrong block size", with([](WavShape& s) { s.blockAlign = 3; }), "block size"},
        {"data first", with([](WavShape& s) { s.formatFirst = false; }), "before the format"},
        {"no data", with([](WavShape& s) { s.withData = false; }), "no data chunk"},
        {"cut in the format", cutInFormat, "truncated"},
        {"truncated samples", with([](WavShape& s) { s.declaredData = 100; }), "truncated"},
        {"huge", with([](WavShape& s) { s.declaredData = 0x7FFFF000; }), "too large"},
        {"no samples", with([](WavShape& s) { s.samples.clear(); }), "no samples"},
    };
    for (const Case& c : cases) {
        try {
            ReadWav(c.bytes, "campana");
            ADD_FAILURE() << c.what << ": read without error";
        } catch (const AudioError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the clip's name.
            EXPECT_EQ(message.rfind("campana: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(AudioWavReaderTest, ReadsExtensiblePcmOnly) {
    // In the extensible layout the outer tag only announces an extension, and the real format code
    // sits in the sub-format. That field takes 16 bytes, two from the parameter and fourteen
    // fixed, so the extension is 2 + 4 + 16 = 22 bytes long. Code 1 must be read as PCM and code 3
    // refused.
    const auto extensible = [](std::uint8_t subFormat) {
        Bytes fmt;
        Put16(fmt, 0xFFFE);
        Put16(fmt, 1);
        Put32(fmt, 22050);
        Put32(fmt, 44100);
        Put16(fmt, 2);
        Put16(fmt, 16);
        Put16(fmt, 22);  // extension size
        Put16(fmt, 16);  // valid bits
        Put32(fmt, 0x4); // channel mask
        Put16(fmt, subFormat);
        fmt.insert(fmt.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00,
                               0x38, 0x9B, 0x71});
        Bytes chunks;
        PutChunk(chunks, "fmt ", fmt, static_cast<std::uint32_t>(fmt.size()));
        PutChunk(chunks, "data", {0xE8, 0x03}, 2);
        Bytes file = {'R', 'I', 'F', 'F'};
        Put32(file, static_cast<std::uint32_t>(chunks.size() + 4));
        file.insert(file.end(), {'W', 'A', 'V', 'E'});
        file.insert(file.end(), chunks.begin(), chunks.end());
        return file;
    };
    EXPECT_EQ(ReadWav(extensible(1)).samples, std::vector<std::int16_t>{1000});
    EXPECT_THROW(ReadWav(extensible(3)), AudioError);
}

class AudioResourceClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileDurably(dir / "Sounds" / "campana.wav", WavShape{}.Build());
        // Four bytes are enough to begin like a WAV file but not to be one.
        WriteFileDurably(dir / "Sounds" / "rota.wav", std::string_view("RIFF"));
    }
    // The resources directory is shared by the whole process, so it is reset before a later test
    // can pick up this temporary one.
    void TearDown() override { ResetDirectories(); }

    testsupport::TempDirectory dir;
};

TEST_F(AudioResourceClipTest, LoadsSoundsBelowTheResourcesRoot) {
    const AudioClipPtr clip = LoadResourceClip("campana", dir.Path());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "campana");
    EXPECT_EQ(clip->FrameCount(), 3u);
    // The first load names its root explicitly; from here on the root set for the process is used.
    SetResourcesDirectory(dir.Path());
    EXPECT_EQ(LoadResourceClip("campana")->samples, clip->samples);
}

TEST_F(AudioResourceClipTest, RefusesBadNamesMissingAndBrokenFiles) {
    // The file is a valid WAV, so "../secreto" can fail only because its name leads out of the
    // Sounds folder, not because the contents are bad.
    WriteFileDurably(dir / "secreto.wav", WavShape{}.Build()); // outside Sounds/
    for (const char* name : {"", "../secreto", "/etc/passwd", "nada", "rota", "Sounds/../../x"}) {
        EXPECT_THROW(LoadResourceClip(name, dir.Path()), AudioError) << name;
    }
}

} // namespace
} // namespace platform
