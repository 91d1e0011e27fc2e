/*
 * Checks the terms screen, whose single button either accepts the terms or revokes them. The
 * stored "AcceptContract" value and the shared viewContract flag pick the mode when the scene
 * starts, and the mode sets the label, the header and the upper edge of the text panel. Accepting
 * stores 1 and goes to the splash screen; revoking stores 0 and switches the same screen to accept
 * mode. The tests use the real scene builder, with bare scenes around it.
 */
#include "app/ContractButtonScript.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/SceneManagerClass.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParagraphColumn.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/ContractSceneScene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

class ContractButtonScriptTest : public ::testing::Test {
protected:
    ContractButtonScriptTest() {
        // The real builder supplies the panel, header and button, so the expected offsets are
        // those of the actual layout and change with it.
        app.AddScene("ContractScene", BuildContractScene);
        for (const char* name : {"SplashScreen", "MainUI"}) {
            app.AddScene(name, [](platform::Scene& scene) { scene.CreateObject("Root"); });
        }
    }

    // Opens the terms from "MainUI", as the app does.
    void Open(int acceptContract, bool viewContract) {
        // The answer and the flag must be set before the scene opens, because the script picks its
        // mode at the start.
        app.Prefs().SetInt("AcceptContract", acceptContract);
        DataValuesBetweenScenes::instance().viewContract = viewContract;
        // "MainUI" has to be showing first, so that opening the terms records it as the scene to
        // go back to.
        app.ShowScene("MainUI");
        SceneManagerClass::OpenScene("ContractScene");
        app.RunFrames(2);
        script = app.Engine().FindComponentInScene<ContractButtonScript>(true);
    }
    std::string Label() { return script->Object().FindComponentBelow<platform::Text>()->text; }
    platform::UiRect& Panel() { return platform::EnsureUiRect(*script->panel); }
    void Press() {
        // Clicking the platform button instead of calling the script also checks that the handler
        // is attached.
        script->Object().FindComponent<platform::Button>()->Click();
        app.RunFrames(1);
    }

    testsupport::AppFixture app;
    platform::Ref<ContractButtonScript> script;
};

struct ModeCase {
    const char* what;
    int acceptContract;
    bool viewContract;
    const char* label;
    bool headerShown;
    // The panel's upper edge is given by an anchor and an offset from it; both change with the
    // mode.
    float upperAnchorY;
    float upperOffsetY;
};

// Printed by its what, so that the test's name reads as words rather than raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.what;
}

class ContractButtonModes : public ContractButtonScriptTest,
                            public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ContractButtonModes, StartsInTheModeTheStoredAnswerCallsFor) {
    const ModeCase& c = GetParam();
    Open(c.acceptContract, c.viewContract);
    EXPECT_EQ(Label(), c.label);
    EXPECT_EQ(script->header->ActiveFlag(), c.headerShown);
    EXPECT_FLOAT_EQ(Panel().AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(Panel().AnchorMax().y, c.upperAnchorY);
    EXPECT_FLOAT_EQ(Panel().UpperCornerOffset().y, c.upperOffsetY);
    // The right margin and the lower edge stay as placed.
    EXPECT_FLOAT_EQ(Panel().UpperCornerOffset().x, -60.0f);
    EXPECT_FLOAT_EQ(Panel().LowerCornerOffset().y, 20.0f);
}

// Review needs a stored 1 together with a cleared viewContract. Other stored values, such as 3,
// count as not accepted whatever the flag says. In review the header appears and the panel's upper
// anchor drops from 1 to 0.82.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractButtonModes,
    ::testing::Values(ModeCase{"NotAccepted", 0, true, "Acepto", false, 1.0f, -35.0f},
                      ModeCase{"NotAcceptedUnderReview", 0, false, "Acepto", false, 1.0f, -35.0f},
                      ModeCase{"UnknownValue", 3, false, "Acepto", false, 1.0f, -35.0f},
                      ModeCase{"AcceptedAsPlaced", 1, true, "Acepto", false, 1.0f, -35.0f},
                      ModeCase{"Review", 1, false, "No acepto", true, 0.82f, -18.0f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ContractButtonScriptTest, AcceptingStoresTheAnswerAndStartsAgain) {
    Open(0, true);
    Press();
    EXPECT_EQ(app.Prefs().GetInt("AcceptContract"), 1);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "SplashScreen");
    // Accepting moves forward to the splash screen, so the terms join the history instead of being
    // taken off it.
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes,
              (std::vector<std::string>{"MainUI", "ContractScene"}));
}

// The first press revokes in place, and the second accepts on the same screen without reopening
// it, so the button must act on its current mode and not on the one it started in.
TEST_F(ContractButtonScriptTest, RevokingStaysAndTurnsToAcceptMode) {
    Open(1, false);
    Press();
    EXPECT_EQ(app.Prefs().GetInt("AcceptContract"), 0);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "ContractScene");
    EXPECT_EQ(Label(), "Acepto");
    EXPECT_FALSE(script->header->ActiveFlag());
    EXPECT_FLOAT_EQ(Panel().AnchorMax().y, 1.0f);
    Press();
    EXPECT_EQ(app.Prefs().GetInt("AcceptContract"), 1);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "SplashScreen");
    // Accepting ends the review: the start-up screen must not send the user back here.
    EXPECT_TRUE(DataValuesBetweenScenes::instance().viewContract);
}

TEST_F(ContractButtonScriptTest, BackButtonOfTheReviewReturnsToTheScreenLeft) {
    Open(1, false);
    // The header's back button takes its handler once the shown header has started.
    app.RunFrames(1);
    script->header->FindChild("SafeArea/HeaderBar/BackButton")
        ->FindComponent<platform::Button>()
        ->Click();
    app.RunFrames(1);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "MainUI");
    // Going back takes "MainUI" off the history, so a further step back would not find it again.
    EXPECT_TRUE(DataValuesBetweenScenes::instance().stackScenes.empty());
}

TEST_F(ContractButtonScriptTest, TermsComeFromTheBuiltInText) {
    Open(0, true);
    const auto* column =
        script->panel->FindChild("Terminos")->FindComponent<platform::ParagraphColumn>();
    ASSERT_NE(column, nullptr);
    // One text a paragraph: the title, then the numbered sections.
    ASSERT_GT(column->Paragraphs().size(), 5u);
    EXPECT_EQ(column->Paragraphs()[0]->text, "Términos y condiciones de uso");
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // paragraph begins and leaves the rest open.
    EXPECT_EQ(column->Paragraphs()[1]->text.rfind("1. Objeto de la aplicación", 0), 0u);
}

TEST_F(ContractButtonScriptTest, MissingPanelIsReportedAndTheAnswerKept) {
    Open(1, false);
    // Cleared after the scene has started, so that only the press meets the missing panel.
    script->panel = nullptr;
    Press();
    EXPECT_TRUE(app.App().HasErrorContaining("ContractButtonScript: panel not set"));
    // The stored 1 has become 0 although the layout step failed, so the answer must be written
    // before the panel is touched.
    EXPECT_EQ(app.Prefs().GetInt("AcceptContract"), 0);
}

} // namespace
