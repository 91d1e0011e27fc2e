#include "app/AppServices.h"

#include "platform/core/Services.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/reader/RecordingVoice.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class AppServicesTest : public testing::Test {
protected:
    // Services are global, and the installed clock refers to a local variable of the test, so they
    // must not stay for the next test.
    ~AppServicesTest() override { platform::Services::Clear(); }
};

TEST_F(AppServicesTest, AWindowWithoutASoundDeviceSaysSoOnceAndStaysSilent) {
    testsupport::LogCapture log;
    double now = 2.0;
    InstallWindowServices(ProgramOptions{}, false, [&now] { return now; });

    auto* audio = dynamic_cast<platform::RecordingAudioOutput*>(
        platform::Services::TryGet<platform::AudioOutput>());
    auto* voice =
        dynamic_cast<platform::RecordingVoice*>(platform::Services::TryGet<platform::Speech>());
    ASSERT_NE(audio, nullptr) << "the sound device's output was installed";
    ASSERT_NE(voice, nullptr) << "the espeak-ng voice was installed";
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no sound device"), std::string::npos) << log.errors[0];

    // Silent, yet timed like speech, so that what waits for the voice still goes on.
    voice->Speak("Billete de 50 pesos");
    EXPECT_TRUE(voice->IsSpeaking());
    // Moves the clock on without waiting, far enough for the phrase to end.
    now += 10.0;
    EXPECT_FALSE(voice->IsSpeaking());
}

} // namespace
