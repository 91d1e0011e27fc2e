/*
 * Checks the choice of a Spanish voice from a program listing, and speech through a child process.
 * The tests that need the real program are skipped where it is not installed; the others use fixed
 * listings or a program name that does not exist. Speak starts the process and Update has to be
 * called repeatedly until IsSpeaking turns false, which WaitUntilSilent does. Captured log lines
 * show whether failures are reported once and normal endings not at all.
 */
#include "platform/reader/EspeakVoice.h"

#include "platform/device/ChildProcess.h"
#include "platform/io/Files.h"
#include "platform/media/WavReader.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace platform {
namespace {

// Runs the program once with a harmless argument and ignores its output; an error of 0 is taken to
// mean that it can be used.
bool EspeakInstalled() {
    int error = 0;
    RunAndCaptureOutput({"espeak-ng", "--version"}, error);
    return error == 0;
}

// Waits for the process to end; bounded so a hung program fails the test instead of hanging it.
bool WaitUntilSilent(EspeakVoice& voice) {
    // 3000 rounds of 10 ms give the process about 30 s.
    for (int i = 0; i < 3000; ++i) {
        // Update comes before the check, so that an ended process is noticed in the same round.
        voice.Update();
        if (!voice.IsSpeaking()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

EspeakOptions Options(std::string program, std::string voice, std::filesystem::path wavFile) {
    EspeakOptions options;
    options.program = std::move(program);
    options.voice = std::move(voice);
    options.wavFile = std::move(wavFile);
    return options;
}

TEST(SpanishVoiceTest, PrefersLatinAmericanSpanish) {
    const char* header = "Pty Language       Age/Gender VoiceName          File          Other\n";
    struct Case {
        std::string listing;
        const char* voice;
    };
    // es-419 wins even when listed after es. A listing that has es-mx alone, or nothing at all,
    // still gives the fallback es.
    const Case cases[] = {
        {std::string(header) + " 5  es              --/M      Spanish_(Spain)    roa/es\n" +
             " 5  es-419          --/M      Spanish_(Latin_America) roa/es-419   (es-mx 6)\n",
         "es-419"},
        {std::string(header) + " 5  es              --/M      Spanish_(Spain)    roa/es\n", "es"},
        {std::string(header) + " 7  es-mx           --/M      mexican-mbrola-1   mb/mb-mx1\n",
         "es"},
        {"", "es"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickSpanishVoice(c.listing), c.voice) << c.listing;
    }
}

TEST(EspeakVoiceTest, MissingProgramWritesOneErrorLineAndStaysSilent) {
    // An empty name makes the voice ask the program for its list, so the failure comes up earlier
    // than with a fixed name; either way two calls to Speak must leave one line.
    for (const char* voiceName : {"", "es"}) { // with and without asking for the voices first
        testsupport::LogCapture log;
        EspeakVoice voice(Options("fajovia-no-such-espeak", voiceName, {}));
        voice.Speak("Hola");
        voice.Speak("Adiós");
        voice.Update();
        EXPECT_FALSE(voice.IsSpeaking());
        EXPECT_FALSE(voice.Available());
        EXPECT_EQ(log.errors.size(), 1u) << "voice \"" << voiceName << "\"";
    }
}

class EspeakWavTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EspeakInstalled()) {
            // Skipping in SetUp also keeps the test body from running.
            GTEST_SKIP() << "espeak-ng is not installed";
        }
    }

    testsupport::TempDirectory dir;
    testsupport::LogCapture log;
};

TEST_F(EspeakWavTest, WritesTheSpokenTextToAWavFile) {
    const std::filesystem::path wav = dir / "voz.wav";
    EspeakVoice voice(Options("espeak-ng", "", wav));
    // The options name no voice, so this one was chosen during construction, before anything is
    // spoken.
    EXPECT_FALSE(voice.Voice().empty());
    voice.Speak("-Billete de cincuenta pesos"); // a leading dash is text, not an option
    // The file is complete only when the process has ended, so it is not read before this.
    ASSERT_TRUE(WaitUntilSilent(voice));
    ASSERT_TRUE(std::filesystem::exists(wav));
    // A plain WAV header takes 44 bytes, so a larger file holds samples as well.
    EXPECT_GT(std::filesystem::file_size(wav), 44u);
    const AudioClip clip = ReadWav(ReadFile(wav), "voz");
    EXPECT_GT(clip.Duration(), 0.5);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(EspeakWavTest, StopEndsTheProcessAtOnce) {
    EspeakVoice voice(Options("espeak-ng", "", dir / "voz.wav"));
    voice.Speak("Apunta la cámara al billete para ver la escena animada sobre él.");
    voice.Stop();
    // No Update in between: Stop itself has to end the speech.
    EXPECT_FALSE(voice.IsSpeaking());
    voice.Speak("Hola");
    voice.Speak("Adiós"); // replaces the first, which is ended
    ASSERT_TRUE(WaitUntilSilent(voice));
    // Processes ended by Stop or by a newer Speak must not be logged as failures.
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
} // namespace platform
