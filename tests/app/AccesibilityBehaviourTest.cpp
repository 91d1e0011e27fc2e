/*
 * Checks that the text handed to hola decides the state of the screen reader: exactly "true"
 * switches it on, while the other listed values switch it off. Each case shows a one-object scene,
 * installs a reader in the opposite state, makes the call and reads the state back. Nothing may
 * have been spoken along the way.
 */
#include "app/AccesibilityBehaviour.h"

#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/StandardScreenReader.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ValueCase {
    const char* value;
    bool enabled;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.value << '"';
}

class AccesibilityBehaviourTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AccesibilityBehaviourTest, SwitchesTheReaderOnlyForExactlyTrue) {
    testsupport::AppFixture app;
    app.AddScene("Bridge", [](platform::Scene& scene) {
        scene.CreateObject("Bridge").Attach<AccesibilityBehaviour>();
    });
    app.ShowScene("Bridge");
    // Starting from the opposite state makes a call without effect fail: for "True" the reader
    // starts on and must end off.
    auto reader = platform::InstallScreenReader(!GetParam().enabled);
    app.Engine().FindComponentInScene<AccesibilityBehaviour>()->hola(GetParam().value);
    EXPECT_EQ(reader->IsEnabled(), GetParam().enabled);
    const auto& voice =
        dynamic_cast<platform::RecordingVoice&>(platform::Services::Get<platform::Speech>());
    EXPECT_TRUE(voice.Spoken().empty());
}

// Letter case and a trailing space count, and empty text means off.
INSTANTIATE_TEST_SUITE_P(Values, AccesibilityBehaviourTest,
                         ::testing::Values(ValueCase{"true", true}, ValueCase{"True", false},
                                           ValueCase{"false", false}, ValueCase{"", false},
                                           ValueCase{"true ", false}));

} // namespace
