/*
 * Checks a voice that records the texts it is given and works out how long each would last. The
 * voice reads the time through a function that returns the field now, so a test moves time by
 * assigning to that field, and IsSpeaking() answers for that moment.
 */
#include "platform/reader/RecordingVoice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class RecordingVoiceTest : public ::testing::Test {
protected:
    double now = 10.0;
    RecordingVoice voice{[this] { return now; }};
};

TEST_F(RecordingVoiceTest, SpeaksForATimeThatFollowsTheTextLength) {
    struct Case {
        const char* text;
        double seconds;
    };
    // The rate is 0.06 s a character: 26 * 0.06 = 1.56 and 11 * 0.06 = 0.66, where counting bytes
    // would give 0.72. Hola comes to 0.24 and is raised to 0.3.
    const Case cases[] = {
        {"Hola", 0.3},                        // short texts take the minimum
        {"Billete de cincuenta pesos", 1.56}, // 26 characters
        {"Información", 0.66},                // 11 characters in 12 bytes
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RecordingVoice::SpeakingTime(c.text), c.seconds, 1e-9) << c.text;
        const double start = now;
        voice.Speak(c.text);
        now = start + c.seconds - 0.01;
        EXPECT_TRUE(voice.IsSpeaking()) << c.text;
        now = start + c.seconds + 0.01;
        EXPECT_FALSE(voice.IsSpeaking()) << c.text;
    }
    EXPECT_EQ(voice.Spoken().size(), 3u);
}

TEST_F(RecordingVoiceTest, NewTextInterruptsAndTimesFromItsOwnStart) {
    voice.Speak("Billete de cincuenta pesos");
    now += 0.1;
    voice.Speak("Hola");
    now += 0.31;
    // The time is 10.41: Hola ran from 10.1 to 10.4, while the first text would have lasted until
    // 11.56.
    EXPECT_FALSE(voice.IsSpeaking());
    EXPECT_EQ(voice.Spoken(), (std::vector<std::string>{"Billete de cincuenta pesos", "Hola"}));
}

TEST_F(RecordingVoiceTest, StopAndEmptyTextSilenceAtOnce) {
    voice.Speak("Billete de cincuenta pesos");
    voice.Stop();
    EXPECT_FALSE(voice.IsSpeaking());
    EXPECT_EQ(voice.StopCount(), 1);
    voice.Speak("Billete de cincuenta pesos");
    voice.Speak("");
    EXPECT_FALSE(voice.IsSpeaking());
    EXPECT_EQ(voice.Spoken().size(), 2u); // the empty text is not recorded
}

TEST_F(RecordingVoiceTest, HookSeesEachSpokenText) {
    std::vector<std::string> printed;
    voice.onSpoken = [&](const std::string& text) { printed.push_back("spoken: " + text); };
    voice.Speak("Apunta al billete");
    voice.Speak("");
    EXPECT_EQ(printed, std::vector<std::string>{"spoken: Apunta al billete"});
}

} // namespace
} // namespace platform
