/*
 * Checks what the start-up screen says through the screen reader: a notice at the start, then the
 * loading figure every five seconds. The fixture replaces the start-up scene with a bare one in
 * which the speaking component is linked to Loading. Speech goes to a recording voice whose list
 * the cases read. A case that wants speech installs the reader before Start(), as the notice is
 * spoken in the first frame.
 */
#include "startup/ReaderManager_SplashScreen.h"

#include "catalogue/DataManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/StandardScreenReader.h"
#include "startup/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

using platform::ScriptedAnswer;

class ReaderManagerSplashTest : public ::testing::Test {
protected:
    ReaderManagerSplashTest() {
        app.withAnimation = false;
        app.Web().Answer(startuptest::VersionUrl(), ScriptedAnswer::Never());
        // Registered again over the base fixture's scene, whose Build() therefore does not run:
        // the fixture's alert, background and progress handles stay unset, and Loading has no
        // dialog. The unanswered version question means none is called for.
        app.AddScene("SplashScreen", [this](platform::Scene& scene) {
            auto& loading = scene.CreateObject("SplashController").Attach<Loading>();
            scene.CreateObject("ReaderManager").Attach<ReaderManager_SplashScreen>().loading =
                loading;
        });
    }

    const std::vector<std::string>& Spoken() {
        // The cast to a reference throws if the speech service is not the recording voice, so a
        // wrong setup fails at once.
        return dynamic_cast<platform::RecordingVoice&>(platform::Services::Get<platform::Speech>())
            .Spoken();
    }
    void RunSeconds(float seconds) { app.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    startuptest::StartupFixture app;
};

TEST_F(ReaderManagerSplashTest, SpeaksTheNoticeThenTheFigureEveryFiveSeconds) {
    platform::InstallScreenReader(true);
    app.Start();
    ASSERT_EQ(Spoken(), (std::vector<std::string>{"Cargando aplicación, espere un momento"}));
    RunSeconds(4.9f);
    EXPECT_EQ(Spoken().size(), 1u);
    RunSeconds(0.2f);
    ASSERT_EQ(Spoken().size(), 2u);
    EXPECT_EQ(Spoken()[1], "Porcentaje de carga es 0 por ciento");
    app.TheLoading().percentage = 40;
    // The third line is due at ten seconds, after Loading's countdown has run out, which must
    // leave the 40 standing.
    RunSeconds(5.0f);
    ASSERT_EQ(Spoken().size(), 3u);
    EXPECT_EQ(Spoken()[2], "Porcentaje de carga es 40 por ciento");
    EXPECT_TRUE(
        app.Engine().FindComponentInScene<ReaderManager_SplashScreen>()->isAccesibilityEnabled);
}

TEST_F(ReaderManagerSplashTest, StopsOnceTheFigureIsAboveOneHundred) {
    platform::InstallScreenReader(true);
    app.Start();
    app.TheLoading().percentage = 101;
    RunSeconds(5.1f);
    // Time enough for two more lines; the count stays at the notice and one figure.
    RunSeconds(10.0f);
    EXPECT_EQ(Spoken().size(), 2u);
}

TEST_F(ReaderManagerSplashTest, SaysNothingWithTheReaderOff) {
    app.Start();
    // Covers the notice and two figures, so silence here is not just a matter of waiting too
    // briefly.
    RunSeconds(11.0f);
    EXPECT_TRUE(Spoken().empty());
    EXPECT_FALSE(
        app.Engine().FindComponentInScene<ReaderManager_SplashScreen>()->isAccesibilityEnabled);
}

} // namespace
